/*
 * Shows one component in the editor and turns drags and resizes of it into undo commands.
 * addToScene() comes first: it creates the separate content item, which syncContent() keeps in
 * step, and loads position, size, rotation and visibility from the component's records. A user's
 * move passes through itemChange() to moveTo(), where the leader of the selection is snapped and
 * leaves pending positions that the followers take up after their own move. A resize runs through
 * resizeStep(). Changes to filters, locks or visibility end in applyEditability(), which resets
 * flags, stacking and handles.
 */
#include "PageItem.h"
#include "DatasMultiPart/ComponentDescriptor.h"

#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextEditorGuiManager.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingSceneManager.h"
#include "DatasMultiPart/BasePageData.h"
#include "DatasMultiPart/DataFrameExtensible.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "DatasMultiPart/PageTemplateData.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/ItemAnchorHelper.h"
#include "EditorPixel/ItemRenderer.h"
#include "EditorPixel/ItemSnapping.h"
#include "EditorPixel/PageItemContent.h"
#include "EditorPixel/PageItemMiniAnchor.h"
#include "EditorPixel/RendererContext.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/Undo/ChangeGeometryCommand.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorPixel/Undo/MoveCommand.h"
#include "ImageUtils.h"
#include "ManagerCurrentPage/ManagerFilterVisibility.h"
#include "Project/BasePage.h"
#include "Project/PageSceneContext.h"
#include "WebView/WebViewCompProxyHandler.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

PageItem::PageItem()
{
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsScenePositionChanges | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
    for (int index = 0; index < 8; ++index)
        mHandles.append(new PageItemMiniAnchor(index, this));
}

void PageItem::setLayer(int value)
{
    GraphicsItemEditor::setLayer(value);
    // The content is a scene item of its own, so its z has to be set along with this one; a layer
    // of 3 gives it 30.
    if (mContent)
        mContent->setZValue(value * 10.0);
}

QPointF PageItem::pagePosition() const
{
    // The base class position is the centre, so the corner is found by turning the half-size
    // offset. A 100 x 40 item centred on (200, 100) has its corner at (150, 80) unturned and at
    // (220, 50) when turned by 90 degrees.
    const QPointF corner(-rect().width() / 2, -rect().height() / 2);
    return GraphicsItemEditor::pagePosition() + QTransform().rotate(rotation()).map(corner);
}

void PageItem::applyDisplayFilter()
{
    const FilterDisplaySettings filter = ManagerFilterVisibility::instance()->settings();
    // Each filter can override one reason for hiding: wrong screen, wrong language, or belonging
    // to another page. An item hidden for two reasons needs both filters on.
    const bool showScreen = mVisibleOnScreen || filter.testOption(FilterDisplaySettings::FilterSeeAllScreens);
    const bool showLanguage =
        mVisibleInLanguage || filter.testOption(FilterDisplaySettings::FilterSeeAllLangComponents);
    const bool visible =
        showScreen && showLanguage &&
        (filter.testOption(FilterDisplaySettings::FilterSeeLayers) || belongsToCurrentPage());
    const bool dimmed = ManagerFilterVisibility::instance()->isIsolationActive() && !isInIsolationGroup();
    const double opacity = dimmed ? 0.3 : 1.0;
    setOpacity(opacity);
    setVisible(visible);
    if (mContent) {
        // Opacity and visibility do not pass from this item to the content, which is added to the
        // scene separately, so they are repeated.
        mContent->setOpacity(opacity);
        mContent->setVisible(visible);
    }
    // The stacking value depends on the visibility flags and filters just evaluated, so it is
    // renewed here as well.
    applyEditability();
}

bool PageItem::isMagneticTarget() const
{
    return belongsToCurrentPage() && isEditable();
}

// The upright box around the turned rectangle: 100 x 40 at 90 degrees gives a box of 40 x 100.
QRectF PageItem::boundingRectAt(const QPointF &centre) const
{
    return polygonAt(centre).boundingRect();
}

void PageItem::releaseData()
{
    GraphicsItemEditor::releaseData();
    // The content is taken out of its scene before it is deleted, and the pointer is cleared so
    // that later calls such as syncContent() do nothing.
    if (mContent && mContent->scene())
        mContent->scene()->removeItem(mContent);
    delete mContent;
    mContent = nullptr;
}

