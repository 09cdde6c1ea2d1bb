#pragma once

#include "EditorPixel/GraphicsItemEditor.h"
#include "Project/Screens/ScreenResponsive.h"

#include <QPixmap>
#include <QPointF>

class DataResponsiveVerticalComp;
class DataWebAnchor;

// The marker of a web anchor on the scene: a disc of 28 pixels (at every
// zoom) in the margin left of the page, at the anchor's height on the
// current screen. It moves only up and down, inside the page; each drag is
// one move step. An anchor of a template layer is drawn faded and cannot be
// selected or moved from a page. Shows a DataWebAnchor.
class AnchorItem : public GraphicsItemEditor
{
public:
    static constexpr int SIDE = 28;
    // The page x of the marker's centre.
    static constexpr int MARGIN_X = -19;

    AnchorItem();

    DataWebAnchor *anchor() const;
    // The anchor's record of the screen, or of the item's screen when the
    // screen is empty; created when missing. Null when the item's data is
    // not an anchor.
    DataResponsiveVerticalComp *verticalRecord(const ScreenResponsive &screen = ScreenResponsive()) const;
    // The page point the marker's centre may take for a proposed one:
    // x on the margin, y within the page's top and bottom.
    static QPointF constrainedCentre(const QPointF &proposed, double pageTop, double pageBottom);

    // GraphicsItemEditor
    void updateOnViewChange() override;
    bool isItemSelected() const override { return isSelected(); }
    bool isEditingBlocked() const override { return false; }
    bool isMagneticTarget() const override { return belongsToCurrentPage(); }
    QRectF boundingRectAt(const QPointF &position) const override;
    void addToScene(const PageSceneContext &context) override;
    void storeGeometry() override;
    void loadGeometry() override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    // Puts the marker at the anchor's height on the current screen, silently.
    void placeMarker();

    QPixmap mIcon;
    QPixmap mSelectedIcon;
    // The page position of the marker before the move in progress.
    QPointF mPositionBefore;
};
