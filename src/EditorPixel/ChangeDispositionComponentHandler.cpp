/*
 * Turns a menu choice into one undoable move of the selected components. Each slot passes its mode
 * to alignSelection, which gathers uids, press sequences and geometries from the scene, has
 * computeAlignment work out the moves without touching the scene, and pushes them as a single
 * MoveCommand. The calculation is all or nothing: one component that would leave the page cancels
 * the alignment for the whole selection.
 */
#include "ChangeDispositionComponentHandler.h"

#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingSceneManager.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/SceneEditorActionsHandler.h"
#include "EditorPixel/Undo/MoveCommand.h"

#include <QMap>
#include <QMenu>
#include <algorithm>
#include <cmath>

namespace {

// How far item must move to align with reference by the mode.
QPointF alignmentDelta(const QRectF &reference, const QRectF &item, int mode)
{
    // Each mode moves along one axis only. With a reference top of 20 and an item top of 50,
    // ALIGN_TOP gives (0, -30), which moves the item up. An unknown mode gives no movement.
    switch (mode) {
    case ChangeDispositionComponentHandler::ALIGN_TOP:
        return QPointF(0, reference.top() - item.top());
    case ChangeDispositionComponentHandler::ALIGN_RIGHT:
        return QPointF(reference.right() - item.right(), 0);
    case ChangeDispositionComponentHandler::ALIGN_BOTTOM:
        return QPointF(0, reference.bottom() - item.bottom());
    case ChangeDispositionComponentHandler::ALIGN_LEFT:
        return QPointF(reference.left() - item.left(), 0);
    case ChangeDispositionComponentHandler::ALIGN_HORZ_CENTERED:
        return QPointF(reference.center().x() - item.center().x(), 0);
    case ChangeDispositionComponentHandler::ALIGN_VERT_CENTERED:
        return QPointF(0, reference.center().y() - item.center().y());
    default:
        return QPointF();
    }
}

} // namespace

bool ChangeDispositionComponentHandler::computeAlignment(QList<AlignedItem> items, int mode,
                                                         const QRectF &bounds, QList<AlignmentMove> *moves,
                                                         QStringList *sortedUids)
{
    // Cleared before any return, so a false result cannot leave moves from an earlier call.
    // sortedUids, in contrast, is written only on success.
    moves->clear();
    // Stable: equal sequences (never pressed) keep the selection order, so
    // the same selection always aligns on the same reference.
    std::stable_sort(items.begin(), items.end(), [](const AlignedItem &a, const AlignedItem &b) {
        return a.pressSequence < b.pressSequence;
    });
    if (items.size() < 2)
        return false;
    // After the sort the first item is the reference. It stays in the loop below, where its delta
    // is zero and so adds no move.
    const QRectF reference = items.first().geometry.boundingRect();
    QList<AlignmentMove> found;
    for (const AlignedItem &item : items) {
        const QPointF oldPos = item.geometry.pos();
        DataItemGeometry moved = item.geometry;
        // The delta is measured between bounding rectangles but applied to the position, since a
        // translation shifts both equally. With ALIGN_LEFT, a reference left of 10, an item left
        // of 40 and a position x of 90, the delta is -30 and the new x is 60.
        moved.setPos(oldPos + alignmentDelta(reference, item.geometry.boundingRect(), mode));
        // Touching the edge of bounds is allowed. The reference is checked too, so one that
        // already sticks out stops the alignment. Moves are gathered in found, which keeps the
        // caller's list empty when this fails halfway.
        if (!bounds.contains(moved.boundingRect()))
            return false;
        // The small tolerance drops rounding residue, so an item that is already aligned does not
        // produce a move.
        if (std::abs(moved.pos().x() - oldPos.x()) > 1e-12 || std::abs(moved.pos().y() - oldPos.y()) > 1e-12)
            found.append({item.uid, oldPos, moved.pos()});
    }
    *moves = found;
    // Lists every item, including those that need no move, so the caller can restore the full
    // selection.
    if (sortedUids) {
        sortedUids->clear();
        for (const AlignedItem &item : items)
            sortedUids->append(item.uid);
    }
    // Also true when no item had to move; callers tell that case apart by the empty list.
    return true;
}

