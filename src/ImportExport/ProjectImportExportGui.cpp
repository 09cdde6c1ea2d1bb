// The archive jobs as the user runs them: the questions asked first and the
// modal worker dialog. Editor code of ProjectImportExport.
#include "ProjectImportExport.h"

#include "ApplicationUtils.h"
#include "FilePickerDialog.h"
#include "ImportExport/ConfirmSavePublicationSettingsDialog.h"
#include "Project/AppSettings.h"
#include "ThreadWorkerDialog.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

// The folder of the last exported archive when it still exists, else the
// Documents folder; with a final "/".
QString exportStartFolder(const AppSettings *settings)
{
    // Without settings the remembered folder is empty, and testing that first skips the disk check
    // and falls back to Documents.
    const QString last = settings ? settings->exportLastFolder() : QString();
    const QString folder =
        !last.isEmpty() && QFileInfo(last).isDir() ? last : ApplicationUtils::pathDocuments();
    // The caller appends the proposed file name directly, so the slash must be there:
    // "/home/u/out" becomes "/home/u/out/", while "/" stays as it is.
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The file the user chooses to write the archive to; empty when cancelled.
QString chooseArchiveToWrite(QWidget *parent, const QString &startFolder, const QString &projectName)
{
    const QString extension = ProjectImportExport::archiveExtension();
    // The quoted 'h' is a literal letter, where a bare one would be read as the hour: "site"
    // exported at 14:05 gets a name ending in "-14h05.trvo". Two exports within one minute are
    // proposed the same name.
    const QString proposed = projectName + QLatin1Char('_') +
                             QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh'h'mm")) +
                             QLatin1Char('.') + extension;
    FilePickerDialog dialog(parent, ProjectImportExport::tr("export a project"), startFolder + proposed,
                            ProjectImportExport::tr("ZQ archives") +
                                QStringLiteral(" (*.%1)").arg(extension));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return dialog.choose();
}

// Runs the job in a worker dialog whose text (holding "%1") names the archive.
template<class Job>
void runArchiveJob(QWidget *parent, const QString &text, const QString &archiveFileName, QVariantMap &map,
                   const Job &job, int workerOptions = 0)
{
    // The file name is escaped before the bold tags are added, so a name such as "a<b" shows as
    // typed and only these tags act as markup.
    const QString name = QStringLiteral("<b>") + archiveFileName.toHtmlEscaped() + QStringLiteral("</b>");
    ThreadWorkerDialog dialog(parent, QString(), workerOptions);
    // The translated text is escaped before the name goes in; escaping afterwards would show the
    // bold tags as text. "%1" passes through escaping unchanged.
    dialog.setRichTitle(text.toHtmlEscaped().arg(name) + QStringLiteral("..."));
    // The job writes its answers into the caller's own map, which the callers read once this
    // returns.
    dialog.exec(map, job);
}

} // namespace

bool ProjectImportExport::exportProjectArchive(QWidget *parent, const QString &projectFolder,
                                               const QString &projectName, QString *archiveFileName,
                                               QString *error)
{
    // Like the cancelled questions below, this leaves error untouched, so the caller must pass an
    // empty one to recognise a cancellation.
    if (projectFolder.isEmpty() || projectName.isEmpty())
        return false;
    AppSettings *settings = AppSettings::instance();
    bool keep = settings && settings->exportKeepsPublicationSettings();
    ConfirmSavePublicationSettingsDialog confirmation(&keep, parent);
    if (confirmation.exec() != QDialog::Accepted)
        return false;
    // The answer is kept even if the file choice is then cancelled, but saveSettings is only
    // called here once a path is chosen.
    if (settings)
        settings->setExportKeepsPublicationSettings(keep);

    const QString archivePath = chooseArchiveToWrite(parent, exportStartFolder(settings), projectName);
    if (archivePath.isEmpty())
        return false;
    const QFileInfo archive(archivePath);
    if (archiveFileName)
        *archiveFileName = archive.fileName();
    // The folder is remembered before the job runs, so a failed export still changes where the
    // next one starts.
    if (settings) {
        settings->setExportLastFolder(archive.absolutePath());
        settings->saveSettings();
    }

    // The job gets its input through this map alone. The error entry starts with the caller's
    // text, which comes back unchanged if the job leaves that key alone.
    QVariantMap map{{ARCHIVE_KEY_PROJECT_PATH, projectFolder},
                    {ARCHIVE_KEY_PROJECT_NAME, projectName},
                    {ARCHIVE_KEY_ARCHIVE, archivePath},
                    {ARCHIVE_KEY_ERROR, error ? *error : QString()},
                    {ARCHIVE_KEY_KEEP_PUBLICATION, keep}};
    runArchiveJob(parent, tr("Export %1 in progress"), archive.fileName(), map,
                  ThreadWorkerDialog::SimpleJob(&exportArchiveWorker));
    if (error)
        *error = map.value(ARCHIVE_KEY_ERROR).toString();
    // A missing key converts to false, so a job that never reported success counts as failed.
    return map.value(ARCHIVE_KEY_SUCCESS).toBool();
}

bool ProjectImportExport::importProjectArchive(QWidget *parent, const QString &archivePath,
                                               const QString &destination, QString *createdName,
                                               QString *error, const QString &proposition)
{
    if (archivePath.isEmpty())
        return false;
    QVariantMap map{{ARCHIVE_KEY_DESTINATION, destination},
                    {ARCHIVE_KEY_ARCHIVE, archivePath},
                    {ARCHIVE_KEY_NEW_PROJECT, createdName ? *createdName : QString()},
                    {ARCHIVE_KEY_PROPOSITION, proposition}};
    if (error)
        map.insert(ARCHIVE_KEY_ERROR, *error);
    // This job also receives the ThreadWorker, through which the extraction reports progress and
    // learns of a stop request; hence the bar and the Cancel button, which the export job does
    // without.
    runArchiveJob(parent, tr("Import %1 in progress"), QFileInfo(archivePath).fileName(), map,
                  ThreadWorkerDialog::Job(&importArchiveWorker),
                  ThreadWorkerDialog::CancelButton | ThreadWorkerDialog::ProgressBar);
    // Copied whatever the result, so createdName means something only when true is returned.
    if (createdName)
        *createdName = map.value(ARCHIVE_KEY_NEW_PROJECT).toString();
    if (error)
        *error = map.value(ARCHIVE_KEY_ERROR).toString();
    return map.value(ARCHIVE_KEY_SUCCESS).toBool();
}
