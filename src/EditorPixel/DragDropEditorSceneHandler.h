#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QTemporaryFile>

class QMimeData;
class QUrl;

// Turns what is dropped or pasted on the scene into the XML bytes of a
// DragContainerObject: the editor's own components re-homed in the open
// project, local pictures, pasted image data and web pictures imported as
// image components, and text as a smart-text component. The scene holds one.
//
// Web pictures are downloaded on a worker thread behind a modal dialog with
// a Cancel button; only http and https addresses are fetched.
class DragDropEditorSceneHandler : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 DOWNLOAD_LIMIT = 10485760;
    static constexpr int DOWNLOAD_TIMEOUT_MS = 30000;
    static constexpr int PNG_PREFERENCE_SIZE = 20000;
    static constexpr int JPEG_PREFERENCE_SIZE = 10000;

    explicit DragDropEditorSceneHandler(QObject *parent = nullptr);

    static bool canAccept(const QMimeData *mime);
    // Fills out with the XML bytes of a container; false when nothing usable
    // was found, or when the re-homing of the editor's own payload was
    // cancelled (nothing is to be inserted then).
    bool computedropDatas(const QMimeData *mime, QByteArray &out);
    // The local files to import: the dropped files, the pasted image written
    // to a temporary file, or the downloaded web picture.
    bool computeLocalUrls(const QMimeData *mime, QStringList &out);
    // The picture address inside an image-search result address; empty
    // when it is none.
    static QString unwrapSearchImageUrl(const QString &url);
    // The local files of the URLs, or else the first web URL alone.
    static bool splitDropUrls(const QMimeData *mime, QStringList *out);
    static bool isWebUrl(const QString &url);
    static bool isWebUrl(const QUrl &url);
    // The encoding kept for a pasted image: the PNG when it is small while
    // the JPEG is not, otherwise the smaller one (the JPEG on a tie).
    static QByteArray chooseImageEncoding(const QByteArray &jpeg, const QByteArray &png);

    void setDownloadTimeoutMs(int milliseconds) { mDownloadTimeoutMs = milliseconds; }

private:
    // Downloads the picture into the second temporary file; its path, or
    // empty when the download failed, was cancelled or is not a picture.
    QString downloadWebPicture(const QString &url);
    // Replaces the file's content (a new file each time); false when
    // nothing could be written.
    static bool rewriteTemporaryFile(QTemporaryFile &file, const QByteArray &bytes);

    QTemporaryFile mPastedImageFile;
    QTemporaryFile mDownloadedFile;
    int mDownloadTimeoutMs = DOWNLOAD_TIMEOUT_MS;
};
