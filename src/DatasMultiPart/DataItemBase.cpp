/*
 * Gives components their default sizes, their placement on insertion, the CSS and classes around
 * their content, and their saved settings. Geometry lives in per-screen records that a subclass
 * returns from responsiveData; a missing one is derived from the nearest work screen that has one,
 * and prepareInsertion then sizes and places the component. On generation, generateHtml writes the
 * stacking rule, then the geometry of each screen pair from the record of its source screen. In an
 * editor view the stored position, the rotation and the floating CSS are left out.
 */
#include "DataItemBase.h"
#include "Project/ProjectData.h"

#include "BasePageData.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/InsertionContext.h"
#include "DatasResponsive/DataResponsiveComp.h"
#include "HTMLUtils.h"
#include "Project/Project.h"
#include "Project/Screens/CssNumberFormat.h"
#include "Project/Screens/ScreenLayoutExtrapolator.h"
#include "Registry/EditorFactories.h"
#include "SContext.h"
#include "SharedSheetDescriptors.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssHelpers.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QtMath>

#include <algorithm>

namespace {

const int FLOAT_Z_OFFSET = 10000;
const int SHOP_Z_OFFSET = 10000;

// The centre that keeps a box of half size (hw, hh) inside width x height.
QPointF clampedCentre(QPointF centre, int hw, int hh, int width, int height)
{
    // The lower bound is applied first and the upper bound last, so the upper one wins when the
    // box does not fit. With hw 150 in a width of 960, x ends between 150 and 809; with hw 200 in
    // a width of 300, x becomes 99.
    centre.setX(std::max(centre.x(), double(hw)));
    centre.setY(std::max(centre.y(), double(hh)));
    centre.setX(std::min(centre.x(), double(width - 1 - hw)));
    centre.setY(std::min(centre.y(), double(height - 1 - hh)));
    return centre;
}

} // namespace

QString DataItemBase::cssId() const
{
    return QStringLiteral("id_") + HTMLUtils::formatCompliantcssId(getUID());
}

bool DataItemBase::isOnlineShop() const
{
    // The kind is recognised by the text of its class name, so renaming that class without
    // changing this string would drop the shop's extra z offset.
    return className() == QLatin1String("DataItemEcwid");
}

GraphicsItemEditor *DataItemBase::createEditorItem()
{
    return EditorFactories::createSceneItem(QStringLiteral("PageItem"));
}

ComponentDescriptor DataItemBase::descriptor() const
{
    ComponentDescriptor descriptor;
    descriptor.sheets.append(SharedSheetDescriptors::geometry());
    return descriptor;
}

bool DataItemBase::supportsFeature(int flag) const
{
    // Flags other than these two are accepted, so a subclass must override this to refuse resizing
    // or floating, or to allow rotation or banners.
    return flag != FEATURE_ROTATE && flag != FEATURE_BANNER_MODE;
}

QMap<ScreenResponsive, QSize> DataItemBase::defaultSizes() const
{
    return {{ScreenResponsive(QStringLiteral("960")), QSize(300, 100)},
            {ScreenResponsive(QStringLiteral("320")), QSize(200, 70)}};
}

DataResponsiveComp *DataItemBase::responsiveComp(const ScreenKey &key)
{
    return dynamic_cast<DataResponsiveComp *>(responsiveData(key));
}

bool DataItemBase::hasResponsiveData(const ScreenResponsive &screen)
{
    // Null counts as no record, so a kind that keeps the base responsiveData has data for no
    // screen.
    return responsiveData(ScreenKey(screen, false)) != nullptr;
}

QList<ScreenResponsive> DataItemBase::screensWithData(Project *project)
{
    QList<ScreenResponsive> screens;
    if (!project)
        return screens;
    for (const ScreenResponsive &screen : project->projectData().respScreenSettings().workScreens()) {
        if (hasResponsiveData(screen))
            screens.append(screen);
    }
    return screens;
}

