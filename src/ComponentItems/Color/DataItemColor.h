#pragma once

#include "ComponentItems/Color/DataResponsiveColor.h"
#include "ComponentItems/Image/WebImageSource.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"
#include "DatasMultiPart/SheetDescriptor.h"
#include "LinkModel/EntityLink.h"
#include "Properties/BlurProperty.h"
#include "Properties/BorderProperty.h"
#include "Properties/CornerProperty.h"
#include "Properties/FilterGraphicProperty.h"
#include "Properties/OpacityProperty.h"
#include "Properties/ParallaxProperty.h"
#include "Properties/ShadowProperty.h"
#include "Properties/WColorRGBA.h"
#include "Properties/WGradient.h"
#include "WebSynchronization/GenerationImages/InterfaceImageContenair.h"

class RefResourceFileEntry;

// The colour zone: a free rectangle filled with a plain colour, a gradient
// or a project picture (optionally moving in parallax on the site), with the
// box effects and a link. It is shown in the editor by its web view alone;
// the per-screen records keep the size at which each screen needs the
// picture, recomputed before the page is written.
class DataItemColor : public InterfaceImageContenair, public DataItemBase
{
    S_OBJECT(DataItemColor)
public:
    // The fill kinds; the stored "type_fill" is kept as read.
    enum class FillType { UniColor = 1, Gradient = 2, Image = 3 };

    FillType fillType() const { return static_cast<FillType>(mTypeFill); }
    void setFillType(FillType type) { mTypeFill = static_cast<int>(type); }
    int *fillTypePointer() { return &mTypeFill; }
    WColorRGBA &uniColor() { return mUniColor; }
    WGradient &gradient() { return mGradient; }
    WebImageSource &image() { return mImg; }
    BlurProperty &blur() { return mBlur; }
    OpacityProperty &opacity() { return mOpacity; }
    ShadowProperty &shadow() { return mShadow; }
    BorderProperty &border() { return mBorder; }
    CornerProperty &corner() { return mRadius; }
    FilterGraphicProperty &filters() { return mFilters; }
    ParallaxProperty &parallax() { return mParallax; }
    EntityLink &link() { return mLink; }
    bool *doubleDensityPointer() { return &mDoubleDensity; }
    // The record of a screen; null when missing and the key does not create it.
    DataResponsiveColor *responsiveColor(const ScreenKey &key) { return mResp.get(key); }

    // How the fill picture is placed: as stored, or covering the box from
    // its centre while the parallax is on.
    ImageDisplayProperties displayProperties() const;
    // The speed factor written for the parallax library.
    double parallaxSpeedFactor() const;

    void updateImageUsages(SExplorerImagePage *explorer) override;
    void generateHtml(ItemGenerationContext *context) override;
    void exploreChildren(SExplorer *explorer) override;
    DatasResponsiveObject *responsiveData(const ScreenKey &key) override { return mResp.get(key); }
    void removeScreen(const ScreenResponsive &screen) override;
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    // The fill picture while it is the fill, then what the link uses.
    void collectResources(ResourceUsageCollector *collector) override;
    // The main tab; the smart text lists it too, as its background tab.
    static SheetDescriptor fillTabDescriptor();
    ComponentDescriptor descriptor() const override;
    bool supportsFeature(int flag) const override { return true; }
    // Empty while the picture fill has no picture.
    ContentState contentState(const LangKey &key) const override;

    void sync() override;

private:
    // The project's entry of the fill picture; null when it is not in the project.
    RefResourceFileEntry *pictureEntry(Project *project) const;
    bool isParallaxActive(ItemGenerationContext *context) const;
    void writeFillCss(ItemGenerationContext *context, RefResourceFileEntry *picture);
    QString parallaxHtml(ItemGenerationContext *context, RefResourceFileEntry *picture);

    DatasResponsive<DataResponsiveColor> mResp;
    DatasMultilingual<DatasMultilingualComp> mMlng;
    int mTypeFill = static_cast<int>(FillType::Gradient);
    WColorRGBA mUniColor = WColorRGBA(QColor(QStringLiteral("#5a9ff6")));
    WGradient mGradient;
    WebImageSource mImg;
    BlurProperty mBlur;
    OpacityProperty mOpacity;
    ShadowProperty mShadow;
    BorderProperty mBorder;
    CornerProperty mRadius;
    FilterGraphicProperty mFilters;
    ParallaxProperty mParallax;
    EntityLink mLink;
    bool mDoubleDensity = false;
};
