/*
 * Shows a picture and lets the user replace, remove or save it. A click runs getImage(), which
 * opens the icon chooser when an icon reference is bound and a file dialog otherwise. A picked
 * file goes through onFileSelected(), which either imports it at once or keeps its path until
 * importPendingFile() is called. A successful import writes the new resource id to the bound
 * source, and the thumbnail arrives later through the loader's signal. The id, the source and the
 * pending path are updated before the signals go out, because listeners read them back.
 */
#include "ImageButtonControl.h"

#include "ApplicationUtils.h"
#include "ComponentItems/Image/WebImageSource.h"
#include "Controls/ImageLoader.h"
#include "Controls/Link/TypeDownloadFile/FileGetter.h"
#include "FilePickerDialog.h"
#include "FileUtils.h"
#include "FontAwesome/FontAwesomeIconData.h"
#include "FontAwesome/FontAwesomeSelectDialog.h"
#include "GeneralGui/MainWindow.h"
#include "ImageProcessor/ImageFileType.h"
#include "ImageUtils.h"
#include "LogRecord.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "MessageBoxKalve.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"
#include "Properties/SvgImageRef.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "ResourceHandlers/ReferentielFiles/ResourceImporterDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace {

const int HOVER_CIRCLE = 22;

// The stored file of a resource id in the current project; null when the
// project does not hold it.
ResourceRef currentProjectResource(const QString &uid)
{
    Project *project = ProjectProxyGlobal::currentProject();
    return project ? project->resourcesHandler()->resourceRef(uid) : ResourceRef();
}

} // namespace

ImageButtonControl::ImageButtonControl(QWidget *parent)
    : QPushButton(parent)
    , mPattern(QStringLiteral(":/Controls/Image/pattern_transparent_bg16x16.png"))
    , mHoverIcon(QStringLiteral(":/Controls/Image/update_image.png"))
    , mLoader(new ImageLoader(this))
{
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    connect(this, &QPushButton::clicked, this, &ImageButtonControl::getImage);
    connect(mLoader, &ImageLoader::imageLoaded, this, &ImageButtonControl::onImageLoaded);
}

void ImageButtonControl::bindImage(WebImageSource *source)
{
    mSource = source;
    // A null source only ends the binding: the picture and the id last shown stay.
    if (source)
        loadThumbnail(*source);
}

void ImageButtonControl::bindSvgRef(SvgImageRef *ref)
{
    mSvgRef = ref;
    refreshSvgPreview();
}

void ImageButtonControl::loadThumbnail(const WebImageSource &source)
{
    // The id is recorded before the lookup, so imageSrc() follows the source even when the project
    // holds no such resource and nothing is loaded.
    mSourceId = source.uuidRes();
    const ResourceRef ref = currentProjectResource(mSourceId);
    const QString stored = ref.localFilePath();
    if (!ref.isNull() && !stored.isEmpty())
        mLoader->load(stored, size(), false);
}

void ImageButtonControl::refreshSvgPreview()
{
    mPicture = QPixmap();
    if (mSvgRef)
        mPicture = mSvgRef->toPixmap(size(), Qt::black);
    repaint();
}

void ImageButtonControl::getImage()
{
    // A bound icon reference takes precedence over a bound image source.
    if (mSvgRef) {
        chooseIcon();
        return;
    }
    // importFile() compares against this folder, so one left from an earlier pick must not remain.
    mLastFolder.clear();
    // The start folder is chosen in rising priority: the application's image folder, the project's
    // images folder if it exists on disk, then the folder of the file now shown.
    QString folder = ApplicationUtils::pathImages();
    Project *project = ProjectProxyGlobal::currentProject();
    if (project) {
        const QString images = project->projectData().controlWorkingFolders().imagesFolder();
        if (!images.isEmpty() && QDir(images).exists())
            folder = images;
    }
    // The dialog opens where the current picture was imported from: its
    // stored copy lies in the project's own folder, which the user does not browse.
    const ResourceRef ref = currentProjectResource(mSource ? mSource->uuidRes() : mSourceId);
    // A file picked but not imported yet only says where the dialog opens:
    // the folder last imported from stays the imported picture's.
    if (!ref.isNull() && !ref.lastLocalFilePath().isEmpty())
        mLastFolder = QFileInfo(ref.lastLocalFilePath()).absolutePath();
    // A pending file wins over the imported one. With neither, the path is empty, and the dialog
    // opens in the folder found above with nothing selected.
    const QString shown = mPendingFile.isEmpty() && !ref.isNull() ? ref.lastLocalFilePath() : mPendingFile;
    QString selected;
    if (!shown.isEmpty()) {
        const QFileInfo imported(shown);
        folder = imported.absolutePath();
        selected = imported.fileName();
    }
    FilePickerDialog dialog(
        this, QString(), folder,
        QStringLiteral("Web image (%1)").arg(FileGetter::imageNameFilters().join(QLatin1Char(' '))));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!selected.isEmpty())
        dialog.selectFile(selected);
    const QString chosen = dialog.choose();
    if (!chosen.isEmpty())
        onFileSelected(chosen);
}

