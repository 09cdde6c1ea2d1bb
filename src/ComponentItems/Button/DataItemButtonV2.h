#pragma once

#include "ComponentItems/Button/ButtonCoreDatas.h"
#include "ComponentItems/Button/DataMultiLingualButtonV2.h"
#include "ComponentItems/Button/DataResponsiveButtonV2.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"
#include "LinkModel/EntityLink.h"
#include "WebSynchronization/GenerationImages/InterfaceImageContenair.h"

// The button of the components palette: a button core (the whole look, and
// the label and tool tip per language) and a link. The component writes the
// page element around the core's HTML: the ripple class when the link
// animates clicks, and the link's anchor.
class DataItemButtonV2 : public InterfaceImageContenair, public DataItemBase
{
    S_OBJECT(DataItemButtonV2)
public:
    // From this data version on the texts live in the core; before, in the
    // per-language records.
    static constexpr int VERSION_TEXTS_IN_CORE = 2;

    DataItemButtonV2();

    ButtonCoreDatas &core() { return mCore; }
    ButtonCoreDatas *buttonCore() override { return &mCore; }
    EntityLink &link() { return mLink; }

    void updateImageUsages(SExplorerImagePage *explorer) override;
    void sync() override;
    void notifyEditorChange(int) override {}
    void generateHtml(ItemGenerationContext *context) override;
    void exploreChildren(SExplorer *explorer) override;
    DatasResponsiveObject *responsiveData(const ScreenKey &key) override { return mResp.get(key); }
    void removeScreen(const ScreenResponsive &screen) override;
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    // The normal state's picture, then the link's files; the hover state's
    // picture is never published.
    void collectResources(ResourceUsageCollector *collector) override;
    ComponentDescriptor descriptor() const override;
    // Styles travel under the core's kind, so that any core holder accepts them.
    void exchangeStyle(StyleExchangeRequest &request) override;
    QByteArray defaultContent(const LangKey &key) const override;
    QMap<ScreenResponsive, QSize> defaultSizes() const override;

private:
    // Moves the label and tool tip of each language from the per-language
    // records of an older file into the core.
    void moveTextsIntoCore();

    DatasResponsive<DataResponsiveButtonV2> mResp;
    DatasMultilingual<DataMultiLingualButtonV2> mMlng;
    ButtonCoreDatas mCore;
    EntityLink mLink;
};
