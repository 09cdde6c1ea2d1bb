#pragma once

#include "EditorPixel/DevOptionsChange.h"
#include "EditorPixel/ElementXmlChange.h"
#include "Project/Screens/ScreenResponsive.h"

#include <QPointF>
#include <QRectF>
#include <QString>

// The before and after values the undo commands keep, copied in. Each
// element record answers the key a merge must find identical in both
// commands (the screen or language it was recorded for, empty when the
// value belongs to the whole component), tells whether a newer record goes
// on changing its element the same way (sameWay: a setting applied again,
// a move continued, a stacking step in the same direction; an opposite
// action is a step of its own) and takes the newer command's after value.

// A component's rectangle in page coordinates (its centre is the item's
// centre), its rotation in degrees, and the screen it belongs to.
struct GeometryState
{
    GeometryState() = default;
    GeometryState(const ScreenResponsive &screen, const QRectF &rect, int rotation)
        : rect(rect), rotation(rotation), screen(screen)
    {}

    QRectF rect;
    int rotation = 0;
    ScreenResponsive screen;
};

// A geometry with its banner mode: 0 none, 1 page width, 2 full scene width.
struct FluidState
{
    GeometryState geometry;
    int bannerMode = 0;
};

// Page positions of an item's centre (an anchor's, a frame's or a guide's
// own position) before and after a move on one screen.
struct MoveState
{
    MoveState() = default;
    MoveState(const ScreenResponsive &screen, const QString &uid, const QPointF &oldPosition,
              const QPointF &newPosition)
        : uid(uid), oldPosition(oldPosition), newPosition(newPosition), screen(screen)
    {}
    QString mergeKey() const { return screen.key(); }
    // Successive moves of the same elements are one gesture.
    bool sameWay(const MoveState &) const { return true; }
    void takeNew(const MoveState &other) { newPosition = other.newPosition; }

    QString uid;
    QPointF oldPosition;
    QPointF newPosition;
    ScreenResponsive screen;
};

struct LockState
{
    LockState() = default;
    LockState(const QString &uid, bool oldLocked, bool newLocked)
        : uid(uid), oldLocked(oldLocked), newLocked(newLocked)
    {}
    QString mergeKey() const { return QString(); }
    bool sameWay(const LockState &other) const { return other.newLocked == newLocked; }
    void takeNew(const LockState &other) { newLocked = other.newLocked; }

    QString uid;
    bool oldLocked = false;
    bool newLocked = false;
};

struct ZIndexState
{
    ZIndexState() = default;
    ZIndexState(const QString &uid, int oldZ, int newZ) : uid(uid), oldZ(oldZ), newZ(newZ) {}
    QString mergeKey() const { return QString(); }
    bool sameWay(const ZIndexState &other) const
    {
        return (newZ > oldZ) == (other.newZ > other.oldZ) && (newZ < oldZ) == (other.newZ < other.oldZ);
    }
    void takeNew(const ZIndexState &other) { newZ = other.newZ; }

    QString uid;
    int oldZ = -1;
    int newZ = -1;
};

// Lock-to-bottom kinds: 0 none, 1 anchored to the page bottom.
struct LockToBottomState
{
    LockToBottomState() = default;
    LockToBottomState(const QString &uid, int oldKind, int newKind)
        : uid(uid), oldKind(oldKind), newKind(newKind)
    {}
    QString mergeKey() const { return QString(); }
    bool sameWay(const LockToBottomState &other) const { return other.newKind == newKind; }
    void takeNew(const LockToBottomState &other) { newKind = other.newKind; }

    QString uid;
    int oldKind = 0;
    int newKind = 0;
};

struct VisibilityState
{
    VisibilityState() = default;
    VisibilityState(const ScreenResponsive &screen, const QString &uid, bool oldVisible, bool newVisible)
        : uid(uid), oldVisible(oldVisible), newVisible(newVisible), screen(screen)
    {}
    QString mergeKey() const { return screen.key(); }
    bool sameWay(const VisibilityState &other) const { return other.newVisible == newVisible; }
    void takeNew(const VisibilityState &other) { newVisible = other.newVisible; }

    QString uid;
    bool oldVisible = false;
    bool newVisible = false;
    ScreenResponsive screen;
};

struct LangVisibilityState
{
    LangVisibilityState() = default;
    LangVisibilityState(const QString &code, const QString &uid, bool oldVisible, bool newVisible)
        : uid(uid), oldVisible(oldVisible), newVisible(newVisible), code(code)
    {}
    QString mergeKey() const { return code; }
    bool sameWay(const LangVisibilityState &other) const { return other.newVisible == newVisible; }
    void takeNew(const LangVisibilityState &other) { newVisible = other.newVisible; }

    QString uid;
    bool oldVisible = false;
    bool newVisible = false;
    QString code;
};

struct AttachState
{
    AttachState() = default;
    AttachState(const QString &uid, const QString &oldGroup, const QString &newGroup)
        : uid(uid), oldGroup(oldGroup), newGroup(newGroup)
    {}
    QString mergeKey() const { return QString(); }
    bool sameWay(const AttachState &other) const { return other.newGroup == newGroup; }
    void takeNew(const AttachState &other) { newGroup = other.newGroup; }

    QString uid;
    QString oldGroup;
    QString newGroup;
};