void PageItem::addToScene(const PageSceneContext &context)
{
    // Until this is lifted again, itemChange() does not treat position changes as a user's, so
    // loading neither snaps nor pushes move commands.
    setProgrammaticChange(true);
    Scene *scene = Scene::sceneOf(context);
    scene->addItem(this);
    mContent = new PageItemContent(this);
    scene->addItem(mContent);
    mContent->syncWithOwner();
    refreshHandles();
    if (DataItemBase *component = dataItemBase()) {
        // Copied before loadGeometry(), which already needs the banner mode and the bottom lock.
        // As the copy goes back unchanged through setSpecialProperties(), no banner refit is
        // triggered.
        mSpecialProperties.locked = component->isLocked();
        mSpecialProperties.lockToBottomKind = component->typeLockToBottom();
        mSpecialProperties.bannerMode = component->banMode();
        mSpecialProperties.groupUid = component->groupUid();
        mSpecialProperties.dev = component->extraHtml();
        loadGeometry();
        setSpecialProperties(mSpecialProperties, true);
    }
    mContent->syncWithOwner();
    // Sets the baseline for drags from the geometry just loaded.
    rememberPosition();
    setProgrammaticChange(false);
    // The text views are built with the strips of the texts.
    if (TextWrappingSceneManager *wrapping = TextWrappingSceneManager::instance())
        wrapping->refreshForItem(this);
}

void PageItem::loadGeometry()
{
    DataResponsiveComp *record = responsiveRecord(ScreenResponsive());
    Scene *scene = editorScene();
    if (record) {
        // A reference, so the centring, fitting and quarter-turn below change the record itself
        // and not just the item.
        DataItemGeometry &geometry = record->geometry();
        if (isFrameOrBanner() && scene) {
            const QRectF page = scene->pageSize().rect();
            geometry.setPos(QPointF(page.center().x(), geometry.pos().y()));
            geometry.setSize(
                fitSizeToReferenceWidth(mSpecialProperties.bannerMode, geometry.size(), geometry.rotation()));
            geometry.setRotation(snapRotationToQuarter(geometry.rotation()));
        }
        // The rectangle's top-left holds the item's centre here, as applyGeometry() expects.
        applyGeometry(QRectF(geometry.pos(), geometry.size()), geometry.rotation());
        mVisibleOnScreen = record->isVisible();
    }
    if (DatasMultilingualComp *language = multilingualRecord(nullptr))
        mVisibleInLanguage = language->isVisibleInLanguage();
    // Runs after the normal placement and replaces the y on display; the record keeps the y
    // belonging to its own page.
    if (record && scene && !belongsToCurrentPage() && isAnchoredToPageBottom())
        keepDistanceToPageBottom(record);
    applyDisplayFilter();
}

// With a centre at y 900 on its own page of height 1000 the distance is 100, so on a shown page of
// height 600 the centre goes to 500. A result below 0 becomes 0, and y stays as recorded when the
// shown page has no data for this screen.
void PageItem::keepDistanceToPageBottom(DataResponsiveComp *record)
{
    // The item keeps its distance to the bottom edge of the page it is shown on.
    const DataItemGeometry &geometry = record->geometry();
    const ScreenResponsive screen = pageContext().screenKey().screen();
    double y = geometry.pos().y();
    double distance = 0;
    BasePageData *own = pageContext().page();
    if (own && own->hasPageResponsiveData(screen))
        distance = own->pageResponsiveData(ScreenKey(screen))->pageHeight() - y;
    BasePage *current = editorScene()->currentPage();
    BasePageData *shown = current ? current->pageData() : nullptr;
    if (shown && shown->hasPageResponsiveData(screen)) {
        const int height = shown->pageResponsiveData(ScreenKey(screen))->pageHeight();
        y = std::max(0, int(height - distance));
    }
    applyGeometry(QRectF(QPointF(geometry.pos().x(), y), geometry.size()), geometry.rotation());
}

