#pragma once

#include "ComponentItems/HtmlCode/DataMultiLingualHtml.h"
#include "ComponentItems/HtmlCode/DataResponsiveHtml.h"
#include "ComponentItems/HtmlCode/HtmlCode.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"

#include <memory>

// A code zone on a page: a block whose content is the user's own HTML,
// script or PHP, published unchanged for the generated language. The code
// never reaches the editor: the scene paints the zone's icon and the
// editor's web view gets the block empty.
class DataItemHtml : public DataItemBase
{
    S_OBJECT(DataItemHtml)
public:
    HtmlCode &htmlCode() { return mHtml; }
    const HtmlCode &htmlCode() const { return mHtml; }

    void generateHtml(ItemGenerationContext *context) override;
    DatasResponsiveObject *responsiveData(const ScreenKey &key) override { return mResp.get(key); }
    void removeScreen(const ScreenResponsive &screen) override;
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    ComponentDescriptor descriptor() const override;
    // Offers the banner mode besides what every component offers.
    bool supportsFeature(int flag) const override;
    // Filled when the language has enabled code, whatever the debug mode.
    ContentState contentState(const LangKey &key) const override;
    ItemRenderer *renderer() override;

    void sync() override;

private:
    // Made by the editor on first use; none without an editor.
    std::shared_ptr<ItemRenderer> mRenderer;
    DatasResponsive<DataResponsiveHtml> mResp;
    DatasMultilingual<DataMultiLingualHtml> mMlng;
    HtmlCode mHtml;
    // Stored and copied only: publication follows the code record's own switch.
    bool mHtmlCodeIsLanDependant = false;
};
