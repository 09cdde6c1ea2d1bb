#pragma once

#include "ImageAsyncLoadingInfos.h"
#include "ImageOrganizeItem.h"

#include <QCache>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QWidget>

class DelegateImageOrganize;
class ImageIconViewThread;
class ImageOrganizeView;
class QToolButton;

// The grid of the image organizer: the "add" cell first, then one cell per
// picture, row by row in whole columns. It keeps the items in display order,
// the current item, the thumbnail cache and the loader that fills it, and
// handles the drags that reorder the items and the drops of picture files.
class ImageOrganizeViewport : public QWidget
{
    Q_OBJECT
public:
    // The format of an item moved inside the organizer (empty payload).
    static const QString MIME_FORMAT;

    explicit ImageOrganizeViewport(ImageOrganizeView *view);

    QSize cellSize() const { return mCellSize; }
    const QList<ImageOrganizeItem *> &items() const { return mItems; }
    int dropIndex() const { return mDropIndex; }
    QToolButton *addImagesButton() const { return mAddImagesButton; }

    // Takes ownership of the delegate; the previous one is deleted.
    void setDelegate(DelegateImageOrganize *delegate);
    DelegateImageOrganize *delegate() const { return mDelegate; }
    // Appends one item per file, the last one current.
    void addImageFiles(const QStringList &paths);
    // Index -1 appends.
    void insertItem(ImageOrganizeItem *item, int index);
    bool removeItemByUuid(const QString &uuid);
    ImageOrganizeItem *findItemByUuid(const QString &uuid) const;
    ImageOrganizeItem *currentItem() const { return mCurrentItem; }
    void setCurrentItem(ImageOrganizeItem *item);
    void clearSelection();
    QList<ImageOrganizeItem *> selectedItems() const;
    QList<ImageOrganizeItem *> draggedItems() const;
    void relayout();
    // The index of the item whose cell holds the point when no empty place
    // is shown; -1 for the add cell and for empty space.
    int dropIndexAt(const QPoint &point) const;
    void onItemDragFinished();

    // The thumbnail under the key, when the cache holds one.
    bool cachedThumbnail(const QString &key, QPixmap *pixmap) const;
    void requestThumbnail(const ImageAsyncLoadingInfos &infos);
    void clearThumbnails();
    // The white delete icon, half transparent unless active.
    QPixmap deleteIcon(bool active) const { return active ? mDeleteIcon : mDeleteIconInactive; }

signals:
    void orderModified();
    void modified();
    void selectionChanged();
    void imageModified();
    void requestAddImageFromDisk();

public slots:
    void removeSelectedItems();
    void onAutoScrollEvent();
    void onImageLoaded(ImageAsyncLoadingInfos infos, QPixmap pixmap);

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // Whole cells across the viewport's width, one at least.
    int columnCount() const;
    // The top-left corner of the cell, counted from the add button's (0).
    QPoint cellOrigin(int cell) const;

    QSize mCellSize{170, 170};
    QList<ImageOrganizeItem *> mItems;
    QHash<QString, ImageOrganizeItem *> mItemsByUuid;
    int mDropIndex = -1;
    QCache<QString, QPixmap> mThumbnails;
    // Child; the guard covers its deletion before ours.
    QPointer<ImageIconViewThread> mLoader;
    QToolButton *mAddImagesButton;
    QPixmap mDeleteIcon;
    QPixmap mDeleteIconInactive;
    QPointer<ImageOrganizeItem> mCurrentItem;
    // Owned (child).
    DelegateImageOrganize *mDelegate;
    ImageOrganizeView *mView;
    QPointF mLastDragPosition;
    QTimer mAutoScrollTimer;
};
