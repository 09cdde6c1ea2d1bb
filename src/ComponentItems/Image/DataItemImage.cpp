/*
 * Turns an image item into markup and CSS: img elements with srcset for the published site,
 * background pictures for the editor's web view. On the site path two steps share the per-screen
 * usages: updateImageUsages() stores the size and density of each picture, and writeImgTag() later
 * asks for file URLs with those same usages. Both paths size the pictures through
 * displayedPictureSize() and end in wrapPictures(), which adds the link or lightbox. sync() reads
 * and writes the item and converts titles of the older format.
 */
#include "DataItemImage.h"

#include "ComponentItems/ClassicComponents/TextWrapping/ImageDisplayGeometry.h"
#include "ComponentItems/Image/DataMultiLingualImage.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "HTMLUtils.h"
#include "ImageUtils.h"
#include "LinkModel/EntityLinkLightBox.h"
#include "LinkModel/EntityLinkLightBoxImage.h"
#include "LinkModel/LinkHtmlBuilder.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Registry/EditorFactories.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SContext.h"
#include "WebSynchronization/GenerationImages/SExplorerImagePage.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QCoreApplication>

namespace {

// The same constants give the class attributes and the nested CSS selectors, in the site and in
// the editor, so the rules keep matching the elements.
const QString MAIN_PICTURE_CLASS = QStringLiteral("trvo-img-picture");
const QString OVER_PICTURE_CLASS = QStringLiteral("trvo-img-picture-over");

QString imagePixels(int value)
{
    return QStringLiteral("%1px").arg(value);
}

// A pair whose screen takes its values from a screen of another width.
bool isVirtualScreenPair(const GenerationScreenPair &pair)
{
    // An empty source key counts as not virtual. A source 960 wide with a target 768 wide is
    // virtual: writeImgTag() writes its CSS but adds no srcset entry for it.
    return !pair.source().key().isEmpty() && pair.source().width() != pair.target().width();
}

// The record must not be null. Any kind other than the roll-over picture gets the main picture's
// usage.
WebImageUsage &usageOfKind(DataResponsiveImage *record, int kind)
{
    return kind == PictureTagRequest::ROLL_OVER_PICTURE ? record->overImageUsage() : record->mainImageUsage();
}

} // namespace

DataItemImage::DataItemImage()
{
    // sync() converts old titles only at version 1, so a new image never goes through that step.
    setComponentVersion(2);
}

ImageDisplayProperties DataItemImage::displayProperties() const
{
    ImageDisplayProperties properties;
    // The roll-over picture has no lock point of its own here: both pictures are aligned by the
    // main one's, so they sit in the box the same way.
    properties.setLockPoint(mImg.display().lockPoint());
    properties.setDisplayType(ImageDisplayProperties::CONTAIN);
    properties.setRepeatContain(false);
    return properties;
}

QSize DataItemImage::displayedPictureSize(const DataResponsiveComp *record, const QSize &natural) const
{
    // The result for missing input is Qt's invalid size, (-1, -1), not a zero size.
    if (!natural.isValid() || !record)
        return QSize();
    ImageDisplayGeometry geometry;
    displayProperties().computeDisplay(record->geometry().size(), natural, &geometry);
    return geometry.scaledSize;
}

RefResourceFileEntry *DataItemImage::findPicture(Project *project, const QString &uid, QSize *natural)
{
    *natural = QSize();
    if (!project || uid.isEmpty())
        return nullptr;
    RefResourceFileEntry *entry = project->resourcesHandler()->findFile(uid);
    // The size is read from the picture's local file. An entry alone does not prove that the size
    // is valid, which is why updateImageUsages() also tests it before scaling.
    if (entry)
        *natural = ImageUtils::imageSize(entry->localFilePath(project));
    return entry;
}

