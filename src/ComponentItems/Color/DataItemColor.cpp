/*
 * Turns a filled rectangle into CSS, page markup and a wanted picture size for each screen.
 * updateImageUsages has to run before the page is written: it stores the size in the screen's
 * record, and writeFillCss and parallaxHtml later ask the picture entry for an address from that
 * same record. generateHtml drives the output by looking the picture up once, writing the CSS,
 * building the optional parallax markup and wrapping the result in the link's zone. Sizing and CSS
 * both take the placement from displayProperties, so the picture is scaled for the way it is
 * shown.
 */
#include "DataItemColor.h"

#include "ComponentItems/ClassicComponents/TextWrapping/ImageDisplayGeometry.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "HTMLUtils.h"
#include "ImageProcessor/ImageFileType.h"
#include "ImageUtils.h"
#include "LinkModel/LinkHtmlBuilder.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/Screens/GenerationScreenList.h"
#include "Registry/EditorFactories.h"
#include "Registry/GlobalConstants.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SContext.h"
#include "WebSynchronization/GenerationImages/SExplorerImagePage.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QCoreApplication>
#include <QtMath>

ImageDisplayProperties DataItemColor::displayProperties() const
{
    // Works on a copy, so the stored placement is untouched and applies again once the parallax is
    // switched off.
    ImageDisplayProperties properties = mImg.display();
    if (mParallax.isEnabled()) {
        properties.setDisplayType(ImageDisplayProperties::COVER);
        properties.setLockPoint(4);
    }
    return properties;
}

// The Static speed and any stored value outside the enum both end at 1.0. The slower the setting,
// the larger the factor: Slow gives 10, Fast gives 1.1.
double DataItemColor::parallaxSpeedFactor() const
{
    switch (static_cast<ParallaxProperty::Speed>(mParallax.speed())) {
    case ParallaxProperty::Speed::Slow:
        return 10.0;
    case ParallaxProperty::Speed::Medium:
        return 2.0;
    case ParallaxProperty::Speed::Fast:
        return 1.1;
    case ParallaxProperty::Speed::Static:
        break;
    }
    return 1.0;
}

RefResourceFileEntry *DataItemColor::pictureEntry(Project *project) const
{
    if (!project || mImg.isUuidResEmpty())
        return nullptr;
    return project->resourcesHandler()->findFile(mImg.uuidRes());
}

void DataItemColor::updateImageUsages(SExplorerImagePage *explorer)
{
    // Done before the early return below, so the link's light box image is refreshed even when the
    // zone itself shows no picture.
    mLink.refreshLightBoxImageUsage(explorer);
    auto *project = explorer ? qobject_cast<Project *>(explorer->project()) : nullptr;
    // Null covers several cases at once: no explorer, a project of another type, a fill other than
    // the picture, no picture chosen, or an id the project does not know.
    RefResourceFileEntry *entry = fillType() == FillType::Image ? pictureEntry(project) : nullptr;
    if (!entry) {
        // A picture that is not shown (another fill, none chosen, or gone
        // from the project) must not keep its files in the site.
        for (const ScreenResponsive &screen : mResp.keys())
            mResp.get(ScreenKey(screen, false))->mainImageUsage().clear();
        return;
    }
    const QString path = entry->localFilePath(project);
    const QSize natural = ImageUtils::imageSize(path);
    const bool svg = isSvgFile(path);
    const ImageDisplayProperties placement = displayProperties();
    // The key's true flag creates a missing record, so every work screen ends up with a usage; the
    // clearing loop above passes false because it only visits records that exist.
    for (const ScreenResponsive &screen : project->projectData().respScreenSettings().workScreens()) {
        DataResponsiveColor *record = mResp.get(ScreenKey(screen, true));
        WebImageUsage &usage = record->mainImageUsage();
        usage.setSrc(mImg.uuidRes());
        usage.setDoubleDensity(false);
        // A raster file whose size cannot be read takes the same path, since there is no natural
        // size to scale from.
        if (svg || !natural.isValid()) {
            // An SVG picture keeps its own size.
            usage.setSize(QSize(-1, -1));
            continue;
        }
        ImageDisplayGeometry geometry;
        placement.computeDisplay(record->geometry().size(), natural, &geometry);
        // Twice the displayed size is requested, whatever the natural size is: a picture laid out
        // at 300 x 200 in this screen's box is stored as 600 x 400. Rounding comes after the
        // doubling, so 100.3 becomes 201 and not 200.
        usage.setSize(
            QSize(qRound(geometry.scaledSize.width() * 2.0), qRound(geometry.scaledSize.height() * 2.0)));
    }
}

