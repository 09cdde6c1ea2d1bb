#pragma once

#include "DatasMultiPart/DataItemGeometry.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>

class QMenu;
class Scene;
class SceneEditorActionsHandler;

// Aligns the selected components on a reference component, as one move on
// the current screen. The reference is the component pressed first (the
// smallest press sequence); components never pressed, or pressed at the same
// count, keep their selection order. Owned by the scene's actions handler.
class ChangeDispositionComponentHandler : public QObject
{
    Q_OBJECT
public:
    enum Mode {
        ALIGN_TOP = 0,
        ALIGN_RIGHT = 1,
        ALIGN_BOTTOM = 2,
        ALIGN_LEFT = 3,
        ALIGN_HORZ_CENTERED = 4,
        ALIGN_VERT_CENTERED = 5
    };

    // A selected component, in selection order: its geometry on its screen.
    struct AlignedItem
    {
        QString uid;
        quint64 pressSequence = 0;
        DataItemGeometry geometry;
    };
    // The move of one component: centre before and after.
    struct AlignmentMove
    {
        QString uid;
        QPointF oldPos;
        QPointF newPos;
    };

    // The moves that align the items by the mode inside bounds (the page
    // rectangle); items already aligned add none. False, with no move, when
    // fewer than two items are given or when a moved item's rotated bounding
    // rectangle would leave bounds. sortedUids receives the items' uids,
    // reference first.
    static bool computeAlignment(QList<AlignedItem> items, int mode, const QRectF &bounds,
                                 QList<AlignmentMove> *moves, QStringList *sortedUids = nullptr);

    explicit ChangeDispositionComponentHandler(SceneEditorActionsHandler *actionsHandler);

    // Adds a separator and the alignment sub-menu to menu; returns the sub-menu.
    QMenu *addMenu(QMenu *menu);
    // Aligns the scene's editable selection by the mode as one move; does
    // nothing when an item would leave the page.
    static void alignSelection(Scene *scene, int mode);

public slots:
    void dispose_AlignTop();
    void dispose_AlignBottom();
    void dispose_AlignLeft();
    void dispose_AlignRight();
    void dispose_AlignVertCentered();
    void dispose_AlignHorzCentered();

private:
    SceneEditorActionsHandler *mActionsHandler;
    Scene *mScene;
};
