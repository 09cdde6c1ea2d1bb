#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Folders of the application and of the user, display scaling and the
// developer-mode test. Every folder path ends with "/".
namespace ApplicationUtils {

// The installed data folder (site resource packs, editor scripts, catalogues,
// demo projects): the first existing folder of dataFolderCandidates(), the
// last candidate when none exists.
QString pathDatas();
// The first existing folder of dataFolderCandidates(); empty when none exists.
QString existingDataFolder();
// Where the data folder is looked for, in order: $TRVO_DATA_DIR, "data" beside
// the executable, the data folder the build staged when the executable lies
// in the build's folder, then the share folder of an installation: beside
// the executable's "bin" folder, then where the build installs it.
QStringList dataFolderCandidates();
// The list of the data folder's files, one path (relative to the data
// folder, "/" separated) a line, which the build writes with them.
QString dataManifestName();
// The files of the list of the data folder that lie under the folder (a
// path relative to the data folder ending with "/"; empty for all) and are
// missing from the data folder, as the list names them; the list's own name
// when the data folder has none: it is then no data folder the build made.
QStringList missingDataFiles(const QString &folder = QString());
// The files of the list of the data folder that lie under the folder, as
// the list names them; none when the data folder has no list.
QStringList listedDataFiles(const QString &folder = QString());
// The translation catalogues: pathDatas() + "languages/".
QString pathLanguages();
QString pathImages();
QString pathDocuments();
// Writable folder of the application's own files (logs, settings files).
QString pathUserDatas();

// Call before the QApplication is constructed.
void enableHightDPIMode();
// The widget's ratio, the application's when widget is null.
qreal devicePixelRatio(const QWidget *widget = nullptr);

// The developer mode of the maker's machine: false unless the application
// setting "developer_mode" is true.
bool detectIsTamlo();
bool detectDeveloperMode();

} // namespace ApplicationUtils
