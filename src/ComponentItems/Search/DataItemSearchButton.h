#pragma once

#include "ComponentItems/Button/ButtonCoreDatas.h"
#include "ComponentItems/Forms/CommonFormStyleDatas.h"
#include "ComponentItems/Search/DataResponsiveSearchButton.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"
#include "WebSynchronization/GenerationImages/InterfaceImageContenair.h"

// The site-search button: a button core whose click makes the site's search
// scripts look up the words of the page's search field. Placing one on a
// page makes the page load those scripts, with or without a search field.
class DataItemSearchButton : public InterfaceImageContenair, public DataItemBase
{
    S_OBJECT(DataItemSearchButton)
public:
    // The size of the magnifier icon of a new button.
    static constexpr int DEFAULT_ICON_SIZE = 17;

    DataItemSearchButton();

    ButtonCoreDatas &core() { return mCore; }
    ButtonCoreDatas *buttonCore() override { return &mCore; }
    // Kept with the button for the forms' look; the button's HTML does not
    // use it.
    CommonFormStyleDatas &formStyle() { return mFormStyle; }

    void updateImageUsages(SExplorerImagePage *explorer) override;
    void generateHtml(ItemGenerationContext *context) override;
    DatasResponsiveObject *responsiveData(const ScreenKey &key) override { return mResp.get(key); }
    void removeScreen(const ScreenResponsive &screen) override;
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    // The normal state's picture.
    void collectResources(ResourceUsageCollector *collector) override;
    ComponentDescriptor descriptor() const override;
    // A button showing the solid magnifier icon on the default colours.
    QByteArray defaultContent(const LangKey &key) const override;
    QMap<ScreenResponsive, QSize> defaultSizes() const override;

    void sync() override;

private:
    DatasResponsive<DataResponsiveSearchButton> mResp;
    DatasMultilingual<DatasMultilingualComp> mMlng;
    ButtonCoreDatas mCore;
    CommonFormStyleDatas mFormStyle;
};