void DataItemImage::updatePictureUsages(Project *project, int kind, const QString &uid)
{
    QSize natural;
    // The clearing loop visits the screens that already have records and asks for them without
    // creating any, so clearing leaves no new records behind.
    if (!findPicture(project, uid, &natural)) {
        // A picture no longer shown (none chosen, or removed from the
        // project) must not keep its files in the site.
        for (const ScreenResponsive &screen : mResp.keys())
            usageOfKind(mResp.get(ScreenKey(screen, false)), kind).clear();
        return;
    }
    for (const ScreenResponsive &screen : project->projectData().respScreenSettings().workScreens()) {
        // The true in the key creates a missing record, so each work screen has a usage to fill.
        DataResponsiveImage *record = mResp.get(ScreenKey(screen, true));
        WebImageUsage &usage = usageOfKind(record, kind);
        usage.setDoubleDensity(mDoubleDensity);
        if (kind == PictureTagRequest::MAIN_PICTURE)
            usage.setJpegQuality(-1);
        // The usage must name the same picture and size that writeImgTag() works out later,
        // because the file URL is made from this usage while the CSS size is computed afresh.
        usage.setSrc(uid);
        usage.setSize(displayedPictureSize(record, natural));
    }
}

void DataItemImage::updateImageUsages(SExplorerImagePage *explorer)
{
    mLink.refreshLightBoxImageUsage(explorer);
    // Cleared first, so that a lightbox that was turned off, or whose picture is gone, keeps no
    // file from an earlier run.
    mUsageLightbox.clear();
    // Without a project findPicture() returns null, and the two calls below then clear the usages
    // instead of leaving old sizes in place.
    auto *project = explorer ? qobject_cast<Project *>(explorer->project()) : nullptr;
    updatePictureUsages(project, PictureTagRequest::MAIN_PICTURE, mImg.uuidRes());
    // Done even while the roll-over is off, because writeSiteHtml() writes that picture's tag and
    // rules in either case and needs its usage.
    updatePictureUsages(project, PictureTagRequest::ROLL_OVER_PICTURE, mOverImg.image().uuidRes());
    QSize natural;
    if (mLightbox.isEnabled() && findPicture(project, mImg.uuidRes(), &natural)) {
        mUsageLightbox.setType(1);
        mUsageLightbox.setSrc(mImg.uuidRes());
        // The invalid size stands unless the link leads to a lightbox target that gives a bound.
        mUsageLightbox.setSize(QSize(-1, -1));
        auto *target = dynamic_cast<EntityLinkLightBox *>(mLink.linkTarget());
        // The picture is fitted into the target's largest size with its proportions kept: a 4000 x
        // 3000 picture with a bound of 1200 x 800 becomes 1066 x 800.
        if (mLink.type() == LINK_LIGHTBOX && target && natural.isValid())
            mUsageLightbox.setSize(
                natural.scaled(target->settings().effectiveMaxSize(), Qt::KeepAspectRatio));
    }
}

QStringList DataItemImage::mediaConditions(ItemGenerationContext *context) const
{
    const QList<GenerationScreenPair> pairs = context->screenList();
    QStringList conditions;
    // Callers may index the result by pair only when there are at least two pairs; writeImgTag()
    // checks this before it reads a condition.
    if (pairs.size() < 2)
        return conditions;
    for (int i = 0; i < pairs.size(); ++i) {
        const int width = pairs.at(i).target().width();
        // Target widths 320, 768 and 960, in that order, give (max-width:768px), (min-width:768px)
        // and (min-width:961px). The first condition takes its limit from the next screen, and the
        // last starts one pixel above its own width. With only 320 and 960 the result is
        // (max-width:960px) and (min-width:961px), without overlap.
        if (i == 0)
            conditions << QStringLiteral("(max-width:%1px)").arg(pairs.at(1).target().width());
        else if (i < pairs.size() - 1)
            conditions << QStringLiteral("(min-width:%1px)").arg(width);
        else
            conditions << QStringLiteral("(min-width:%1px)").arg(width + 1);
    }
    return conditions;
}

