#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QWidget;
class ThreadWorker;

// Project archives: one zip file holding a whole project folder, so that a
// site moves to another computer or is kept as a copy. The comment carries
// the project name, "#codec#" and "UTF-8"; every file of the folder is one
// deflated entry named by its relative path with "/", folders have none, and
// the folder lock is left out. The project document is archived without
// any server or mail password, and with default publication settings unless
// the user keeps them.
//
// zipArchive and unzipArchive run on the worker thread of the export and
// import jobs and know nothing of dialogs. An archive is outside input:
// every entry name is checked before anything is written, and the files land
// only inside the new folder.
//
// exportProjectArchive and importProjectArchive ask the user and run the jobs
// behind a modal worker dialog: they are editor code
// (ProjectImportExportGui.cpp), for callers of the editor only.
class ProjectImportExport
{
    Q_DECLARE_TR_FUNCTIONS(ProjectImportExport)
public:
    // What an import accepts at most, against archives built to fill the disk.
    struct Limits
    {
        int maxEntries;
        // Bytes written, counted as they are, whatever the entries declare.
        qint64 maxTotalBytes;
        // Space the import leaves free on the destination's disk.
        qint64 keepFreeBytes;
    };
    // What the import job accepts.
    static Limits defaultLimits();

    // "trvo", the file name extension of archives.
    static QString archiveExtension();
    // The marker between the project name and the codec in the comment.
    static QString codecMarker();

    // Writes the archive of projectFolder (ending with "/") at archivePath.
    // The archive is written to a temporary file beside it and renamed over it
    // once complete: a failure leaves a former archive as it was and no
    // partial file. An archive never holds the file it is written to, nor
    // the archives lying at the project's root.
    static bool zipArchive(const QString &projectFolder, const QString &projectName,
                           const QString &archivePath, QString *error, bool keepPublicationSettings);
    // Extracts the archive into a new folder of destination (ending with
    // "/"), named after the proposition, else the comment's name, else
    // "imported_project", numbered " (n)" when taken; createdName receives
    // it. utf8 reads names and comment as UTF-8 and requires the codec
    // marker. An unsafe entry name, a link, more entries or bytes than the
    // limits, more bytes than the disk takes or an entry longer than it says
    // refuses the archive; nothing is written before every entry was
    // checked, and a failure past that point removes the new folder. With a
    // worker, what is extracted is reported to it as progress, segment by
    // segment of a large entry, and the extraction stops when the user asks
    // it to, within an entry too (a failure with an empty error, the new
    // folder removed).
    static bool unzipArchive(const QString &destination, const QString &archivePath, QString *createdName,
                             QString *error, const QString &proposition, bool utf8,
                             const Limits &limits = defaultLimits(), ThreadWorker *worker = nullptr);
    // The names of the sub-folders of folder; empty when it does not exist.
    static QStringList listSubfolderNames(const QString &folder);

    // The export job, which first removes what killed exports left, as a
    // start does: what their records name (ArchiveWriteRecord). In: "project_path",
    // "project_name", "archive_fileName" (the full path),
    // "b_save_pub_settings". Out: "success", "s_error".
    static void exportArchiveWorker(QVariantMap &map);
    // The import job: unzipArchive read as UTF-8, then, when that fails, as
    // the archives of other programs are. In: "folder_import",
    // "archive_fileName", "project_name_proposition". Out: "success",
    // "new_project" (the created folder's name), "s_error"; stopped by the
    // user, "is_interrupted" true, nothing extracted left and no error.
    static void importArchiveWorker(QVariantMap &map, ThreadWorker *worker);

    // Asks whether to keep the publication settings and where to write the
    // archive, then runs the export job. archiveFileName receives the
    // archive's file name. False with an empty error when the user cancelled.
    static bool exportProjectArchive(QWidget *parent, const QString &projectFolder,
                                     const QString &projectName, QString *archiveFileName, QString *error);
    // Runs the import job into destination (ending with "/") behind a worker
    // dialog whose bar follows what is extracted and whose Cancel stops the job;
    // createdName receives the new folder's name, error (when given) the
    // reason of a failure, empty when the user cancelled.
    static bool importProjectArchive(QWidget *parent, const QString &archivePath, const QString &destination,
                                     QString *createdName, QString *error, const QString &proposition);

    // "Archive <name> was saved successfully !", said once an export succeeded.
    static QString archiveSavedText(const QString &name);
};

// Keys of the two job maps.
inline const QString ARCHIVE_KEY_PROJECT_PATH = QStringLiteral("project_path");
inline const QString ARCHIVE_KEY_PROJECT_NAME = QStringLiteral("project_name");
inline const QString ARCHIVE_KEY_ARCHIVE = QStringLiteral("archive_fileName");
inline const QString ARCHIVE_KEY_KEEP_PUBLICATION = QStringLiteral("b_save_pub_settings");
inline const QString ARCHIVE_KEY_DESTINATION = QStringLiteral("folder_import");
inline const QString ARCHIVE_KEY_NEW_PROJECT = QStringLiteral("new_project");
inline const QString ARCHIVE_KEY_PROPOSITION = QStringLiteral("project_name_proposition");
inline const QString ARCHIVE_KEY_ERROR = QStringLiteral("s_error");
inline const QString ARCHIVE_KEY_SUCCESS = QStringLiteral("success");
