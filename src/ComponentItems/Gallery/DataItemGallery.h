#pragma once

#include "ComponentItems/Gallery/DataResponsiveGallery.h"
#include "ComponentItems/ImageCollection/GalleryGraphicProperties.h"
#include "ComponentItems/ImageCollection/SlideshowImageCollectionSource.h"
#include "ComponentItems/ImageCollection/WebImageCollectionUsage.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"
#include "Properties/BorderProperty.h"
#include "Properties/ShadowProperty.h"
#include "SmtDeportedBlockTextStyles.h"
#include "SmtParagraphStyleWrapper.h"
#include "WebSynchronization/GenerationImages/InterfaceImageContenair.h"

#include <memory>

class Project;

// The gallery component: the pictures of one image collection as a grid of
// square thumbnails; on the published site a click opens the large picture
// in the site's viewer with its caption (title and description per
// language) on a coloured banner. The large pictures and each screen's
// thumbnails are published from usages recomputed before the page is
// written; their update ids decide when they are generated again.
class DataItemGallery : public InterfaceImageContenair, public DataItemBase
{
    S_OBJECT(DataItemGallery)
public:
    // The version of galleries written before captions became rich texts.
    static constexpr int VERSION_PLAIN_CAPTIONS = 1;
    static constexpr int VERSION_RICH_CAPTIONS = 2;

    // A gallery as older files hold it (version 1); new components come
    // from defaultContent.
    DataItemGallery();

    SlideshowImageCollectionSource &source() { return mSource; }
    const SlideshowImageCollectionSource &source() const { return mSource; }
    WebImageCollectionUsage &bigImagesUsage() { return mBigImagesUsage; }
    const WebImageCollectionUsage &bigImagesUsage() const { return mBigImagesUsage; }
    ShadowProperty &shadow() { return mShadow; }
    BorderProperty &border() { return mBorder; }
    GalleryGraphicProperties &customDisplay() { return mCustomDisplay; }
    const GalleryGraphicProperties &customDisplay() const { return mCustomDisplay; }
    SmtDeportedBlockTextStyles &deportedStyles() { return mDeportedStyles; }
    SmtParagraphStyleWrapper &paragraphStyles() { return mParagraphStyles; }
    int galleryVersion() const { return mVersion; }
    void setGalleryVersion(int version) { mVersion = version; }
    // The record of a screen; null when missing and the key does not create it.
    DataResponsiveGallery *responsiveGallery(const ScreenKey &key) { return mResp.get(key); }

    // White Arial captions on a black banner at 70 % opacity.
    void resetCaptionDesign();
    // The thumbnails are generated again.
    void renewCollectionUpdateId();
    // The large pictures are generated again.
    void renewBigPhotosUpdateId();
    // The folder name of the gallery's collection under "photos/".
    virtual QString collectionUuid() const;

    // The large pictures, then each work screen's thumbnails, from the
    // picture files of the collection.
    void updateImageUsages(SExplorerImagePage *explorer) override;
    // Renews the thumbnails' update id when resized or when the project
    // settings changed.
    void notifyEditorChange(int kind) override;
    // Nothing in the editor's web views: the scene paints galleries.
    void generateHtml(ItemGenerationContext *context) override;
    DatasResponsiveObject *responsiveData(const ScreenKey &key) override { return mResp.get(key); }
    void removeScreen(const ScreenResponsive &screen) override;
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    // The collection (with the way to rename it) and what the pictures'
    // links use.
    void collectResources(ResourceUsageCollector *collector) override;
    ComponentDescriptor descriptor() const override;
    // Empty without pictures.
    ContentState contentState(const LangKey &key) const override;
    QByteArray defaultContent(const LangKey &key) const override;
    // The derived screen's thumbnails take the scaled side, snapped to an
    // offered one.
    bool scaleFonts(const ScreenScaleRequest &request) override;
    QMap<ScreenResponsive, QSize> defaultSizes() const override;
    ItemRenderer *renderer() override;

    void sync() override;

private:
    // Converts the plain captions of an older file into rich captions.
    void migratePlainCaptions();
    void writeThumbnailsCss(ItemGenerationContext *context);

    // Made by the editor on first use; none without an editor.
    std::shared_ptr<ItemRenderer> mRenderer;
    DatasResponsive<DataResponsiveGallery> mResp;
    DatasMultilingual<DatasMultilingualComp> mMlng;
    ShadowProperty mShadow;
    BorderProperty mBorder;
    SlideshowImageCollectionSource mSource;
    WebImageCollectionUsage mBigImagesUsage;
    int mVersion = VERSION_PLAIN_CAPTIONS;
    GalleryGraphicProperties mCustomDisplay;
    SmtDeportedBlockTextStyles mDeportedStyles;
    SmtParagraphStyleWrapper mParagraphStyles;
};