void ImageButtonControl::chooseIcon()
{
    FontAwesomeIconData icon;
    // Type 1 is the type stored below together with a key and style, so such a reference can
    // preset the dialog. Any other type starts from a default icon.
    if (mSvgRef->type() == 1) {
        icon.setKey(mSvgRef->key());
        icon.setStyle(mSvgRef->subKey());
    }
    // The dialog works on the local icon, so cancelling leaves the reference as it was.
    FontAwesomeSelectDialog dialog(this, &icon);
    if (dialog.exec() != QDialog::Accepted)
        return;
    mSvgRef->setType(1);
    mSvgRef->setKey(icon.key());
    mSvgRef->setSubKey(icon.style());
    refreshSvgPreview();
    emit modified();
}

void ImageButtonControl::onFileSelected(const QString &path)
{
    if (!mImportOnAccept) {
        importFile(path);
        return;
    }
    // The bound source is not touched. The path is set before modified() is emitted, since
    // ImagePicker then asks hasPendingFile() to choose its face and hide the save button.
    mPendingFile = path;
    mSourceId.clear();
    mLoader->load(path, size(), false);
    emit fileSelected(path);
    emit modified();
}

bool ImageButtonControl::importPendingFile()
{
    const QString path = mPendingFile;
    // Cleared before the import, because importFile() emits modified() and listeners must no
    // longer see a pending file. A second call returns false until another file is picked.
    mPendingFile.clear();
    return !path.isEmpty() && importFile(path);
}

bool ImageButtonControl::importFile(const QString &path)
{
    Project *project = ProjectProxyGlobal::currentProject();
    if (!project)
        return false;
    ResourceImporterDialog importer(GuiObjectHandler::instance()->mainWindow(), 1);
    importer.setProject(project);
    importer.setSources({path});
    if (importer.exec() != QDialog::Accepted)
        return false;
    const QList<ResourceAddedStatus> results = importer.results();
    // One path was given, so exactly one result is expected; with any other number nothing is
    // bound.
    if (results.size() != 1)
        return false;
    const ResourceAddedStatus result = results.first();
    const QString folder = QFileInfo(result.sourcePath()).absolutePath();
    // The project's images folder changes only when the file comes from elsewhere than the former
    // picture: with a former picture from /a, a file from /b records /b. Without a known former
    // folder mLastFolder is empty and the new folder is recorded. This happens before the result
    // is checked for an error, so it also holds for a failed import.
    if (folder != mLastFolder) {
        project->projectData().controlWorkingFolders().setImagesFolder(folder);
        project->setMarkedAsModified();
    }
    if (result.isError()) {
        // The picture bound before stays, and so does its id.
        LOG_RECORD(LogRecord::Failure) << result.errorMessage();
        MessageBoxKalve::warning(this, QString(), result.errorMessage(), QMessageBox::Ok);
        return false;
    }
    mSourceId = result.uid();
    if (mSource)
        mSource->setUuidRes(mSourceId);
    // The thumbnail is read from the picked file, not from the project's stored copy.
    if (!path.isEmpty())
        mLoader->load(path, size(), false);
    emit fileSelected(path);
    emit modified();
    return true;
}

