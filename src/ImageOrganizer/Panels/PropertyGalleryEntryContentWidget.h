#pragma once

#include "ImageOrganizer/View/ImageOrganizeCurrentItemChangeObj.h"

#include <QPointer>
#include <QWidget>

class PreviewGalleryImageWidget;
class QToolButton;

// The right-hand side of the picture editors: the preview of the current
// picture, the buttons that rotate it, and the caption panel below.
//
// A rotation never touches the file shown: the rotated picture is written
// into the editor's working folder and the item then shows that file as its
// new file, so the editor imports it on OK and Cancel leaves every file as it
// was.
class PropertyGalleryEntryContentWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PropertyGalleryEntryContentWidget(QWidget *parent = nullptr);

    // The folder rotated pictures are written to; owned by the editor.
    void setWorkingFolder(const QString &folder) { mWorkingFolder = folder; }
    // Installs the caption panel (reparented, hidden until a picture is current).
    void setPropertyWidget(QWidget *widget);
    QString imagePath() const { return mImagePath; }
    PreviewGalleryImageWidget *preview() const { return mPreview; }
    QToolButton *rotateLeftButton() const { return mRotateLeft; }
    QToolButton *rotateRightButton() const { return mRotateRight; }

    // Rotates the current picture by the angle (degrees, clockwise); false,
    // after telling the user why, when it cannot.
    bool rotateCurrentImage(int angle);

signals:
    void imageModified();

public slots:
    void onCurrentItemDatasChange(ImageOrganizeCurrentItemChangeObj obj);
    void onRotateLeft();
    void onRotateRight();

private:
    PreviewGalleryImageWidget *mPreview;
    QToolButton *mRotateLeft;
    QToolButton *mRotateRight;
    QPointer<QWidget> mPropertyWidget;
    ImageOrganizeCurrentItemChangeObj mCurrent;
    QString mImagePath;
    QString mWorkingFolder;
};
