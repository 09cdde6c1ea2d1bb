#pragma once

#include "ComponentItems/Search/DataResponsiveSearchEdit.h"
#include "ComponentItems/Search/SearchEditStyleDatas.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"
#include "SmtMultiLangTextItem.h"
#include "WebSynchronization/GenerationImages/InterfaceImageContenair.h"

// The site-search field: a one-line search input whose Enter key makes the
// site's search scripts look the words up in the site's index. Placing one
// on a page makes the page load those scripts.
class DataItemSearchEdit : public InterfaceImageContenair, public DataItemBase
{
    S_OBJECT(DataItemSearchEdit)
public:
    // The hint shown in the empty field, per language; the site's own
    // "Search placeholder" text when empty.
    SmtMultiLangTextItem &placeholder() { return mTxtPlaceHolder; }
    SearchEditStyleDatas &style() { return mStyle; }

    void generateHtml(ItemGenerationContext *context) override;
    DatasResponsiveObject *responsiveData(const ScreenKey &key) override { return mResp.get(key); }
    void removeScreen(const ScreenResponsive &screen) override;
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    ComponentDescriptor descriptor() const override;
    QSizeF minimumSize() const override { return QSizeF(25, 20); }
    QMap<ScreenResponsive, QSize> defaultSizes() const override;

    void sync() override;

private:
    // The field's size and font size per generated screen, its font for all.
    void writeInputCss(ItemGenerationContext *context);
    QString placeholderText(ItemGenerationContext *context) const;

    DatasResponsive<DataResponsiveSearchEdit> mResp;
    DatasMultilingual<DatasMultilingualComp> mMlng;
    SmtMultiLangTextItem mTxtPlaceHolder;
    SearchEditStyleDatas mStyle;
};
