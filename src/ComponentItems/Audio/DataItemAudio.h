#pragma once

#include "ComponentItems/Audio/DataResponsiveAudio.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"
#include "WebSynchronization/GenerationImages/WebFileSource.h"

#include <memory>

// An audio player on a page: one imported audio file, published as an
// HTML5 audio element that the site's player script dresses up. The scene
// paints a player bar; the editor's web view holds an empty box.
class DataItemAudio : public DataItemBase
{
    S_OBJECT(DataItemAudio)
public:
    // The file played; an empty uid while none is chosen.
    WebFileSource &fileSource() { return mLink; }

    void generateHtml(ItemGenerationContext *context) override;
    DatasResponsiveObject *responsiveData(const ScreenKey &key) override { return mResp.get(key); }
    void removeScreen(const ScreenResponsive &screen) override;
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    void collectResources(ResourceUsageCollector *collector) override;
    ComponentDescriptor descriptor() const override;
    QSizeF minimumSize() const override { return QSizeF(250, 50); }
    // Empty until a file is chosen.
    ContentState contentState(const LangKey &key) const override;
    ItemRenderer *renderer() override;

    void sync() override;

private:
    // Made by the editor on first use; none without an editor.
    std::shared_ptr<ItemRenderer> mRenderer;
    DatasResponsive<DataResponsiveAudio> mResp;
    DatasMultilingual<DatasMultilingualComp> mMlng;
    WebFileSource mLink;
};