void PageItem::storeGeometry()
{
    // An item of another page may be shown at a y adapted to the current page, which must not
    // reach its record.
    if (!belongsToCurrentPage())
        return;
    if (DataResponsiveComp *record = responsiveRecord(ScreenResponsive())) {
        record->setVisible(mVisibleOnScreen);
        record->geometry().setPos(GraphicsItemEditor::pagePosition());
        record->geometry().setSize(rect().size().toSize());
        record->geometry().setRotation(int(std::lround(rotation())));
    }
    const LangKey key = pageContext().langKey();
    if (DatasMultilingualComp *language = multilingualRecord(&key))
        language->setVisibleInLanguage(mVisibleInLanguage);
}

bool PageItem::supportsFeature(int flags) const
{
    const DataItemBase *component = dataItemBase();
    if (!component || !component->supportsFeature(flags))
        return false;
    // The blur feature is refused in any banner mode but 0, even when the component supports it,
    // and also when its bit is one of several in flags.
    return !(flags & DataItemBase::FEATURE_DEFAULT_BLUR_FILTER) || mSpecialProperties.bannerMode == 0;
}

void PageItem::setSpecialProperties(const ItemSpecialProperties &properties, bool refresh)
{
    DataItemBase *component = dataItemBase();
    if (!component)
        return;
    component->setLocked(properties.locked);
    component->setTypeLockToBottom(properties.lockToBottomKind);
    component->setBanMode(properties.bannerMode);
    component->setGroupUid(properties.groupUid);
    component->extraHtml() = properties.dev;
    // The old mode is read before the properties are replaced, and refitBanner() runs after,
    // because it reads the new mode from mSpecialProperties.
    const int previousBannerMode = mSpecialProperties.bannerMode;
    mSpecialProperties = properties;
    if (previousBannerMode != properties.bannerMode)
        refitBanner();
    if (refresh)
        applyEditability();
}

void PageItem::refitBanner()
{
    Scene *scene = editorScene();
    if (!scene)
        return;
    const int angle = int(rotation());
    QSize size = rect().size().toSize();
    if (mSpecialProperties.isBanner()) {
        // The size is fitted with the old angle; fitSizeToReferenceWidth() rounds to a
        // quarter-turn itself, so it agrees with the rotation set next.
        size = fitSizeToReferenceWidth(mSpecialProperties.bannerMode, size, angle);
        setRotationSilently(snapRotationToQuarter(angle));
    } else if (rotationOrientation(angle) == 1) {
        // An item that has stopped being a banner still gets the page width, along whichever side
        // runs across the page.
        size.setHeight(int(scene->pageSize().rect().width()));
    } else {
        size.setWidth(int(scene->pageSize().rect().width()));
    }
    setCentredRectSilently(QRectF(QPointF(), QSizeF(size)));
    // Centres the item horizontally and leaves its y alone.
    setXSilently(scene->mapFromPage(scene->pageSize().rect().center()).x());
    syncContent();
    scene->webViewProxy()->modifyComps(this, ComponentRefreshContext());
}

QSize PageItem::fitSizeToReferenceWidth(int bannerMode, QSize size, int angle) const
{
    const Scene *scene = editorScene();
    if (bannerMode == 0 || !scene)
        return size;
    // Mode 2 fits to the full-width rectangle, other non-zero modes to the page rectangle; mode 0
    // has already returned the size untouched.
    const QRectF reference = bannerMode == 2 ? scene->pageSize().fullWidthRect() : scene->pageSize().rect();
    // For orientation 1 the height is the side that runs across the page: with a reference width
    // of 1000, a 300 x 80 item becomes 300 x 1000 instead of 1000 x 80.
    if (rotationOrientation(snapRotationToQuarter(angle)) == 1)
        size.setHeight(int(reference.width()));
    else
        size.setWidth(int(reference.width()));
    return size;
}

bool PageItem::isFrameOrBanner() const
{
    return mSpecialProperties.isBanner() || dynamic_cast<DataFrameExtensible *>(data());
}

bool PageItem::isAnchoredToPageBottom() const
{
    const auto *layer = dynamic_cast<const PageTemplateData *>(pageContext().page());
    // Any component of a bottom layer counts as anchored, whatever its own lock kind says.
    return (layer && layer->layerKind() == PageTemplateData::LAYER_BOTTOM) ||
           mSpecialProperties.lockToBottomKind == 1;
}

