/*
 * Checks a path in two stages: first its text alone, then its cleaned form and its place on disk.
 * Both refusals return through one helper that fills in the message.
 */
#include "GeneratedPath.h"

#include "FileUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

namespace {

bool refuseGeneratedPath(const QString &relative, QString *error)
{
    if (error)
        *error = QCoreApplication::translate("GeneratedPath", "The generated path \"%1\" is refused: "
                                                              "it must stay inside the site's folder.")
                     .arg(relative);
    return false;
}

} // namespace

namespace GeneratedPath {

bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

bool check(const QString &folder, const QString &relative, QString *error)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    // ".." is matched as a whole component: "a/../b" is refused though it cleans to "b", while
    // "a..b" passes.
    if (folder.isEmpty() || relative.isEmpty() || QDir::isAbsolutePath(relative) ||
        relative.contains(drive) || relative.contains(QLatin1Char('\\')) || hasControlCharacter(relative) ||
        relative.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return refuseGeneratedPath(relative, error);
    const QString root = QDir::cleanPath(folder);
    const QString path = QDir::cleanPath(root + QLatin1Char('/') + relative);
    // The added "/" keeps "/site2/x" from counting as inside "/site", and refuses ".", which
    // cleans to the root itself.
    if (!path.startsWith(root + QLatin1Char('/')) || !FileUtils::checkInsideFolder(path, root))
        return refuseGeneratedPath(relative, error);
    return true;
}

} // namespace GeneratedPath
