/*
 * Finds the folders the program reads from and writes to, and answers a few questions about the
 * display and the settings. The data folder is searched for afresh on each call:
 * dataFolderCandidates() lists the places in order of preference, existingDataFolder() takes the
 * first that is a folder, and pathDatas() adds a fallback. The file list shipped in that folder
 * then tells which data files should be there and which are missing.
 */
#include "ApplicationUtils.h"

#include "FileUtils.h"
#include "LogRecord.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

namespace {

// An empty path stays empty: adding the slash would turn "no folder" into the root of the file
// system.
QString withSlash(const QString &path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

QString firstStandardLocation(QStandardPaths::StandardLocation location)
{
    const QStringList paths = QStandardPaths::standardLocations(location);
    return paths.isEmpty() ? QString() : withSlash(paths.first());
}

} // namespace

namespace ApplicationUtils {

QStringList dataFolderCandidates()
{
    QStringList candidates;
    const QString overridden = qEnvironmentVariable("TRVO_DATA_DIR");
    if (!overridden.isEmpty())
        candidates << overridden;
    // The executable's folder is known only once the application object exists; before that, the
    // override and the installed folder are the sole candidates.
    if (QCoreApplication::instance()) {
        const QString executableFolder = QCoreApplication::applicationDirPath();
        candidates << executableFolder + QStringLiteral("/data");
        // The build's data only serve its own executables: an installed one
        // keeps to the data installed with it, whatever became of the build.
        if (FileUtils::checkInsideFolder(executableFolder, QStringLiteral(TRVO_BUILD_DIR)))
            candidates << QStringLiteral(TRVO_BUILD_DIR "/data");
        candidates << executableFolder + QStringLiteral("/" TRVO_INSTALL_DATA_FROM_BIN);
    }
    // Added unconditionally, so the list is never empty and pathDatas() can take its last entry.
    candidates << QStringLiteral(TRVO_INSTALL_DATA_DIR);
    // Cleaning resolves ".." so that two spellings of a folder compare equal:
    // "/opt/app/bin/../share" becomes "/opt/app/share/". removeDuplicates() then keeps the first
    // occurrence, and with it the order of preference.
    for (QString &candidate : candidates)
        candidate = withSlash(QDir::cleanPath(candidate));
    candidates.removeDuplicates();
    return candidates;
}

QString dataManifestName()
{
    return QStringLiteral("data-manifest.txt");
}

namespace {

// The files of the data folder's list under the folder; false when the
// list cannot be read.
bool readDataManifest(const QString &folder, QStringList *files)
{
    QFile manifest(pathDatas() + dataManifestName());
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    while (!manifest.atEnd()) {
        const QString file = QString::fromUtf8(manifest.readLine()).trimmed();
        // A plain prefix test, hence the "/" expected at the folder's end: "lang" would also match
        // "languages/fr.qm". An empty folder matches all lines.
        if (!file.isEmpty() && file.startsWith(folder))
            files->append(file);
    }
    return true;
}

} // namespace

QStringList missingDataFiles(const QString &folder)
{
    QStringList listed;
    if (!readDataManifest(folder, &listed))
        return {dataManifestName()};
    const QString data = pathDatas();
    QStringList missing;
    for (const QString &file : qAsConst(listed)) {
        if (!QFileInfo::exists(data + file))
            missing << file;
    }
    return missing;
}

QStringList listedDataFiles(const QString &folder)
{
    QStringList listed;
    // The result is ignored on purpose of the contract: a list that cannot be opened adds nothing,
    // so the caller gets an empty one.
    readDataManifest(folder, &listed);
    return listed;
}

QString existingDataFolder()
{
    const QStringList candidates = dataFolderCandidates();
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate).isDir())
            return candidate;
    }
    return QString();
}

// Always gives a path, but one that may not exist: callers must still expect opening a file under
// it to fail. The missing folder is logged on the first such call only, since many lookups pass
// through here.
QString pathDatas()
{
    const QString found = existingDataFolder();
    if (!found.isEmpty())
        return found;
    const QStringList candidates = dataFolderCandidates();
    static bool reported = false;
    if (!reported) {
        reported = true;
        LOG_RECORD(LogRecord::Failure) << "No data folder among " << candidates.join(QStringLiteral(", "));
    }
    return candidates.last();
}

QString pathLanguages()
{
    return pathDatas() + QStringLiteral("languages/");
}

QString pathImages()
{
    return firstStandardLocation(QStandardPaths::PicturesLocation);
}

QString pathDocuments()
{
    return firstStandardLocation(QStandardPaths::DocumentsLocation);
}

// Gives the path without creating the folder, which may not exist yet. Qt derives it from the
// organisation and application names, so these must be set before.
QString pathUserDatas()
{
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

void enableHightDPIMode()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
}

qreal devicePixelRatio(const QWidget *widget)
{
    if (widget)
        return widget->devicePixelRatioF();
    // The cast gives null both without an application and for one without a GUI; the ratio is then
    // 1.0.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return app->devicePixelRatio();
    return 1.0;
}

bool detectIsTamlo()
{
    // A default QSettings also depends on the organisation and application names being set first.
    return QSettings().value(QStringLiteral("developer_mode"), false).toBool();
}

bool detectDeveloperMode()
{
    return detectIsTamlo();
}

} // namespace ApplicationUtils