// With apply false just the flag changes, and the item keeps its look until applyDisplayFilter()
// next runs. setVisibleInLanguage() works the same way.
void PageItem::setVisibleOnScreen(bool visible, bool apply)
{
    mVisibleOnScreen = visible;
    if (apply)
        applyDisplayFilter();
}

void PageItem::setVisibleInLanguage(bool visible, bool apply)
{
    mVisibleInLanguage = visible;
    if (apply)
        applyDisplayFilter();
}

int PageItem::componentZ() const
{
    const DataItemBase *component = dataItemBase();
    return component ? component->z() : 0;
}

bool PageItem::lessByZ(const PageItem *a, const PageItem *b)
{
    return a->componentZ() < b->componentZ();
}

bool PageItem::greaterByZ(const PageItem *a, const PageItem *b)
{
    return a->componentZ() > b->componentZ();
}

// Builds the z order in bands around the component's own z. With z 5, an unselected item gets 5 on
// a page, -4995 on a top layer and 10005 when floating; selecting the page item gives 100005,
// provided its editing is not blocked.
int PageItem::stackingValue() const
{
    const DataItemBase *component = dataItemBase();
    const bool floating = component && component->isFloat();
    const bool selected = mDragState.selected;
    int value = componentZ();
    if (!floating) {
        // The shifts put master items lowest, then top layer, bottom layer and page items.
        // Floating items skip them, so their layer does not matter. The bands stay apart as long
        // as component z values are small against the shifts.
        switch (pageContext().layer()) {
        case ItemPageContext::LAYER_TOP:
            value -= 5000;
            break;
        case ItemPageContext::LAYER_BOTTOM:
            value -= 4000;
            break;
        case ItemPageContext::LAYER_MASTER:
            value -= 10000;
            break;
        default:
            break;
        }
    }
    if (!isEditingBlocked() && selected)
        value += 100000;
    if (floating) {
        // A selected floating item returns without the 10000, so among selected items it gets no
        // lead over page items.
        if (selected)
            return value;
        value += 10000;
    }
    if (selected)
        return value;
    const FilterDisplaySettings filter = ManagerFilterVisibility::instance()->settings();
    // An item on display because of a filter, not its own visibility, is lifted above the
    // unselected ones but stays 50000 short of the selection band.
    if ((!mVisibleOnScreen && filter.testOption(FilterDisplaySettings::FilterSeeAllScreens)) ||
        (!mVisibleInLanguage && filter.testOption(FilterDisplaySettings::FilterSeeAllLangComponents)))
        return value + 50000;
    return value;
}

DataResponsiveComp *PageItem::responsiveRecord(const ScreenResponsive &screen)
{
    DataItemBase *component = dataItemBase();
    if (!component)
        return nullptr;
    // An invalid screen, such as the default-constructed one passed by loadGeometry(), stands for
    // the screen of the page context.
    if (!screen.isValid())
        return component->responsiveComp(*pageContext().screenKeyPointer());
    return component->responsiveComp(ScreenKey(screen));
}

DatasMultilingualComp *PageItem::multilingualRecord(const LangKey *key)
{
    DataItemBase *component = dataItemBase();
    if (!component)
        return nullptr;
    // Declared outside the block below because key may point at it until the lookup at the end.
    LangKey current;
    if (!key) {
        current.setCurrentLanguage();
        key = &current;
    }
    return dynamic_cast<DatasMultilingualComp *>(component->multilingualData(*key));
}

QPolygonF PageItem::polygonAt(const QPointF &centre) const
{
    return polygonAt(centre, rect().size());
}

QPolygonF PageItem::polygonAt(const QPointF &centre, const QSizeF &size) const
{
    QTransform transform;
    // QTransform applies the last operation to the points first: the rectangle is turned about the
    // origin and then moved to centre. Swapping the two lines would swing it around the page
    // origin.
    transform.translate(centre.x(), centre.y());
    transform.rotate(rotation());
    return transform.map(QPolygonF(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size)));
}

