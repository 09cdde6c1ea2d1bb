/*
 * Turns the scene's current selection into edits of the page. An action typically reads the
 * selection, narrows it with a static filter to the items it can change, notes old and new values
 * per item uid, and pushes a command on the scene's undo stack; pushing runs the command, so the
 * handler does not alter those items itself. Because the filters fix the old value, the push
 * helpers derive it from the new one instead of reading it back. Copy and paste travel through the
 * system clipboard in serialised form, and duplicate is built from the two. Code that changes many
 * items at once raises the scene's selection guard and must lower it again before it ends.
 */
#include "SceneEditorActionsHandler.h"

#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingSceneManager.h"
#include "DatasMultiPart/DataSerializableItem.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "DatasMultiPart/InsertionContext.h"
#include "DatasMultiPart/PageBounds.h"
#include "DragDrop/DragContainerObject.h"
#include "DragDrop/MimeTypes.h"
#include "EditorPixel/ChangeDispositionComponentHandler.h"
#include "EditorPixel/ComponentStyleHelper.h"
#include "EditorPixel/DragDropEditorSceneHandler.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/Undo/AddRemoveCommand.h"
#include "EditorPixel/Undo/AttachDetachCommand.h"
#include "EditorPixel/Undo/LockCommand.h"
#include "EditorPixel/Undo/LockToPageCommand.h"
#include "EditorPixel/Undo/MoveCommand.h"
#include "EditorPixel/Undo/VisibilityCommand.h"
#include "EditorPixel/Undo/VisibilityLangCommand.h"
#include "EditorPixel/ZOrder.h"
#include "EventUtils.h"
#include "ManagerCurrentPage/ManagerFilterVisibility.h"
#include "Project/ProjectProxyGlobal.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QSet>

#include <algorithm>
#include <cmath>

// The scene is the QObject parent, which deletes this handler, so mScene is a plain pointer that
// needs no release. It is declared before mDispositionHandler and therefore already set when that
// handler receives this.
SceneEditorActionsHandler::SceneEditorActionsHandler(Scene *scene)
    : QObject(scene)
    , mScene(scene)
    , mDispositionHandler(std::make_unique<ChangeDispositionComponentHandler>(this))
{}

// Defined here because the header only forward-declares ChangeDispositionComponentHandler, and
// unique_ptr needs the complete type to delete it.
SceneEditorActionsHandler::~SceneEditorActionsHandler() = default;

// Asked of the scene again on each call, so an action works on the selection as it stands when it
// runs.
QList<GraphicsItemEditor *> SceneEditorActionsHandler::selection() const
{
    return mScene->selectedEditorItems();
}

// The test is a plain function pointer, so only lambdas without captures can be passed. Whatever
// comes back has passed the cast to PageItem, which is what allows callers to use static_cast on
// the results.
QList<GraphicsItemEditor *>
SceneEditorActionsHandler::pageItemsWhere(const QList<GraphicsItemEditor *> &items,
                                          bool (*test)(const PageItem *))
{
    QList<GraphicsItemEditor *> result;
    for (GraphicsItemEditor *item : items) {
        const auto *pageItem = dynamic_cast<const PageItem *>(item);
        if (pageItem && test(pageItem))
            result.append(item);
    }
    return result;
}

// Takes a pointer to a PageItem getter, so one loop serves locking and both kinds of visibility.
// Calling it with true and with false splits the current page's items into two lists that share no
// item.
QList<GraphicsItemEditor *>
SceneEditorActionsHandler::currentPageItemsWith(const QList<GraphicsItemEditor *> &items,
                                                bool (PageItem::*flag)() const, bool wanted)
{
    QList<GraphicsItemEditor *> result;
    for (GraphicsItemEditor *item : items) {
        const auto *pageItem = dynamic_cast<const PageItem *>(item);
        if (pageItem && pageItem->belongsToCurrentPage() && (pageItem->*flag)() == wanted)
            result.append(item);
    }
    return result;
}

