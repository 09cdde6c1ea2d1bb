#pragma once

#include <QList>
#include <QMap>
#include <QRect>
#include <QVariant>
#include <QWidget>

class DraggableItemViewViewport;
class QToolButton;

// One item of a draggable item view: a fixed-size box painted by the view's
// delegate, with a "-" (remove) and a "+" (add a child) button shown while
// the mouse is over it. Every item, at any depth, is a child widget of the
// viewport; the tree exists only in the children lists and parent links,
// which the viewport keeps. An item deletes its children when it is deleted.
class DraggableViewWidgetItem : public QWidget
{
    Q_OBJECT
public:
    explicit DraggableViewWidgetItem(DraggableItemViewViewport *viewport);
    ~DraggableViewWidgetItem() override;

    // A fresh uid given at creation, never stored: clients address items by it.
    QString uuid() const { return mUuid; }
    QString data() const { return mData; }
    // Replaces the data and reloads the display properties from it.
    void setData(const QString &data);
    // Display properties from the delegate; Qt::UserRole tells whether the
    // item may take children.
    const QMap<int, QVariant> &properties() const { return mProperties; }
    const QList<DraggableViewWidgetItem *> &children() const { return mChildren; }
    // Null for a top-level item (and for an item out of the tree).
    DraggableViewWidgetItem *parentItem() const { return mParentItem; }
    // Written by the viewport's layout.
    QRect subtreeRect() const { return mSubtreeRect; }
    void setSubtreeRect(const QRect &rect) { mSubtreeRect = rect; }

    bool isSelected() const { return mSelected; }
    bool isHovered() const { return mHovered; }
    bool isDragging() const { return mDragging; }
    void setSelected(bool selected);
    void setHovered(bool hovered);
    // Flags the whole subtree: a moved item takes its children along.
    void setDragging(bool dragging);

    // Top-level items are of depth 1.
    int depth() const;
    bool canAddChild() const;
    // The number of levels below the item: 0 for a leaf.
    int subtreeHeight() const;

    QToolButton *removeButton() const { return mRemoveButton; }
    QToolButton *addChildButton() const { return mAddChildButton; }

    // The item's rectangle less 5 px at the top, the right and the bottom.
    QRect box() const;
    virtual void reloadFromData();
    virtual QRect removeButtonRect() const;
    virtual QRect addChildButtonRect() const;
    // The delegate's painting of the item, as a drag shows it.
    void paintThroughDelegate(QPainter *painter) const;

signals:
    void requestRemoveItem();
    void requestAddChild();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    friend class DraggableItemViewViewport;

    void refreshButtons();
    void paintDropIndicator(QPainter *painter) const;
    static void placeButton(QToolButton *button, const QRect &rect);

    DraggableItemViewViewport *mViewport;
    QString mUuid;
    QString mData;
    QMap<int, QVariant> mProperties;
    QList<DraggableViewWidgetItem *> mChildren;
    DraggableViewWidgetItem *mParentItem = nullptr;
    QRect mSubtreeRect;
    bool mSelected = false;
    bool mHovered = false;
    bool mDragging = false;
    QToolButton *mRemoveButton;
    QToolButton *mAddChildButton;
};