QSize DataItemBase::defaultSizeForScreen(const ScreenResponsive &screen) const
{
    const QMap<ScreenResponsive, QSize> sizes = defaultSizes();
    // Only the screens listed in defaultSizes compete. With the base table, a screen nearest to
    // 320 gets 200 x 70 and one nearest to 960 gets 300 x 100.
    const ScreenResponsive nearest = ScreenResponsive::nearestScreen(screen, sizes.keys());
    return nearest.isValid() ? sizes.value(nearest) : QSize();
}

void DataItemBase::completeMissingScreens(Project *project, BasePageData *page)
{
    if (!project)
        return;
    for (const ScreenResponsive &screen : project->projectData().respScreenSettings().workScreens()) {
        // Existing records are left as they are, so calling this again only fills gaps.
        if (hasResponsiveData(screen))
            continue;
        // Recomputed per screen: a screen completed earlier may serve a later one.
        const ScreenResponsive source = ScreenResponsive::nearestScreen(screen, screensWithData(project));
        PageResponsiveData *pageRecord = page ? page->pageResponsiveData(ScreenKey(screen, false)) : nullptr;
        // A height of -1 tells the extrapolator that there is no page, or no page record for this
        // screen.
        const int pageHeight = pageRecord ? pageRecord->pageHeight() : -1;
        ScreenLayoutExtrapolator::extrapolateComponent(this, QStringList(), source, screen, pageHeight);
    }
}

void DataItemBase::prepareInsertion(InsertionContext &context)
{
    const ScreenResponsive screen = context.screen();
    BasePageData *page = context.currentPageData();
    // A record already present is kept; only a missing one is derived, and for the context's
    // language alone, whereas completeMissingScreens passes an empty list.
    if (!hasResponsiveData(screen)) {
        const ScreenResponsive source =
            ScreenResponsive::nearestScreen(screen, screensWithData(context.project()));
        const int pageHeight = page ? page->pageResponsiveData(ScreenKey(screen))->pageHeight() : -1;
        ScreenLayoutExtrapolator::extrapolateComponent(this, {context.langKey().code()}, source, screen,
                                                       pageHeight);
    }
    DataResponsiveComp *record = responsiveComp(ScreenKey(screen));
    // A kind whose record is missing or is not a DataResponsiveComp is left without size or
    // placement.
    if (!record)
        return;
    DataItemGeometry &geo = record->geometry();
    const QSize defaultSize = defaultSizeForScreen(screen);
    const QRectF visible = context.visibleArea();
    const int pageHeight =
        page ? page->pageResponsiveData(ScreenKey(screen))->pageHeight() : context.pageHeight();
    switch (context.mode()) {
    case InsertionMode::Click:
        geo.setSize(defaultSize);
        // Positions are centres, so half the size is added to put the top-left corner 20 pixels
        // inside the view. A 300 x 100 component in a view starting at (0, 400) gets its centre at
        // (170, 470). A negative view origin counts as 0.
        geo.setPos(QPointF(qRound(defaultSize.width() / 2.0) + 20 + std::max(0, int(visible.left())),
                           qRound(defaultSize.height() / 2.0) + 20 + std::max(0, int(visible.top()))));
        break;
    case InsertionMode::Drop:
        geo.setSize(defaultSize);
        // The cursor gives the centre, not the top-left corner; the clamp at the end moves it when
        // the box would cross a page edge.
        geo.setPos(context.cursorPos());
        break;
    case InsertionMode::Paste: {
        // A pasted component keeps its own size; the default only replaces one that was never set.
        if (!geo.size().isValid())
            geo.setSize(defaultSize);
        // Objects pasted out of sight move together so that their top-left
        // corner lands 10 pixels inside the part of the page in view, their
        // right edge staying in view and on the screen, their bottom on the
        // page.
        const QRectF former = context.itemsRect();
        if (!visible.contains(former.topLeft())) {
            // Shifts are measured on the rectangle of the pasted objects, not on this item. The
            // smaller one wins: with a view from 0 to 800 on a 960 screen, objects spanning 850 to
            // 1700 move by min(-840, -900) = -900, which keeps the right edge in view at the cost
            // of the left.
            const double dx = std::min(std::max(0.0, visible.left()) + 10 - former.left(),
                                       std::min(visible.right(), double(screen.width())) - former.right());
            const double dy = std::min(visible.top() + 10 - former.top(), pageHeight - former.bottom());
            geo.setPos(geo.pos() + QPointF(dx, dy));
        }
        break;
    }
    // Other modes keep the record's size and position, but still go through the clamp below.
    default:
        break;
    }
    geo.setPos(clampedCentre(geo.pos(), qRound(geo.size().width() / 2.0), qRound(geo.size().height() / 2.0),
                             screen.width(), pageHeight));
}

