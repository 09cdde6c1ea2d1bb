/*
 * Holds the user's settings in memory and maps them to one XML file through sync(). load() reads
 * the file over the defaults and saves at once if a password left it for the password store. An
 * unreadable file is renamed, and if that fails mWritingRefused blocks every later saveSettings().
 * The recent projects are compared as plain strings, so the methods that change the list first
 * pass their folders through normalizedFolder().
 */
#include "UserApplicationSettings.h"

#include "LogRecord.h"
#include "SContext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>

namespace {

// A static inside the function exists from the first call on, so the folder can be set before any
// settings object is made. The reference lets setSettingsFolder() assign through it.
QString &settingsFolderOverride()
{
    static QString folder;
    return folder;
}

} // namespace

UserApplicationSettings::UserApplicationSettings(QObject *parent) : QObject(parent)
{
    DialogGeometryStore::setCurrent(this);
}

// Each global pointer is cleared only if it still names this object, so destroying an old object
// does not unregister a newer one.
UserApplicationSettings::~UserApplicationSettings()
{
    if (DialogGeometryStore::current() == this)
        DialogGeometryStore::setCurrent(nullptr);
    if (mSettings == this)
        mSettings = nullptr;
}

QString UserApplicationSettings::settingsFilePath()
{
    return QDir(settingsFolder()).filePath(QStringLiteral("user_settings.xml"));
}

void UserApplicationSettings::setSettingsFolder(const QString &folder)
{
    settingsFolderOverride() = folder;
}

QString UserApplicationSettings::settingsFolder()
{
    if (!settingsFolderOverride().isEmpty())
        return settingsFolderOverride();
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

bool UserApplicationSettings::load(QString *error)
{
    const QString path = settingsFilePath();
    // No file is the normal first start: the values set before the call stay and nothing counts as
    // failed.
    if (!QFileInfo::exists(path))
        return true;
    QString readError;
    if (read(path, &readError)) {
        // Virtual, so a derived class can report its own records as well. Saving here takes the
        // clear password out of the file; the read counts as done even if that save fails.
        if (movedLegacyPasswords())
            saveSettings();
        return true;
    }
    if (error)
        *error = readError;
    // Comes after the error is handed out, and load() returns false whether or not the file could
    // be moved. The difference shows only in mWritingRefused.
    setAsideUnreadableFile(path, readError);
    return false;
}

bool UserApplicationSettings::saveSettings(QString *error)
{
    const QString path = settingsFilePath();
    if (mWritingRefused) {
        const QString message =
            QStringLiteral("Settings not saved: %1 could not be read nor set aside, it is left as it is")
                .arg(path);
        LOG_RECORD(LogRecord::Failure) << message;
        if (error)
            *error = message;
        return false;
    }
    // mMainWindow is a QPointer and turns null when the window is destroyed; the geometry stored
    // last is then written again.
    if (mMainWindow)
        mMainWindowGeometry = mMainWindow->saveGeometry();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        const QString message = QStringLiteral("Cannot create the settings folder of %1").arg(path);
        LOG_RECORD(LogRecord::Failure) << message;
        if (error)
            *error = message;
        return false;
    }
    return write(path, QString(), error);
}

void UserApplicationSettings::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("opened_projects"), mOpenedProjects);
    c.sync(QStringLiteral("main_window_geometry"), mMainWindowGeometry);
    c.sync(QStringLiteral("dialog_geometries"), mDialogGeometries);
    c.sync(QStringLiteral("working_project_folder"), mWorkingFolder);
    c.sync(QStringLiteral("interface_language"), mInterfaceLanguage);
    c.sync(QStringLiteral("connexion_wallet"), mConnexionWallet);
}

bool UserApplicationSettings::restoreWindow(QWidget *window)
{
    // Remembered before the test for a stored geometry, so on a first start, when false is
    // returned, the next save still records this window.
    mMainWindow = window;
    if (!window || mMainWindowGeometry.isEmpty())
        return false;
    return window->restoreGeometry(mMainWindowGeometry);
}

void UserApplicationSettings::openProject(const QString &folder)
{
    const QString path = normalizedFolder(folder);
    if (path.isEmpty())
        return;
    // Removing before prepending keeps each folder once: with "/a/", "/b/" in the list, opening
    // "/b" gives "/b/", "/a/".
    mOpenedProjects.removeAll(path);
    mOpenedProjects.prepend(path);
    while (mOpenedProjects.size() > MAX_OPENED_PROJECTS)
        mOpenedProjects.removeLast();
}

QString UserApplicationSettings::lastOpenedProject() const
{
    return mOpenedProjects.value(0);
}

void UserApplicationSettings::renameProject(const QString &oldFolder, const QString &newFolder)
{
    const QString oldPath = normalizedFolder(oldFolder);
    const QString newPath = normalizedFolder(newFolder);
    const int index = mOpenedProjects.indexOf(oldPath);
    if (index < 0 || newPath.isEmpty())
        return;
    // The new path takes the old one's place; an older entry of it goes.
    mOpenedProjects[index] = newPath;
    // With "/n/", "/x/", "/o/" and "/o/" renamed to "/n/", index is 2 and the entry at 0 goes,
    // leaving "/x/", "/n/". The loop must run from the end: a removal below index shifts the
    // renamed entry only after it has been passed.
    for (int i = mOpenedProjects.size() - 1; i >= 0; --i)
        if (i != index && mOpenedProjects.at(i) == newPath)
            mOpenedProjects.removeAt(i);
}

void UserApplicationSettings::removeFromOpenedProjects(const QString &folder)
{
    mOpenedProjects.removeAll(normalizedFolder(folder));
}

QByteArray UserApplicationSettings::dialogGeometry(const QString &key) const
{
    return mDialogGeometries.value(key);
}

void UserApplicationSettings::setDialogGeometry(const QString &key, const QByteArray &geometry)
{
    mDialogGeometries.insert(key, geometry);
}

// Gives the one form in which folders are compared: "/home/u/a/../b" becomes "/home/u/b/", and "/"
// stays "/". A blank text gives an empty string, which callers take as no folder. A relative path
// stays relative.
QString UserApplicationSettings::normalizedFolder(const QString &folder)
{
    if (folder.trimmed().isEmpty())
        return QString();
    QString path = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

bool UserApplicationSettings::setAsideUnreadableFile(const QString &path, const QString &reason)
{
    // Moved rather than copied: a file that cannot be read cannot be copied,
    // and the move leaves the place free for the next save.
    QString backup = path + QStringLiteral(".broken");
    // Earlier backups are kept: the names tried are ".broken", then ".broken-2", ".broken-3" and
    // so on until one is free.
    for (int n = 2; QFileInfo::exists(backup); ++n)
        backup = path + QStringLiteral(".broken-%1").arg(n);
    if (QFile::rename(path, backup)) {
        LOG_RECORD(LogRecord::Failure) << "Settings file " << path << " cannot be read (" << reason
                                       << "); kept as " << backup << ", default settings used";
        return true;
    }
    // Nothing resets this flag, so saving stays refused for the life of the object, even if the
    // file becomes readable meanwhile.
    mWritingRefused = true;
    LOG_RECORD(LogRecord::Failure) << "Settings file " << path << " cannot be read (" << reason
                                   << ") nor set aside; default settings used and nothing will be saved";
    return false;
}