QString DataItemImage::writeImgTag(const PictureTagRequest &request, ItemGenerationContext *context)
{
    const QString alt = HTMLUtils::textWithoutHtmlTags(request.alt, false, true);
    const QString selector = QLatin1Char('.') + request.cssClass;
    QSize natural;
    RefResourceFileEntry *entry = findPicture(context->project(), request.resourceUid, &natural);
    // Leaves before any CSS is written, so an unknown picture adds neither an element nor rules.
    if (!entry)
        return QString();
    const QStringList media = mediaConditions(context);
    const QList<GenerationScreenPair> pairs = context->screenList();
    const ImageDisplayProperties placement = displayProperties();
    QStringList srcset;
    QStringList sizes;
    QString src;
    int srcWidth = 0;
    int singleWidth = 0;
    for (int i = 0; i < pairs.size(); ++i) {
        const GenerationScreenPair &pair = pairs.at(i);
        // The values come from the source screen, while blockForScreen() below receives the whole
        // pair.
        DataResponsiveImage *record = mResp.get(ScreenKey(pair.source(), true));
        const QSize shown = displayedPictureSize(record, natural);
        const WebImageUsage &usage = usageOfKind(record, request.kind);
        const QString url = entry->generationUrl(usage, context->componentContext(), 1);
        // The plain src ends up as the picture with the smallest shown width: widths 300, 200 and
        // 250 leave the URL of the 200 one. Virtual pairs take part in this choice too.
        if (src.isNull() || shown.width() < srcWidth) {
            src = url;
            srcWidth = shown.width();
        }
        CssBlock nested;
        nested.setProperty(QStringLiteral("width"), imagePixels(shown.width()));
        nested.setProperty(QStringLiteral("height"), imagePixels(shown.height()));
        mBorder.writeCss(nested);
        mRadius.writeCss(nested);
        // The offset places the shown picture within the record's box by the lock point, since a
        // contained picture can be smaller than the box.
        const QPoint offset =
            ImageDisplayProperties::alignRect(placement.lockPoint(), record->geometry().size(), shown, true);
        nested.setProperty(QStringLiteral("left"), imagePixels(offset.x()));
        nested.setProperty(QStringLiteral("top"), imagePixels(offset.y()));
        blockForScreen(context->screenCss(), pair, 0)->setNestedBlock(selector, nested);
        // The CSS above is needed for each pair, but a virtual pair takes its record from another
        // screen and adds no candidate or size of its own.
        if (isVirtualScreenPair(pair))
            continue;
        // Each density adds one candidate whose width descriptor is the shown width times the
        // density: 300 pixels at densities 1 and 2 give 300w and 600w.
        for (int density : usage.densities()) {
            srcset << QStringLiteral("%1 %2w")
                          .arg(entry->generationUrl(usage, context->componentContext(), density))
                          .arg(shown.width() * density);
        }
        singleWidth = shown.width();
        if (pairs.size() >= 2)
            sizes << QStringLiteral("%1 %2px").arg(media.at(i)).arg(shown.width());
    }
    QString attributes;
    // A single candidate leaves the browser nothing to choose from, so src alone is enough.
    if (srcset.size() > 1) {
        // A browser takes the first condition in sizes that matches, so the widest screen must
        // come first. With (min-width:768px) ahead of (min-width:961px), a 1200 pixel window would
        // stop at the narrower screen's size.
        std::reverse(sizes.begin(), sizes.end());
        // A single screen with double density: the browser is told the
        // displayed width, so that it does not take the picture for one
        // filling the whole window.
        const QString sizesText = sizes.isEmpty() ? imagePixels(singleWidth) : sizes.join(QLatin1Char(','));
        attributes =
            QStringLiteral(" srcset=\"%1\" sizes=\"%2\" ").arg(srcset.join(QLatin1Char(',')), sizesText);
    }
    // Passing the four texts in one arg() call replaces the markers in one pass, so a percent sign
    // followed by a digit in the title or a URL is not taken for a marker.
    return QStringLiteral("<img %1 class=\"%2\" src=\"%3\" alt=\"%4\">")
        .arg(attributes, request.cssClass, src, HTMLUtils::encodeToHtmlAttribute(alt));
}

void DataItemImage::writeEffectsCss(ItemGenerationContext *context)
{
    // Opacity is the same on all screens and is written once in the global block. The shadow rule
    // depends on the record's rotation, so the loop writes it for each screen, along with blur and
    // filters.
    mOpacity.writeCss(*context->globalBlocks().block(0));
    for (const GenerationScreenPair &pair : context->screenList()) {
        DataResponsiveImage *record = mResp.get(ScreenKey(pair.source(), true));
        CssBlock *block = blockForScreen(context->screenCss(), pair, 0);
        mShadow.writeDropShadowCss(*block, record->geometry().rotation());
        mBlur.writeCss(*block);
        mFilters.writeCss(*block);
    }
}

