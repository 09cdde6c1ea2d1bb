#include "Zq4VirtualDirReader.h"

#include "MigrationZq4MainProcess.h"

bool Zq4VirtualDirReader::read(MigrationZq4MainProcess *process, const QString &fileName,
                               const QString &homeFileName, QString *error)
{
    mProcess = process;
    if (!mProcess->openSourceFile(mDocument, MigrationZq4MainProcess::PAGES_FOLDER + fileName, error))
        return false;
    for (const QXmlItem &item : mDocument.items(QStringLiteral("VIRTUAL_DIR/virtual_files/OBJECT"))) {
        mDocument.setFocus(item);
        const QString name = mDocument.stringValue(QStringLiteral("./name"));
        if (name == homeFileName) {
            mLabels.insert(name, QStringLiteral("Home"));
            continue;
        }
        mLabels.insert(name, mDocument.stringValue(QStringLiteral("./v_name")));
        mPaths.insert(name, mDocument.stringValue(QStringLiteral("./v_path")));
    }
    return true;
}
