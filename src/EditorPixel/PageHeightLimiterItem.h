#pragma once

#include <QGraphicsRectItem>
#include <QMap>
#include <QPixmap>

class PageItem;
class QRectF;
class Scene;

// The bar marking the bottom of the page shown: dragging it changes the
// page height for the current screen. It cannot go above the lowest
// editable component, carries the components anchored to the page bottom
// along, and records one height command when released. Owned by the scene.
class PageHeightLimiterItem : public QGraphicsRectItem
{
public:
    PageHeightLimiterItem();

    // Takes the lowest allowed y and the y of the bottom-anchored items.
    void computeLimits();
    // Starts a height change made by the program.
    void beginHeightChange();
    // Stores the height in the current screen's page record and pushes a
    // height command from the y at the start of the change.
    void commitHeight(bool ensureVisible);
    // Moves the bottom-anchored items by the distance the bar moved.
    void moveAnchoredItems();
    void place(Scene *scene);
    int pageHeight() const;
    double minimumY() const { return mMinimumY; }
    void setPressY(double y) { mPressY = y; }

    // The lowest allowed y for the union of the editable items' rectangles:
    // its bottom, or its height on a bottom template layer.
    static double limitFor(const QRectF &itemsRect, bool bottomLayer);
    // The proposed y kept at or below the limit (-1: no limit).
    static double clampedY(double minimumY, double y);
    // "%1px" with the page y rounded half away from zero.
    static QString heightLabel(double pageY);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    Scene *editorScene() const;
    double pageY() const;

    bool mUpdating = false;
    QMap<PageItem *, double> mAnchoredY;
    double mPressY = 0;
    double mMinimumY = -1;
    QPixmap mIcon;
};