void PageItem::applyGeometry(const QRectF &centreRect, double rotation)
{
    Scene *scene = editorScene();
    // centreRect is no rectangle on the page: its top-left is the item's centre in page pixels and
    // its size the unturned size.
    const QPointF centre = centreRect.topLeft();
    setPosSilently(scene ? scene->mapFromPage(centre) : centre);
    setCentredRectSilently(centreRect);
    setRotationSilently(rotation);
    syncContent();
    applyEditability();
}

void PageItem::applyEditability()
{
    const bool editable = isEditable();
    // An item without a group cannot be part of the isolated one, so a stale mark is removed
    // before isolation is tested below.
    if (!hasGroup())
        setInIsolationGroup(false);
    const bool isolation = ManagerFilterVisibility::instance()->isIsolationActive();
    bool selectable = belongsToCurrentPage() && editable;
    bool movable = selectable && !isEditingBlocked();
    // During isolation, items outside the isolated group stop sending geometry changes. This is
    // decided before the lock is looked at, so a locked item can keep the flag although it loses
    // movability below.
    setFlag(ItemSendsGeometryChanges, isolation ? movable && isInIsolationGroup() : movable);
    setLayer(stackingValue());
    // A lock takes away moving but makes the item selectable, even if it was not before, unless
    // the filter disables locked elements. During isolation this holds for members of the isolated
    // group.
    if (mSpecialProperties.locked && (!isolation || isInIsolationGroup())) {
        movable = false;
        if (!ManagerFilterVisibility::instance()->settings().testOption(
                FilterDisplaySettings::FilterDisableLockedElements))
            selectable = true;
    }
    setFlag(ItemSendsScenePositionChanges, movable);
    setFlag(ItemIsMovable, movable);
    setFlag(ItemIsSelectable, selectable);
    refreshHandles();
}

ContentState PageItem::contentState() const
{
    const DataItemBase *component = dataItemBase();
    if (!component)
        return ContentState::Normal;
    // The zone being edited in place shows the editor, never a placeholder.
    TextEditorGuiManager *textEditor = TextEditorGuiManager::instance();
    if (textEditor->isEditing() && textEditor->itemUid() == component->getUID())
        return ContentState::Normal;
    LangKey key = pageContext().langKey();
    key.setCurrentLanguage();
    return component->contentState(key);
}

void PageItem::syncContent()
{
    if (mContent)
        mContent->syncWithOwner();
}

// The reverse of syncContent(): resizeStep() may first place the content on a clipped rectangle,
// and the item then adopts it. The handles come last because they are placed from the item's new
// geometry.
void PageItem::syncFromContent()
{
    if (!mContent)
        return;
    setRectSilently(mContent->rect());
    setRotationSilently(mContent->rotation());
    setPosSilently(mContent->pos());
    refreshHandles();
}

void PageItem::placeContent(const QPointF &centre, const QSizeF &size)
{
    Scene *scene = editorScene();
    if (!mContent || !scene)
        return;
    mContent->setRotation(rotation());
    mContent->setPos(scene->mapFromPage(centre));
    // Centred on the origin, so that the position set above is the centre and the rotation turns
    // about it.
    mContent->setRect(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size));
}

// The position stored here is what moveTo() measures follower offsets from and where it returns an
// item whose editing is blocked. A pending position left by an earlier drag is dropped.
void PageItem::rememberPosition()
{
    mDragState.positionAtSelection = GraphicsItemEditor::pagePosition();
    mDragState.hasPendingPosition = false;
}

void PageItem::notifyEditorChange(int kind)
{
    if (DataSerializableItem *object = data())
        object->notifyEditorChange(kind);
    // Kind 1 announces a move and kind 2 a resize; another value reaches the data object alone.
    if (kind == 1)
        emit GuiEditorSignalConnector::instance()->selectionSceneMoved();
    else if (kind == 2)
        emit GuiEditorSignalConnector::instance()->selectionSceneResized();
}

bool PageItem::consumeSelectionMoved()
{
    Scene *scene = editorScene();
    if (!scene)
        return false;
    bool moved = false;
    for (PageItem *item : scene->selectedEditablePageItems()) {
        // The loop does not stop at the first moved item, because the flag has to be cleared on
        // the whole selection; otherwise a later release would report the same move again.
        moved = moved || item->mDragState.movedSinceRelease;
        item->mDragState.movedSinceRelease = false;
    }
    return moved;
}

