// The child process of tst_projectmanagerdialog's killed imports: an import
// killed midway, and a start of the program.
//
// import_kill_child <settings folder> import <archive>
//   makes the extraction folder beside the archive as the project manager
//   does, runs the import job on a worker thread, and dies (SIGKILL) once
//   the job reports its first entry extracted.
// import_kill_child <settings folder> export <project folder> <archive>
//   runs the export job with the files of the process bound to a size that
//   the archive passes, and no core: the system kills it (SIGXFSZ) as the
//   archive's partial file grows past it.
// import_kill_child <settings folder> start
//   starts as the program does: its start-up routines run while the
//   application object is built; then ends.
//
// Exit status: 0 for a start, 1 when the import or export was not killed,
// 2 for bad arguments.

#include "ImportExport/ImportExtractionFolder.h"
#include "ImportExport/ProjectImportExport.h"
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

int importAndDie(const QString &archivePath)
{
    const QFileInfo archive(archivePath);
    const ImportExtractionFolder extraction(archive.absolutePath());
    if (!extraction.isValid())
        return 1;
    QVariantMap map{{ARCHIVE_KEY_DESTINATION, extraction.path() + QLatin1Char('/')},
                    {ARCHIVE_KEY_ARCHIVE, archivePath},
                    {ARCHIVE_KEY_NEW_PROJECT, QString()},
                    {ARCHIVE_KEY_PROPOSITION, archive.completeBaseName()}};
    ThreadWorker worker(&map, &ProjectImportExport::importArchiveWorker);
    QObject::connect(
        &worker, &ThreadWorker::workingProgressChanged, &worker,
        [](int done, int) {
            if (done >= 1)
                ::kill(::getpid(), SIGKILL);
        },
        Qt::DirectConnection);
    worker.start();
    worker.wait();
    return 1;
}

// The archive's partial file passes this size; the record of the write,
// made before, does not.
const rlim_t EXPORT_KILL_SIZE = 16384;

int exportAndDie(const QString &projectFolder, const QString &archivePath)
{
    const rlimit noCore{0, 0};
    const rlimit bound{EXPORT_KILL_SIZE, EXPORT_KILL_SIZE};
    if (::setrlimit(RLIMIT_CORE, &noCore) != 0 || ::setrlimit(RLIMIT_FSIZE, &bound) != 0)
        return 1;
    QVariantMap map{{ARCHIVE_KEY_PROJECT_PATH, projectFolder},
                    {ARCHIVE_KEY_PROJECT_NAME, QStringLiteral("Site")},
                    {ARCHIVE_KEY_ARCHIVE, archivePath},
                    {ARCHIVE_KEY_KEEP_PUBLICATION, false}};
    ProjectImportExport::exportArchiveWorker(map);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QStandardPaths::setTestModeEnabled(true);
    if (argc < 3)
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
    if (mode == QLatin1String("import") && argc == 4)
        return importAndDie(QFile::decodeName(argv[3]));
    if (mode == QLatin1String("export") && argc == 5)
        return exportAndDie(QFile::decodeName(argv[3]), QFile::decodeName(argv[4]));
    return 2;
}
