/*
 * Opens modal pickers and answers through signals rather than return values. A file picked on disk
 * goes through the importer dialog into the project and comes back as a uid; a file already in the
 * project comes back as its uid at once; pictures come back as plain paths, not imported here. The
 * kind set by the last pick from disk decides which working folder an import updates.
 */
#include "FileGetter.h"

#include "ApplicationUtils.h"
#include "FilePickerDialog.h"
#include "GeneralGui/MainWindow.h"
#include "LogRecord.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "ResourceHandlers/ReferentielFiles/ResourceImporterDialog.h"
#include "ResourcesFilesDialog.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>

FileGetter::FileGetter(QWidget *widget) : QObject(widget), mWidget(widget) {}

QStringList FileGetter::imageNameFilters()
{
    return {QStringLiteral("*.svg"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
            QStringLiteral("*.png"), QStringLiteral("*.gif")};
}

void FileGetter::getNewFile(const QString &currentUid)
{
    mKind = KIND_FILE;
    Project *project = ProjectProxyGlobal::currentProject();
    QString folder = ApplicationUtils::pathDocuments();
    QString selected;
    if (project) {
        // The later choice wins: the documents folder, then the project's files folder if it
        // exists, then the folder the current file came from. A file last imported from /a/b/x.pdf
        // opens the picker in /a/b with x.pdf selected.
        folder = startFolder(folder, project->projectData().controlWorkingFolders().filesFolder());
        if (const RefResourceFileEntry *entry = project->resourcesHandler()->findFile(currentUid)) {
            const QFileInfo imported(entry->lastLocalFilePath());
            folder = imported.absolutePath();
            selected = imported.fileName();
        }
    }
    FilePickerDialog dialog(dialogParent(), QString(), folder);
    if (!mNameFilters.isEmpty())
        dialog.setNameFilters(mNameFilters);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!selected.isEmpty())
        dialog.selectFile(selected);
    const QString chosen = dialog.choose();
    if (!chosen.isEmpty())
        onFileSelected(chosen);
}

void FileGetter::getImages()
{
    mKind = KIND_IMAGES;
    QString folder = ApplicationUtils::pathImages();
    if (Project *project = ProjectProxyGlobal::currentProject())
        folder = startFolder(folder, project->projectData().controlWorkingFolders().imagesFolder());
    // Before translation the filter reads "Image files (*.svg *.jpg *.jpeg *.png *.gif)": the
    // patterns must be separated by spaces.
    FilePickerDialog dialog(dialogParent(), QString(), folder,
                            tr("Image files (%1)").arg(imageNameFilters().join(QLatin1Char(' '))));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() == QDialog::Accepted)
        onExistingFilesSelected(dialog.selectedFiles());
}

void FileGetter::selectFileInProject(const QString &currentUid)
{
    ResourcesFilesDialog dialog(dialogParent(), currentUid);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Both overloads are sent, for receivers that want the uid and for those that only need to
    // know a choice was made.
    emit uuidSelected(dialog.selectedUuid());
    emit uuidSelected();
}

void FileGetter::onFileSelected(const QString &path)
{
    Project *project = ProjectProxyGlobal::currentProject();
    if (!project)
        return;
    ResourceImporterDialog importer(dialogParent(), RefResourceFileEntry::TYPE_FILE);
    importer.setSources({path});
    // One source goes in, so just one result is expected; any other count ends here with nothing
    // remembered or emitted.
    if (importer.exec() != QDialog::Accepted || importer.results().size() != 1)
        return;
    // The folder is remembered once the import dialog is accepted, before the result is checked,
    // so a failed import also updates it and marks the project as modified.
    const QString folder = QFileInfo(path).absolutePath();
    ProjectControlWorkingFolders &folders = project->projectData().controlWorkingFolders();
    if (mKind == KIND_FILE)
        folders.setFilesFolder(folder);
    else
        folders.setImagesFolder(folder);
    project->setMarkedAsModified();
    const ResourceAddedStatus result = importer.results().first();
    if (result.isError()) {
        // A failed import is only logged: no uid is sent, so receivers keep their current file.
        LOG_RECORD(LogRecord::Failure) << result.errorMessage();
        return;
    }
    emit uuidSelected(result.uid());
    emit uuidSelected();
}

void FileGetter::onExistingFilesSelected(const QStringList &files)
{
    emit filesSelected(files);
}

QWidget *FileGetter::dialogParent() const
{
    if (mWidget) {
        // window() is the top-level ancestor, so a widget inside a dialog gets that dialog as
        // parent, and one in the main window falls through to the last line.
        if (auto *dialog = qobject_cast<QDialog *>(mWidget->window()))
            return dialog;
    }
    return GuiObjectHandler::instance()->mainWindow();
}

QString FileGetter::startFolder(const QString &fallback, const QString &workingFolder)
{
    // The empty test comes first because QDir takes an empty path as the current directory, which
    // would pass exists().
    return !workingFolder.isEmpty() && QDir(workingFolder).exists() ? workingFolder : fallback;
}