void ImageButtonControl::removeImage()
{
    if (mSource)
        mSource->setUuidRes(QString());
    if (mSvgRef) {
        mSvgRef->clear();
        refreshSvgPreview();
    }
    // These fields are emptied before the signals, because ImagePicker::updateStatePicker() runs
    // on modified() and reads both the id and the pending file.
    mSourceId.clear();
    mPendingFile.clear();
    emit fileSelected(QString());
    emit modified();
}

void ImageButtonControl::downloadImage()
{
    Project *project = ProjectProxyGlobal::currentProject();
    if (!mSource || !project)
        return;
    // The resource is looked up through the bound source, not through mSourceId, so a file still
    // waiting for import is not what gets saved.
    const ResourceRef ref = project->resourcesHandler()->resourceRefOf(*mSource);
    const QString stored = ref.localFilePath();
    if (ref.isNull() || stored.isEmpty() || !QFileInfo::exists(stored))
        return;
    ProjectControlWorkingFolders &folders = project->projectData().controlWorkingFolders();
    // The suggested name is that of the file last imported. When it is unknown, the dialog gets
    // the folder alone.
    const QString name = QFileInfo(ref.lastLocalFilePath()).fileName();
    const QString suggested =
        name.isEmpty() ? folders.retrieveImagesFolder() : QDir(folders.retrieveImagesFolder()).filePath(name);
    // The filter follows the type found for the stored file rather than the suggested name: an
    // extension "PNG" gives "*.png".
    const QString extension = imageTypeExtension(imageTypeOfFile(stored)).toLower();
    FilePickerDialog dialog(this, tr("Save image"), suggested,
                            tr("Images") + QStringLiteral(" (%1)").arg(QStringLiteral("*.") + extension));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QString target = dialog.choose();
    if (target.isEmpty())
        return;
    // Recorded before the copy, so the chosen folder is remembered even if copying fails.
    folders.setRetrieveImagesFolder(QFileInfo(target).absolutePath());
    project->setMarkedAsModified();
    QString error;
    if (!FileUtils::forceCopy(stored, target, &error)) {
        LOG_RECORD(LogRecord::Failure) << error;
        MessageBoxKalve::warning(this, QString(), error, QMessageBox::Ok);
    }
}

void ImageButtonControl::onImageLoaded(const QImage &img)
{
    // Until this slot runs, the button goes on painting the former picture.
    mPicture = QPixmap::fromImage(img);
    repaint();
}

void ImageButtonControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    painter.setClipRect(rect());
    const QRect frame = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(frame, mHovered ? palette().highlight() : palette().button());
    painter.drawRect(frame);
    painter.drawTiledPixmap(rect(), mPattern);
    if (!mPicture.isNull()) {
        // The picture is fitted into the button and centred, and small ones are enlarged: in a 100
        // by 100 button, 200 by 100 becomes 100 by 50, and 50 by 50 becomes 100 by 100.
        QRect target(QPoint(), mPicture.size().scaled(size(), Qt::KeepAspectRatio));
        target.moveCenter(rect().center());
        painter.drawPixmap(target, mPicture);
    }
    if (mHovered) {
        QRect circle(0, 0, HOVER_CIRCLE, HOVER_CIRCLE);
        circle.moveCenter(rect().center());
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, qRound(255 * 0.6)));
        painter.drawEllipse(circle);
        // Integer division gives 22 / 10 = 2, so the icon is drawn 18 by 18 within the 22 wide
        // circle.
        const int inset = HOVER_CIRCLE / 10;
        painter.drawPixmap(circle.adjusted(inset, inset, -inset, -inset), mHoverIconScaled);
    }
}

void ImageButtonControl::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    // The size is fixed at 44 by 44 at most, whatever the button's size; paintEvent() scales it
    // down. Qt sends a resize event before a widget is first shown, so the icon is ready for the
    // first paint.
    mHoverIconScaled = ImageUtils::colorize(mHoverIcon.scaled(QSize(2 * HOVER_CIRCLE, 2 * HOVER_CIRCLE),
                                                              Qt::KeepAspectRatio, Qt::SmoothTransformation),
                                            QColor(QStringLiteral("#666666")));
}

void ImageButtonControl::enterEvent(QEvent *event)
{
    QPushButton::enterEvent(event);
    // The flag is set before update(), since paintEvent() reads it for the background and the
    // icon.
    mHovered = true;
    update();
}

void ImageButtonControl::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    mHovered = false;
    update();
}
