/*
 * Draws one cell and turns mouse input into calls on the parent viewport. Painting looks the
 * thumbnail up in the viewport's cache and requests it on a miss; the viewport repaints the cell
 * when the picture arrives. A press either deletes the item or makes it the selected and current
 * one, and moving on with the button held starts a drag. The dragging flag set here is what the
 * viewport uses to find the item at the drop.
 */
#include "ImageOrganizeItem.h"

#include "ImageAsyncLoadingInfos.h"
#include "ImageOrganizeViewport.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {
// The margin between a cell's edge and its picture.
constexpr int CELL_MARGIN = 10;
// The height of the label band over the picture's bottom.
constexpr int BAND_HEIGHT = 30;
} // namespace

ImageOrganizeItem::ImageOrganizeItem(QWidget *parent) : QWidget(parent)
{
    // Without tracking, moves would arrive only while a button is held, and the delete icon could
    // not light up under the pointer.
    setMouseTracking(true);
}

QString ImageOrganizeItem::imagePath() const
{
    return mNewFilePath.isEmpty() ? mStoredImagePath : mNewFilePath;
}

QString ImageOrganizeItem::label() const
{
    return mProperties.value(Qt::DisplayRole).toString();
}

void ImageOrganizeItem::setSelected(bool selected)
{
    mSelected = selected;
    update();
}

void ImageOrganizeItem::setDragging(bool dragging)
{
    mDragging = dragging;
    update();
}

ImageOrganizeViewport *ImageOrganizeItem::viewport() const
{
    return qobject_cast<ImageOrganizeViewport *>(parentWidget());
}

QRect ImageOrganizeItem::innerRect() const
{
    return rect().adjusted(CELL_MARGIN, CELL_MARGIN, -CELL_MARGIN, -CELL_MARGIN);
}

QRect ImageOrganizeItem::labelBand() const
{
    QRect band = innerRect();
    band.setTop(band.bottom() - BAND_HEIGHT);
    return band;
}

// Fits the icon into a square of 0.8 times the band height and sets it at the band's right end.
// QRect counts both edges, so the band is 31 pixels high: the side is int(24.8) = 24, and a square
// icon keeps (31 - 24) / 2 = 3 pixels from the right edge.
QRect ImageOrganizeItem::deleteZone() const
{
    const QRect band = labelBand();
    const int side = int(0.8 * band.height());
    QSize iconSize(side, side);
    if (ImageOrganizeViewport *owner = viewport())
        iconSize = owner->deleteIcon(true).size().scaled(side, side, Qt::KeepAspectRatio);
    QRect zone(QPoint(0, 0), iconSize);
    zone.moveCenter(band.center());
    zone.moveRight(band.right() - (band.height() - zone.height()) / 2);
    return zone;
}

QString ImageOrganizeItem::thumbnailKey() const
{
    // Must be built from the same values as the request in paintEvent, or startDrag would not find
    // the cached picture.
    return ImageAsyncLoadingInfos(mUuid, imagePath(), innerRect().size(), true).hash();
}

void ImageOrganizeItem::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    if (mDragging)
        return;
    ImageOrganizeViewport *owner = viewport();
    const QRect inner = innerRect();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    QPixmap thumbnail;
    bool cached = false;
    if (owner) {
        const ImageAsyncLoadingInfos infos(mUuid, imagePath(), inner.size(), true);
        // A cached null pixmap counts as an answer: no picture is drawn, but it is not requested
        // again at each repaint.
        cached = owner->cachedThumbnail(infos.hash(), &thumbnail);
        if (!cached)
            owner->requestThumbnail(infos);
    }
    painter.fillRect(rect(), Qt::white);
    if (cached && !thumbnail.isNull()) {
        QRect target(QPoint(0, 0), thumbnail.size().scaled(inner.size(), Qt::KeepAspectRatio));
        target.moveCenter(rect().center());
        painter.drawPixmap(target, thumbnail);
    }

    const bool current = owner && owner->currentItem() == this;
    if (mHovered || current) {
        QFont font = painter.font();
        font.setPixelSize(12);
        painter.setFont(font);
        const QRect band = labelBand();
        painter.fillRect(band, QColor(0, 0, 0, 128));
        painter.setPen(Qt::white);
        QRect textRect = band.adjusted(10, 0, -10, 0);
        // The label stops where the delete icon begins, and the elision below uses this shortened
        // width.
        if (mHovered)
            textRect.setRight(deleteZone().left());
        painter.drawText(textRect, Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(label(), Qt::ElideRight, textRect.width()));
    } else {
        painter.fillRect(inner, QColor(0, 0, 0, 26));
    }
    if (mHovered && owner)
        painter.drawPixmap(deleteZone(), owner->deleteIcon(mOverDeleteZone));
    if (current) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(inner);
    }
}

void ImageOrganizeItem::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    mHovered = true;
    // The cursor is set on the parent because a widget without a cursor of its own shows its
    // parent's.
    if (QWidget *owner = parentWidget())
        owner->setCursor(Qt::PointingHandCursor);
    update();
}

void ImageOrganizeItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    mHovered = false;
    if (QWidget *owner = parentWidget())
        owner->setCursor(Qt::ArrowCursor);
    update();
}

void ImageOrganizeItem::mousePressEvent(QMouseEvent *event)
{
    ImageOrganizeViewport *owner = viewport();
    if (event->button() != Qt::LeftButton || !owner) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (deleteZone().contains(event->pos())) {
        // The removal only schedules this object's deletion, so the handler can still finish. It
        // does not move the other cells, hence the relayout.
        owner->removeItemByUuid(mUuid);
        owner->relayout();
        return;
    }
    mPressPosition = event->pos();
    owner->clearSelection();
    // Selection is cleared first, so a click leaves this item as the only selected one. The
    // selected flag is also what lets mouseMoveEvent start a drag.
    setSelected(true);
    owner->setCurrentItem(this);
    emit owner->selectionChanged();
}

void ImageOrganizeItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt delivers the second press of a double click here instead of to mousePressEvent, so the
    // press handling is run before the signal goes out.
    mousePressEvent(event);
    emit doubleClicked();
}

void ImageOrganizeItem::mouseMoveEvent(QMouseEvent *event)
{
    const bool over = deleteZone().contains(event->pos());
    if (over != mOverDeleteZone) {
        mOverDeleteZone = over;
        update();
    }
    if ((event->buttons() & Qt::LeftButton) && mSelected &&
        (event->pos() - mPressPosition).manhattanLength() >= QApplication::startDragDistance())
        startDrag();
}

void ImageOrganizeItem::startDrag()
{
    ImageOrganizeViewport *owner = viewport();
    if (!owner)
        return;
    // Set before exec, because the viewport's layout and drop handling read the flag while the
    // drag runs.
    setDragging(true);
    auto *drag = new QDrag(this);
    QPixmap thumbnail;
    if (owner->cachedThumbnail(thumbnailKey(), &thumbnail) && !thumbnail.isNull()) {
        drag->setPixmap(thumbnail);
        drag->setHotSpot(QPoint(thumbnail.width() / 2, thumbnail.height() / 2));
    }
    auto *mime = new QMimeData;
    // The data is empty: the format name alone marks a move inside the organizer, and the viewport
    // finds the item by its dragging flag.
    mime->setData(ImageOrganizeViewport::MIME_FORMAT, QByteArray());
    drag->setMimeData(mime);
    // Blocks until the drag ends, so a drop on the viewport is handled before this returns. The
    // call after it clears the flag and the gap, for a cancelled drag too.
    drag->exec(Qt::MoveAction);
    owner->onItemDragFinished();
}
