#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Folders of the application and of the user, display scaling and the
// developer-mode test. Every folder path ends with "/".
namespace ApplicationUtils {

// The installed data folder (site resource packs, editor scripts, catalogues,
// demo projects): the first existing folder of dataFolderCandidates().
QString pathDatas();
// Where the data folder is looked for, in order: $TRVO_DATA_DIR, "data" beside
// the executable, the data folder of the source tree it was built from, the
// installed share folder.
QStringList dataFolderCandidates();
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
