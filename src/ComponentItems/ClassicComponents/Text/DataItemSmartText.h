#pragma once

#include "ComponentItems/ClassicComponents/Text/DataResponsiveSmartText.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"
#include "Properties/BorderProperty.h"
#include "Properties/CornerProperty.h"
#include "Properties/ShadowProperty.h"
#include "Properties/WColorRGBA.h"
#include "Properties/WGradient.h"
#include "SmtTextContainerData.h"
#include "WebSynchronization/GenerationImages/InterfaceImageContenair.h"

#include <memory>

// The text component of new pages: multilingual rich text (edited in the
// rich-text framework's tool box) in a box with a plain or gradient
// background, a shadow, a border and rounded corners.
class DataItemSmartText : public InterfaceImageContenair, public DataItemBase
{
    S_OBJECT(DataItemSmartText)
public:
    // The background kinds; any other stored value writes no background.
    enum class FillType { None = 0, UniColor = 1, Gradient = 2 };

    DataItemSmartText() = default;

    SmtTextContainerData &textContainer() { return mSmtText; }
    FillType fillType() const { return static_cast<FillType>(mTypeFill); }
    void setFillType(FillType type) { mTypeFill = static_cast<int>(type); }
    int *fillTypePointer() { return &mTypeFill; }
    WColorRGBA &uniColor() { return mUniColor; }
    WGradient &gradient() { return mGradient; }
    ShadowProperty &shadow() { return mShadow; }
    BorderProperty &border() { return mBorder; }
    CornerProperty &radius() { return mRadius; }
    // Whether the text starts at the top of its box: only such texts flow
    // round the components that wrap texts.
    bool isTopAligned() const;

    void copy(const Serializable &other) override;
    // Lowers the remembered tool-box states; a paste gives a text without
    // blocks its first block, in the project's default style.
    void prepareInsertion(InsertionContext &context) override;
    void generateHtml(ItemGenerationContext *context) override;
    // Every language's links, for the links-and-anchors explorer.
    void exploreChildren(SExplorer *explorer) override;
    DatasResponsiveObject *responsiveData(const ScreenKey &key) override { return mResp.get(key); }
    void removeScreen(const ScreenResponsive &screen) override;
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    // The files the text's links use; a remapped file rewrites its link.
    void collectResources(ResourceUsageCollector *collector) override;
    // The smart text sheet, then the geometry tab.
    ComponentDescriptor descriptor() const override;
    // Empty for a language in which the text has nothing.
    ContentState contentState(const LangKey &key) const override;
    ItemRenderer *renderer() override;
    bool isTextWrapTarget() const override { return isTopAligned(); }

    void sync() override;

private:
    void writeBoxCss(ItemGenerationContext *context);

    std::shared_ptr<ItemRenderer> mRenderer;
    int mTypeFill = static_cast<int>(FillType::UniColor);
    WColorRGBA mUniColor = WColorRGBA(Qt::transparent);
    WGradient mGradient;
    ShadowProperty mShadow;
    BorderProperty mBorder;
    CornerProperty mRadius;
    DatasResponsive<DataResponsiveSmartText> mResp;
    DatasMultilingual<DatasMultilingualComp> mMlng;
    SmtTextContainerData mSmtText;
};
