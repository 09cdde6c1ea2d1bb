#pragma once

#include <QPixmap>
#include <QString>

// The application's identity, set once by main before the QApplication exists
// and read from any thread afterwards.
namespace CoreApplicationUtils {

void setApplicationCode(int code);
int applicationCode();
void setApplicationCompanyName(const QString &name);
QString applicationCompanyName();
void setApplicationName(const QString &name);
QString applicationName();
// The name as one folder name (white space removed).
QString applicationShortName();
void setApplicationVersion(const QString &version);
QString applicationVersion();
qint64 applicationVersionNumber();
void setApplicationRevision(const QString &revision);
QString applicationRevision();
// Path of the application's icon picture (a resource path).
void setIconApplicationPath(const QString &path);
QPixmap iconApplication();

// Hands the identity to Qt (organization, name and version of the
// QCoreApplication), which names the settings and standard folders. Runs as a
// pre-routine of the QApplication.
void initStartupVars();

// "a.b.c" (one to four numbers of 0 to 999) as one comparable number:
// 1.4.52 gives 1004052000. An empty text gives 0, any other text -1.
qint64 versionToNumber(const QString &version);

} // namespace CoreApplicationUtils