QString DataItemImage::wrapPictures(ItemGenerationContext *context, const QString &inner,
                                    const QString &title)
{
    QString classes = cssClasses(context);
    if (mLink.isAnimateClick())
        classes += QStringLiteral(" trvoRipple");
    if (rollOverEnabled())
        classes += QStringLiteral(" trvoPictureOver");
    const QString wrapper = wrapperAttributes(context);
    LinkHtmlBuilder builder(context->componentContext());
    if (mLink.type() == LINK_LIGHTBOX_IMAGE) {
        // If the target is not of the expected class, control falls through to the plain wrapper
        // at the end, and the lightbox branch is not tried.
        if (auto *target = dynamic_cast<EntityLinkLightBoxImage *>(mLink.linkTarget())) {
            builder.attributes(mLink);
            return QStringLiteral("<div class='trvo-lightbox' ") + target->settings().htmlAttributes() +
                   QStringLiteral(" ><a %1 class='%2' href='%3' title=\"%4\">%5</a></div>")
                       .arg(wrapper, classes, HTMLUtils::encodeToHtmlAttribute(builder.href()), QString(),
                            inner);
        }
    } else if (mLightbox.isEnabled()) {
        // The builder gets the usage before it handles the link, and href() is read only
        // afterwards. The usage must already have been filled by updateImageUsages().
        builder.setImageUsage(&mUsageLightbox);
        builder.attributes(mLink);
        if (auto *target = dynamic_cast<EntityLinkLightBox *>(mLink.linkTarget())) {
            return QStringLiteral("<div class='trvo-lightbox' ") + target->settings().htmlAttributes() +
                   QStringLiteral("><a %1 class='%2'  href='%3' title=\"%4\">%5</a></div>")
                       .arg(wrapper, classes, HTMLUtils::encodeToHtmlAttribute(builder.href()),
                            HTMLUtils::encodeToHtmlAttribute(title), inner);
        }
    }
    // In this form the class and wrapper attributes sit on the div and the link goes inside it; in
    // the lightbox forms above they sit on the anchor itself.
    return QStringLiteral("<div class='%1' %2 title=\"%3\">%4</div>")
        .arg(classes, wrapper, HTMLUtils::encodeToHtmlAttribute(title), builder.wrapAnchor(mLink, inner));
}

void DataItemImage::writeSiteHtml(ItemGenerationContext *context)
{
    const QString title = mTxtTitle.toPlainText(context->langKey().code());
    const QString plainTitle = HTMLUtils::textWithoutHtmlTags(title, false, true);
    const QString main =
        writeImgTag({PictureTagRequest::MAIN_PICTURE, title, mImg.uuidRes(), MAIN_PICTURE_CLASS}, context);
    // Written even while the roll-over is off, so that its picture keeps
    // its placement rules.
    const QString over = writeImgTag(
        {PictureTagRequest::ROLL_OVER_PICTURE, QString(), mOverImg.image().uuidRes(), OVER_PICTURE_CLASS},
        context);
    writeEffectsCss(context);
    writeDefaultFilterCss(context, context->globalBlocks().block(0));
    writeZIndexCss(context);
    for (const GenerationScreenPair &pair : context->screenList()) {
        DataResponsiveImage *record = mResp.get(ScreenKey(pair.source(), true));
        const DataItemGeometry &geo = record->geometry();
        // The record's position is the centre of the box, not its corner: a 200 x 100 box at (300,
        // 200) gets a rectangle starting at (200, 150).
        QRectF rect(QPointF(0, 0), QSizeF(geo.size()));
        rect.moveCenter(geo.pos());
        writeScreenGeometryCss(context, pair, rect, geo.rotation(), record);
    }
    // The roll-over element follows the main one and is left out while the roll-over is off,
    // although its rules have been written.
    const QString html = wrapPictures(context, rollOverEnabled() ? main + over : main, plainTitle);
    context->html() = wrapHtmlWithScreenVisibility(context, html);
}

