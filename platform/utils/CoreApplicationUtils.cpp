/*
 * Holds one process-wide identity that the setters fill and the getters read. There is no lock, so
 * the setters must be finished before other threads read. initStartupVars copies the values held
 * at that moment into QCoreApplication; a setter called later does not reach Qt.
 */
#include "CoreApplicationUtils.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

struct Identity
{
    int code = 0;
    QString company;
    QString name;
    QString version;
    QString revision;
    QString iconPath;
};

Identity &identity()
{
    static Identity value;
    return value;
}

} // namespace

namespace CoreApplicationUtils {

void setApplicationCode(int code)
{
    identity().code = code;
}

int applicationCode()
{
    return identity().code;
}

void setApplicationCompanyName(const QString &name)
{
    identity().company = name;
}

QString applicationCompanyName()
{
    return identity().company;
}

void setApplicationName(const QString &name)
{
    identity().name = name;
}

QString applicationName()
{
    return identity().name;
}

QString applicationShortName()
{
    return QString(identity().name).remove(QRegularExpression(QStringLiteral("\\s")));
}

void setApplicationVersion(const QString &version)
{
    identity().version = version;
}

QString applicationVersion()
{
    return identity().version;
}

qint64 applicationVersionNumber()
{
    return versionToNumber(identity().version);
}

void setApplicationRevision(const QString &revision)
{
    identity().revision = revision;
}

QString applicationRevision()
{
    return identity().revision;
}

void setIconApplicationPath(const QString &path)
{
    identity().iconPath = path;
}

QPixmap iconApplication()
{
    // QPixmap needs a QGuiApplication, unlike the text getters; without a path no load is tried.
    return identity().iconPath.isEmpty() ? QPixmap() : QPixmap(identity().iconPath);
}

void initStartupVars()
{
    QCoreApplication::setOrganizationName(identity().company);
    QCoreApplication::setApplicationName(identity().name);
    QCoreApplication::setApplicationVersion(identity().version);
}

qint64 versionToNumber(const QString &version)
{
    if (version.isEmpty())
        return 0;
    // At most three digits keep each part below 1000, so it cannot spill into the part before it.
    static const QRegularExpression shape(QStringLiteral("^[0-9]{1,3}(\\.[0-9]{1,3}){0,3}$"));
    if (!shape.match(version).hasMatch())
        return -1;
    const QStringList parts = version.split(QLatin1Char('.'));
    qint64 number = 0;
    for (int i = 0; i < 4; ++i)
        number = number * 1000 + (i < parts.size() ? parts.at(i).toInt() : 0);
    return number;
}

} // namespace CoreApplicationUtils
