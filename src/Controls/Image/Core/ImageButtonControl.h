#pragma once

#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QString>

class ImageLoader;
class SvgImageRef;
class WebImageSource;

// The square button of every inspector setting that holds a picture: it shows
// a thumbnail of the bound picture over a checker pattern; a click lets the
// user pick a file, which is imported into the project's resources and bound.
// It can also clear the picture and save a copy of the stored file. Bound to
// an icon reference instead, it shows the icon and a click opens the icon
// chooser.
//
// The bound source and reference belong to the component's data; the button
// only points at them. It owns its loader: destroying the button stops a
// running load.
class ImageButtonControl : public QPushButton
{
    Q_OBJECT
public:
    explicit ImageButtonControl(QWidget *parent = nullptr);

    // Records the source and loads its thumbnail; announces nothing.
    void bindImage(WebImageSource *source);
    // Records the reference and shows its icon; announces nothing.
    void bindSvgRef(SvgImageRef *ref);
    // Loads the thumbnail of the source's picture at the button's size, when
    // the project holds it; an unknown picture keeps the one shown.
    void loadThumbnail(const WebImageSource &source);
    // The resource id of the picture shown.
    QString imageSrc() const { return mSourceId; }
    // In a settings dialog: a picked file is shown but not imported until
    // importPendingFile(), called on the dialog's OK; the bound source keeps
    // its picture until then. Off by default: a pick imports at once.
    void setImportOnAccept(bool onAccept) { mImportOnAccept = onAccept; }
    bool hasPendingFile() const { return !mPendingFile.isEmpty(); }
    // Imports the file picked since, and binds it as a pick would; false
    // when there was none or its import failed (the former picture stays).
    bool importPendingFile();
    // What the button shows; null until a picture was read.
    QPixmap picture() const { return mPicture; }

signals:
    // The file the user picked and imported; an empty path when the picture
    // was removed.
    void fileSelected(const QString &path);
    void modified();

public slots:
    // The button was clicked: the icon chooser, or the file dialog.
    void getImage();
    void removeImage();
    // Saves a copy of the stored picture where the user chooses.
    void downloadImage();
    // Imports the file and binds it, or keeps it for importPendingFile().
    void onFileSelected(const QString &path);
    void onImageLoaded(const QImage &img);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void chooseIcon();
    // Imports the file and binds it; false when nothing was bound.
    bool importFile(const QString &path);
    void refreshSvgPreview();

    QPixmap mPicture;
    QPixmap mPattern;
    QPixmap mHoverIcon;
    // mHoverIcon at twice 22 by 22, tinted; made on every resize.
    QPixmap mHoverIconScaled;
    bool mHovered = false;
    // Owned (child).
    ImageLoader *mLoader;
    WebImageSource *mSource = nullptr;
    SvgImageRef *mSvgRef = nullptr;
    // The folder of the bound picture's file while the user chooses another.
    QString mLastFolder;
    QString mSourceId;
    bool mImportOnAccept = false;
    // The file picked and not imported yet.
    QString mPendingFile;
};
