#pragma once

#include "EditorPixel/PageOpeningContext.h"
#include "EditorPixel/ViewEditorZoomChangeInfo.h"

#include <QGraphicsView>
#include <QPoint>
#include <QTimer>

class RubberBandSelectionManager;
class Scene;

// The view of the central editor area. Creates and shows the one editing
// Scene, applies the zoom chosen per screen, swaps Shift and Ctrl in mouse
// presses, moves and releases before the scene sees them (so the user's
// Shift adds to the selection), selects by a rectangle dragged from an empty
// spot, announces its scrolling and shows a newly opened page from its top.
class View : public QGraphicsView
{
    Q_OBJECT
public:
    static constexpr int SCROLL_GESTURE_MS = 400;

    explicit View(QWidget *parent);

    Scene *editorScene() const;
    double zoom() const { return mZoom; }
    void setZoom(double zoom);
    QPoint scrollValues() const;
    bool isScrolling() const { return mScrolling; }

    // Shift alone becomes Ctrl, otherwise Ctrl becomes Shift; other
    // combinations are kept.
    static Qt::KeyboardModifiers swapShiftAndCtrl(Qt::KeyboardModifiers modifiers);

signals:
    void zoomForcedToChange(double zoom);

private slots:
    void onViewEditorZoomChange(ViewEditorZoomChangeInfo infos);
    void onRequestViewPage(PageOpeningContext c);
    void onRequestViewPageDelayed();
    void onScrollHorizontalChange();
    void onScrollVerticalChange();
    void onScrollRelease();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void announceScroll();

    double mZoom = 1.0;
    // A child of the view.
    RubberBandSelectionManager *mRubberBand;
    QTimer mScrollTimer;
    bool mScrolling = false;
};
