#include "Zq4VirtualDirReader.h"

#include "MigrationZq4MainProcess.h"
#include "Project/VirtualFolderItem.h"

namespace {

// The path's first folders, as many as a project can nest; whether it had more.
bool cutToFolderDepth(QString &path)
{
    QStringList folders = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (folders.size() <= VirtualFolderItem::MAX_DEPTH)
        return false;
    folders.erase(folders.begin() + VirtualFolderItem::MAX_DEPTH, folders.end());
    path = folders.join(QLatin1Char('/'));
    return true;
}

} // namespace

bool Zq4VirtualDirReader::read(MigrationZq4MainProcess *process, const QString &fileName,
                               const QString &homeFileName, QString *error)
{
    mProcess = process;
    if (!mProcess->openSourceFile(mDocument, MigrationZq4MainProcess::PAGES_FOLDER + fileName, error))
        return false;
    bool cut = false;
    for (const QXmlItem &item : mDocument.items(QStringLiteral("VIRTUAL_DIR/virtual_files/OBJECT"))) {
        mDocument.setFocus(item);
        const QString name = mDocument.stringValue(QStringLiteral("./name"));
        if (name == homeFileName) {
            mLabels.insert(name, QStringLiteral("Home"));
            continue;
        }
        mLabels.insert(name, mDocument.stringValue(QStringLiteral("./v_name")));
        QString path = mDocument.stringValue(QStringLiteral("./v_path"));
        cut |= cutToFolderDepth(path);
        mPaths.insert(name, path);
    }
    if (cut)
        mProcess->addWarning(
            MigrationZq4MainProcess::tr("%1: folders nested deeper than %2 levels are merged "
                                        "into their folder of level %2.")
                .arg(fileName)
                .arg(VirtualFolderItem::MAX_DEPTH));
    return true;
}
