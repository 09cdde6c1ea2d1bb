#include "ApplicationUtils.h"

#include "LogRecord.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

namespace {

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
    if (QCoreApplication::instance())
        candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/data");
    candidates << QStringLiteral(TRVO_SOURCE_DATA_DIR) << QStringLiteral(TRVO_INSTALL_DATA_DIR);
    for (QString &candidate : candidates)
        candidate = withSlash(QDir::cleanPath(candidate));
    return candidates;
}

QString pathDatas()
{
    const QStringList candidates = dataFolderCandidates();
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate).isDir())
            return candidate;
    }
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
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return app->devicePixelRatio();
    return 1.0;
}

bool detectIsTamlo()
{
    return QSettings().value(QStringLiteral("developer_mode"), false).toBool();
}

bool detectDeveloperMode()
{
    return detectIsTamlo();
}

} // namespace ApplicationUtils
