/*
 * Prepares a slideshow's pictures for each screen and writes the component's HTML, either for the
 * editor view or for the published page. updateImageUsages fills the per-screen records with one
 * rendition request per picture; writeSiteHtml later looks up the published URLs in those records
 * by position, so they have to be rebuilt first. The editor view needs no rendition: it shows the
 * first picture's own file as a background. The source's update key links the parts, as it enters
 * both the editor's URL and each screen's rendition id. Loading ends by converting version 1
 * captions.
 */
#include "DataItemSlideShow.h"

#include "ComponentItems/ClassicComponents/Text/SmtContextBinder.h"
#include "ComponentItems/ClassicComponents/TextWrapping/ImageDisplayGeometry.h"
#include "ComponentItems/ImageCollection/PictureCaptions.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "ImageProcessor/ImageFileType.h"
#include "ImageUtils.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Properties/ImageDisplayProperties.h"
#include "Registry/EditorFactories.h"
#include "ResourceHandlers/ReferentielFiles/RefResourceFileEntry.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SContext.h"
#include "SmtContext.h"
#include "SmtHTMLGeneration.h"
#include "SmtStyleMgr.h"
#include "WebSynchronization/GenerationImages/SExplorerImagePage.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"
#include "WebSynchronization/GenerationPage/ScriptJson.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Both class names appear again in the markup that writeSiteHtml builds, so a rename has to be
// made in both places or the nested rules no longer match.
const QString CAROUSEL_SELECTOR = QStringLiteral(".trvo-carousel");
const QString CAPTION_SELECTOR = QStringLiteral(".trvo-slideshow-text-wrap");

// Where a picture of the natural size is shown in the box, as a rendition
// request: SVG pictures keep their own size; contained pictures fit inside
// the box; covering pictures fill it, the part outside the box cut off.
void sizeRendition(WebImageCollectionEntryUsage &usage, int display, const QSize &box, const QSize &natural)
{
    // Without a usable picture size or box there is nothing to scale, so the request stays in the
    // list with no size or crop set.
    if (usage.isSvg() || !natural.isValid() || box.isEmpty())
        return;
    if (display == static_cast<int>(DataItemSlideShow::Display::Contain)) {
        // A 1000x1000 picture in a 400x225 box gives 225x225: the whole picture stays visible and
        // part of the width is left free.
        usage.setSizeMaxImg(natural.scaled(box, Qt::KeepAspectRatio));
    } else if (display == static_cast<int>(DataItemSlideShow::Display::Cover)) {
        // Expanding makes the picture cover the box on both axes: 1000x1000 for a 400x225 box
        // gives 400x400, so 175 rows lie outside the box and are left to the crop.
        const QSize scaled = natural.scaled(box, Qt::KeepAspectRatioByExpanding);
        ImageDisplayProperties cover;
        cover.setDisplayType(ImageDisplayProperties::COVER);
        cover.setLockPoint(4);
        ImageDisplayGeometry geometry;
        cover.computeDisplay(box, scaled, &geometry);
        usage.setSizeMaxImg(geometry.scaledSize);
        usage.setCrop(geometry.sourceRect);
    }
}

} // namespace

void DataItemSlideShow::resetCaptionDesign()
{
    PictureCaptions::resetDesign(mCustomDisplay, mDeportedStyles);
}

// Returns a path only when both uids are accepted and the cleaned result still lies below the
// project's photos folder. Callers treat the empty string as "no picture" and carry on.
QString DataItemSlideShow::picturePath(Project *project, const DataItemSlideshowEntry &entry) const
{
    if (!project || !WebImageCollectionUsage::isSafeUid(mSource.collectionUuid()) ||
        !WebImageCollectionUsage::isSafeUid(entry.uuid()))
        return QString();
    const QString photos = QDir::cleanPath(project->subFolderPath(Project::FOLDER_PHOTOS));
    const QString path = QDir::cleanPath(entry.sourcePicturePath(project, mSource.collectionUuid()));
    // Both paths are cleaned first, so ".." segments are resolved before the comparison. The added
    // slash keeps a sibling folder whose name merely starts like the photos folder from matching.
    return path.startsWith(photos + QLatin1Char('/')) ? path : QString();
}