// Compares the number of distinct groups with the number of grouped items. Items in groups A, A
// and none give one group, two grouped and three in all, so all three are returned. A, A alone
// fails because 2 > 2 is false, and A, B, none fails because there are two groups.
QList<GraphicsItemEditor *>
SceneEditorActionsHandler::attachableItems(const QList<GraphicsItemEditor *> &items)
{
    QSet<QString> groups;
    // Counts grouped items, not groups: the set drops repeated uids, so its size cannot show
    // whether an ungrouped item is present.
    int groupedCount = 0;
    const QList<GraphicsItemEditor *> all =
        pageItemsWhere(items, [](const PageItem *item) { return item->isEditable(); });
    for (GraphicsItemEditor *item : all) {
        const QString group = static_cast<PageItem *>(item)->groupUid();
        if (group.isEmpty())
            continue;
        groups.insert(group);
        ++groupedCount;
    }
    if (groups.isEmpty())
        return all;
    // One existing group is extended only by at least one ungrouped item.
    if (groups.size() == 1 && all.size() > groupedCount)
        return all;
    return {};
}

// Also used by isolatableItems to find the grouped part of a selection.
QList<GraphicsItemEditor *>
SceneEditorActionsHandler::detachableItems(const QList<GraphicsItemEditor *> &items)
{
    return pageItemsWhere(items, [](const PageItem *item) { return item->hasGroup(); });
}

// With bottomDetachableItems this divides the editable page items by their present anchoring, so
// an item is in one list or the other. pushBottomAnchoring depends on that for its old values.
QList<GraphicsItemEditor *>
SceneEditorActionsHandler::bottomAnchorableItems(const QList<GraphicsItemEditor *> &items)
{
    return pageItemsWhere(
        items, [](const PageItem *item) { return !item->isAnchoredToPageBottom() && item->isEditable(); });
}

QList<GraphicsItemEditor *>
SceneEditorActionsHandler::bottomDetachableItems(const QList<GraphicsItemEditor *> &items)
{
    return pageItemsWhere(
        items, [](const PageItem *item) { return item->isAnchoredToPageBottom() && item->isEditable(); });
}

// For items in groups none, B, A, B the grouped list is B, A, B; its first entry picks B, and the
// two B items are returned. Ungrouped items are dropped as soon as one grouped item is present.
QList<GraphicsItemEditor *>
SceneEditorActionsHandler::isolatableItems(const QList<GraphicsItemEditor *> &items)
{
    // Isolation does not nest: while one is active nothing qualifies, and closeIsolation has to
    // come first.
    if (ManagerFilterVisibility::instance()->isIsolationActive())
        return {};
    const QList<GraphicsItemEditor *> grouped = detachableItems(items);
    if (grouped.isEmpty())
        return pageItemsWhere(items, [](const PageItem *) { return true; });
    // With several groups, the first met is isolated.
    const QString group = static_cast<PageItem *>(grouped.first())->groupUid();
    QList<GraphicsItemEditor *> result;
    for (GraphicsItemEditor *item : grouped) {
        if (static_cast<PageItem *>(item)->groupUid() == group)
            result.append(item);
    }
    return result;
}

// Returning only items that are not blocked yet makes the old value written by pushLock true for
// each of them; unlockableItems does the same for the opposite change.
QList<GraphicsItemEditor *> SceneEditorActionsHandler::lockableItems(const QList<GraphicsItemEditor *> &items)
{
    return currentPageItemsWith(items, &PageItem::isEditingBlocked, false);
}

QList<GraphicsItemEditor *>
SceneEditorActionsHandler::unlockableItems(const QList<GraphicsItemEditor *> &items)
{
    return currentPageItemsWith(items, &PageItem::isEditingBlocked, true);
}

// Works on the base class without a cast, so selected items that are not PageItem objects can
// qualify too, unlike in the filters built on pageItemsWhere.
QList<GraphicsItemEditor *>
SceneEditorActionsHandler::deletableItems(const QList<GraphicsItemEditor *> &items)
{
    QList<GraphicsItemEditor *> result;
    for (GraphicsItemEditor *item : items) {
        if (item->belongsToCurrentPage() && !item->isEditingBlocked())
            result.append(item);
    }
    return result;
}

