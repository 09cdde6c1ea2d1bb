// The child process of tst_projectmanagerdialog: an import or an export
// killed at a chosen point, a start of the program, another instance that
// has a project open.
//
// project_manager_child <settings folder> import <archive> <kill point>
//   makes the extraction folder beside the archive as the project manager
//   does and runs the import job on a worker thread, and is killed at the
//   point: "recording" (while the record of the folder is written),
//   "recorded" (once the record is on the disk, before the folder exists),
//   "locked" (once the folder holds only its lock), "extracting" (once the
//   job reports its first entry extracted).
// project_manager_child <settings folder> export <project folder> <archive> <kill point>
//   runs the export job and is killed at the point: "recording" (while the
//   record of the archive's partial file is written), "recorded" (once the
//   record is on the disk, before the partial file exists), "empty" (as the
//   first byte goes into the partial file), "writing" (as the partial file
//   grows past 16 KiB).
// project_manager_child <settings folder> hold <project folder>
//   locks the project folder as the opening of a project does, prints
//   "locked" (or "refused" and the reason), and keeps it until its standard
//   input closes.
// project_manager_child <settings folder> start
//   starts as the program does: its start-up routines run while the
//   application object is built; then ends.
//
// Writes are bound with the size limit of the process (RLIMIT_FSIZE): the
// system kills it (SIGXFSZ) on the write that passes it. No core is left.
//
// Exit status: 0 for a start or a hold released, 1 when the import or export
// was not killed or the hold refused, 2 for bad arguments.

#include "ImportExport/ArchiveWriteRecord.h"
#include "ImportExport/ImportExtractionFolder.h"
#include "ImportExport/ProjectImportExport.h"
#include "LockHolder.h"
#include "Project/Project.h"
#include "Registry/ClassRegistry.h"
#include "Registry/StartupRoutines.h"
#include "ThreadWorker.h"
#include "UserApplicationSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Past the record of a write (its path), short of the archive's first 16 KiB.
const rlim_t WRITING_KILL_SIZE = 16384;

void die()
{
    ::kill(::getpid(), SIGKILL);
}

bool boundWrites(rlim_t size)
{
    const rlimit bound{size, size};
    return ::setrlimit(RLIMIT_FSIZE, &bound) == 0;
}

// Arms the kill point that comes with the record, or that the record's
// own write meets.
bool armRecordKillPoint(const QString &point)
{
    if (point == QLatin1String("recording"))
        return boundWrites(1);
    if (point == QLatin1String("recorded"))
        ArchiveWriteRecord::setRecordedObserver([](const QString &) { die(); });
    else if (point == QLatin1String("empty"))
        ArchiveWriteRecord::setRecordedObserver([](const QString &) { boundWrites(0); });
    return true;
}

int importAndDie(const QString &archivePath, const QString &point)
{
    if (!armRecordKillPoint(point))
        return 1;
    const QFileInfo archive(archivePath);
    const ImportExtractionFolder extraction(archive.absolutePath());
    if (!extraction.isValid())
        return 1;
    if (point == QLatin1String("locked"))
        die();
    QVariantMap map{{ARCHIVE_KEY_DESTINATION, extraction.path() + QLatin1Char('/')},
                    {ARCHIVE_KEY_ARCHIVE, archivePath},
                    {ARCHIVE_KEY_NEW_PROJECT, QString()},
                    {ARCHIVE_KEY_PROPOSITION, archive.completeBaseName()}};
    ThreadWorker worker(&map, &ProjectImportExport::importArchiveWorker);
    QObject::connect(
        &worker, &ThreadWorker::workingProgressChanged, &worker,
        [](int done, int) {
            if (done >= 1)
                die();
        },
        Qt::DirectConnection);
    worker.start();
    worker.wait();
    return 1;
}

int exportAndDie(const QString &projectFolder, const QString &archivePath, const QString &point)
{
    if (!armRecordKillPoint(point) || (point == QLatin1String("writing") && !boundWrites(WRITING_KILL_SIZE)))
        return 1;
    QVariantMap map{{ARCHIVE_KEY_PROJECT_PATH, projectFolder},
                    {ARCHIVE_KEY_PROJECT_NAME, QStringLiteral("Site")},
                    {ARCHIVE_KEY_ARCHIVE, archivePath},
                    {ARCHIVE_KEY_KEEP_PUBLICATION, false}};
    ProjectImportExport::exportArchiveWorker(map);
    return 1;
}

int holdProject(const QString &folder)
{
    Project project(nullptr, folder);
    QString error;
    const bool locked = project.lockFolder(&error);
    return keepLockUntilInputCloses(locked, error);
}

} // namespace

int main(int argc, char *argv[])
{
    QStandardPaths::setTestModeEnabled(true);
    const rlimit noCore{0, 0};
    if (argc < 3 || ::setrlimit(RLIMIT_CORE, &noCore) != 0)
        return 2;
    UserApplicationSettings::setSettingsFolder(QFile::decodeName(argv[1]));
    const QString mode = QString::fromUtf8(argv[2]);
    registerPersistentClasses();
    if (mode == QLatin1String("start")) {
        registerStartupRoutines();
        QCoreApplication app(argc, argv);
        return 0;
    }
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(3);
    if (mode == QLatin1String("import") && args.size() == 2)
        return importAndDie(args.at(0), args.at(1));
    if (mode == QLatin1String("export") && args.size() == 3)
        return exportAndDie(args.at(0), args.at(1), args.at(2));
    if (mode == QLatin1String("hold") && args.size() == 1)
        return holdProject(args.at(0));
    return 2;
}