// Works in two passes: the first gathers what depends on the picture file alone, the second adapts
// a copy of each request to the box of each work screen. The old entries of a record are dropped,
// so calling it again does not pile up duplicates.
void DataItemSlideShow::updateImageUsages(SExplorerImagePage *explorer)
{
    auto *project = explorer ? qobject_cast<Project *>(explorer->project()) : nullptr;
    if (!project)
        return;
    // Each picture's header is read once for every screen.
    QList<WebImageCollectionEntryUsage> requests;
    QList<QSize> naturalSizes;
    for (const DataItemSlideshowEntry &entry : mSource.entries()) {
        const QString path = picturePath(project, entry);
        const ImageFileType type = path.isEmpty() ? ImageFileType::Other : imageTypeOfFile(path);
        WebImageCollectionEntryUsage request;
        request.setUuid(entry.uuid());
        request.setFormat(static_cast<int>(type));
        request.setSvg(type == ImageFileType::Svg);
        // An entry whose path was refused still gets a request. The lists must stay parallel to
        // the source's entries, because writeSiteHtml uses the entry's index to find its
        // rendition.
        requests << request;
        naturalSizes << (request.isSvg() || path.isEmpty() ? QSize() : ImageUtils::imageSize(path));
    }
    for (const ScreenResponsive &screen : project->projectData().respScreenSettings().workScreens()) {
        DataResponsiveSlideShow *record = mResp.get(ScreenKey(screen, true));
        if (!record)
            continue;
        WebImageCollectionUsage &usage = record->imageCollectionUsage();
        usage.clearEntries();
        // Joining the source's key with the screen's key gives each screen its own id, and one
        // renewal of the source's key changes the ids of all of them.
        usage.setUpdateUuid(mSource.updateKey() + QLatin1Char('_') + screen.key());
        usage.setCollectionUuid(mSource.collectionUuid());
        for (int i = 0; i < requests.size(); ++i) {
            WebImageCollectionEntryUsage request = requests.at(i);
            sizeRendition(request, mDisplay, record->geometry().size(), naturalSizes.at(i));
            usage.appendEntry(request);
        }
    }
}

void DataItemSlideShow::notifyEditorChange(int kind)
{
    // Renditions are cut for a given box, so these changes make the existing ones outdated. The
    // new key reaches the per-screen records at the next updateImageUsages.
    if (kind == 2 || kind == 3)
        mSource.setNewUpdateUuid();
}

void DataItemSlideShow::writeEditorHtml(ItemGenerationContext *context)
{
    const QString path =
        mSource.entries().isEmpty() ? QString() : picturePath(context->project(), mSource.entries().first());
    if (!path.isEmpty()) {
        CssBlock *block = context->globalBlocks().block(0);
        // The update key is added as a query so that the address changes whenever the key is
        // renewed, even though the file keeps its path. Otherwise a web view could go on showing a
        // cached picture.
        const QString url =
            RefResourceFileEntry::localFileUrlOfPath(path) + QLatin1Char('?') + mSource.updateKey();
        block->setProperty(QStringLiteral("background-image"),
                           QStringLiteral("url(") + url + QLatin1Char(')'));
        block->setColorProperty(QStringLiteral("background-color"), mBgColor);
        ImageDisplayProperties placement;
        placement.setDisplayType(mDisplay);
        placement.setLockPoint(4);
        placement.setRepeatContain(false);
        placement.writeBackgroundCss(block, false);
    }
    DataItemBase::generateHtml(context);
    context->html() = wrapHtmlWithScreenVisibility(
        context, QStringLiteral("<div class='%1'></div>").arg(context->compId()));
}

