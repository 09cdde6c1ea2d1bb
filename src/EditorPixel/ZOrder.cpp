/*
 * Turns a stacking action on the selection into one undo command. The page's components are copied
 * into plain entries, sorted by z and given widely spaced ranks. An action changes only the ranks
 * of what it moves, then renumber sorts by rank and derives the new z values. Ranks live for one
 * action; the z values are what the command records.
 */
#include "ZOrder.h"

#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorPixel/Undo/ZindexCommand.h"

#include <algorithm>

namespace {

// Half of this gap places a component between two others without moving either; the 64-bit type
// keeps products with item counts from overflowing an int.
constexpr qint64 Z_RANK_STEP = 10000;

QList<ZOrderEntry> zOrderEntriesOf(const QList<PageItem *> &items)
{
    QList<ZOrderEntry> entries;
    for (const PageItem *item : items)
        entries.append({item->uid(), item->componentZ(), 0});
    return entries;
}

// The sort is stable, so components with equal z keep the order they came in.
void sortEntriesByZ(QList<ZOrderEntry> &entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ZOrderEntry &a, const ZOrderEntry &b) { return a.z < b.z; });
}

ZOrderEntry *zOrderEntryOf(QList<ZOrderEntry> &entries, const QString &uid)
{
    for (ZOrderEntry &entry : entries)
        if (entry.uid == uid)
            return &entry;
    return nullptr;
}

} // namespace

void ZRange::compute(Scene *scene)
{
    QList<int> zValues;
    for (const PageItem *item : scene->currentPageItems())
        zValues.append(item->componentZ());
    computeFrom(zValues);
}

void ZRange::computeFrom(const QList<int> &zValues)
{
    // Starting from 0 gives an empty page the range 0 to 0, and z values 5 and 10 the range 0 to
    // 10.
    minZ = 0;
    maxZ = 0;
    for (int z : zValues) {
        minZ = qMin(minZ, z);
        maxZ = qMax(maxZ, z);
    }
}

void ZOrder::bringToFront(Scene *scene)
{
    // The shift equals the highest rank on the page, so a moved component passes all those left in
    // place: of three, the lowest goes from 10000 to 40000, beyond the top one's 30000.
    shiftSelection(scene, qint64(scene->currentPageItems().size()) * Z_RANK_STEP);
}

void ZOrder::bringToBack(Scene *scene)
{
    shiftSelection(scene, -qint64(scene->currentPageItems().size()) * Z_RANK_STEP);
}

void ZOrder::bringUp(Scene *scene)
{
    step(scene, true);
}

void ZOrder::bringDown(Scene *scene)
{
    step(scene, false);
}

PageItem *ZOrder::nearestOverlappingBelow(Scene *scene, PageItem *item)
{
    return nearestOverlapping(scene, item, false);
}

PageItem *ZOrder::nearestOverlappingAbove(Scene *scene, PageItem *item)
{
    return nearestOverlapping(scene, item, true);
}

PageItem *ZOrder::nearestOverlapping(Scene *scene, PageItem *item, bool above)
{
    if (!item)
        return nullptr;
    // The listing order follows the direction, so the first candidate that passes the tests below
    // is the nearest one.
    const QList<QGraphicsItem *> touching =
        scene->items(item->polygonAt(item->pos()), Qt::IntersectsItemShape,
                     above ? Qt::AscendingOrder : Qt::DescendingOrder);
    for (QGraphicsItem *candidate : touching) {
        PageItem *other = dynamic_cast<PageItem *>(candidate);
        if (!other || other == item || !other->belongsToCurrentPage())
            continue;
        // Overlapping items on the wrong side are listed too, so z is compared; an equal z counts
        // as neither above nor below.
        if (above ? other->componentZ() > item->componentZ() : other->componentZ() < item->componentZ())
            return other;
    }
    return nullptr;
}

