#pragma once

#include <QListWidgetItem>
#include <QPixmap>

// An entry of a MoveableIconView: a text under a picture, a key naming the
// entry in its view, and a text the view's owner keeps with it. The picture
// is either a file or resource path, read when the view shows the entry, or
// a picture given as it is.
class MoveableIconItem : public QListWidgetItem
{
public:
    MoveableIconItem(const QString &text, const QString &key, const QString &dataString);

    QString key() const { return mKey; }
    QString dataString() const { return mDataString; }
    void setDataString(const QString &dataString) { mDataString = dataString; }

    QString imageSource() const { return mImageSource; }
    // Shows the file of the path, in place of any picture given before.
    void setImageSource(const QString &path);
    QPixmap image() const { return mImage; }
    // Shows the picture, in place of any file given before.
    void setImage(const QPixmap &image);
    // No picture at all.
    void clearImage();

private:
    QString mKey;
    QString mDataString;
    QString mImageSource;
    QPixmap mImage;
};