// Builds the carousel in three steps: the CSS for each screen, the empty gallery markup, then a
// script holding the captions and picture URLs as JSON. Expects updateImageUsages to have filled
// the per-screen records.
void DataItemSlideShow::writeSiteHtml(ItemGenerationContext *context)
{
    ComponentGenerationContext *components = context->componentContext();
    // This one number goes into the element id, the text generation and the "unid_comp" setting,
    // which must all agree for the script data to belong to this element.
    const int number = components->itemCounter();
    const QString id = QStringLiteral("trvo-carouselunid%1").arg(number);
    DataItemBase::generateHtml(context);

    // The context keeps only pointers to this manager and, further down, to text containers, so
    // what it points to has to live as long as the generation uses it.
    SmtStyleMgr styles;
    SmtContext smt;
    smt.langCode = context->langKey().code();
    smt.styleMgr = &styles;
    smt.generationContext = components;
    const QList<GenerationScreenPair> pairs = context->screenList();
    fillSmtContext(context->project(), smt, &pairs);
    SmtHTMLGeneration generation(smt, number);
    generation.setIsInInternalBrowser(false);

    for (const GenerationScreenPair &pair : pairs) {
        const QSize box = mResp.get(ScreenKey(pair.source(), true))->geometry().size();
        CssBlock *screenBlock = blockForScreen(context->screenCss(), pair, 0);
        // A box without width has no proportion to keep.
        if (box.width() > 0) {
            // Percentage padding is computed from the width of the containing block, so this holds
            // the box's proportions at any width: 400x225 gives 225 * 100 / 400 = 56.25%.
            CssBlock carousel;
            carousel.setProperty(QStringLiteral("padding-bottom"),
                                 QStringLiteral("%1% !important").arg(box.height() * 100.0 / box.width()));
            screenBlock->setNestedBlock(CAROUSEL_SELECTOR, carousel);
        }
        // Loading turns version 1 into version 2, so this concerns objects whose version is still
        // 1, such as one just constructed.
        if (mVersion == 1) {
            CssBlock caption;
            caption.setProperty(QStringLiteral("width"), QStringLiteral("100%"));
            caption.setProperty(QStringLiteral("left"), QStringLiteral("0px"));
            screenBlock->setNestedBlock(CAPTION_SELECTOR, caption);
        }
    }
    CssBlock background;
    background.setProperty(QStringLiteral("background-color"), mBgColor.toCss());
    context->globalBlocks().block(0)->setNestedBlock(CAROUSEL_SELECTOR, background);

    QString classes = QStringLiteral("blueimp-gallery blueimp-gallery-carousel");
    // The links for previous, next and play are written in either case; blueimp Gallery displays
    // them when its container carries this class.
    if (mShowNavbar)
        classes += QStringLiteral(" blueimp-gallery-controls");
    QString content = QStringLiteral("\n");
    content += QStringLiteral("<div class=\"trvo-carousel %1\" id=\"%2\" >\n").arg(classes, id);
    // Left empty on purpose: the gallery script creates the slides in the browser from the items
    // listed below.
    content += QStringLiteral("<div class=\"slides\"></div>\n");
    content += QStringLiteral("<h3 class=\"title  trvo-slideshow-text-wrap\">&nbsp;</h3>\n");
    content += QStringLiteral("<a class=\"prev\">\u2039</a>\n");
    content += QStringLiteral("<a class=\"next\">\u203a</a>\n");
    content += QStringLiteral("<a class=\"play-pause\"></a>\n");
    content += QStringLiteral("</div>\n");
    content += QStringLiteral("<script>\n");
    // The data is stored under the element's id, so several slideshows on one page do not
    // overwrite each other. The statement is left open here and completed by the JSON appended at
    // the end.
    content += QStringLiteral("document.trvoCarouselDatas['%1'] = \n").arg(id);

    // The captions' styles: one text whose blocks and paragraph carry them.
    SmtTextContainerData styled;
    // The text needs one block for each caption style before applyTo runs, so that every style has
    // a block to land on.
    for (int i = 0; i < mDeportedStyles.count(); ++i)
        styled.appendBlock(SmtTextBlockData());
    mDeportedStyles.applyTo(styled);
    styled.paragraphStyleWrapper() = mParagraphStyles;
    smt.textContainer = &styled;
    // The styles are written once from this stand-alone text, since the pictures' captions share
    // them. The loop below then only has to produce each caption's body.
    writeSmtLocalStyles(generation, *components, pairs);

    const QList<ScreenResponsive> workScreens =
        context->project() ? context->project()->projectData().respScreenSettings().workScreens()
                           : QList<ScreenResponsive>();
    QJsonArray items;
    for (int i = 0; i < mSource.entries().size(); ++i) {
        // The generation works on the shared context, so pointing it at this entry's caption
        // decides which text the fragments below come from.
        smt.textContainer = &mSource.entries()[i].text();
        QJsonObject sources;
        for (const ScreenResponsive &screen : workScreens) {
            DataResponsiveSlideShow *record = mResp.get(ScreenKey(screen, false));
            // A screen without a record, or with fewer renditions than pictures, is left out of
            // "src" for this picture; the item itself is still written.
            if (!record || record->imageCollectionUsage().entries().size() <= i)
                continue;
            const WebImageCollectionUsage &usage = record->imageCollectionUsage();
            sources.insert(screen.key(), usage.entries().at(i).publishedUrl(*components, usage));
        }
        items.append(QJsonObject{
            {QStringLiteral("html_v2_list"), QJsonArray::fromStringList(generation.htmlBodyFragments())},
            {QStringLiteral("src"), sources}});
    }
    smt.textContainer = nullptr;
    const QJsonObject settings{{QStringLiteral("slideshow_version"), mVersion},
                               {QStringLiteral("col_bg"), mCustomDisplay.bannerColor().toCss()},
                               {QStringLiteral("position"), mCustomDisplay.bannerPositionValue()},
                               {QStringLiteral("unid_comp"), number}};
    // Any stored display value other than Cover is published as "contain", so an unknown value
    // shows whole pictures.
    const QJsonObject record{{QStringLiteral("template_settings"), settings},
                             {QStringLiteral("items"), items},
                             {QStringLiteral("stretchImages"), mDisplay != static_cast<int>(Display::Cover)
                                                                   ? QStringLiteral("contain")
                                                                   : QStringLiteral("cover")},
                             {QStringLiteral("startSlideshow"), mAutoplay},
                             {QStringLiteral("slideshowInterval"), mSlideDelay}};
    content += jsonForScript(QJsonDocument(record)) + QStringLiteral("</script>\n");

    // The three texts go into a single arg call, which replaces all markers in one pass. With
    // chained calls, a "%1" typed in a caption would be taken for a marker.
    const QString html = QStringLiteral("<div %1 class='%2'>%3</div>")
                             .arg(wrapperAttributes(context), cssClasses(context), content);
    context->html() = wrapHtmlWithScreenVisibility(context, html);
}

