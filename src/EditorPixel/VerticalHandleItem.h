#pragma once

#include "EditorPixel/GraphicsItemEditor.h"
#include "Project/Screens/ScreenResponsive.h"

#include <QPointF>
#include <QSize>

class DataResponsiveVerticalComp;

// A scene item placed only vertically: a handle in the margin left of the
// page, at the item's height on the current screen. Dragged, it moves only
// up and down, inside the page, and each drag is one move step that undo
// brings back. An item of a template layer is shown from a page but can be
// neither selected nor moved there.
class VerticalHandleItem : public GraphicsItemEditor
{
public:
    VerticalHandleItem();

    // The item's record of the screen, or of the item's screen when the
    // screen is empty; created when missing. Null when the item's data is
    // not of the kind.
    virtual DataResponsiveVerticalComp *
    verticalRecord(const ScreenResponsive &screen = ScreenResponsive()) const = 0;
    virtual QSize handleSize() const = 0;
    // The page x of the handle's centre: half its width and 5 pixels left of the page.
    int handleX() const;
    // Puts the handle's centre at the page point (handleX, y), silently.
    void placeHandle(double y);

    // GraphicsItemEditor
    bool isItemSelected() const override { return isSelected(); }
    bool isEditingBlocked() const override { return false; }
    bool isMagneticTarget() const override { return belongsToCurrentPage(); }
    void addToScene(const PageSceneContext &context) override;
    void storeGeometry() override;
    void loadGeometry() override;

protected:
    // The page y of the handle for the record's vertical position.
    virtual double handleY(const DataResponsiveVerticalComp &record) const;

    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    // The handle at its record's height, when there is one.
    void placeFromRecord();

    // The page position of the handle before the move in progress.
    QPointF mPositionBefore;
};