QList<ZOrderEntry> ZOrder::shiftedOrder(QList<ZOrderEntry> pageItems, QList<ZOrderEntry> selected,
                                        qint64 shift)
{
    sortEntriesByZ(pageItems);
    for (int i = 0; i < pageItems.size(); ++i)
        pageItems[i].rank = (i + 1) * Z_RANK_STEP;
    sortEntriesByZ(selected);
    for (ZOrderEntry moved : selected) {
        if (ZOrderEntry *entry = zOrderEntryOf(pageItems, moved.uid)) {
            entry->rank += shift;
        } else {
            // A selected component missing from the page's entries gets the bare shift. Brought to
            // front among three, it ties at 30000 with an unmoved top item, and being appended it
            // still ends above it in the stable sort.
            moved.rank = shift;
            pageItems.append(moved);
        }
    }
    return pageItems;
}

QList<ZOrderEntry> ZOrder::steppedOrder(QList<ZOrderEntry> pageItems, const ZOrderEntry &target,
                                        const QString &neighbourUid, bool up)
{
    sortEntriesByZ(pageItems);
    for (int i = 0; i < pageItems.size(); ++i)
        pageItems[i].rank = i * Z_RANK_STEP;
    const ZOrderEntry *neighbour = zOrderEntryOf(pageItems, neighbourUid);
    // Without a neighbour the order stays as it is, but renumber may still change z values that
    // are not 0, 5, 10.
    if (!neighbour)
        return pageItems;
    // With ranks 0, 10000 and 20000, moving the lowest above the middle one gives it 15000, which
    // renumber makes second.
    const qint64 rank = neighbour->rank + (up ? Z_RANK_STEP / 2 : -Z_RANK_STEP / 2);
    if (ZOrderEntry *entry = zOrderEntryOf(pageItems, target.uid)) {
        entry->rank = rank;
    } else {
        ZOrderEntry moved = target;
        moved.rank = rank;
        pageItems.append(moved);
    }
    return pageItems;
}

QList<ZIndexState> ZOrder::renumber(QList<ZOrderEntry> entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ZOrderEntry &a, const ZOrderEntry &b) { return a.rank < b.rank; });
    QList<ZIndexState> records;
    int n = 0;
    for (const ZOrderEntry &entry : entries) {
        // An entry that already has its number needs no record but still uses up a step: z 0, 7,
        // 10 gives one record, 7 to 5.
        if (entry.z != n)
            records.append(ZIndexState(entry.uid, entry.z, n));
        n += 5;
    }
    return records;
}

void ZOrder::shiftSelection(Scene *scene, qint64 shift)
{
    const QList<ZOrderEntry> selected = zOrderEntriesOf(scene->selectedPageItems());
    QStringList uids;
    QList<ZOrderEntry> sortedSelection = selected;
    sortEntriesByZ(sortedSelection);
    for (const ZOrderEntry &entry : sortedSelection)
        uids.append(entry.uid);
    applyZOrder(scene, uids, shiftedOrder(zOrderEntriesOf(scene->currentPageItems()), selected, shift));
}

void ZOrder::step(Scene *scene, bool up)
{
    QStringList uids;
    for (const GraphicsItemEditor *item : scene->selectedEditorItems())
        uids.append(item->uid());
    const QList<PageItem *> selected = scene->selectedPageItems();
    // With no page item or several selected the target is null, so nearestOverlapping finds no
    // neighbour.
    PageItem *target = selected.size() == 1 ? selected.first() : nullptr;
    PageItem *neighbour = nearestOverlapping(scene, target, up);
    const ZOrderEntry moved = neighbour ? ZOrderEntry{target->uid(), target->componentZ(), 0} : ZOrderEntry();
    applyZOrder(scene, uids,
                steppedOrder(zOrderEntriesOf(scene->currentPageItems()), moved,
                             neighbour ? neighbour->uid() : QString(), up));
}

void ZOrder::applyZOrder(Scene *scene, const QStringList &uidsToSelect, const QList<ZOrderEntry> &entries)
{
    const QList<ZIndexState> records = renumber(entries);
    if (!records.isEmpty())
        scene->undoStack()->push(new ZindexCommand(scene, uidsToSelect, records));
}