// Shares the rule for deletion, so a cut picks the same items for its copy as for its removal.
QList<GraphicsItemEditor *> SceneEditorActionsHandler::copyableItems(const QList<GraphicsItemEditor *> &items)
{
    return deletableItems(items);
}

// Duplicating is a copy followed by a paste, so whatever can be copied can be duplicated.
QList<GraphicsItemEditor *>
SceneEditorActionsHandler::duplicableItems(const QList<GraphicsItemEditor *> &items)
{
    return copyableItems(items);
}

QList<GraphicsItemEditor *>
SceneEditorActionsHandler::itemsVisibleOnScreen(const QList<GraphicsItemEditor *> &items)
{
    return currentPageItemsWith(items, &PageItem::isVisibleOnScreen, true);
}

QList<GraphicsItemEditor *>
SceneEditorActionsHandler::itemsHiddenOnScreen(const QList<GraphicsItemEditor *> &items)
{
    return currentPageItemsWith(items, &PageItem::isVisibleOnScreen, false);
}

QList<GraphicsItemEditor *>
SceneEditorActionsHandler::itemsVisibleInLanguage(const QList<GraphicsItemEditor *> &items)
{
    return currentPageItemsWith(items, &PageItem::isVisibleInLanguage, true);
}

QList<GraphicsItemEditor *>
SceneEditorActionsHandler::itemsHiddenInLanguage(const QList<GraphicsItemEditor *> &items)
{
    return currentPageItemsWith(items, &PageItem::isVisibleInLanguage, false);
}

// The visible items come first and the hidden ones after them, so the result does not follow the
// order of items. No entry is added twice, since the flag has a single value per item.
QList<GraphicsItemEditor *>
SceneEditorActionsHandler::screenVisibilityItems(const QList<GraphicsItemEditor *> &items)
{
    return itemsVisibleOnScreen(items) + itemsHiddenOnScreen(items);
}

QList<GraphicsItemEditor *>
SceneEditorActionsHandler::languageVisibilityItems(const QList<GraphicsItemEditor *> &items)
{
    return itemsVisibleInLanguage(items) + itemsHiddenInLanguage(items);
}

// The limits are computed from the scene, not from the given items. The comparison is strict: with
// a minZ of 2, an item at 2 is left out because it has nowhere lower to go, while one at 3 is
// kept.
QList<GraphicsItemEditor *>
SceneEditorActionsHandler::itemsAboveLowestZ(Scene *scene, const QList<GraphicsItemEditor *> &items)
{
    ZRange range;
    range.compute(scene);
    QList<GraphicsItemEditor *> result;
    for (GraphicsItemEditor *item : items) {
        auto *pageItem = dynamic_cast<PageItem *>(item);
        if (pageItem && pageItem->componentZ() > range.minZ)
            result.append(item);
    }
    return result;
}

// Mirror of itemsAboveLowestZ, with the strict comparison against maxZ. An item strictly between
// both limits is returned by both filters.
QList<GraphicsItemEditor *>
SceneEditorActionsHandler::itemsBelowHighestZ(Scene *scene, const QList<GraphicsItemEditor *> &items)
{
    ZRange range;
    range.compute(scene);
    QList<GraphicsItemEditor *> result;
    for (GraphicsItemEditor *item : items) {
        auto *pageItem = dynamic_cast<PageItem *>(item);
        if (pageItem && pageItem->componentZ() < range.maxZ)
            result.append(item);
    }
    return result;
}