// The editor never gets the parallax markup; there the picture is shown as a plain CSS background.
bool DataItemColor::isParallaxActive(ItemGenerationContext *context) const
{
    return !context->isEditorView() && fillType() == FillType::Image && mParallax.isEnabled();
}

// Splits the style over two places: what depends on a screen's record goes into that screen's
// block, the rest into the component's global block. A null picture just leaves the background
// image out.
void DataItemColor::writeFillCss(ItemGenerationContext *context, RefResourceFileEntry *picture)
{
    for (const GenerationScreenPair &pair : context->screenList()) {
        CssBlock *block = blockForScreen(context->screenCss(), pair, 0);
        if (fillType() == FillType::Gradient)
            mGradient.writeCss(block, false);
        DataResponsiveColor *record = mResp.get(ScreenKey(pair.source(), true));
        // The rotation is read from the screen's own geometry, so the same shadow can be written
        // differently from one screen to the next.
        mShadow.writeBoxShadowCss(*block, record->geometry().rotation());
        mBlur.writeCss(*block);
        mFilters.writeCss(*block);
        mOpacity.writeCss(*block);
    }
    CssBlock *own = context->globalBlocks().block(0);
    if (fillType() == FillType::UniColor)
        own->setProperty(QStringLiteral("background-color"), mUniColor.toCss());
    if (fillType() == FillType::Image && picture) {
        if (context->isEditorView()) {
            // The editor reads the project's file directly, so one address serves all screens and
            // can go into the global block.
            own->setProperty(QStringLiteral("background-image"),
                             QStringLiteral("url(") + picture->localFileUrl(context->project()) +
                                 QLatin1Char(')'));
        } else {
            // In a page the address depends on the size recorded for each screen, hence one
            // background image per screen block.
            for (const GenerationScreenPair &pair : context->screenList()) {
                DataResponsiveColor *record = mResp.get(ScreenKey(pair.source(), true));
                const QString url =
                    picture->generationUrl(record->mainImageUsage(), context->componentContext(), 1);
                blockForScreen(context->screenCss(), pair, 0)
                    ->setProperty(QStringLiteral("background-image"),
                                  QStringLiteral("url(") + url + QLatin1Char(')'));
            }
        }
        // Position and size rules are the same for the editor and the page, so they are written
        // once, after either branch.
        displayProperties().writeBackgroundCss(own, true);
    }
    mBorder.writeCss(*own);
    mRadius.writeCss(*own);
    writeDefaultFilterCss(context, own);
    DataItemBase::generateHtml(context);
}

// Writes one container per generated screen, each with that screen's height and picture; the
// visibility class ties each one to its screen. The caller must pass a picture, as it is used
// unchecked.
QString DataItemColor::parallaxHtml(ItemGenerationContext *context, RefResourceFileEntry *picture)
{
    QString html;
    const QString speed = QString::number(parallaxSpeedFactor(), 'g');
    for (const GenerationScreenPair &pair : context->screenList()) {
        // The data comes from the pair's source screen while the class below names its target, so
        // a target can be written from another screen's record.
        DataResponsiveColor *record = mResp.get(ScreenKey(pair.source(), true));
        const QString url = picture->generationUrl(record->mainImageUsage(), context->componentContext(), 1);
        html += QStringLiteral("<div class=\"%1 pv-container\" pv-height=\"%2px\"  style='width:100%;'>\n")
                    .arg(pair.target().className(GlobalConstants::VISIBILITY_CLASS_PREFIX))
                    .arg(record->geometry().size().height());
        // Both values go into a single arg call, which substitutes in one pass. With chained
        // calls, a percent sequence inside the first value could be taken for a placeholder by the
        // next.
        html += QStringLiteral("<div class=\"pv-block\" pv-speed=%1 pv-mediapath=\"%2\"></div>\n")
                    .arg(speed, HTMLUtils::encodeToHtmlAttribute(url));
        html += QStringLiteral("</div>\n");
    }
    return html;
}

