#pragma once

#include "ComponentItems/Video/DataResponsiveVideo.h"
#include "ComponentItems/Video/DataVideoProperties.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"

#include <memory>

// A video on a page: an online video (embed code or address) or a set of
// project video files played by the browser. The scene paints a
// placeholder; the editor's web view holds an empty box.
class DataItemVideo : public DataItemBase
{
    S_OBJECT(DataItemVideo)
public:
    DataVideoProperties &videoProperties() { return mVideo; }

    void generateHtml(ItemGenerationContext *context) override;
    DatasResponsiveObject *responsiveData(const ScreenKey &key) override { return mResp.get(key); }
    void removeScreen(const ScreenResponsive &screen) override;
    void removeLanguage(const QString &code) override;
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    void collectResources(ResourceUsageCollector *collector) override;
    ComponentDescriptor descriptor() const override;
    QSizeF minimumSize() const override { return QSizeF(100, 100); }
    // Empty while there is nothing to play in the language.
    ContentState contentState(const LangKey &key) const override;
    ItemRenderer *renderer() override;

    // Files of the earlier format keep an online video's code under "code":
    // it is read as the online kind unless "data_video" says otherwise.
    void sync() override;

private:
    QString filesHtml(ItemGenerationContext *context);

    // Made by the editor on first use; none without an editor.
    std::shared_ptr<ItemRenderer> mRenderer;
    DatasResponsive<DataResponsiveVideo> mResp;
    DatasMultilingual<DatasMultilingualComp> mMlng;
    DataVideoProperties mVideo;
};