// Answers for exactly one page item; other kinds of item in the selection are not counted. The
// list returned holds that item itself, not the neighbour found, which only decides whether the
// list is empty.
QList<GraphicsItemEditor *>
SceneEditorActionsHandler::itemWithOverlap(Scene *scene, const QList<GraphicsItemEditor *> &items, bool above)
{
    const QList<GraphicsItemEditor *> pageItems =
        pageItemsWhere(items, [](const PageItem *) { return true; });
    if (pageItems.size() != 1)
        return {};
    auto *item = static_cast<PageItem *>(pageItems.first());
    PageItem *other =
        above ? ZOrder::nearestOverlappingAbove(scene, item) : ZOrder::nearestOverlappingBelow(scene, item);
    return other ? pageItems : QList<GraphicsItemEditor *>();
}

QList<GraphicsItemEditor *>
SceneEditorActionsHandler::itemWithLowerOverlap(Scene *scene, const QList<GraphicsItemEditor *> &items)
{
    return itemWithOverlap(scene, items, false);
}

QList<GraphicsItemEditor *>
SceneEditorActionsHandler::itemWithHigherOverlap(Scene *scene, const QList<GraphicsItemEditor *> &items)
{
    return itemWithOverlap(scene, items, true);
}

// Tests only the kind of content. pasteElements can still stop afterwards, when the content does
// not convert into insertable data.
bool SceneEditorActionsHandler::canPaste()
{
    const QMimeData *mime = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return mime && (mime->hasText() || mime->hasFormat(MimeTypes::items()));
}

bool SceneEditorActionsHandler::canSelectAll(Scene *scene)
{
    // Only shown, enabled, selectable items take a selection: a hidden or
    // template component left out is nothing more to select.
    const QList<PageItem *> items = scene->pageItems();
    // These are the conditions under which Qt lets QGraphicsItem::setSelected take effect. A page
    // without items gives false, as any_of does on an empty range.
    return std::any_of(items.begin(), items.end(), [](const PageItem *item) {
        return !item->isSelected() && item->isVisible() && item->isEnabled() &&
               item->flags().testFlag(QGraphicsItem::ItemIsSelectable);
    });
}

bool SceneEditorActionsHandler::canUnselectAll(Scene *scene)
{
    return !scene->selectedPageItems().isEmpty();
}

// One new uid is shared by all the items, including those that already had a group, so extending a
// group gives its selected members a new uid as well. The former uid goes into each state as the
// value to return to.
void SceneEditorActionsHandler::attachSelectedElements()
{
    const QList<GraphicsItemEditor *> items = attachableItems(selection());
    if (items.isEmpty())
        return;
    const QString group = Serializable::generateUniqueId();
    QList<AttachState> states;
    for (GraphicsItemEditor *item : items)
        states.append(AttachState(item->uid(), static_cast<PageItem *>(item)->groupUid(), group));
    mScene->undoStack()->push(new AttachDetachCommand(mScene, states));
}

// An empty uid means no group, the same convention attachableItems tests with isEmpty.
void SceneEditorActionsHandler::detachSelectedElements()
{
    const QList<GraphicsItemEditor *> items = detachableItems(selection());
    if (items.isEmpty())
        return;
    QList<AttachState> states;
    for (GraphicsItemEditor *item : items)
        states.append(AttachState(item->uid(), static_cast<PageItem *>(item)->groupUid(), QString()));
    mScene->undoStack()->push(new AttachDetachCommand(mScene, states));
}

void SceneEditorActionsHandler::attachToPageBottomSelectedElements()
{
    pushBottomAnchoring(bottomAnchorableItems(selection()), true);
}

void SceneEditorActionsHandler::detachFromPageBottomSelectedElements()
{
    pushBottomAnchoring(bottomDetachableItems(selection()), false);
}

// Anchoring writes the pair 0, 1 and detaching 1, 0. The old value is assumed from the direction,
// not read from the item, so callers must pass a list filtered for the opposite state.
void SceneEditorActionsHandler::pushBottomAnchoring(const QList<GraphicsItemEditor *> &items, bool anchored)
{
    QList<LockToBottomState> states;
    for (GraphicsItemEditor *item : items)
        states.append(LockToBottomState(item->uid(), anchored ? 0 : 1, anchored ? 1 : 0));
    if (!states.isEmpty())
        mScene->undoStack()->push(new LockToPageCommand(mScene, states, true));
}