ChangeDispositionComponentHandler::ChangeDispositionComponentHandler(
    SceneEditorActionsHandler *actionsHandler)
    : mActionsHandler(actionsHandler), mScene(actionsHandler->scene())
{}

QMenu *ChangeDispositionComponentHandler::addMenu(QMenu *menu)
{
    menu->addSeparator();
    QMenu *subMenu = menu->addMenu(tr("Disposition components"));
    // Taking the slot as a member pointer lets one helper create and connect every entry.
    const auto add = [this, subMenu](const QString &text, void (ChangeDispositionComponentHandler::*slot)()) {
        QAction *action = subMenu->addAction(text);
        connect(action, &QAction::triggered, this, slot);
    };
    add(tr("Align to top"), &ChangeDispositionComponentHandler::dispose_AlignTop);
    add(tr("Align to Bottom"), &ChangeDispositionComponentHandler::dispose_AlignBottom);
    add(tr("Align to Right"), &ChangeDispositionComponentHandler::dispose_AlignRight);
    add(tr("Align to Left"), &ChangeDispositionComponentHandler::dispose_AlignLeft);
    subMenu->addSeparator();
    add(tr("Align vertically centered"), &ChangeDispositionComponentHandler::dispose_AlignVertCentered);
    add(tr("Align horizontally centered"), &ChangeDispositionComponentHandler::dispose_AlignHorzCentered);
    return subMenu;
}

void ChangeDispositionComponentHandler::alignSelection(Scene *scene, int mode)
{
    QList<AlignedItem> items;
    QMap<QString, ScreenResponsive> screens;
    for (PageItem *item : scene->selectedEditablePageItems()) {
        // Stored before the record is read, so the alignment works from the geometry just written.
        item->storeGeometry();
        DataResponsiveComp *record = item->responsiveRecord(ScreenResponsive());
        // A component without a record is left out entirely: it neither moves nor serves as
        // reference.
        if (!record)
            continue;
        items.append({item->uid(), item->pressSequence(), record->geometry()});
        screens.insert(item->uid(), item->pageContext().screenKey().screen());
    }
    QList<AlignmentMove> moves;
    QStringList sortedUids;
    // The second test keeps an already aligned selection from adding an empty undo step.
    if (!computeAlignment(items, mode, scene->pageSize().rect(), &moves, &sortedUids) || moves.isEmpty())
        return;
    // The reference's screen is used for every move. The list cannot be empty here, because
    // success needs at least two items.
    const ScreenResponsive screen = screens.value(sortedUids.first());
    QList<MoveState> states;
    for (const AlignmentMove &move : moves)
        states.append(MoveState(screen, move.uid, move.oldPos, move.newPos));
    // The guard covers both the move and the text wrapping refresh, and is lowered before the
    // selection is set again.
    scene->setSelectionGuard(true);
    scene->undoStack()->push(new MoveCommand(scene, states));
    TextWrappingSceneManager::instance()->refreshAll();
    scene->setSelectionGuard(false);
    scene->selectItemsWithIds(sortedUids, false);
}

void ChangeDispositionComponentHandler::dispose_AlignTop()
{
    alignSelection(mScene, ALIGN_TOP);
}

void ChangeDispositionComponentHandler::dispose_AlignBottom()
{
    alignSelection(mScene, ALIGN_BOTTOM);
}

void ChangeDispositionComponentHandler::dispose_AlignLeft()
{
    alignSelection(mScene, ALIGN_LEFT);
}

void ChangeDispositionComponentHandler::dispose_AlignRight()
{
    alignSelection(mScene, ALIGN_RIGHT);
}

// Matches the centres' y, so the components end up side by side on one horizontal line.
void ChangeDispositionComponentHandler::dispose_AlignVertCentered()
{
    alignSelection(mScene, ALIGN_VERT_CENTERED);
}

// Matches the centres' x, so the components end up in one column.
void ChangeDispositionComponentHandler::dispose_AlignHorzCentered()
{
    alignSelection(mScene, ALIGN_HORZ_CENTERED);
}
