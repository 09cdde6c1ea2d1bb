#pragma once

#include "EditorPixel/Undo/UndoStates.h"

#include <QList>
#include <QStringList>

class PageItem;
class Scene;

// One component in a stacking action: its uid, its z and the rank that
// orders it.
struct ZOrderEntry
{
    QString uid;
    int z = 0;
    qint64 rank = 0;
};

// The lowest and highest z of the page shown's components (0 included).
struct ZRange
{
    void compute(Scene *scene);
    void computeFrom(const QList<int> &zValues);

    int minZ = -1;
    int maxZ = -1;
};

// The four stacking actions. Each ranks the components, renumbers their z
// 0, 5, 10, … in rank order and pushes one command with the values that
// change (none when nothing changes).
class ZOrder
{
public:
    static void bringToFront(Scene *scene);
    static void bringToBack(Scene *scene);
    static void bringUp(Scene *scene);
    static void bringDown(Scene *scene);

    // The page item under (above) the item that overlaps it and has the
    // nearest smaller (greater) z among the page shown's items; null when none.
    static PageItem *nearestOverlappingBelow(Scene *scene, PageItem *item);
    static PageItem *nearestOverlappingAbove(Scene *scene, PageItem *item);

    // The page's components (ranks 10000, 20000, … by z) with the selected
    // ones shifted by shift, keeping their order among themselves.
    static QList<ZOrderEntry> shiftedOrder(QList<ZOrderEntry> pageItems, QList<ZOrderEntry> selected,
                                           qint64 shift);
    // The page's components (ranks 0, 10000, … by z) with the target placed
    // just above (up) or below the neighbour.
    static QList<ZOrderEntry> steppedOrder(QList<ZOrderEntry> pageItems, const ZOrderEntry &target,
                                           const QString &neighbourUid, bool up);
    // The records that give the entries z 0, 5, 10, … by ascending rank.
    static QList<ZIndexState> renumber(QList<ZOrderEntry> entries);

private:
    static void shiftSelection(Scene *scene, qint64 shift);
    static void step(Scene *scene, bool up);
    static void applyZOrder(Scene *scene, const QStringList &uidsToSelect, const QList<ZOrderEntry> &entries);
    static PageItem *nearestOverlapping(Scene *scene, PageItem *item, bool above);
};