// Isolation goes straight to ManagerFilterVisibility and leaves no entry on the undo stack;
// closeIsolation is the way back.
void SceneEditorActionsHandler::isolateSelectedElements()
{
    QStringList uids;
    for (GraphicsItemEditor *item : isolatableItems(selection()))
        uids.append(item->uid());
    if (!uids.isEmpty())
        ManagerFilterVisibility::instance()->isolateElements(uids);
}

void SceneEditorActionsHandler::closeIsolation()
{
    ManagerFilterVisibility::instance()->closeIsolation();
}

void SceneEditorActionsHandler::lockElements()
{
    pushLock(lockableItems(selection()), true);
}

void SceneEditorActionsHandler::unlockElements()
{
    pushLock(unlockableItems(selection()), false);
}

// The old value is simply the negation of the new one, which holds only for lists from
// lockableItems or unlockableItems.
void SceneEditorActionsHandler::pushLock(const QList<GraphicsItemEditor *> &items, bool locked)
{
    QList<LockState> states;
    for (GraphicsItemEditor *item : items)
        states.append(LockState(item->uid(), !locked, locked));
    if (!states.isEmpty())
        mScene->undoStack()->push(new LockCommand(mScene, states));
}

void SceneEditorActionsHandler::hideElements()
{
    pushScreenVisibility(itemsVisibleOnScreen(selection()), false);
}

void SceneEditorActionsHandler::showElements()
{
    pushScreenVisibility(itemsHiddenOnScreen(selection()), true);
}

// Each state names the screen of the item's own page context, so the change is recorded for that
// screen. Hiding records true as the old value and false as the new one.
void SceneEditorActionsHandler::pushScreenVisibility(const QList<GraphicsItemEditor *> &items, bool visible)
{
    QList<VisibilityState> states;
    for (GraphicsItemEditor *item : items)
        states.append(
            VisibilityState(item->pageContext().screenKey().screen(), item->uid(), !visible, visible));
    if (!states.isEmpty())
        mScene->undoStack()->push(new VisibilityCommand(mScene, states));
}

void SceneEditorActionsHandler::hideElementsInCurrentLang()
{
    pushLangVisibility(itemsVisibleInLanguage(selection()), false);
}

void SceneEditorActionsHandler::showElementsInCurrentLang()
{
    pushLangVisibility(itemsHiddenInLanguage(selection()), true);
}

// Same scheme as pushScreenVisibility, keyed by the language code of the item's page context
// instead of its screen.
void SceneEditorActionsHandler::pushLangVisibility(const QList<GraphicsItemEditor *> &items, bool visible)
{
    QList<LangVisibilityState> states;
    for (GraphicsItemEditor *item : items)
        states.append(
            LangVisibilityState(item->pageContext().langKey().code(), item->uid(), !visible, visible));
    if (!states.isEmpty())
        mScene->undoStack()->push(new VisibilityLangCommand(mScene, states));
}

// The copy has to come first, because the deletion removes the items it reads from.
void SceneEditorActionsHandler::cutSelectedElements()
{
    copySelectedElements();
    deleteSelectedElements();
}