// Half the shorter side, at most 40: a 30 x 100 item gets 15, a 200 x 120 item 40 instead of 60.
int PageItem::placeholderIconSide(const QSizeF &size)
{
    const int shorter = int(std::min(size.width(), size.height()));
    return std::min(40, int(std::lround(0.5 * shorter)));
}

void PageItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const Scene *scene = editorScene();
    if (!scene || !scene->isProjectOpen())
        return;
    const ContentState state = contentState();
    DataItemBase *component = dataItemBase();
    ItemRenderer *renderer = component ? component->renderer() : nullptr;
    // An empty component shows just the placeholder, while in the Placeholder state the component
    // is rendered first and the half-transparent placeholder goes over it.
    if (renderer && state != ContentState::Empty) {
        RendererContext *context = scene->rendererContext();
        // The context comes from the scene and not from this item, so the item is set just for the
        // duration of this call.
        context->setItem(this);
        renderer->render(painter, context);
        context->setItem(nullptr);
    }
    if (state == ContentState::Empty || state == ContentState::Placeholder)
        paintPlaceholder(painter);
    const bool rotated = rotation() != 0;
    if (mHovered && isEditable() && !mDragState.movedSinceRelease && !isItemSelected()) {
        painter->save();
        // Antialiasing is needed for slanted edges; upright ones stay sharper without it.
        painter->setRenderHint(QPainter::Antialiasing, rotated);
        QColor fill(Qt::yellow);
        fill.setAlphaF(0.1);
        QColor outline(Qt::red);
        outline.setAlphaF(0.3);
        // A pen of width 0 is cosmetic in Qt: one device pixel wide at any zoom.
        painter->setPen(QPen(outline, 0));
        painter->setBrush(fill);
        painter->drawRect(rect());
        painter->restore();
    }
    // Marks an item of this page that is on display because of a filter although it is hidden on
    // this screen or in this language.
    if (belongsToCurrentPage() && (!mVisibleOnScreen || !mVisibleInLanguage)) {
        painter->save();
        QColor marker(QStringLiteral("#6fcaf4"));
        marker.setAlphaF(0.5);
        painter->setPen(QPen(marker, 0));
        painter->setBrush(Qt::NoBrush);
        painter->drawLine(rect().topLeft(), rect().bottomRight());
        painter->drawRect(rect());
        painter->restore();
    }
}

void PageItem::paintPlaceholder(QPainter *painter)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, rotation() != 0);
    QColor fill(Qt::white);
    fill.setAlphaF(0.7);
    painter->setPen(QPen(Qt::lightGray, 0));
    painter->setBrush(fill);
    painter->drawRect(rect());
    const int side = placeholderIconSide(rect().size());
    QRectF icon(0, 0, side, side);
    icon.moveCenter(rect().center());
    const DataItemBase *component = dataItemBase();
    // The side is 0 when the shorter edge is under one pixel, and then there is no icon to scale.
    if (component && side > 0) {
        // Loaded at twice the side and drawn into a box of the plain side, which keeps detail when
        // the view is zoomed in.
        QPixmap pixmap =
            ImageUtils::scaledPixmapFromFilepath(component->descriptor().icon, QSize(side * 2, side * 2));
        pixmap = ImageUtils::colorize(pixmap, QColor(QStringLiteral("#989595")));
        if (component->className() != QLatin1String("DataItemSmartText")) {
            QColor shade(Qt::lightGray);
            shade.setAlphaF(0.2);
            painter->fillRect(rect(), shade);
        }
        painter->drawPixmap(icon, pixmap, QRectF(pixmap.rect()));
    }
    painter->restore();
}

