/*
 * Converts a drop or paste into container bytes by trying sources in a fixed order: the editor's
 * own payload, then files and pictures, then plain text. computedropDatas drives it and relies on
 * computeLocalUrls to turn URLs, raw image data or a web address into local paths that the import
 * dialog can read. Pasted and downloaded pictures go through two temporary files held as members,
 * so a returned path stays good only until the next picture of the same kind or the end of the
 * handler. The web branch blocks in a modal dialog while a worker thread downloads.
 */
#include "DragDropEditorSceneHandler.h"

#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "DragDrop/DragContainerObject.h"
#include "DragDrop/MimeTypes.h"
#include "GeneralGui/MainWindow.h"
#include "HTTPCurl.h"
#include "ImageProcessor/ImageFileType.h"
#include "ImageUtils.h"
#include "LogRecord.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/ProjectProxyGlobal.h"
#include "Registry/EditorHooks.h"
#include "ResourceHandlers/ReferentielFiles/ResourceImporterDialog.h"
#include "ThreadWorker.h"
#include "ThreadWorkerDialog.h"

#include <QBuffer>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <QUrlQuery>

namespace {

const char SEARCH_DOMAIN_MARKER[] = "google.";
const char SEARCH_RESULT_MARKER[] = "/imgres?imgurl=";
const char SEARCH_RESULT_PARAMETER[] = "imgurl";

// The buffer writes straight into bytes, so the array holds the encoded picture once writeImage
// returns.
QByteArray encodedImage(const QImage &image, const QByteArray &format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ImageUtils::writeImage(image, &buffer, format, -1);
    return bytes;
}

// UTF-8 matches what fromUtf8 expects when the editor's own payload is read back in
// computedropDatas.
QByteArray containerBytes(DragContainerObject &container)
{
    return container.toString(QString()).toUtf8();
}

} // namespace

DragDropEditorSceneHandler::DragDropEditorSceneHandler(QObject *parent) : QObject(parent) {}

// Looks only at which formats are offered, without reading them, so an accepted drop can still be
// refused by computedropDatas, for instance when the payload does not parse.
bool DragDropEditorSceneHandler::canAccept(const QMimeData *mime)
{
    return mime->formats().contains(MimeTypes::items()) || mime->hasUrls() || mime->hasImage() ||
           mime->hasText();
}

bool DragDropEditorSceneHandler::computedropDatas(const QMimeData *mime, QByteArray &out)
{
    // The editor's own format is tested first because the same mime data may also offer text, URLs
    // or an image. Once it is present the other formats are not tried, even when parsing fails.
    if (mime->formats().contains(MimeTypes::items())) {
        DragContainerObject container;
        if (!container.fromUtf8(mime->data(MimeTypes::items())))
            return false;
        // Must run before the container is serialized, since the bytes handed out have to describe
        // the components as prepared for the current project.
        if (!container.prepareImportMimeDatas(ProjectProxyGlobal::currentProject()))
            return false;
        out = containerBytes(container);
        return true;
    }

    QStringList files;
    // The return value is not needed here: the list is cleared first, so an empty list covers both
    // a failed download and a drop without files. Either way the text, if there is any, is used
    // instead.
    computeLocalUrls(mime, files);
    DragContainerObject container;
    if (files.isEmpty()) {
        if (!mime->hasText())
            return false;
        auto *text = new DataItemSmartText();
        // Block 0 is addressed right after this, so the text container has to be brought to one
        // block first.
        text->textContainer().forceOneBlock();
        text->textContainer()
            .block(0)
            .getForceLangDatas(LanguageManager::instance()->currentLang())
            .setPlainText(mime->text());
        container.append(text);
        out = containerBytes(container);
        return true;
    }

    QWidget *window = GuiObjectHandler::instance()->mainWindow();
    ResourceImporterDialog importer(window, 1);
    importer.setSources(files);
    QStringList refused;
    if (importer.exec() == QDialog::Accepted) {
        // Each file succeeds or fails by itself: a refused one is logged and collected, and the
        // others still become image components. The paths are gathered so that one warning after
        // the loop names them all.
        for (const ResourceAddedStatus &status : importer.results()) {
            if (status.isError()) {
                LOG_RECORD(LogRecord::Failure)
                    << "DragDropEditorSceneHandler::computedropDatas " << status.errorMessage();
                refused.append(status.sourcePath());
                continue;
            }
            auto *image = new DataItemImage();
            // The component refers to the imported resource by its uid, not by the path of the
            // source file, which may be a temporary one.
            image->image().setUuidRes(status.uid());
            container.append(image);
        }
    }
    // A file left out without a word would look like a drop that missed.
    if (!refused.isEmpty())
        EditorHooks::warn(window, unreadablePicturesMessage(refused));
    out = containerBytes(container);
    return true;
}

QByteArray DragDropEditorSceneHandler::chooseImageEncoding(const QByteArray &jpeg, const QByteArray &png)
{
    // A small PNG wins even when it is the larger of the two: with a PNG of 15000 bytes and a JPEG
    // of 12000 the PNG is kept. With a JPEG of 9000 bytes the second condition fails and the
    // smaller JPEG is returned.
    if (png.size() < PNG_PREFERENCE_SIZE && jpeg.size() > JPEG_PREFERENCE_SIZE)
        return png;
    return png.size() < jpeg.size() ? png : jpeg;
}

