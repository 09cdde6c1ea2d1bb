/*
 * Turns one picture collection into published usages, page CSS, links and viewer data.
 * updateImageUsages measures the picture files and fills the large-picture usage and a thumbnail
 * usage per work screen; generateHtml later takes its URLs from those usages, so they must be
 * filled first. The position of a picture in the collection ties everything together: it selects
 * the grid cell, the CSS class, the link and the viewer item. sync stores the whole state and,
 * while reading a version 1 gallery, ends by converting its captions.
 */
#include "DataItemGallery.h"

#include "ComponentItems/ClassicComponents/Text/SmtContextBinder.h"
#include "ComponentItems/ClassicComponents/TextWrapping/ImageDisplayGeometry.h"
#include "ComponentItems/Gallery/GalleryThumbnailGrid.h"
#include "ComponentItems/Gallery/GalleryThumbnailWidths.h"
#include "ComponentItems/ImageCollection/PictureCaptions.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "HTMLUtils.h"
#include "ImageProcessor/ImageFileType.h"
#include "LogRecord.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/Screens/GenerationScreenList.h"
#include "Project/Screens/ScreenScaleRequest.h"
#include "Properties/ImageDisplayProperties.h"
#include "Registry/EditorFactories.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SContext.h"
#include "SmtContext.h"
#include "SmtHTMLGeneration.h"
#include "SmtStyleMgr.h"
#include "SmtTextContainerData.h"
#include "WebSynchronization/GenerationImages/SExplorerImagePage.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/GenerationPage/CssHelpers.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"
#include "WebSynchronization/GenerationPage/ScriptJson.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Editor change kinds that make the thumbnails be generated again.
const int CHANGE_RESIZED = 2;
const int CHANGE_PROJECT_SETTINGS = 3;
// Not a change kind, although it follows them: this is the lock point given to the cover display
// that crops the thumbnails.
const int CENTRE_LOCK_POINT = 4;

// The caption of a picture as the page writes it: the gallery's block
// styles and paragraph style applied to a copy of the text.
SmtTextContainerData styledCaption(const DataItemSlideshowEntry &entry,
                                   const SmtDeportedBlockTextStyles &styles,
                                   const SmtParagraphStyleWrapper &paragraph)
{
    SmtTextContainerData caption = entry.text();
    styles.applyTo(caption);
    caption.paragraphStyleWrapper() = paragraph;
    return caption;
}

} // namespace

DataItemGallery::DataItemGallery()
{
    // Sets this usage apart from the screens' thumbnail usages, which share its class.
    mBigImagesUsage.setBigPictures(true);
}

void DataItemGallery::resetCaptionDesign()
{
    PictureCaptions::resetDesign(mCustomDisplay, mDeportedStyles);
}

void DataItemGallery::renewCollectionUpdateId()
{
    mSource.setNewUpdateUuid();
}

void DataItemGallery::renewBigPhotosUpdateId()
{
    mSource.renewBigPhotosUpdateId();
}

QString DataItemGallery::collectionUuid() const
{
    return mSource.collectionUuid();
}

