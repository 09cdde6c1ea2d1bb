#pragma once

#include "EditorPixel/GraphicsItemEditor.h"
#include "Project/Screens/ScreenResponsive.h"

#include <QPointF>
#include <QRectF>

class DataMagneticGuide;

// The handle of a magnetic guide on the scene: a small disc on the page's
// left margin (horizontal guide) or at the top of the visible area (vertical
// guide), 22 view pixels wide at every zoom. Dragging it moves the guide
// along its axis inside the page. Shows a DataMagneticGuide.
class MagneticGuideItem : public GraphicsItemEditor
{
public:
    static constexpr int HANDLE_SIDE = 22;

    MagneticGuideItem();

    int type() const override { return UserType + 4; }
    DataMagneticGuide *guide() const;
    // The guide belongs to the current screen.
    bool isOnCurrentScreen() const;
    // Puts the handle at the guide position, silently.
    void placeHandle(int position);

    // GraphicsItemEditor
    void updateOnViewChange() override;
    bool isItemSelected() const override { return isSelected(); }
    void applyDisplayFilter() override;
    bool isEditable() const override;
    bool isEditingBlocked() const override { return false; }
    bool isMagneticTarget() const override { return true; }
    QRectF boundingRectAt(const QPointF &position) const override;
    void addToScene(const PageSceneContext &context) override;
    void storeGeometry() override;
    void loadGeometry() override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Shown when the guide belongs to the screen the item shows, guides are
    // not switched off in the visibility filter (bit 32), and the item is of
    // the current page or the template layers are shown (bit 8).
    static bool isShownWith(const ScreenResponsive &guideScreen, const ScreenResponsive &itemScreen,
                            int filterOptions, bool belongsToCurrentPage);
    // Editable on its own screen while guides are not switched off.
    static bool isEditableWith(const ScreenResponsive &guideScreen, const ScreenResponsive &currentScreen,
                               int filterOptions);
    // The page x of a horizontal guide's handle: 13 view pixels left of the page.
    static int marginOffset(double zoom);
    // The top of the visible area in page pixels.
    static int visibleTop(int verticalScroll, double zoom);
    // The page centre of the handle of a guide at position.
    static QPointF handleCentre(bool horizontal, int position, double zoom, int verticalScroll);
    // Where a dragged handle may go, in page pixels: along its own axis and
    // inside the page; shown is the position the tool tip shows.
    static QPointF constrainDrag(bool horizontal, const QPointF &proposed, const QRectF &page, double zoom,
                                 int verticalScroll, int &shown);
    // The guide position stored for a handle at the page point, rounded with
    // halves upward.
    static int storedPosition(bool horizontal, const QPointF &pagePoint);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    double zoom() const;
    int verticalScroll() const;
    // One move of the guide, page positions of the handle.
    void recordMove(const QPointF &before, const QPointF &after);
    // The page position of the handle before the change in progress.
    QPointF mPositionBefore;
};