void DataItemImage::writeBackgroundPicture(ItemGenerationContext *context, const QString &uid,
                                           const QString &cssClass)
{
    Project *project = context->project();
    QSize natural;
    RefResourceFileEntry *entry = findPicture(project, uid, &natural);
    if (!entry)
        return;
    // The editor uses the project's local file at its natural size and lets background-size scale
    // it, so this path needs no picture usages.
    const QString url = entry->localFileUrl(project);
    const ImageDisplayProperties placement = displayProperties();
    for (const GenerationScreenPair &pair : context->screenList()) {
        DataResponsiveImage *record = mResp.get(ScreenKey(pair.source(), true));
        const QSize shown = displayedPictureSize(record, natural);
        CssBlock nested;
        nested.setProperty(QStringLiteral("background-size"),
                           QStringLiteral("%1px %2px").arg(shown.width()).arg(shown.height()));
        nested.setProperty(QStringLiteral("background-image"),
                           QStringLiteral("url(") + url + QLatin1Char(')'));
        mBorder.writeCss(nested);
        mRadius.writeCss(nested);
        const QPoint offset =
            ImageDisplayProperties::alignRect(placement.lockPoint(), record->geometry().size(), shown, true);
        nested.setProperty(QStringLiteral("left"), imagePixels(offset.x()));
        nested.setProperty(QStringLiteral("top"), imagePixels(offset.y()));
        // The element has no content to give it a size, so it gets the same width and height as
        // its background.
        nested.setProperty(QStringLiteral("width"), imagePixels(shown.width()));
        nested.setProperty(QStringLiteral("height"), imagePixels(shown.height()));
        blockForScreen(context->screenCss(), pair, 0)->setNestedBlock(QLatin1Char('.') + cssClass, nested);
    }
}

void DataItemImage::writePictureDiv(ItemGenerationContext *context)
{
    writeBackgroundPicture(context, mImg.uuidRes(), MAIN_PICTURE_CLASS);
    if (rollOverEnabled())
        writeBackgroundPicture(context, mOverImg.image().uuidRes(), OVER_PICTURE_CLASS);
    writeEffectsCss(context);
    for (const GenerationScreenPair &pair : context->screenList())
        writeDefaultFilterCss(context, blockForScreen(context->screenCss(), pair, 0));
    writeZIndexCss(context);
    const int offset = context->frameOffset();
    for (const GenerationScreenPair &pair : context->screenList()) {
        DataResponsiveImage *record = mResp.get(ScreenKey(pair.source(), true));
        // The editor's box starts at the frame offset and is written with rotation 0; the item's
        // position and rotation on the page are not put into this geometry.
        writeScreenGeometryCss(context, pair,
                               QRectF(QPointF(offset, offset), QSizeF(record->geometry().size())), 0, record);
    }
    // The editor shows the title as typed, markup included, as text.
    const QString title = mTxtTitle.toPlainText(context->langKey().code());
    QString inner = QStringLiteral("<div class='%1'>%2</div>").arg(MAIN_PICTURE_CLASS, QString());
    if (rollOverEnabled())
        inner += QStringLiteral("<div class='%1'></div>").arg(OVER_PICTURE_CLASS);
    context->html() = wrapHtmlWithScreenVisibility(context, wrapPictures(context, inner, title));
}

void DataItemImage::generateHtml(ItemGenerationContext *context)
{
    if (context->isEditorView())
        writePictureDiv(context);
    else
        writeSiteHtml(context);
}

void DataItemImage::exploreChildren(SExplorer *explorer)
{
    mLink.explore(explorer);
}

void DataItemImage::removeScreen(const ScreenResponsive &screen)
{
    if (!mResp.isEmpty())
        mResp.remove(screen);
}

void DataItemImage::collectResources(ResourceUsageCollector *collector)
{
    collector->visitResource(&mImg);
    // Collected even when the roll-over is off, so that the chosen picture still counts as used by
    // the item.
    collector->visitResource(&mOverImg.image());
    mLink.collectResources(collector);
}