// Rebuilds the usages from scratch in two passes: the files are examined first, then the results
// are reused for the large pictures and for each screen. Without an explorer or its project
// nothing is touched, so the former usages stay.
void DataItemGallery::updateImageUsages(SExplorerImagePage *explorer)
{
    auto *project = explorer ? qobject_cast<Project *>(explorer->project()) : nullptr;
    if (!project)
        return;
    // The type and natural size of each picture file, read once.
    QList<int> formats;
    QList<bool> svgs;
    QList<QSize> sizes;
    for (const DataItemSlideshowEntry &entry : mSource.entries()) {
        // The three lists are filled for each entry, even one whose uuid is rejected, because
        // later loops read them by the entry's index. A rejected uuid gets format 0, no SVG flag
        // and an empty size, and its file is not examined.
        const QString path = entry.sourcePicturePath(project, collectionUuid());
        const bool safe = WebImageCollectionUsage::isSafeUid(entry.uuid());
        const ImageFileType type = safe ? imageTypeOfFile(path) : ImageFileType::Other;
        const bool svg = type == ImageFileType::Svg;
        formats.append(safe ? static_cast<int>(type) : 0);
        svgs.append(svg);
        sizes.append(safe && !svg ? getImageSize(path) : QSize());
    }

    mBigImagesUsage.clearEntries();
    mBigImagesUsage.setCollectionUuid(collectionUuid());
    mBigImagesUsage.setUpdateUuid(mSource.bigPhotosUpdateKey());
    for (int i = 0; i < mSource.entries().size(); ++i) {
        WebImageCollectionEntryUsage usage;
        usage.setUuid(mSource.entries().at(i).uuid());
        usage.setSvg(svgs.at(i));
        usage.setFormat(formats.at(i));
        mBigImagesUsage.appendEntry(usage);
    }

    ImageDisplayProperties cover;
    cover.setDisplayType(ImageDisplayProperties::COVER);
    cover.setLockPoint(CENTRE_LOCK_POINT);
    for (const ScreenResponsive &screen : project->projectData().respScreenSettings().workScreens()) {
        DataResponsiveGallery *record = mResp.get(ScreenKey(screen, true));
        if (!record)
            continue;
        WebImageCollectionUsage &thumbnails = record->thumbnailsUsage();
        thumbnails.clearEntries();
        thumbnails.setCollectionUuid(collectionUuid());
        // The screen key is part of the update id, so thumbnails of different screens do not share
        // one, while renewing the source's key changes it for all of them.
        thumbnails.setUpdateUuid(mSource.updateKey() + QLatin1Char('_') + screen.key());
        const QSize box(record->thumbWidth(), record->thumbWidth());
        for (int i = 0; i < mSource.entries().size(); ++i) {
            WebImageCollectionEntryUsage usage;
            usage.setUuid(mSource.entries().at(i).uuid());
            usage.setFormat(formats.at(i));
            // An SVG has no measured size here, so it is published without a scaled size or crop.
            // Other pictures are fitted to the square box in cover mode, and the resulting scaled
            // size and source rectangle are stored for the image generation.
            if (svgs.at(i)) {
                usage.setSvg(true);
            } else {
                ImageDisplayGeometry geometry;
                cover.computeDisplay(box, sizes.at(i), &geometry);
                usage.setSizeMaxImg(geometry.scaledSize);
                usage.setCrop(geometry.sourceRect);
            }
            thumbnails.appendEntry(usage);
        }
    }
}

void DataItemGallery::notifyEditorChange(int kind)
{
    if (kind == CHANGE_RESIZED || kind == CHANGE_PROJECT_SETTINGS)
        renewCollectionUpdateId();
}

// Writes one nested rule per picture and screen. Geometry, grid and thumbnail URLs come from the
// record of the pair's source screen, so that record's usage must already be up to date.
void DataItemGallery::writeThumbnailsCss(ItemGenerationContext *context)
{
    for (const GenerationScreenPair &pair : context->screenList()) {
        DataResponsiveGallery *record = mResp.get(ScreenKey(pair.source(), true));
        CssBlock *block = blockForScreen(context->screenCss(), pair, 0);
        mShadow.writeBoxShadowCss(*block, record->geometry().rotation());
        GalleryThumbnailGrid grid;
        grid.setup(*this, *record);
        // With a 320 by 180 box, a side of 90 and a spacing of 10, the gap is 9 and the step 99:
        // three columns and one row fit. The cells start at x 16, 115 and 214, all at y 45, and a
        // fourth picture has no cell.
        grid.compute(record->geometry().size());
        const QMap<QString, WebImageCollectionEntryUsage> thumbs = record->thumbnailsUsage().entriesByUuid();
        for (int i = 0; i < mSource.entries().size(); ++i) {
            // Looked up by uuid rather than by index; an entry missing from the usage gives a
            // default usage.
            const WebImageCollectionEntryUsage usage = thumbs.value(mSource.entries().at(i).uuid());
            CssBlock cell;
            // Both branches write the visibility, because the links are the same for all screens
            // and a picture may fit on one screen but not on another.
            if (grid.isCellVisible(i)) {
                const QRect rect = grid.cellRect(i);
                cell.setProperty(QStringLiteral("position"), QStringLiteral("absolute"));
                writeGeometryCss(rect, 0, &cell);
                cell.setProperty(QStringLiteral("visibility"), QStringLiteral("visible"));
                cell.setProperty(
                    QStringLiteral("background-image"),
                    QStringLiteral("url(") +
                        usage.publishedUrl(*context->componentContext(), record->thumbnailsUsage()) +
                        QLatin1Char(')'));
                cell.setProperty(QStringLiteral("background-size"),
                                 QStringLiteral("%1px %2px").arg(rect.width()).arg(rect.height()));
            } else {
                cell.setProperty(QStringLiteral("visibility"), QStringLiteral("hidden"));
            }
            // The number must match the thumb class that generateHtml gives the link of the same
            // entry.
            block->setNestedBlock(QStringLiteral(".thumb%1").arg(i), cell);
        }
    }
}

