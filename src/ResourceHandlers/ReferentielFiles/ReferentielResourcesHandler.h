#pragma once

#include "ReferentielProjectResources.h"
#include "ResourceAddedStatus.h"
#include "ResourceRef.h"
#include "ResourceUsageCollector.h"

#include <QObject>

class ImageParametersAppSettings;
class Project;
class WebResourceSource;

// The project's referential of imported pictures and files: each is copied
// once into the project's "resources/" folder under its uid and described in
// "resources.xml" there. Recognises a file imported before by its content,
// keeps publication names unique, and purges what nothing uses any more.
// Child of the project; owns the index.
//
// An index that cannot be trusted (onProjectLoad) counts as unreadable and
// is kept as it is, a missing one missing: nothing writes it, imports
// nothing and removes no stored file until the project is opened again.
//
// onProjectLoad() runs on the loading job's worker thread and add() on the
// import job's, while the GUI thread waits; everything else runs on the
// project's thread.
class ReferentielResourcesHandler : public QObject
{
    Q_OBJECT
public:
    explicit ReferentielResourcesHandler(Project *project);

    // The index file: the project's "resources/" folder + "resources.xml".
    QString resourcesXmlPath() const;
    // Writes the index; false (and logged) when it cannot be written, or
    // when it could not be read.
    bool save();
    // Imports one file (type 1 picture, 2 file); does not save the index.
    // Refused while the index could not be read.
    ResourceAddedStatus add(int type, const QString &source, const ImageParametersAppSettings &parameters);

    RefResourceFileEntry *findFile(const QString &uid) { return mIndex.findFile(uid); }
    // Whether the uid names a resource that the index does not list, so
    // that what shows it is left out: any uid while the index could not be
    // read. An empty uid names none.
    bool lacks(const QString &uid) const;
    // The uids of the resources that the project uses but the index lacks,
    // of the kinds of the mode (ResourceUsageCollector::Mode), in the order
    // of the project's walk.
    QStringList lackedUids(int mode = ResourceUsageCollector::MODE_ALL);
    ResourceRef resourceRef(const QString &uid);
    ResourceRef resourceRefOf(const WebResourceSource &source);
    // The uids of the files (type 2), in uid order.
    QStringList fileUids() const;
    // Deletes the stored copies and the entries, then saves; nothing for an
    // empty list, nor while the index could not be read.
    void removeFiles(const QStringList &uids);
    // Removes the resources that nothing in the project uses any more.
    void removeUnusedResources();

    ReferentielProjectResources &index() { return mIndex; }

    // Reads the index (the project's load does, once the pages are read); a
    // project without "resources.xml" has none. False, with the reason, when
    // the index cannot be trusted: there is one that cannot be read or that
    // is a document of another kind, there is none while "resources/" holds
    // stored copies that the project uses, or the "resources/" folder leads
    // out of the project folder.
    bool onProjectLoad(QString *error = nullptr);
    // Why the index could not be read at the last onProjectLoad; empty
    // when it was read.
    QString unreadIndexReason() const { return mUnreadReason; }

private:
    // Reads "resources.xml" into the index; see onProjectLoad.
    bool readIndex(QString *reason);
    // Whether "resources/" holds the stored copy of a resource that the
    // project uses. Copies that nothing uses are what an import cut short
    // before it wrote the first index leaves.
    bool holdsUsedCopies();
    // The stored copy of a uid, or empty when the uid would lead out of the
    // project's "resources/" folder or a link out of the project folder.
    QString storedFilePath(const QString &uid) const;
    // Writes the stored copy of the entry from the source.
    bool storeFile(const RefResourceFileEntry &entry, const QString &source,
                   const ImageParametersAppSettings &parameters, QString *error) const;

    Project *mProject;
    ReferentielProjectResources mIndex;
    QString mUnreadReason;
};
