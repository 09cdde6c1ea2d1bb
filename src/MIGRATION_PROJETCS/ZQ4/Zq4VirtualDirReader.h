#pragma once

#include "MigrationXmlDocument.h"

#include <QMap>

class MigrationZq4MainProcess;

// One virtual-directory file of an old site (pages' or templates'): the
// display name and the virtual folder path of each page or template file.
class Zq4VirtualDirReader
{
public:
    // Reads the file of the web-pages folder; the home page is labelled
    // "Home" and stays in the root folder. A path deeper than the folders of
    // a project can nest (VirtualFolderItem::MAX_DEPTH) is cut to that depth,
    // with one warning. False when the file cannot be read; error then tells why.
    bool read(MigrationZq4MainProcess *process, const QString &fileName, const QString &homeFileName,
              QString *error = nullptr);

    QString label(const QString &fileName) const { return mLabels.value(fileName); }
    QString path(const QString &fileName) const { return mPaths.value(fileName); }
    QStringList fileNames() const { return mPaths.keys(); }

private:
    MigrationXmlDocument mDocument;
    MigrationZq4MainProcess *mProcess = nullptr;
    QMap<QString, QString> mLabels;
    QMap<QString, QString> mPaths;
};
