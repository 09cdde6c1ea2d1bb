/*
 * Holds a zone whose background picture moves as the page scrolls, and writes its HTML.
 * updateImageUsages records for each work screen which picture is needed and at what size;
 * screensHtml uses the same records to get the picture's URL and writes one block per generated
 * screen. generateHtml wraps those blocks in the item's link. The component version picks between
 * two sets of class names and attributes, and the banner mode decides whether the zone follows the
 * window's width or its own box. In the editor a scroll only schedules a repaint.
 */
#include "DataItemParallax.h"

#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/SceneItemInterface.h"
#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "DatasMultiPart/ViewChangeContext.h"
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
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QCoreApplication>

namespace {

const QString ICON_PICTURE = QStringLiteral(":/components/parallax.png");

// The shortest general form: 0.1, 1, 1.5, -20.
QString shortNumber(double value)
{
    // Asks for the fewest digits that read back as the same double. QString::number ignores the
    // user's locale, so the decimal sign is a dot, as the data attributes need.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

DataItemParallax::DataItemParallax()
{
    // New items start at the current version; an item at version 1 takes the separate branches in
    // screensHtml and generateHtml.
    setComponentVersion(CURRENT_VERSION);
}

double DataItemParallax::scaleFactor() const
{
    // Turns a percentage into a factor and never goes below 1: 150 gives 1.5, while 80 gives 1.0.
    return qMax(1.0, mParallax.scaleImage() / 100.0);
}

RefResourceFileEntry *DataItemParallax::pictureEntry(Project *project) const
{
    // Without a project or a chosen picture there is nothing to look up; callers test the result
    // for null before using it.
    if (!project || mImg.isUuidResEmpty())
        return nullptr;
    return project->resourcesHandler()->findFile(mImg.uuidRes());
}

void DataItemParallax::updateImageUsages(SExplorerImagePage *explorer)
{
    // Done before the early return below, because the link's images do not depend on the zone
    // having a picture.
    mLink.refreshLightBoxImageUsage(explorer);
    // The cast yields null for a project object of another type, which the next test treats like a
    // missing explorer.
    auto *project = explorer ? qobject_cast<Project *>(explorer->project()) : nullptr;
    if (!project || mImg.isUuidResEmpty())
        return;
    // Stays invalid when the picture's entry is not found, which leads to the branch without a
    // pixel size below.
    QSize natural;
    bool svg = false;
    if (RefResourceFileEntry *entry = pictureEntry(project)) {
        const QString path = entry->localFilePath(project);
        natural = ImageUtils::imageSize(path);
        svg = isSvgFile(path);
    }
    for (const ScreenResponsive &screen : project->projectData().respScreenSettings().workScreens()) {
        DataResponsiveParallax *record = mResp.get(ScreenKey(screen, true));
        WebImageUsage &usage = record->mainImageUsage();
        usage.setSrc(mImg.uuidRes());
        // An SVG scales without loss and an unreadable picture has no known size, so neither gets
        // a pixel size. The usage is still reset, so a size from an earlier picture does not
        // linger.
        if (svg || !natural.isValid()) {
            usage.setSize(QSize(-1, -1));
            continue;
        }
        // A fluid banner spans the window, whatever the box's width.
        const QSize covered = banMode() == BAN_FLUID ? QSize(screen.width() * 3, screen.width() * 3)
                                                     : record->geometry().size();
        // Grows or shrinks the picture until it covers the area with its proportions kept:
        // 2000x1000 over a 600x600 box gives 1200x600.
        usage.setSize(natural.scaled(covered, Qt::KeepAspectRatioByExpanding));
    }
}

QString DataItemParallax::screensHtml(ItemGenerationContext *context, RefResourceFileEntry *picture)
{
    // Version 1 selects the V2 names and attributes; any other version gets V3. generateHtml
    // splits its module flags the same way, and the two must agree.
    const bool secondGeneration = componentVersion() == 1;
    const QString generation =
        secondGeneration ? QStringLiteral("trvoParallaxV2") : QStringLiteral("trvoParallaxV3");
    const QSize natural = ImageUtils::imageSize(picture->localFilePath(context->project()));
    const QString scale = shortNumber(scaleFactor());
    QString html;
    for (const GenerationScreenPair &pair : context->screenList()) {
        if (secondGeneration)
            blocksForScreen(context->screenCss(), pair);
        // Settings are read from the pair's source screen, while the visibility class further down
        // comes from its target, so one screen can be shown with another's settings.
        const QString source = pair.source().key();
        DataResponsiveParallax *record = mResp.get(ScreenKey(pair.source(), true));
        const QString url = picture->generationUrl(record->mainImageUsage(), context->componentContext(), 1);
        // The percentage becomes a factor: 25 is written as 0.25.
        const QString speed = shortNumber(mParallax.speedPercent(source) / 100.0);
        const QSize box = record->geometry().size();
        // A zone as wide as the window spans it on the site, whatever box
        // the editor gives it: its picture's frame follows the zone.
        const QString frameWidth =
            banMode() == BAN_FLUID ? QStringLiteral("100%") : QStringLiteral("%1px").arg(box.width());
        // Treats x as the middle of the box: x 500 with width 300 gives a left edge of 350. The
        // halving is in whole pixels, so a width of 301 also takes off 150. A fluid zone starts at
        // 0 to match its 100% width.
        const double left = banMode() == BAN_FLUID ? 0 : record->geometry().pos().x() - box.width() / 2;
        QString attributes = QStringLiteral("data-parallax-version=\"%1\" ").arg(componentVersion());
        if (secondGeneration) {
            // Each arg call fills the lowest-numbered marker left, so the 0 lands in %3 although
            // there is no %2.
            attributes += QStringLiteral("data-speed-y=\"%1\" data-inerty-y=\"%3\" ").arg(speed).arg(0);
        } else {
            attributes += QStringLiteral("data-offset-y=\"%1\" ").arg(shortNumber(mParallax.offsetY(source)));
            attributes += QStringLiteral("data-speed-y=\"%1\" ").arg(speed);
        }
        attributes += QStringLiteral("data-original-width=\"%1\" data-original-height=\"%2\" ")
                          .arg(natural.width())
                          .arg(natural.height());
        attributes += QStringLiteral("data-image-scale=\"%1\" ").arg(scale);
        // The frame cuts off whatever part of the picture reaches beyond it, and lets clicks
        // through to the link wrapper around it.
        html += QStringLiteral("<div class=\"%1\" style='%2'>\n")
                    .arg(pair.target().className(GlobalConstants::VISIBILITY_CLASS_PREFIX) +
                             QLatin1Char(' ') + generation + QStringLiteral("-wrap"),
                         QStringLiteral("overflow:hidden;pointer-events:none;") +
                             QStringLiteral("width:%1;height:%2px;left:%3px;")
                                 .arg(frameWidth)
                                 .arg(box.height())
                                 .arg(shortNumber(left)));
        // Passing the three strings to one arg call fills the markers in a single pass, so a
        // sequence such as %20 in the URL is not mistaken for a marker.
        html += QStringLiteral("<div class=\"%1-bg\" %2 style='%3'></div>\n")
                    .arg(generation, attributes,
                         QStringLiteral("position:absolute;background-image:url(%1);")
                             .arg(HTMLUtils::encodeToHtmlAttribute(url)));
        html += QStringLiteral("</div>\n");
    }
    return html;
}

void DataItemParallax::generateHtml(ItemGenerationContext *context)
{
    // The editor paints the zone itself: its web view gets nothing.
    if (context->isEditorView())
        return;
    ComponentGenerationContext::ModuleFlags &modules = context->componentContext()->modules();
    // The flag is raised even when the zone has no picture, and it must match the class names that
    // screensHtml writes for the same version.
    if (componentVersion() == 1)
        modules.parallax = true;
    else
        modules.parallaxV3 = true;
    RefResourceFileEntry *picture = pictureEntry(context->project());
    DataItemBase::generateHtml(context);
    // Without a picture the inner HTML is empty, but the zone and its link are still written.
    const QString inner = picture ? screensHtml(context, picture) : QString();
    QString classes = cssClasses(context);
    // The leading space keeps the class apart from those already in the string.
    if (mLink.isAnimateClick())
        classes += QStringLiteral(" trvoRipple");
    LinkHtmlBuilder builder(context->componentContext());
    context->html() = wrapHtmlWithScreenVisibility(
        context, builder.wrapZone(mLink, wrapperAttributes(context), classes, inner));
}

void DataItemParallax::exploreChildren(SExplorer *explorer)
{
    mLink.explore(explorer);
}

void DataItemParallax::removeScreen(const ScreenResponsive &screen)
{
    if (!mResp.isEmpty())
        mResp.remove(screen);
}

void DataItemParallax::collectResources(ResourceUsageCollector *collector)
{
    collector->visitResource(&mImg);
    mLink.collectResources(collector);
}

ComponentDescriptor DataItemParallax::descriptor() const
{
    ComponentDescriptor descriptor;
    descriptor.icon = ICON_PICTURE;
    descriptor.name = QCoreApplication::translate("DataItemParallax", "Parallax zone");
    SheetDescriptor mainTab;
    mainTab.icon = ICON_PICTURE;
    // The tab's widget is named by a string, so this class does not depend on its header; the name
    // must match the one known to EditorFactories.
    mainTab.factory = EditorFactories::sheetFactory(QStringLiteral("SheetParallaxMainWidget"));
    descriptor.sheets.append(mainTab);
    descriptor.sheets.append(SharedSheetDescriptors::effect());
    descriptor.sheets.append(SharedSheetDescriptors::textWrapping());
    descriptor.sheets.append(SharedSheetDescriptors::geometry());
    return descriptor;
}

bool DataItemParallax::onViewChanged(ViewChangeContext &context)
{
    if (context.kind() != ViewChangeContext::Kind::Scrolled || !context.item())
        return false;
    // At speed 0 on this screen a scroll leaves the painted zone as it is, so the repaint is
    // spared.
    if (mParallax.speedPercent(context.screen().key()) == 0)
        return false;
    context.item()->scheduleRepaint();
    return true;
}

bool DataItemParallax::supportsFeature(int flag) const
{
    // Adds the banner mode, on which the fluid branches above rely, and leaves other flags to the
    // base class.
    return flag == FEATURE_BANNER_MODE || DataItemBase::supportsFeature(flag);
}

// The picture alone decides, whatever the language. A chosen picture counts as Normal without a
// check that its file can be found.
ContentState DataItemParallax::contentState(const LangKey &key) const
{
    Q_UNUSED(key)
    return mImg.isUuidResEmpty() ? ContentState::Empty : ContentState::Normal;
}

ItemRenderer *DataItemParallax::renderer()
{
    // Created on first use and kept by the item; callers get a plain pointer that they must not
    // delete.
    if (!mRenderer)
        mRenderer = EditorFactories::createRenderer(QStringLiteral("RendererParallax"));
    return mRenderer.get();
}

void DataItemParallax::sync()
{
    DataItemBase::sync();
    SContext &c = context();
    // The keys name the item's parts in its serialized form, so renaming one would cut it off from
    // data written under the old key.
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("mlng"), mMlng);
    c.sync(QStringLiteral("img"), mImg);
    c.sync(QStringLiteral("parallax"), mParallax);
    c.sync(QStringLiteral("link"), mLink);
}
