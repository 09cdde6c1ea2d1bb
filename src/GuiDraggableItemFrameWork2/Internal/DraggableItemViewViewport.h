#pragma once

#include "GuiDraggableItemFrameWork2/AutoScrollDraggableItemViewMgr.h"
#include "GuiDraggableItemFrameWork2/DraggableItemNode.h"
#include "GuiDraggableItemFrameWork2/DraggableItemViewSettings.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class DelegateDraggableItemView;
class DraggableItemView;
class DraggableViewWidgetItem;
class QMimeData;
class QToolButton;

// The widget inside a DraggableItemView that owns the tree of items: it lays
// them out as an indented list under an "Add element" button, keeps the
// selection and the current item, adds and removes items, and moves them by
// drag and drop ("zq5" drags: an empty payload for a move inside the view,
// the XML of a new item from a ButtonDragItem2). It owns its delegate.
class DraggableItemViewViewport : public QWidget
{
    Q_OBJECT
public:
    // Where a drop goes relative to the drop indicator item.
    enum class DropPosition { AsChild = 0, Above = 1, Below = 2, None = 3 };
    static constexpr int LAYOUT_DELAY_MS = 500;
    static constexpr int MINIMUM_WIDTH = 350;
    static constexpr int MINIMUM_HEIGHT = 400;

    // The view, when there is one, hears of every change of the current item.
    explicit DraggableItemViewViewport(DraggableItemView *view = nullptr);
    ~DraggableItemViewViewport() override;

    // Takes the delegate and deletes the previous one.
    void setDelegate(DelegateDraggableItemView *delegate);
    DelegateDraggableItemView *delegate() const { return mDelegate; }
    void setSettings(const DraggableItemViewSettings &settings);
    const DraggableItemViewSettings &settings() const { return mSettings; }
    AutoScrollDraggableItemViewMgr &autoScroll() { return mAutoScroll; }

    DraggableViewWidgetItem *currentItemWidget() const { return mCurrentItem; }
    // The item becomes current and the only one selected (null: none).
    void setCurrentItem(DraggableViewWidgetItem *item);
    // A new first top-level item, selected and current, with the data (the
    // delegate's new item data when empty).
    DraggableViewWidgetItem *addItem(const QString &data);
    // The first item in display order with the uid; null for an empty uid.
    DraggableViewWidgetItem *findItemByUuid(const QString &uuid) const;
    QList<DraggableItemNode> items() const;
    const QList<DraggableViewWidgetItem *> &roots() const { return mRoots; }

    // Tree operations. An item out of the tree (new, or detached) goes in
    // with its subtree; each insertion sets its parent link.
    DraggableViewWidgetItem *createNewItem(const QString &data);
    void addFirstChild(DraggableViewWidgetItem *item, DraggableViewWidgetItem *parent);
    void appendItem(DraggableViewWidgetItem *item, DraggableViewWidgetItem *parent);
    void insertRoot(int index, DraggableViewWidgetItem *item);
    void insertChild(DraggableViewWidgetItem *parent, int index, DraggableViewWidgetItem *item);
    // Takes the item (with its subtree) out of the tree; nothing in read-only mode.
    void detachItem(DraggableViewWidgetItem *item);
    // Creates the items of the nodes under the parent (top-level items for null).
    void buildItemTree(DraggableViewWidgetItem *parent, const QList<DraggableItemNode> &nodes);

    // The first item of the list (each item before its subtree) under the
    // point; with position, where a drop there would go.
    DraggableViewWidgetItem *itemAt(const QPoint &point, const QList<DraggableViewWidgetItem *> &list,
                                    DropPosition *position = nullptr) const;
    void setDropIndicator(DraggableViewWidgetItem *item);
    DraggableViewWidgetItem *dropIndicator() const { return mDropIndicator; }
    DropPosition dropPosition() const { return mDropPosition; }
    // The items of a move in progress, in display order.
    QList<DraggableViewWidgetItem *> draggedItems() const;
    void clearDraggingFlags();

    // Pixels per tree level.
    virtual int indentation() const;

    // Set by every change the user makes, never reset here.
    bool isModified() const { return mModified; }

public slots:
    void setModified(bool value);
    void setModified();
    void updateLayoutItems();
    void addNewItem();
    void delayed_updateLayoutItems();
    void onRequestRemoveItem();
    void onRequestAddChild();

signals:
    void selectionChanged(DraggableViewWidgetItem *item);
    void itemAboutToRemoved(DraggableViewWidgetItem *item);
    void modified();
    void requestAddItem();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void attach(DraggableViewWidgetItem *item, DraggableViewWidgetItem *parent);
    void selectCurrentOnly(const DraggableViewWidgetItem *current);
    // Current and selected, announced as the new selection.
    void makeCurrent(DraggableViewWidgetItem *item);
    QList<DraggableViewWidgetItem *> &siblingsOf(DraggableViewWidgetItem *parent);
    void buildItems(DraggableViewWidgetItem *parent, const QList<DraggableItemNode> &nodes);
    void layoutItems(const QList<DraggableViewWidgetItem *> &list, const QPoint &from);
    void configureAddElementButton();
    // Only "zq5" drags, and none in read-only mode.
    bool takesDrag(const QMimeData *mime) const;
    void startMove(DraggableViewWidgetItem *item);
    bool acceptsMove(const DraggableViewWidgetItem *target, DropPosition position) const;
    void placeDroppedItem(DraggableViewWidgetItem *item);

    DraggableItemView *mView;
    DelegateDraggableItemView *mDelegate = nullptr;
    DraggableItemViewSettings mSettings;
    QList<DraggableViewWidgetItem *> mRoots;
    QPointer<DraggableViewWidgetItem> mCurrentItem;
    QToolButton *mAddElementButton = nullptr;
    AutoScrollDraggableItemViewMgr mAutoScroll;
    QTimer mLayoutTimer;
    QPoint mPressPosition;
    DropPosition mDropPosition = DropPosition::None;
    QPointer<DraggableViewWidgetItem> mDropIndicator;
    DropPosition mPreviousDropPosition = DropPosition::None;
    bool mModified = false;
};