void DataItemGallery::generateHtml(ItemGenerationContext *context)
{
    if (context->isEditorView())
        return;
    writeThumbnailsCss(context);
    mBorder.writeCssPositiveMargin(*context->globalBlocks().block(0));
    DataItemBase::generateHtml(context);

    ComponentGenerationContext *components = context->componentContext();
    const int counter = components->itemCounter();
    // This id is both the key of the viewer data and the data-gallery-id attribute of the wrapper,
    // so the two must stay identical.
    const QString id = QStringLiteral("trvo-galleryunid%1").arg(counter);
    SmtStyleMgr styles;
    SmtContext smt;
    // The context holds plain pointers to locals, here the style manager and below the caption, so
    // they must live as long as the generation uses it.
    smt.styleMgr = &styles;
    smt.langCode = context->langKey().code();
    smt.generationContext = components;
    const QList<GenerationScreenPair> pairs = context->screenList();
    fillSmtContext(context->project(), smt, &pairs);
    SmtHTMLGeneration generation(smt, counter);
    generation.setIsInInternalBrowser(false);

    const QMap<QString, WebImageCollectionEntryUsage> large = mBigImagesUsage.entriesByUuid();
    QString links;
    QJsonArray items;
    // One styled caption at a time: the generator reads the context's text.
    SmtTextContainerData caption;
    smt.textContainer = &caption;
    for (int i = 0; i < mSource.entries().size(); ++i) {
        const DataItemSlideshowEntry &entry = mSource.entries().at(i);
        // Assigned into the same object, since the context keeps its address. Title and fragments
        // must be read before the next turn replaces the text.
        caption = styledCaption(entry, mDeportedStyles, mParagraphStyles);
        const QString title = generation.mainFirstPlainText();
        // The arg calls apply only to the last literal, so percent signs in the published URL are
        // not taken for markers. The title is filled in last for the same reason: a "%1" typed in
        // a caption stays as text.
        links += QStringLiteral("<a  href=\"") +
                 large.value(entry.uuid()).publishedUrl(*components, mBigImagesUsage) +
                 QStringLiteral("\" class='thumb%1 ' title=\"%2\"></a>")
                     .arg(i)
                     .arg(HTMLUtils::encodeToHtmlAttribute(title));
        // One item is added per link, in the same order, so item 2 of the viewer data belongs to
        // the link with class thumb2.
        items.append(QJsonObject{
            {QStringLiteral("html_v2_list"), QJsonArray::fromStringList(generation.htmlBodyFragments())}});
    }

    // The captions share their block styles: one set of local rules.
    caption = SmtTextContainerData();
    // The emptied container needs a block for each style before the styles are applied; two
    // deported styles give two blank blocks.
    for (int i = 0; i < mDeportedStyles.count(); ++i)
        caption.appendBlock(SmtTextBlockData());
    mDeportedStyles.applyTo(caption);
    caption.paragraphStyleWrapper() = mParagraphStyles;
    writeSmtLocalStyles(generation, *components, pairs);
    // The last use of the caption is over, so the context no longer points at the local text.
    smt.textContainer = nullptr;

    const QJsonObject settings{
        {QStringLiteral("template_settings"),
         QJsonObject{{QStringLiteral("slideshow_version"), mVersion},
                     {QStringLiteral("col_bg"), mCustomDisplay.bannerColor().toCss()},
                     {QStringLiteral("position"), mCustomDisplay.bannerPositionValue()},
                     {QStringLiteral("unid_comp"), counter}}},
        {QStringLiteral("items"), items},
        {QStringLiteral("stretchImages"), QStringLiteral("contain")},
        {QStringLiteral("startSlideshow"), false},
        {QStringLiteral("slideshowInterval"), 3000}};
    // The script assigns into document.trvoGalleryDatas, so that object must exist in the page
    // before this inline script runs.
    const QString script = QStringLiteral("\n<script>\n") +
                           QStringLiteral("document.trvoGalleryDatas['%1'] = \n").arg(id) +
                           jsonForScript(QJsonDocument(settings)) + QStringLiteral("</script>\n");
    // Script and links are inserted into their own short literal in a single step, so percent
    // signs inside captions or URLs are not read as further markers.
    const QString html = QStringLiteral("<div %1 class='%2 trvo-lightbox trvo-gallery ' ")
                             .arg(wrapperAttributes(context), cssClasses(context)) +
                         QStringLiteral(" data-gallery-id= \"") + id + QStringLiteral("\" ") +
                         QStringLiteral(">%1</div>").arg(script + links);
    context->html() = wrapHtmlWithScreenVisibility(context, html);
}