bool DragDropEditorSceneHandler::rewriteTemporaryFile(QTemporaryFile &file, const QByteArray &bytes)
{
    // Before the first use the file has no name and nothing is removed. Later the old file has to
    // go first, so that open creates a new one instead of reusing the previous content.
    if (QFile::exists(file.fileName()))
        file.remove();
    if (!file.open())
        return false;
    const qint64 written = file.write(bytes);
    // Closing flushes the bytes but leaves the file on disk, because a QTemporaryFile is deleted
    // with its object. Empty input gives a written count of 0 and so counts as failure.
    file.close();
    return written > 0;
}

bool DragDropEditorSceneHandler::computeLocalUrls(const QMimeData *mime, QStringList &out)
{
    out.clear();
    QStringList urls;
    splitDropUrls(mime, &urls);
    // Raw image data is used only when no URL was found; a drop offering both is handled through
    // its URLs.
    if (urls.isEmpty() && mime->hasImage()) {
        const QImage image = qvariant_cast<QImage>(mime->imageData());
        const QByteArray chosen =
            chooseImageEncoding(encodedImage(image, "JPEG"), encodedImage(image, "PNG"));
        if (rewriteTemporaryFile(mPastedImageFile, chosen))
            urls.append(mPastedImageFile.fileName());
    }

    QString web;
    // splitDropUrls never mixes local paths with web addresses and yields at most one of the
    // latter, so a match here means the list holds nothing else.
    for (const QString &url : urls)
        if (isWebUrl(url))
            web = url;
    if (web.isEmpty()) {
        out = urls;
        return true;
    }
    // A search result address leads to a page, not a picture, so the picture address inside it
    // replaces it before the download.
    const QString picture = unwrapSearchImageUrl(web);
    if (!picture.isEmpty()) {
        web = picture;
        LOG_RECORD(LogRecord::Trace) << "extracted_image_url=" << picture;
    }
    const QString file = downloadWebPicture(web);
    if (file.isEmpty())
        return false;
    out.append(file);
    return true;
}

QString DragDropEditorSceneHandler::downloadWebPicture(const QString &url)
{
    // The download runs on the worker thread while the GUI thread waits in
    // the dialog, whose Cancel button stops it.
    QVariantMap job;
    const int timeout = mDownloadTimeoutMs;
    ThreadWorkerDialog dialog(GuiObjectHandler::instance()->mainWindow(), tr("Downloading %1").arg(url),
                              ThreadWorkerDialog::CancelButton);
    // The worker gets copies of the address and timeout and reports only through the map, which is
    // read after exec returns. The cancel check polls the thread's interruption flag during the
    // transfer.
    dialog.exec(job, [url, timeout](QVariantMap &map, ThreadWorker *worker) {
        HTTPCurl client(DOWNLOAD_LIMIT);
        client.setTimeoutMs(timeout);
        client.setCancelCheck([worker] { return worker->isInterruptionRequested(); });
        QByteArray data;
        const bool success = client.getData(url, data);
        map.insert(QStringLiteral("success"), success);
        map.insert(QStringLiteral("error_message"), client.errorMessage());
        map.insert(QStringLiteral("data"), data);
    });
    // A missing key reads as false, so a job that ended before storing its results is handled as a
    // failed download.
    if (!job.value(QStringLiteral("success")).toBool()) {
        LOG_RECORD(LogRecord::Failure) << job.value(QStringLiteral("error_message")).toString();
        return QString();
    }
    QByteArray data = job.value(QStringLiteral("data")).toByteArray();
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // The type is judged from the downloaded bytes, not from the address, so an HTML page served
    // under a picture name is turned down before it reaches the disk.
    if (imageTypeOfDevice(&buffer) == ImageFileType::Other) {
        LOG_RECORD(LogRecord::Trace) << "not a image : " << url;
        return QString();
    }
    if (!rewriteTemporaryFile(mDownloadedFile, data)) {
        LOG_RECORD(LogRecord::Trace) << "cant open  loval : " << url;
        return QString();
    }
    return mDownloadedFile.fileName();
}

bool DragDropEditorSceneHandler::splitDropUrls(const QMimeData *mime, QStringList *out)
{
    if (!mime->hasUrls())
        return false;
    QStringList local;
    QStringList web;
    for (const QUrl &url : mime->urls()) {
        if (isWebUrl(url))
            web.append(url.toString());
        else
            local.append(url.toLocalFile());
    }
    // Local files win over web addresses when both are present. When neither is found, out is left
    // untouched.
    if (!local.isEmpty())
        *out = local;
    else if (!web.isEmpty())
        *out = QStringList{web.first()};
    else
        return false;
    return true;
}

QString DragDropEditorSceneHandler::unwrapSearchImageUrl(const QString &url)
{
    const QString domain = QLatin1String(SEARCH_DOMAIN_MARKER);
    const QString marker = QLatin1String(SEARCH_RESULT_MARKER);
    if (!url.contains(domain, Qt::CaseInsensitive) || !url.contains(marker, Qt::CaseInsensitive))
        return QString();
    // The marker has to come after the domain, as in a host followed by its path.
    if (url.indexOf(marker) <= url.indexOf(domain))
        return QString();
    return QUrlQuery(QUrl(url)).queryItemValue(QLatin1String(SEARCH_RESULT_PARAMETER), QUrl::FullyDecoded);
}

bool DragDropEditorSceneHandler::isWebUrl(const QString &url)
{
    // A Windows path such as C:/a.png parses with the scheme c, so it is not mistaken for a web
    // address.
    return isWebUrl(QUrl(url));
}

bool DragDropEditorSceneHandler::isWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}
