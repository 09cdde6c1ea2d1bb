#pragma once

#include "ComponentItems/Button/DataMultiLingualButton.h"
#include "ComponentItems/Button/DataResponsiveButton.h"
#include "ComponentItems/Button/StateButtonProperty.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"
#include "LinkModel/EntityLink.h"
#include "Properties/CornerProperty.h"
#include "Properties/ShadowProperty.h"
#include "Properties/SimpleTextStyleProperty.h"
#include "WebSynchronization/GenerationImages/InterfaceImageContenair.h"
#include "WebSynchronization/GenerationImages/WebImageUsage.h"

class CssBlock;
class RefResourceFileEntry;

// The button of older projects: a box with a label, an optional picture
// before it, a tool tip, a link, a normal and a hover state and one of three
// renderings. The palette no longer offers it; pages that hold one keep it,
// edit it and publish it. Font size and padding are per screen, label and
// tool tip per language.
class DataItemButton : public InterfaceImageContenair, public DataItemBase
{
    S_OBJECT(DataItemButton)
public:
    DataItemButton();

    int &renderingType() { return mTypeRendering; }
    ShadowProperty &shadow() { return mShadow; }
    CornerProperty &radius() { return mRadius; }
    SimpleTextStyleProperty &textStyle() { return mTextButton; }
    StateButtonProperty &normalState() { return mStateNormal; }
    StateButtonProperty &overState() { return mStateOver; }
    EntityLink &link() { return mLink; }
    WebImageUsage &mainImageUsage() { return mMainImgUsages; }
    DataResponsiveButton *buttonRecord(const ScreenKey &key) { return mResp.get(key); }
    DataMultiLingualButton *textRecord(const LangKey &key) { return mMlng.get(key); }

    void updateImageUsages(SExplorerImagePage *explorer) override;
    void sync() override;
    void generateHtml(ItemGenerationContext *context) override;
    void exploreChildren(SExplorer *explorer) override;
    DatasResponsiveObject *responsiveData(const ScreenKey &key) override { return mResp.get(key); }
    void removeScreen(const ScreenResponsive &screen) override { mResp.remove(screen); }
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    void removeLanguage(const QString &code) override { mMlng.remove(code); }
    // The normal state's picture, then the link's files.
    void collectResources(ResourceUsageCollector *collector) override;
    ComponentDescriptor descriptor() const override;
    // Its style travels under its own kind: only classic buttons take it.
    void exchangeStyle(StyleExchangeRequest &request) override;
    bool supportsFeature(int flag) const override;
    QByteArray defaultContent(const LangKey &key) const override;
    bool scaleFonts(const ScreenScaleRequest &request) override;
    QMap<ScreenResponsive, QSize> defaultSizes() const override;

private:
    // The CSS of one generated screen, from the record of its source screen.
    void writeScreenCss(ItemGenerationContext *context, const GenerationScreenPair &pair,
                        const DataResponsiveButton &record, const QSize &pictureSize);
    // The CSS every screen shares, on the component's plain and hover blocks.
    void writeItemCss(ItemGenerationContext *context);
    // The shine box, then the picture and the label, both made safe as text.
    QString contentHtml(ItemGenerationContext *context, RefResourceFileEntry *picture, QString *tooltip);

    DatasResponsive<DataResponsiveButton> mResp;
    DatasMultilingual<DataMultiLingualButton> mMlng;
    int mTypeRendering = BUTTON_RENDERING_GRADIENT;
    ShadowProperty mShadow;
    CornerProperty mRadius;
    SimpleTextStyleProperty mTextButton;
    StateButtonProperty mStateNormal;
    StateButtonProperty mStateOver;
    EntityLink mLink;
    WebImageUsage mMainImgUsages;
};
