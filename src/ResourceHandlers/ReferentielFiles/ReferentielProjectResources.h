#pragma once

#include "RefResourceFileEntry.h"

#include <QList>
#include <QMap>
#include <QStringList>

// The project's resource index, written as "resources/resources.xml": every
// imported resource by uid, and (not stored) every lower-cased publication
// name with its uid, so that names stay unique regardless of letter case.
class ReferentielProjectResources : public Serializable
{
    S_OBJECT(ReferentielProjectResources)
public:
    // The first entry in uid order with an equal signature; empty when none.
    QString findUidBySignature(const FileSignature &signature) const;
    RefResourceFileEntry *findFile(const QString &uid);
    bool contains(const QString &uid) const { return mFiles.contains(uid); }
    // The uid of the entry published under the name, whatever its case.
    QString uidOfPublicationName(const QString &name) const;
    // Stores the entry under its uid; a publication name already taken gets
    // the first free number before its suffix ("photo.jpg" becomes
    // "photo1.jpg", "readme" "readme1"). The stored entry.
    RefResourceFileEntry *insertWithUniquePublicationName(const RefResourceFileEntry &entry);
    // Removes the entries whose uid is not among the used ones; their uids,
    // in uid order.
    QStringList removeUnused(const QStringList &usedUids);
    // Removes the entries and their names; unknown uids are ignored.
    void removeEntries(const QStringList &uids);
    // Copies of all entries in uid order.
    QList<RefResourceFileEntry> entries() const { return mFiles.values(); }
    QStringList uids() const { return mFiles.keys(); }
    void clear();

    void sync() override;

private:
    // Drops the entries whose key is no uid (a key names a stored file, so
    // it must not carry a path), makes every entry's uid its key and its
    // publication name safe (logging a name that was not), then indexes the names.
    void checkReadEntries();
    void indexPublicationName(const RefResourceFileEntry &entry);

    QMap<QString, RefResourceFileEntry> mFiles;
    QMap<QString, QString> mPublicationNameIndex;
};