QVariant PageItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    Scene *scene = editorScene();
    const bool byUser = scene && !scene->isLoadingPage() && !isProgrammaticChange();
    // Qt moves the item to whatever is returned here, so moveTo() decides the final position.
    // Resizing is excluded because applyResize() sets the position itself.
    if (byUser && change == ItemPositionChange && !mDragState.resizing)
        return moveTo(value.toPointF());
    if (byUser && change == ItemPositionHasChanged && !mDragState.resizing) {
        const bool follower = mDragState.selected && !mDragState.leader;
        if (follower && mDragState.hasPendingPosition) {
            // Followers keep their offsets to the (snapped) leader, wherever
            // the mouse put them.
            setPosSilently(mDragState.pendingPosition);
            syncContent();
        } else if (!follower) {
            syncContent();
        }
        return QGraphicsRectItem::itemChange(change, value);
    }
    return QGraphicsRectItem::itemChange(change, value);
}

// Returns the scene position the item really gets; a move is refused by returning a position other
// than the proposed one. The checks run from blocking ones to the dead zone, and the leader alone
// reaches the snapping and the undo command.
QPointF PageItem::moveTo(const QPointF &proposed)
{
    Scene *scene = editorScene();
    // Nothing moves while a text is edited in place over the page.
    if (TextEditorGuiManager::instance()->isEditing())
        return pos();
    if (isEditingBlocked())
        return scene->mapFromPage(mDragState.positionAtSelection);
    if (scene->isLeftButtonDown())
        scene->magneticLines().setVisible(scene, true);
    // Within 10 scene pixels of the press the item stays at its start. Once past that, it jumps to
    // the mouse and follows it until the next press.
    if (mDeadZone.holds(this, proposed))
        return mDeadZone.start();
    // The other selected items wait for the pressed one to leave its dead zone.
    const PageItem *pressed = scene->lastPressedItem();
    if (!mDragState.leader && pressed && pressed != this && pressed->mDeadZone.isArmed())
        return pos();
    mDragState.movedSinceRelease = true;
    // A follower accepts the mouse position for now; itemChange() replaces it by the pending
    // position after the move.
    if (!mDragState.leader)
        return proposed;
    // Snapping works in page pixels, so the proposed scene position is converted there and back.
    const QPointF position = scene->mapFromPage(snappedCentre(scene->mapToPage(proposed)));
    const ScreenResponsive screen = pageContext().screenKey().screen();
    // pos() is still the old position, since Qt applies the returned value after itemChange() is
    // done.
    QList<MoveState> step{MoveState(screen, uid(), scene->mapToPage(pos()), scene->mapToPage(position))};
    for (PageItem *item : scene->selectedEditablePageItems()) {
        if (item == this || !item->mDragState.leaderItem)
            continue;
        // Taken from the remembered positions, not the current ones, so the spacing cannot drift
        // during a drag: a leader at x 100 and a follower at 160 differ by 60, and a leader
        // snapped to 130 puts the follower at 190.
        const QPointF offset = item->mDragState.positionAtSelection -
                               item->mDragState.leaderItem->mDragState.positionAtSelection;
        item->mDragState.movedSinceRelease = true;
        item->mDragState.pendingPosition = position + offset;
        item->mDragState.hasPendingPosition = true;
        step.append(MoveState(screen, item->uid(), scene->mapToPage(pos() + offset),
                              scene->mapToPage(item->mDragState.pendingPosition)));
    }
    // Its first redo places the leader and the followers.
    scene->undoStack()->push(new MoveCommand(scene, step));
    return position;
}

void PageItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    mHovered = true;
    update();
    if (scene())
        scene()->update();
    QGraphicsRectItem::hoverEnterEvent(event);
}

void PageItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    mHovered = false;
    update();
    if (scene())
        scene()->update();
    QGraphicsRectItem::hoverLeaveEvent(event);
}

void PageItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // buttons() is the set of buttons held, so a left press made while the right one is down is
    // ignored too.
    if (event->buttons() & Qt::RightButton)
        return;
    QGraphicsRectItem::mousePressEvent(event);
    Scene *scene = editorScene();
    if (event->button() != Qt::LeftButton || !scene)
        return;
    if (isEditable()) {
        // Runs after the base class has updated the selection; blocked items other than the
        // pressed one are dropped from it.
        for (PageItem *item : scene->selectedPageItems()) {
            if (item != this && item->isEditingBlocked())
                item->setItemSelected(false);
        }
    }
    scene->setLastPressedItem(this);
    mPressSequence = scene->nextPressCount();
    // The drag is measured from the item's position, not the mouse's, because moveTo() receives
    // proposed item positions.
    mDeadZone.arm(this, pos());
    // Has to follow the selection changes above, since the selected items are left out of the
    // lines.
    scene->magneticLines().computeItemLines(scene);
    // Pressing an item of the selection does not change the selection: it
    // is made the leader here, so that the grabbed item leads the drag.
    if (mDragState.selected && !mDragState.leader && isEditable())
        scene->refreshStackingAndSelection();
    scene->update();
}

void PageItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Collected before the base class handles the release, which can itself change the selection
    // whose flags are read.
    const bool moved = consumeSelectionMoved();
    QGraphicsRectItem::mouseReleaseEvent(event);
    if (!moved)
        return;
    notifyEditorChange(1);
}

QRectF PageItem::resizeGeometry(int handle, const QPointF &point) const
{
    return mResizeState.resizeGeometry(handle, point, rect().size(), minimumSize(), rotation());
}

QRectF PageItem::applyResize(int handle, const QPointF &point)
{
    Scene *scene = editorScene();
    const QRectF g = resizeGeometry(handle, point);
    // As in applyGeometry(), the top-left of the rectangle is the centre of the item.
    setPosSilently(scene->mapFromPage(g.topLeft()));
    setCentredRectSilently(g);
    refreshHandles();
    // The unturned rectangle in scene coordinates; the rotation is not applied to it.
    return QRectF(pos() + rect().topLeft(), rect().size());
}

void PageItem::resizeStep(int handle, const QPointF &point)
{
    Scene *scene = editorScene();
    // Taken before applyResize() changes the item, as the old state for the undo command.
    const QRectF before = scene->mapRectToPage(QRectF(pos() + rect().topLeft(), rect().size()));
    const QRectF after = scene->mapRectToPage(applyResize(handle, point));
    recordResize(before, after);
    // A step that lets the turned rectangle leave the page keeps the largest
    // part of it that still has one of its corners.
    ItemAnchorHelper clip;
    clip.prepare(this, handle, point);
    if (clip.compute().found) {
        const QRectF kept = clip.anchoredGeometry();
        // The clipped rectangle also carries its centre in the top-left. It goes to the content
        // first, and the item reads it back from there.
        placeContent(kept.topLeft(), kept.size());
        syncFromContent();
    } else {
        syncContent();
        syncFromContent();
    }
    syncContent();
    scene->webViewProxy()->modifyComps(this, ComponentRefreshContext());
    // With several items selected, no single geometry is announced to the rest of the editor.
    if (mDragState.multipleSelection)
        return;
    ItemGeometryChangeObject change;
    change.changes = ItemGeometryChangeObject::CHANGE_POSITION | ItemGeometryChangeObject::CHANGE_SIZE;
    change.centre = GraphicsItemEditor::pagePosition();
    change.position = pagePosition();
    change.size = rect().size().toSize();
    emit GuiEditorSignalConnector::instance()->geometryChangeFromScene(change);
}

// Both states carry the same angle because a resize does not turn the item; the rectangles are the
// unturned ones in page pixels.
void PageItem::recordResize(const QRectF &before, const QRectF &after)
{
    const ScreenResponsive screen = pageContext().screenKey().screen();
    const int angle = int(rotation());
    editorScene()->undoStack()->push(
        new ChangeGeometryCommand(ChangeGeometryCommand::KIND_RESIZE, editorScene(), uid(),
                                  GeometryState(screen, before, angle), GeometryState(screen, after, angle)));
}

// Works on its own copy of the centre. The order counts: the centre is first brought onto the page
// and then snapped, and the touched lines are recorded last, for the centre the item will really
// have.
QPointF PageItem::snappedCentre(QPointF centre)
{
    ItemSnapping::clampToPage(this, centre);
    ItemSnapping::snapItemPosition(this, centre);
    ItemSnapping::recordItemHits(this, centre);
    return centre;
}

void PageItem::refreshHandles()
{
    // qAsConst() keeps the range loop from detaching the implicitly shared list.
    for (PageItemMiniAnchor *handle : qAsConst(mHandles))
        handle->updatePlacement();
}