void DataItemSlideShow::generateHtml(ItemGenerationContext *context)
{
    if (context->isEditorView())
        writeEditorHtml(context);
    else
        writeSiteHtml(context);
}

void DataItemSlideShow::removeScreen(const ScreenResponsive &screen)
{
    if (!mResp.isEmpty())
        mResp.remove(screen);
}

void DataItemSlideShow::collectResources(ResourceUsageCollector *collector)
{
    // The callback lets the collector hand back a new collection uid, which is stored straight
    // into the source. It captures this item, so it must not be called after the item is gone.
    collector->addImageCollection(
        ImageCollectionReference{mSource.collectionUuid(), [this](const QString &key) {
                                     mSource.setCollectionUuid(key);
                                 }});
}

ComponentDescriptor DataItemSlideShow::descriptor() const
{
    ComponentDescriptor descriptor;
    descriptor.icon = QStringLiteral(":/components/carousel.png");
    descriptor.name = QCoreApplication::translate("DataItemSlideShow", "SlideShow zone");
    descriptor.sheets =
        SharedSheetDescriptors::pictureSetTabs(QStringLiteral("SheetSlideShowMainWidget"), descriptor.icon);
    return descriptor;
}

ContentState DataItemSlideShow::contentState(const LangKey &) const
{
    return mSource.entries().isEmpty() ? ContentState::Empty : ContentState::Normal;
}

QByteArray DataItemSlideShow::defaultContent(const LangKey &) const
{
    // A new object starts at version 1, and reading that back would run the caption conversion.
    // Setting version 2 before serializing avoids it.
    DataItemSlideShow slideshow;
    slideshow.resetCaptionDesign();
    slideshow.setSlideShowVersion(2);
    return slideshow.toString().toUtf8();
}

QMap<ScreenResponsive, QSize> DataItemSlideShow::defaultSizes() const
{
    // Both sizes have the same 16:9 proportion, so the default slideshow keeps its shape on either
    // screen.
    return {{ScreenResponsive(QStringLiteral("960")), QSize(400, 225)},
            {ScreenResponsive(QStringLiteral("320")), QSize(160, 90)}};
}

ItemRenderer *DataItemSlideShow::renderer()
{
    // Created at the first request and kept. While the factory delivers nothing, each call asks
    // again.
    if (!mRenderer)
        mRenderer = EditorFactories::createRenderer(QStringLiteral("RendererSlideshow"));
    return mRenderer.get();
}

// Reads the "mlng" key a second time, now as the older caption type, so it has to run while the
// context is still reading this object. It replaces the caption design just loaded, and the raised
// version keeps the next load from converting again.
void DataItemSlideShow::convertVersion1Captions()
{
    DatasMultilingual<DataMultiLingualSlideShow> older;
    context().sync(QStringLiteral("mlng"), older);
    mVersion = 2;
    resetCaptionDesign();
    PictureCaptions::convertPlainCaptions(older, mSource.entries());
}

void DataItemSlideShow::sync()
{
    DataItemBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("SlideShow_version"), mVersion);
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("mlng"), mMlng);
    c.sync(QStringLiteral("display"), mDisplay);
    c.sync(QStringLiteral("source_img_collection"), mSource);
    c.sync(QStringLiteral("bg_color"), mBgColor);
    c.sync(QStringLiteral("autoplay"), mAutoplay);
    c.sync(QStringLiteral("show_navbar"), mShowNavbar);
    c.sync(QStringLiteral("slide_delay"), mSlideDelay, SLIDE_DELAY_RANGE);
    c.sync(QStringLiteral("custom_display"), mCustomDisplay);
    c.sync(QStringLiteral("deported_styles"), mDeportedStyles);
    c.sync(QStringLiteral("paragraph_styles"), mParagraphStyles);
    // Must stay last: the conversion writes into the entries of mSource and resets the caption
    // design, and the reads above would otherwise overwrite its result.
    if (c.isReading() && mVersion == 1)
        convertVersion1Captions();
}