void DataItemBase::generateHtml(ItemGenerationContext *context)
{
    writeZIndexCss(context);
    writeAllScreensGeometryCss(context);
}

void DataItemBase::writeZIndexCss(ItemGenerationContext *context) const
{
    // The offsets add up: a floating online shop with z 5 on a base of 0 is written with z-index
    // 20005.
    int z = context->componentContext()->zBase() + mZ;
    if (isFloat())
        z += FLOAT_Z_OFFSET;
    if (isOnlineShop())
        z += SHOP_Z_OFFSET;
    // Stacking does not vary by screen, so it goes once into the global block, unlike the
    // geometry.
    CssBlock *block = context->globalBlocks().block(0);
    block->setProperty(QStringLiteral("z-index"), QString::number(z));
    block->setProperty(QStringLiteral("position"), QStringLiteral("absolute"));
}

void DataItemBase::writeAllScreensGeometryCss(ItemGenerationContext *context)
{
    const bool editor = context->isEditorView();
    const int offset = context->frameOffset();
    for (const GenerationScreenPair &pair : context->screenList()) {
        // The record comes from the pair's source screen, while the pair itself selects the blocks
        // written to. A screen without a record gets no geometry rule.
        DataResponsiveComp *record = responsiveComp(ScreenKey(pair.source()));
        if (!record)
            continue;
        const DataItemGeometry &geo = record->geometry();
        // Only the width shrinks. On the site, an inner margin of 5 turns a width of 300 into 290.
        const int margins = editor ? layoutMarginB(context) + innerMargin(context) : 2 * innerMargin(context);
        QRectF rect(offset, offset, geo.size().width() - margins, geo.size().height());
        int angle = 0;
        if (!editor) {
            // Moving the centre replaces the frame offset, which therefore counts only in the
            // editor. A 290 x 100 rectangle centred on (170, 70) starts at (25, 20).
            rect.moveCenter(geo.pos());
            angle = geo.rotation();
        }
        writeScreenGeometryCss(context, pair, rect, angle, record);
    }
}

void DataItemBase::writeScreenGeometryCss(ItemGenerationContext *context, const GenerationScreenPair &pair,
                                          QRectF rect, int rotation, DataResponsiveComp *record,
                                          CssSelectorBlocks *blocks)
{
    const bool editor = context->isEditorView();
    // The shift comes first so that both the geometry and the floating CSS below work on the moved
    // rectangle.
    rect.translate(0, context->bottomOffsets()[pair.source()]);
    CssBlock *block = (blocks ? *blocks : blocksForScreen(context->screenCss(), pair)).block(0);
    // A fluid banner on the site gets no width, left or rotation from here, only its height and
    // top with automatic side margins. In the editor it is written like the other modes.
    if (mBanMode == BAN_FLUID && !editor) {
        block->setProperty(QStringLiteral("height"), formatCssPixels(rect.height()));
        block->setProperty(QStringLiteral("top"), formatCssPixels(rect.top()));
        block->setProperty(QStringLiteral("padding-left"), QStringLiteral("0px"));
        block->setProperty(QStringLiteral("padding-right"), QStringLiteral("0px"));
        block->setProperty(QStringLiteral("margin-left"), QStringLiteral("auto"));
        block->setProperty(QStringLiteral("margin-right"), QStringLiteral("auto"));
    } else {
        writeGeometryCss(rect, rotation, block);
    }
    // Floating settings belong to the screen's record, so a caller that passes none gets plain
    // geometry. They go into the same block, after the geometry.
    if (!editor && isFloat() && record) {
        const int pageHeight = context->componentContext()->pageHeights().value(pair.source());
        record->floatProperties().writeCss(mBanMode, block, rect, rotation, pageHeight, pair);
    }
}