void DataItemColor::generateHtml(ItemGenerationContext *context)
{
    const bool parallax = isParallaxActive(context);
    // Raises the module flag on the component context, so that the page knows this component uses
    // the parallax.
    if (parallax)
        context->componentContext()->modules().parallaxV1 = true;
    RefResourceFileEntry *picture =
        fillType() == FillType::Image ? pictureEntry(context->project()) : nullptr;
    writeFillCss(context, picture);
    // Without parallax the zone has no inner markup: the fill is then drawn by the CSS of
    // writeFillCss alone.
    const QString inner = parallax && picture ? parallaxHtml(context, picture) : QString();
    QString classes = cssClasses(context);
    if (parallax)
        classes += QStringLiteral(" trvo-parallax");
    if (mLink.isAnimateClick())
        classes += QStringLiteral(" trvoRipple");
    LinkHtmlBuilder builder(context->componentContext());
    // Assigned, not appended: this replaces whatever html the context held, including anything the
    // base class wrote during writeFillCss.
    context->html() = wrapHtmlWithScreenVisibility(
        context, builder.wrapZone(mLink, wrapperAttributes(context), classes, inner));
}

void DataItemColor::exploreChildren(SExplorer *explorer)
{
    mLink.explore(explorer);
}

void DataItemColor::removeScreen(const ScreenResponsive &screen)
{
    if (!mResp.isEmpty())
        mResp.remove(screen);
}

void DataItemColor::collectResources(ResourceUsageCollector *collector)
{
    // A picture left over from an earlier choice of fill is not reported while a colour or
    // gradient is in use.
    if (fillType() == FillType::Image)
        collector->visitResource(&mImg);
    mLink.collectResources(collector);
}

SheetDescriptor DataItemColor::fillTabDescriptor()
{
    SheetDescriptor tab;
    tab.icon = QStringLiteral(":/components/zone_color.png");
    tab.factory = EditorFactories::sheetFactory(QStringLiteral("SheetColorMainWidget"));
    return tab;
}

ComponentDescriptor DataItemColor::descriptor() const
{
    ComponentDescriptor descriptor;
    descriptor.icon = QStringLiteral(":/components/zone_color.png");
    descriptor.name = QCoreApplication::translate("DataItemColor", "Color zone");
    descriptor.sheets.append(fillTabDescriptor());
    descriptor.sheets.append(SharedSheetDescriptors::link());
    descriptor.sheets.append(SharedSheetDescriptors::effect());
    descriptor.sheets.append(SharedSheetDescriptors::textWrapping());
    descriptor.sheets.append(SharedSheetDescriptors::geometry());
    return descriptor;
}

// Only the id is tested, so a zone whose picture has gone from the project still counts as Normal.
// Plain colours and gradients are never Empty.
ContentState DataItemColor::contentState(const LangKey &key) const
{
    Q_UNUSED(key)
    return fillType() == FillType::Image && mImg.isUuidResEmpty() ? ContentState::Empty
                                                                  : ContentState::Normal;
}

void DataItemColor::sync()
{
    DataItemBase::sync();
    SContext &c = context();
    // Each name is the key of its value in the stored data, odd spellings such as "DoubleDensity"
    // included; renaming one cuts the member off from what is already saved.
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("mlng"), mMlng);
    // Synced as a plain int, so a value outside FillType survives; it matches none of the fill
    // branches, and the zone is then written without a background.
    c.sync(QStringLiteral("type_fill"), mTypeFill);
    c.sync(QStringLiteral("uni_color"), mUniColor);
    c.sync(QStringLiteral("gradient"), mGradient);
    c.sync(QStringLiteral("img"), mImg);
    c.sync(QStringLiteral("opacity"), mOpacity);
    c.sync(QStringLiteral("blur"), mBlur);
    c.sync(QStringLiteral("shadow"), mShadow);
    c.sync(QStringLiteral("border"), mBorder);
    c.sync(QStringLiteral("radius"), mRadius);
    c.sync(QStringLiteral("filters"), mFilters);
    c.sync(QStringLiteral("parallax"), mParallax);
    c.sync(QStringLiteral("link"), mLink);
    c.sync(QStringLiteral("DoubleDensity"), mDoubleDensity);
}