ComponentDescriptor DataItemImage::descriptor() const
{
    ComponentDescriptor descriptor;
    descriptor.icon = QStringLiteral(":/components/image.png");
    descriptor.name = QCoreApplication::translate("DataItemImage", "Image");
    SheetDescriptor imageTab;
    imageTab.icon = QStringLiteral(":/components/image.png");
    imageTab.factory = EditorFactories::sheetFactory(QStringLiteral("SheetImageMainWidget"));
    descriptor.sheets.append(imageTab);
    descriptor.sheets.append(SharedSheetDescriptors::link());
    descriptor.sheets.append(SharedSheetDescriptors::effect());
    descriptor.sheets.append(SharedSheetDescriptors::textWrapping());
    descriptor.sheets.append(SharedSheetDescriptors::geometry());
    return descriptor;
}

bool DataItemImage::supportsFeature(int flag) const
{
    return flag == FEATURE_ROTATE || DataItemBase::supportsFeature(flag);
}

ContentState DataItemImage::contentState(const LangKey &key) const
{
    // One picture serves all languages, so the key plays no part in the answer.
    return mImg.isUuidResEmpty() ? ContentState::Empty : ContentState::Normal;
}

QRectF DataItemImage::contentRect(Project *project, const ScreenResponsive &screen, const QRectF &rect) const
{
    QSize natural;
    if (!findPicture(project, mImg.uuidRes(), &natural))
        return QRectF();
    ImageDisplayGeometry geometry;
    // The rectangle passed in sets the box, not the stored record. Its size is rounded to whole
    // pixels for the fit, and the result is then moved to the rectangle's corner.
    displayProperties().computeDisplay(rect.size().toSize(), natural, &geometry);
    return QRectF(geometry.targetRect).translated(rect.topLeft());
}

QMap<ScreenResponsive, QSize> DataItemImage::defaultSizes() const
{
    return {{ScreenResponsive(QStringLiteral("960")), QSize(220, 220)},
            {ScreenResponsive(QStringLiteral("320")), QSize(100, 100)}};
}

ItemRenderer *DataItemImage::renderer()
{
    // While the factory gives no renderer the pointer stays empty, and the next call tries again.
    // The item keeps ownership of the renderer it returns.
    if (!mRenderer)
        mRenderer = EditorFactories::createRenderer(QStringLiteral("RendererImage"));
    return mRenderer.get();
}

void DataItemImage::sync()
{
    DataItemBase::sync();
    SContext &c = context();
    // These names are the keys of the stored data, used for both reading and writing; renaming one
    // cuts existing projects off from that value.
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("mlng"), mMlng);
    c.sync(QStringLiteral("img"), mImg);
    c.sync(QStringLiteral("over_img"), mOverImg);
    c.sync(QStringLiteral("opacity"), mOpacity);
    c.sync(QStringLiteral("blur"), mBlur);
    c.sync(QStringLiteral("shadow"), mShadow);
    c.sync(QStringLiteral("border"), mBorder);
    c.sync(QStringLiteral("radius"), mRadius);
    c.sync(QStringLiteral("filters"), mFilters);
    c.sync(QStringLiteral("link"), mLink);
    c.sync(QStringLiteral("lightbox"), mLightbox);
    c.sync(QStringLiteral("usage_lightbox"), mUsageLightbox);
    c.sync(QStringLiteral("txt_title"), mTxtTitle);
    c.sync(QStringLiteral("DoubleDensity"), mDoubleDensity);
    // Images written before the titles moved into "txt_title" hold them in
    // their per-language records; images of the current format are version 2
    // and are not converted.
    if (c.isReading() && componentVersion() == 1 && c.hasMember(QStringLiteral("mlng"))) {
        // Raised at once, so that the item is stored as version 2 and its titles are not converted
        // again at the next reading.
        setComponentVersion(2);
        DatasMultilingual<DataMultiLingualImage> legacy;
        // Reads the same member a second time, now with the older record type that has a title;
        // mMlng above read it with a type for the current format.
        c.sync(QStringLiteral("mlng"), legacy);
        for (const QString &code : legacy.languages()) {
            // Looks the record up without creating it. Empty titles are skipped, so they do not
            // replace what was read from the current title field.
            const DataMultiLingualImage *record = legacy.get(code, false);
            if (record && !record->title().isEmpty())
                mTxtTitle.setPlainText(code, record->title());
        }
    }
}
