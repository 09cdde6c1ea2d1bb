#pragma once

#include "ComponentItems/Image/DataResponsiveImage.h"
#include "ComponentItems/Image/ImageLightboxProperty.h"
#include "ComponentItems/Image/PictureTagRequest.h"
#include "ComponentItems/Image/WebImageSource.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"
#include "LinkModel/EntityLink.h"
#include "Properties/BlurProperty.h"
#include "Properties/BorderProperty.h"
#include "Properties/CornerProperty.h"
#include "Properties/FilterGraphicProperty.h"
#include "Properties/OpacityProperty.h"
#include "Properties/RollOverProperty.h"
#include "Properties/ShadowProperty.h"
#include "SmtMultiLangTextItem.h"
#include "WebSynchronization/GenerationImages/InterfaceImageContenair.h"
#include "WebSynchronization/GenerationImages/WebImageUsage.h"

#include <memory>

class RefResourceFileEntry;

// The image component: one picture of the project's resources shown in a
// box, with a title per language (the alt and title texts of the site), a
// link or lightbox, the box effects and an optional picture shown under the
// mouse. The site serves each screen the picture at the size it is shown
// there: the per-screen records keep those sizes (their picture usages),
// recomputed before the page is written.
class DataItemImage : public InterfaceImageContenair, public DataItemBase
{
    S_OBJECT(DataItemImage)
public:
    // A new image is written in the current format (titles in "txt_title").
    DataItemImage();

    // The main picture.
    WebImageSource &image() { return mImg; }
    const WebImageSource &image() const { return mImg; }
    // The picture shown while the mouse is over the image.
    RollOverProperty &rollOver() { return mOverImg; }
    OpacityProperty &opacity() { return mOpacity; }
    BlurProperty &blur() { return mBlur; }
    ShadowProperty &shadow() { return mShadow; }
    BorderProperty &border() { return mBorder; }
    CornerProperty &corner() { return mRadius; }
    FilterGraphicProperty &filters() { return mFilters; }
    EntityLink &link() { return mLink; }
    ImageLightboxProperty &lightbox() { return mLightbox; }
    // The picture file the lightbox shows.
    WebImageUsage &lightboxUsage() { return mUsageLightbox; }
    // The title per language, plain text.
    SmtMultiLangTextItem &title() { return mTxtTitle; }
    const SmtMultiLangTextItem &title() const { return mTxtTitle; }
    bool isDoubleDensity() const { return mDoubleDensity; }
    void setDoubleDensity(bool on) { mDoubleDensity = on; }
    bool *doubleDensityPointer() { return &mDoubleDensity; }
    // The record of a screen; null when missing and the key does not create it.
    DataResponsiveImage *responsiveImage(const ScreenKey &key) { return mResp.get(key); }

    // How the component places its pictures: the main picture's lock point,
    // always contained in the box, never repeated.
    ImageDisplayProperties displayProperties() const;
    // The size at which a picture of the natural size is shown in the
    // record's box; invalid for an invalid natural size.
    QSize displayedPictureSize(const DataResponsiveComp *record, const QSize &natural) const;
    bool rollOverEnabled() const { return mOverImg.isEnabled(); }

    // The img element of one picture for the published site (empty when the
    // picture is not in the project) and, per screen, its nested size and
    // placement rules.
    QString writeImgTag(const PictureTagRequest &request, ItemGenerationContext *context);
    // One media condition per screen pair, the page's breakpoints; empty
    // for fewer than two pairs.
    QStringList mediaConditions(ItemGenerationContext *context) const;
    void writeSiteHtml(ItemGenerationContext *context);
    // The editor's web view: the pictures are backgrounds of empty elements.
    void writePictureDiv(ItemGenerationContext *context);

    void updateImageUsages(SExplorerImagePage *explorer) override;
    void generateHtml(ItemGenerationContext *context) override;
    void exploreChildren(SExplorer *explorer) override;
    DatasResponsiveObject *responsiveData(const ScreenKey &key) override { return mResp.get(key); }
    void removeScreen(const ScreenResponsive &screen) override;
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    // The main and roll-over pictures, then what the link uses.
    void collectResources(ResourceUsageCollector *collector) override;
    ComponentDescriptor descriptor() const override;
    // Rotatable.
    bool supportsFeature(int flag) const override;
    // Empty until a picture is chosen.
    ContentState contentState(const LangKey &key) const override;
    // Where the picture is shown inside the item; null when the picture is
    // not in the project.
    QRectF contentRect(Project *project, const ScreenResponsive &screen, const QRectF &rect) const override;
    QMap<ScreenResponsive, QSize> defaultSizes() const override;
    ItemRenderer *renderer() override;

    void sync() override;

private:
    // The project's entry of the picture and its natural size; null (and an
    // invalid size) when the project does not know the uid.
    static RefResourceFileEntry *findPicture(Project *project, const QString &uid, QSize *natural);
    // Sets the usages of one picture on every work screen, or clears them on
    // every screen when the picture is not in the project.
    void updatePictureUsages(Project *project, int kind, const QString &uid);
    // The editor's background rules of one picture on every screen; nothing
    // when the picture is not in the project.
    void writeBackgroundPicture(ItemGenerationContext *context, const QString &uid, const QString &cssClass);
    // The shadow, blur and filters of every screen and the opacity.
    void writeEffectsCss(ItemGenerationContext *context);
    // The wrapper with the link or lightbox markup around the pictures.
    QString wrapPictures(ItemGenerationContext *context, const QString &inner, const QString &title);

    // Made by the editor on first use; none without an editor.
    std::shared_ptr<ItemRenderer> mRenderer;
    DatasResponsive<DataResponsiveImage> mResp;
    DatasMultilingual<DatasMultilingualComp> mMlng;
    WebImageSource mImg;
    RollOverProperty mOverImg;
    OpacityProperty mOpacity;
    BlurProperty mBlur;
    ShadowProperty mShadow;
    BorderProperty mBorder;
    CornerProperty mRadius;
    FilterGraphicProperty mFilters;
    EntityLink mLink;
    ImageLightboxProperty mLightbox;
    WebImageUsage mUsageLightbox;
    SmtMultiLangTextItem mTxtTitle;
    bool mDoubleDensity = false;
};
