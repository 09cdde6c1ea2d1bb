#pragma once

#include "ComponentItems/IconFa/DataResponsiveIconFa.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"
#include "Properties/SvgImageRef.h"
#include "Properties/WColorRGBA.h"
#include "SmtResponsiveValue_Int.h"
#include "WebSynchronization/GenerationImages/InterfaceImageContenair.h"

// An icon of the icon catalogue on a page, centred in its box, in one
// colour, at most a given size per screen. The site shows it with the icon
// set's own web fonts (an "i" element with the icon's classes); the editor's
// web view, which does not load them, shows the icon's SVG picture.
class DataItemIconFa : public InterfaceImageContenair, public DataItemBase
{
    S_OBJECT(DataItemIconFa)
public:
    // The size an icon has on a screen without a size of its own.
    static constexpr int DEFAULT_MAX_SIZE = 100;
    // What the size field accepts, in pixels.
    static constexpr NumberRange MAX_SIZE_RANGE{5, 1000};

    DataItemIconFa();

    // The icon shown: type 1, the icon's name as key and its style as sub key.
    SvgImageRef &icon() { return mSvgRef; }
    WColorRGBA &mainColor() { return mColorMain; }
    // The largest width and height of the icon per screen.
    SmtResponsiveValue_Int &maxSize() { return mRespSizeIcon; }

    void generateHtml(ItemGenerationContext *context) override;
    DatasResponsiveObject *responsiveData(const ScreenKey &key) override { return mResp.get(key); }
    void removeScreen(const ScreenResponsive &screen) override;
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    ComponentDescriptor descriptor() const override;

    void sync() override;

private:
    // The CSS of the icon's fitted size on every generated screen.
    void writeSizeCss(ItemGenerationContext *context, const QSize &iconSize, bool svgMode);

    DatasResponsive<DataResponsiveIconFa> mResp;
    DatasMultilingual<DatasMultilingualComp> mMlng;
    WColorRGBA mColorMain = WColorRGBA(Qt::black);
    SmtResponsiveValue_Int mRespSizeIcon{false, MAX_SIZE_RANGE};
    SvgImageRef mSvgRef;
};
