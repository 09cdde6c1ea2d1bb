#pragma once

#include <QMap>
#include <QPoint>
#include <QString>
#include <QVariant>
#include <QWidget>

class ImageOrganizeViewport;

// One square cell of the image organizer: the thumbnail of a picture, its
// label band while hovered or current, and the delete icon while hovered.
// The viewport is its parent; it asks the viewport for its thumbnail and
// reports presses, double clicks and drags to it.
class ImageOrganizeItem : public QWidget
{
    Q_OBJECT
public:
    explicit ImageOrganizeItem(QWidget *parent = nullptr);

    // The source file of a picture added from disk or by a drop.
    QString newFilePath() const { return mNewFilePath; }
    void setNewFilePath(const QString &path) { mNewFilePath = path; }
    // The picture of an existing entry.
    QString storedImagePath() const { return mStoredImagePath; }
    void setStoredImagePath(const QString &path) { mStoredImagePath = path; }
    // The file shown: the new file when there is one, else the stored one.
    QString imagePath() const;
    QString xml() const { return mXml; }
    void setXml(const QString &xml) { mXml = xml; }
    // Given afresh each time the item enters a viewport.
    QString uuid() const { return mUuid; }
    void setUuid(const QString &uuid) { mUuid = uuid; }
    QMap<int, QVariant> &properties() { return mProperties; }
    QString label() const;

    bool isSelected() const { return mSelected; }
    void setSelected(bool selected);
    bool isDragging() const { return mDragging; }
    void setDragging(bool dragging);
    bool isHovered() const { return mHovered; }
    bool isOverDeleteZone() const { return mOverDeleteZone; }

    // The area of the delete icon, in item coordinates.
    QRect deleteZone() const;
    // The cache key of the item's thumbnail.
    QString thumbnailKey() const;

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    ImageOrganizeViewport *viewport() const;
    QRect innerRect() const;
    QRect labelBand() const;
    void startDrag();

    QString mNewFilePath;
    QMap<int, QVariant> mProperties;
    bool mSelected = false;
    bool mDragging = false;
    bool mHovered = false;
    QString mStoredImagePath;
    QString mXml;
    QString mUuid;
    QPoint mPressPosition;
    bool mOverDeleteZone = false;
};
