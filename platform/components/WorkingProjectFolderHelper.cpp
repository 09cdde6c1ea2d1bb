/*
 * Holds the working folder in a static string that is filled from the user settings at first need
 * and replaced by setCustomFolder(). getCustomFolder() cleans the path on the way out, so the
 * string itself may have either form. The access check creates the folder if needed and falls back
 * to the default one.
 */
#include "WorkingProjectFolderHelper.h"

#include "ApplicationUtils.h"
#include "CoreApplicationUtils.h"
#include "FileUtils.h"
#include "LogRecord.h"
#include "MessageBoxKalve.h"
#include "UserApplicationSettings.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Returned by reference so that callers can assign to it; an empty string means not read yet.
QString &currentFolder()
{
    static QString folder;
    return folder;
}

QString &defaultFolderOverride()
{
    static QString folder;
    return folder;
}

QString withoutEndSlash(const QString &folder)
{
    // Separators are converted first, then cleanPath() drops the final slash: on Windows
    // "C:\Sites\" becomes "C:/Sites".
    return QDir::cleanPath(QDir::fromNativeSeparators(folder));
}

} // namespace

QString WorkingProjectFolderHelper::getCustomFolder(bool withEndSlash)
{
    if (currentFolder().isEmpty())
        updatePathProjectAccordingRegistry();
    const QString folder = withoutEndSlash(currentFolder());
    return withEndSlash ? folder + QLatin1Char('/') : folder;
}

void WorkingProjectFolderHelper::updatePathProjectAccordingRegistry()
{
    const UserApplicationSettings *settings = UserApplicationSettings::settings();
    const QString chosen = settings ? settings->workingFolder() : QString();
    currentFolder() = chosen.isEmpty() ? defaultFolder() : chosen;
}

bool WorkingProjectFolderHelper::checkWorkingFolderAndChangeIfNoAccess(QWidget *parent)
{
    const QString folder = getCustomFolder(true);
    if (canWriteInFolder(folder))
        return true;
    // Given the same form as the folder above, since the comparison below is one of plain text.
    const QString fallback = withoutEndSlash(defaultFolder()) + QLatin1Char('/');
    if (folder == fallback) {
        LOG_RECORD(LogRecord::Failure) << "The default working folder " << folder << " cannot be written";
        MessageBoxKalve::warning(parent, QString(),
                                 QCoreApplication::translate("WorkingProjectFolderHelper",
                                                             "The working folder %1 cannot be written.")
                                     .arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    LOG_RECORD(LogRecord::Failure) << "The working folder " << folder << " cannot be written; back to "
                                   << fallback;
    MessageBoxKalve::warning(parent, QString(),
                             QCoreApplication::translate("WorkingProjectFolderHelper",
                                                         "The working folder %1 cannot be written.\nProjects "
                                                         "will be kept in %2.")
                                 .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(fallback)));
    // Clears the stored choice too, or the next read of the settings would bring the unusable
    // folder back.
    setCustomFolder(QString());
    // Goes at most one level deeper: the folder is now the default one, so a second failure ends
    // in the return of false above.
    return checkWorkingFolderAndChangeIfNoAccess(parent);
}

void WorkingProjectFolderHelper::setCustomFolder(const QString &folder)
{
    // Without a settings object the choice still holds until the program ends, through the static
    // string.
    if (UserApplicationSettings *settings = UserApplicationSettings::settings())
        settings->setWorkingFolder(folder);
    currentFolder() = folder.isEmpty() ? defaultFolder() : folder;
}

QString WorkingProjectFolderHelper::defaultFolder()
{
    if (!defaultFolderOverride().isEmpty())
        return defaultFolderOverride();
    return ApplicationUtils::pathDocuments() + CoreApplicationUtils::applicationShortName() +
           QLatin1Char('/');
}

void WorkingProjectFolderHelper::setDefaultFolder(const QString &folder)
{
    // A current folder already read stays as it is; the new default counts from the next
    // updatePathProjectAccordingRegistry() or setCustomFolder() with an empty folder.
    defaultFolderOverride() = folder;
}

bool WorkingProjectFolderHelper::canWriteInFolder(const QString &folder)
{
    // mkpath() comes first, as the writing test needs a folder that exists; it also succeeds when
    // the folder is already there.
    return QDir().mkpath(folder) && FileUtils::checkWritingRightInFolder(folder, QString());
}
