#pragma once

#include "ComponentItems/ImageCollection/GalleryGraphicProperties.h"
#include "ComponentItems/ImageCollection/SlideshowImageCollectionSource.h"
#include "ComponentItems/SlideShow/DataResponsiveSlideShow.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"
#include "NumberRange.h"
#include "Properties/WColorRGBA.h"
#include "SmtDeportedBlockTextStyles.h"
#include "SmtParagraphStyleWrapper.h"
#include "WebSynchronization/GenerationImages/InterfaceImageContenair.h"

#include <memory>

class Project;

// The slideshow component: the pictures of one image collection shown as a
// carousel on the published page, each with an optional two-block caption
// (title and description, per language) and link. The per-screen records
// keep the renditions of the pictures for the box of each screen, rebuilt
// before the page is written; the captions share the component's block and
// paragraph styles.
class DataItemSlideShow : public InterfaceImageContenair, public DataItemBase
{
    S_OBJECT(DataItemSlideShow)
public:
    // How a picture fills the box (the stored values of the display types).
    enum class Display { Cover = 0, Contain = 1 };
    // What the slide delay's list offers, in milliseconds (1 to 15 seconds).
    static constexpr NumberRange SLIDE_DELAY_RANGE{1000, 15000};

    // Format of the captions: 1 plain texts per language (older files, and
    // objects just constructed), 2 rich texts in the entries.
    int slideShowVersion() const { return mVersion; }
    void setSlideShowVersion(int version) { mVersion = version; }
    Display display() const { return static_cast<Display>(mDisplay); }
    void setDisplay(Display display) { mDisplay = static_cast<int>(display); }
    // The stored values, for the controls of the slideshow tab.
    int *displayPointer() { return &mDisplay; }
    bool *autoplayPointer() { return &mAutoplay; }
    bool *navbarPointer() { return &mShowNavbar; }
    int *slideDelayPointer() { return &mSlideDelay; }
    SlideshowImageCollectionSource &source() { return mSource; }
    const SlideshowImageCollectionSource &source() const { return mSource; }
    WColorRGBA &backgroundColor() { return mBgColor; }
    bool isAutoplay() const { return mAutoplay; }
    void setAutoplay(bool on) { mAutoplay = on; }
    bool isNavbarShown() const { return mShowNavbar; }
    void setNavbarShown(bool on) { mShowNavbar = on; }
    // Milliseconds between two slides.
    int slideDelay() const { return mSlideDelay; }
    void setSlideDelay(int milliseconds) { mSlideDelay = milliseconds; }
    // The caption band.
    GalleryGraphicProperties &customDisplay() { return mCustomDisplay; }
    // The styles of caption block 0 (title) and 1 (description) of every picture.
    SmtDeportedBlockTextStyles &deportedStyles() { return mDeportedStyles; }
    SmtParagraphStyleWrapper &paragraphStyles() { return mParagraphStyles; }
    DataResponsiveSlideShow *responsiveSlideShow(const ScreenKey &key) { return mResp.get(key); }

    // The caption design of a new slideshow: a band of black at 70 %, two
    // white Arial caption blocks.
    void resetCaptionDesign();

    void updateImageUsages(SExplorerImagePage *explorer) override;
    // Resizes and changes of the project settings renew the update id of
    // the renditions.
    void notifyEditorChange(int kind) override;
    void generateHtml(ItemGenerationContext *context) override;
    DatasResponsiveObject *responsiveData(const ScreenKey &key) override { return mResp.get(key); }
    void removeScreen(const ScreenResponsive &screen) override;
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    // The image collection, renamed with its folder when pasted elsewhere.
    void collectResources(ResourceUsageCollector *collector) override;
    ComponentDescriptor descriptor() const override;
    // Empty until it has a picture.
    ContentState contentState(const LangKey &key) const override;
    // The new slideshow of the palette, in the current caption format.
    QByteArray defaultContent(const LangKey &key) const override;
    QMap<ScreenResponsive, QSize> defaultSizes() const override;
    ItemRenderer *renderer() override;

    void sync() override;

private:
    // The picture file of the entry in the collection folder; empty when a
    // uid read from the file could leave the folder.
    QString picturePath(Project *project, const DataItemSlideshowEntry &entry) const;
    void writeEditorHtml(ItemGenerationContext *context);
    void writeSiteHtml(ItemGenerationContext *context);
    // Converts the per-language captions of an older file into the rich
    // captions of the entries.
    void convertVersion1Captions();

    // Made by the editor on first use; none without an editor.
    std::shared_ptr<ItemRenderer> mRenderer;
    int mVersion = 1;
    DatasResponsive<DataResponsiveSlideShow> mResp;
    DatasMultilingual<DatasMultilingualComp> mMlng;
    int mDisplay = static_cast<int>(Display::Contain);
    SlideshowImageCollectionSource mSource;
    WColorRGBA mBgColor = WColorRGBA(Qt::transparent);
    bool mAutoplay = false;
    bool mShowNavbar = false;
    int mSlideDelay = 4000;
    GalleryGraphicProperties mCustomDisplay;
    SmtDeportedBlockTextStyles mDeportedStyles;
    SmtParagraphStyleWrapper mParagraphStyles;
};