QString DataItemBase::wrapHtmlWithScreenVisibility(ItemGenerationContext *context, const QString &html)
{
    if (!context->isEditorView()) {
        for (const GenerationScreenPair &pair : context->screenList()) {
            // The cast targets the visibility class rather than DataResponsiveComp. A missing
            // record, or one of another class, counts as visible.
            auto *record =
                dynamic_cast<DataResponsiveVisibilityComp *>(responsiveData(ScreenKey(pair.source())));
            const bool visible = !record || record->isVisible();
            blockForScreen(context->visibilityCss(), pair, 0)
                ->setProperty(QStringLiteral("display"),
                              visible ? QStringLiteral("block") : QStringLiteral("none"));
        }
    }
    return QStringLiteral("<div class=\"%1\">").arg(context->compVisId()) + html + QStringLiteral("</div>");
}

void DataItemBase::writeDefaultFilterCss(ItemGenerationContext *context, CssBlock *block) const
{
    // A block that already has a filter is left alone, so add other filters before calling this.
    if (block && supportsFeature(FEATURE_DEFAULT_BLUR_FILTER) && context->isEditorView() &&
        context->rotation() != 0 && !block->hasFilters())
        block->addFilter(QStringLiteral("blur(0)"));
}

QString DataItemBase::cssClasses(ItemGenerationContext *context) const
{
    const bool editor = context->isEditorView();
    QString classes = context->compId();
    Project *project = context->project();
    const bool debug = project && project->projectData().debugSettings().isEnabled();
    // The developer class is left out in the editor and also while the project's debug settings
    // are enabled.
    if (!editor && !debug && mDev.devOptions().isEnabled())
        classes += QLatin1Char(' ') + HTMLUtils::encodeToHtmlAttribute(mDev.devOptions().cssClass());
    // The editor plays the animation carried by the refresh request, not the one stored in the
    // component.
    const AnimationProperty &preview = context->refreshContext().injection.animation;
    if (editor && preview.isEnabled()) {
        const QString effect = preview.writableEffect();
        if (!effect.isEmpty())
            classes += QStringLiteral(" trvoWow  ") + effect;
    }
    if (!editor) {
        // Asked through the virtual method so that a subclass can supply another animation. A
        // disabled one or an empty effect adds no class.
        const AnimationProperty &entrance = entranceAnimation(context);
        const QString effect = entrance.isEnabled() ? entrance.writableEffect() : QString();
        if (!effect.isEmpty())
            classes += (isFloat() ? QStringLiteral(" animated  ") : QStringLiteral(" trvoWow  ")) + effect;
    }
    if (isFloat())
        classes += QStringLiteral(" trvoCompFloat");
    if (mBanMode == BAN_FLUID)
        classes += QStringLiteral(" trvoCompFluid");
    else if (mBanMode == BAN_SIMPLE)
        classes += QStringLiteral(" trvoCompSimpleBanner");
    return classes;
}

void DataItemBase::sync()
{
    DataSerializableItem::sync();
    SContext &c = context();
    c.sync(QStringLiteral("type_lock_to_bottom"), mTypeLockToBottom);
    c.sync(QStringLiteral("z"), mZ, STORED_Z_RANGE);
    c.sync(QStringLiteral("ban_mode"), mBanMode);
    c.sync(QStringLiteral("text_wrapping"), mTextWrapping);
    c.sync(QStringLiteral("dev"), mDev);
    c.sync(QStringLiteral("anim"), mAnim);
    // Older files hold the version as text, or not at all (version 1).
    if (c.isWriting()) {
        c.sync(QStringLiteral("comp_version"), mCompVersion);
    } else if (c.isReading()) {
        // Read through a string so that a missing version, left empty, can be told from a stored
        // one and become 1. Text that is not a number gives 0, as toInt does.
        QString version;
        c.sync(QStringLiteral("comp_version"), version);
        mCompVersion = version.isEmpty() ? 1 : version.toInt();
    }
}
