#pragma once

#include "StaticWebResourcesPack.h"

#include <QList>
#include <QMap>
#include <QObject>

class Project;

// The project's static resource packs ("3rd_party_libs" and "trvo_libs")
// and their content signatures. Child of the project.
class StaticWebResourcesHandler : public QObject
{
    Q_OBJECT
public:
    explicit StaticWebResourcesHandler(Project *project);

    // Signs every pack: the MD5 of its file names and contents, the standard
    // pack also over the page templates of the application's resources. A
    // pack without any file keeps its former signature and is marked
    // unsigned. The project's loading job calls it at every opening.
    void computeSignaturePacks();
    // Copies of the packs in key order.
    QList<StaticWebResourcesPack> packs() const { return mPacks.values(); }
    // Pack key -> the pack's update key.
    QMap<QString, QString> updateKeys() const;

private:
    // The files of the pack as the signature reads them: paths relative to
    // its folder, then, for the standard pack, the templates' resource paths.
    QStringList signedFiles(const QString &key, const QString &folder) const;

    QMap<QString, StaticWebResourcesPack> mPacks;
};
