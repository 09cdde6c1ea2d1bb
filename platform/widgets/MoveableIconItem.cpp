/*
 * Holds a picture as a path or as a pixmap, one at a time: each setter empties the other, since
 * MoveableIconView::updateItem() prefers a pixmap. The setters leave the shown icon as it is until
 * updateItem() runs.
 */
#include "MoveableIconItem.h"

MoveableIconItem::MoveableIconItem(const QString &text, const QString &key, const QString &dataString)
    : QListWidgetItem(text), mKey(key), mDataString(dataString)
{}

void MoveableIconItem::setImageSource(const QString &path)
{
    mImage = QPixmap();
    mImageSource = path;
}

void MoveableIconItem::setImage(const QPixmap &image)
{
    mImageSource.clear();
    mImage = image;
}

void MoveableIconItem::clearImage()
{
    mImageSource.clear();
    mImage = QPixmap();
}