void DataItemGallery::removeScreen(const ScreenResponsive &screen)
{
    if (!mResp.isEmpty())
        mResp.remove(screen);
}

void DataItemGallery::collectResources(ResourceUsageCollector *collector)
{
    // The callback captures this gallery, so it must not be called after the gallery is destroyed.
    collector->addImageCollection(
        ImageCollectionReference{mSource.collectionUuid(), [this](const QString &key) {
                                     mSource.setCollectionUuid(key);
                                 }});
    collector->forEach(mSource.entries(), [collector](DataItemSlideshowEntry &entry) {
        entry.link().collectResources(collector);
    });
}

ComponentDescriptor DataItemGallery::descriptor() const
{
    ComponentDescriptor descriptor;
    descriptor.icon = QStringLiteral(":/components/gallery.png");
    descriptor.name = QCoreApplication::translate("DataItemGallery", "Gallery zone");
    descriptor.sheets =
        SharedSheetDescriptors::pictureSetTabs(QStringLiteral("SheetGalleryMainWidget"), descriptor.icon);
    return descriptor;
}

ContentState DataItemGallery::contentState(const LangKey &) const
{
    return mSource.entries().isEmpty() ? ContentState::Empty : ContentState::Normal;
}

// Sets the version explicitly because a freshly constructed gallery counts as version 1, and
// reading it back would then run the caption migration and look for plain captions.
QByteArray DataItemGallery::defaultContent(const LangKey &) const
{
    DataItemGallery gallery;
    gallery.resetCaptionDesign();
    gallery.setGalleryVersion(VERSION_RICH_CAPTIONS);
    return gallery.toString(QString()).toUtf8();
}

// Returns true only when the target's side really changed; a missing record on either screen or an
// unchanged side returns false and leaves the target alone.
bool DataItemGallery::scaleFonts(const ScreenScaleRequest &request)
{
    DataResponsiveGallery *source = mResp.get(ScreenKey(request.source.screen(), false));
    DataResponsiveGallery *target = mResp.get(ScreenKey(request.target.screen(), false));
    if (!source || !target)
        return false;
    // Rounded first, then snapped upwards: a factor of 0.5 on a side of 90 gives 45, which becomes
    // 50.
    const int width = snapThumbnailWidth(qRound(request.factor * source->thumbWidth()));
    if (width == target->thumbWidth())
        return false;
    target->setThumbWidth(width);
    return true;
}

QMap<ScreenResponsive, QSize> DataItemGallery::defaultSizes() const
{
    return {{ScreenResponsive(QStringLiteral("960")), QSize(320, 180)},
            {ScreenResponsive(QStringLiteral("320")), QSize(160, 90)}};
}

// The returned pointer stays owned by this gallery. When the factory yields no renderer the result
// is null, and the next call asks the factory again.
ItemRenderer *DataItemGallery::renderer()
{
    if (!mRenderer)
        mRenderer = EditorFactories::createRenderer(QStringLiteral("RendererGallery"));
    return mRenderer.get();
}

// Reads the "mlng" entry a second time, now as the older caption type, so it must run while the
// context is still reading this gallery. Any caption design read before is replaced by the default
// one, and the converted captions go into the entries already loaded in mSource.
void DataItemGallery::migratePlainCaptions()
{
    DatasMultilingual<DataMultiLingualSlideShow> legacy;
    context().sync(QStringLiteral("mlng"), legacy);
    mVersion = VERSION_RICH_CAPTIONS;
    resetCaptionDesign();
    PictureCaptions::convertPlainCaptions(legacy, mSource.entries());
}

void DataItemGallery::sync()
{
    DataItemBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("mlng"), mMlng);
    c.sync(QStringLiteral("shadow"), mShadow);
    c.sync(QStringLiteral("border"), mBorder);
    c.sync(QStringLiteral("source_image_gallery"), mSource);
    c.sync(QStringLiteral("big_images_usage"), mBigImagesUsage);
    c.sync(QStringLiteral("Gallery_version"), mVersion);
    c.sync(QStringLiteral("custom_display"), mCustomDisplay);
    c.sync(QStringLiteral("deported_styles"), mDeportedStyles);
    c.sync(QStringLiteral("paragraph_styles"), mParagraphStyles);
    // Must stay after the other fields: the conversion needs the loaded entries, and reading the
    // version, design or styles afterwards would overwrite what it sets.
    if (c.isReading() && mVersion == VERSION_PLAIN_CAPTIONS)
        migratePlainCaptions();
}