void SceneEditorActionsHandler::copySelectedElements()
{
    Project *project = ProjectProxyGlobal::currentProject();
    const QList<GraphicsItemEditor *> items = copyableItems(selection());
    // An empty copy would throw away what the user put on the clipboard.
    if (!project || items.isEmpty())
        return;
    DragContainerObject container;
    container.setOrigin(project);
    for (GraphicsItemEditor *item : items) {
        if (!item->data())
            continue;
        // Must run before the clone, so that the geometry it stores is part of what is copied.
        item->storeGeometry();
        container.append(item->data()->slowClone());
    }
    // The clipboard takes ownership of the QMimeData in setMimeData, so it must not be deleted
    // here. Only the component format is set, without text, so canPaste recognises it through
    // hasFormat.
    auto *mime = new QMimeData;
    mime->setData(MimeTypes::items(), container.toString().toUtf8());
    QApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

void SceneEditorActionsHandler::pasteElements()
{
    Project *project = ProjectProxyGlobal::currentProject();
    if (!canPaste() || !mScene->currentPage() || !project)
        return;
    QByteArray xml;
    // Clipboard content is converted by the drop handler, so pasting and dropping share one path.
    // A false result ends the paste before the page is touched.
    if (!mScene->dropHandler()->computedropDatas(QApplication::clipboard()->mimeData(QClipboard::Clipboard),
                                                 xml))
        return;
    InsertionContext context(InsertionMode::Paste, project, mScene);
    const QStringList uids = mScene->addItemsFromData(xml, context, EditorUndoCommand::tr("paste"));
    // The pasted items become the selection, so a following action applies to them and not to
    // their sources.
    mScene->selectItemsWithIds(uids, false);
}

void SceneEditorActionsHandler::deleteSelectedElements()
{
    const QList<GraphicsItemEditor *> items = deletableItems(selection());
    if (items.isEmpty())
        return;
    // The items and their uids are taken first: each removal deletes its item.
    QList<DataSerializableItem *> objects;
    for (GraphicsItemEditor *item : items) {
        // The command receives only the data object, so the geometry has to be stored in it before
        // the item goes away.
        item->storeGeometry();
        if (item->data())
            objects.append(item->data());
    }
    // All commands are built before the first one is pushed, since QUndoStack runs a command at
    // the moment of the push.
    QList<AddRemoveCommand *> commands;
    for (DataSerializableItem *object : objects)
        commands.append(new AddRemoveCommand(mScene, 1, 0, object));
    // The guard covers the whole series of removals, and onSelectionChange is called once by hand
    // after it is lowered, when the final selection is known.
    mScene->setSelectionGuard(true);
    // The macro makes the removals a single undo step: deleting five components takes one undo to
    // reverse. It must be closed by endMacro before other commands are pushed.
    mScene->undoStack()->beginMacro(EditorUndoCommand::tr("deleteSelectedElements"));
    for (AddRemoveCommand *command : commands)
        mScene->undoStack()->push(command);
    mScene->undoStack()->endMacro();
    mScene->setSelectionGuard(false);
    mScene->onSelectionChange(QString());
}

// Works through the clipboard, so the duplicated components replace its former content.
void SceneEditorActionsHandler::duplicateSelectedElements()
{
    // Nothing to duplicate must not paste what the clipboard held before.
    if (duplicableItems(selection()).isEmpty())
        return;
    copySelectedElements();
    pasteElements();
}

// Raising the guard around the loop and reporting afterwards gives one explicit selection update
// for the whole page, however many items it has.
void SceneEditorActionsHandler::selectAllElements()
{
    mScene->setSelectionGuard(true);
    for (PageItem *item : mScene->pageItems())
        item->setItemSelected(true);
    mScene->setSelectionGuard(false);
    mScene->onSelectionChange(QString());
}

// The silent variant leaves the reporting to the caller, hence the explicit onSelectionChange.
void SceneEditorActionsHandler::unselectAllElements()
{
    mScene->unselectAllSilently();
    mScene->onSelectionChange(QString());
}

// The stacking actions pass the scene and no item list, so the z filters above are not applied on
// this path.
void SceneEditorActionsHandler::bringFront()
{
    ZOrder::bringToFront(mScene);
}

void SceneEditorActionsHandler::bringBack()
{
    ZOrder::bringToBack(mScene);
}

void SceneEditorActionsHandler::bringDown()
{
    ZOrder::bringDown(mScene);
}

void SceneEditorActionsHandler::bringUp()
{
    ZOrder::bringUp(mScene);
}

// Runs in two passes: the first gathers old positions and the rectangle the selection would cover
// after the move, the second applies one corrected offset to all. Clamping items one by one would
// change the distances between them at the page edge.
void SceneEditorActionsHandler::moveSelectionBy(const QPoint &offset)
{
    const QList<PageItem *> items = mScene->selectedEditablePageItems();
    mScene->setSelectionGuard(true);
    // Keeps the position read in the first pass, so that the second computes from the same
    // starting point.
    struct Nudged
    {
        PageItem *item;
        QPointF old;
    };
    QList<Nudged> nudged;
    QRectF group;
    bool fullWidth = false;
    for (PageItem *item : items) {
        item->storeGeometry();
        // An item without this record is left out entirely: it neither moves nor counts in the
        // group rectangle.
        DataResponsiveComp *record = item->responsiveRecord(ScreenResponsive());
        if (!record)
            continue;
        const QPointF old = record->geometry().pos();
        nudged.append({item, old});
        // Measured at the target position, not the present one, because the clamp has to judge
        // where the items would end up.
        const QRectF rect = item->boundingRectAt(old + offset);
        // A null rectangle means nothing has been collected yet, so the first one is taken as it
        // is.
        group = group.isNull() ? rect : group.united(rect);
        // A single full-width banner in the selection is enough to widen the limits for all the
        // items moved with it.
        fullWidth = fullWidth || item->isFullWidthBanner();
    }
    // The whole selection is kept inside the page, so every item moves by
    // the same corrected offset.
    const QRectF bounds = fullWidth ? mScene->pageSize().fullWidthRect() : mScene->pageSize().rect();
    QPointF corrected = offset;
    PageBounds::clampGroup(group, bounds, corrected);
    QList<MoveState> moves;
    for (const Nudged &entry : nudged) {
        const QPointF position = entry.old + corrected;
        // Compares with a small tolerance because the positions are floating point. If the clamp
        // turns an offset of (-1, 0) into (0, 0), old and new agree, no state is added, and no
        // empty undo step appears.
        if (std::abs(position.x() - entry.old.x()) > 1e-12 || std::abs(position.y() - entry.old.y()) > 1e-12)
            moves.append(MoveState(entry.item->pageContext().screenKey().screen(), entry.item->uid(),
                                   entry.old, position));
    }
    if (!moves.isEmpty()) {
        mScene->undoStack()->push(new MoveCommand(mScene, moves));
        // Has to follow the push, which is what moves the items, so that the text wrapping is
        // refreshed from their new positions.
        TextWrappingSceneManager::instance()->refreshAll();
    }
    // This is the only place that lowers the guard, so an early return added between raising it
    // and here would leave it up.
    mScene->setSelectionGuard(false);
}

// A matched key is accepted and reported as handled even when nothing changes, for instance when
// an arrow pushes against the page edge.
bool handleSceneKeyPress(QKeyEvent *event, SceneEditorActionsHandler *handler)
{
    if (handler->scene()->selectedEditablePageItems().isEmpty())
        return false;
    if (EventUtils::match_KeyDelete(event)) {
        handler->deleteSelectedElements();
        event->accept();
        return true;
    }
    // Scene coordinates grow downwards, so Up is the negative y direction.
    QPoint offset;
    switch (event->key()) {
    case Qt::Key_Left:
        offset = QPoint(-1, 0);
        break;
    case Qt::Key_Right:
        offset = QPoint(1, 0);
        break;
    case Qt::Key_Up:
        offset = QPoint(0, -1);
        break;
    case Qt::Key_Down:
        offset = QPoint(0, 1);
        break;
    default:
        // The event is left untouched for other keys, so the caller can process it further.
        return false;
    }
    handler->moveSelectionBy(offset);
    event->accept();
    return true;
}

// Passes the scene's raw selectedItems list instead of selection(), so no filter from this class
// narrows it.
void SceneEditorActionsHandler::copyPropertiesOfSelectedComponent()
{
    ComponentStyleHelper::copyProperties(mScene->selectedItems());
}

void SceneEditorActionsHandler::applyPropertiesInSelectedComponent()
{
    ComponentStyleHelper::applyProperties(mScene, mScene->selectedItems());
}
