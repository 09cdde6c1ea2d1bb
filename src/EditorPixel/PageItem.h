#pragma once

#include "DatasMultiPart/ContentState.h"
#include "EditorPixel/GraphicsItemEditor.h"
#include "EditorPixel/ItemSpecialProperties.h"
#include "EditorPixel/MoveDeadZone.h"
#include "EditorPixel/PageItemDragState.h"
#include "EditorPixel/PageItemResizeState.h"

#include <QPolygonF>

class DataResponsiveComp;
class DatasMultilingualComp;
class PageItemContent;
class PageItemMiniAnchor;
class ScreenResponsive;

// The scene item of a component: shows it for one screen and one language,
// keeps its geometry in step with the component's per-screen record (the
// item's position is the component's centre, its rectangle is centred on the
// origin), paints it, and moves with the mouse behind a 10-pixel dead zone,
// the selected items following the grabbed one (the leader). Its companion
// PageItemContent hosts the web view; the scene owns both.
class PageItem : public GraphicsItemEditor
{
public:
    PageItem();

    int type() const override { return UserType + 2; }

    // GraphicsItemEditor
    void setLayer(int value) override;
    // The top-left corner of the rotated rectangle, in page coordinates.
    QPointF pagePosition() const override;
    bool isItemSelected() const override { return mDragState.selected; }
    void applyDisplayFilter() override;
    bool isEditingBlocked() const override { return mSpecialProperties.locked; }
    bool isMagneticTarget() const override;
    QRectF boundingRectAt(const QPointF &centre) const override;
    void releaseData() override;
    void addToScene(const PageSceneContext &context) override;
    void storeGeometry() override;
    void loadGeometry() override;
    QList<TextWrappingShape> textWrapShapes() const override { return mTextWrapShapes; }
    // Replaces the wrap strips kept for the item's text.
    void setTextWrapShapes(const QList<TextWrappingShape> &shapes) { mTextWrapShapes = shapes; }
    // The strips the item's web view shows, as last written into its HTML
    // or sent to it; unknown until then.
    void setViewTextWrapShapes(const QList<TextWrappingShape> &shapes)
    {
        mViewTextWrapShapes = shapes;
        mViewTextWrapShapesKnown = true;
    }
    bool viewShowsTextWrapShapes(const QList<TextWrappingShape> &shapes) const
    {
        return mViewTextWrapShapesKnown && mViewTextWrapShapes == shapes;
    }

    bool isFullWidthBanner() const { return mSpecialProperties.bannerMode == 2; }
    bool supportsFeature(int flags) const;

    PageItemContent *contentItem() const { return mContent; }
    ItemSpecialProperties specialProperties() const { return mSpecialProperties; }
    // Writes the record into the component; a banner change refits and
    // re-centres the item.
    void setSpecialProperties(const ItemSpecialProperties &properties, bool refresh);
    QString groupUid() const { return mSpecialProperties.groupUid; }
    bool hasGroup() const { return !mSpecialProperties.groupUid.isEmpty(); }
    bool isFrameOrBanner() const;
    bool isAnchoredToPageBottom() const;
    bool isVisibleOnScreen() const { return mVisibleOnScreen; }
    bool isVisibleInLanguage() const { return mVisibleInLanguage; }
    void setVisibleOnScreen(bool visible, bool apply);
    void setVisibleInLanguage(bool visible, bool apply);

    int componentZ() const;
    static bool lessByZ(const PageItem *a, const PageItem *b);
    static bool greaterByZ(const PageItem *a, const PageItem *b);
    // The layer value whose × 10 + 1 is the item's scene z: the component's
    // z moved by its layer, selection, floating mode and visibility filter.
    int stackingValue() const;

    // The record of the screen, or of the item's screen for an empty one;
    // created when missing. Null for non-components.
    DataResponsiveComp *responsiveRecord(const ScreenResponsive &screen);
    // The record of the key, or of the current language for a null key.
    DatasMultilingualComp *multilingualRecord(const LangKey *key);
    // The item's rectangle, rotated and centred at the page point.
    QPolygonF polygonAt(const QPointF &centre) const;
    // A rectangle of size, turned by the item's rotation and centred there.
    QPolygonF polygonAt(const QPointF &centre, const QSizeF &size) const;

    // Places the item: centreRect's top-left is the page centre, its size
    // the item's size.
    void applyGeometry(const QRectF &centreRect, double rotation);
    void applyEditability();
    // 4 normal, 1 empty placeholder, 2 placeholder drawn under the content.
    ContentState contentState() const;
    void syncContent();
    void syncFromContent();
    void placeContent(const QPointF &centre, const QSizeF &size);
    // Records the page position as the position at selection.
    void rememberPosition();
    // Tells the component it was moved (1) or resized (2) and announces it.
    void notifyEditorChange(int kind);
    // True when an item of the editable selection moved since the last
    // release; clears the flags of all of them.
    bool consumeSelectionMoved();
    bool isMovedSinceRelease() const { return mDragState.movedSinceRelease; }
    bool isResizing() const { return mDragState.resizing; }
    PageItemDragState &dragState() { return mDragState; }
    const PageItemDragState &dragState() const { return mDragState; }
    PageItemResizeState &resizeState() { return mResizeState; }
    const QList<PageItemMiniAnchor *> &handles() const { return mHandles; }
    // The centre rectangle (page pixels) the item takes when its handle is
    // at point, given in the rotated frame relative to the press centre.
    QRectF resizeGeometry(int handle, const QPointF &point) const;
    // Places and sizes the item for the handle at point; returns its new
    // rectangle in scene coordinates.
    QRectF applyResize(int handle, const QPointF &point);
    // One step of a handle drag: resizes, records the step, keeps the item
    // inside the page and announces the new geometry.
    void resizeStep(int handle, const QPointF &point);
    void refreshHandles();
    quint64 pressSequence() const { return mPressSequence; }
    // The side of the descriptor icon of the placeholder.
    static int placeholderIconSide(const QSizeF &size);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void paintPlaceholder(QPainter *painter);
    // The item's new position of a move, see itemChange.
    QPointF moveTo(const QPointF &proposed);
    // The leader's centre (page pixels) kept in the page and snapped.
    QPointF snappedCentre(QPointF centre);
    // Refits a banner (or an item that stopped being one) to the page width
    // and centres it horizontally.
    void refitBanner();
    QSize fitSizeToReferenceWidth(int bannerMode, QSize size, int angle) const;
    void keepDistanceToPageBottom(DataResponsiveComp *record);
    // One resize step from before to after (page rectangles).
    void recordResize(const QRectF &before, const QRectF &after);

    MoveDeadZone mDeadZone;
    PageItemDragState mDragState;
    PageItemResizeState mResizeState;
    QList<PageItemMiniAnchor *> mHandles;
    ItemSpecialProperties mSpecialProperties;
    quint64 mPressSequence = 0;
    PageItemContent *mContent = nullptr;
    bool mVisibleOnScreen = true;
    bool mVisibleInLanguage = true;
    bool mHovered = false;
    QList<TextWrappingShape> mTextWrapShapes;
    QList<TextWrappingShape> mViewTextWrapShapes;
    bool mViewTextWrapShapesKnown = false;
};
