#pragma once

#include "ComponentItems/ImageCollection/WebImageCollectionEntryUsage.h"

#include <QList>
#include <QMap>

// One set of renditions of a collection (the large pictures of a gallery,
// the thumbnails or slides of one screen): a request per picture, the
// collection and the update id. The publication generates the set once per
// change-log key (syncKey) and again whenever the update id changes.
class WebImageCollectionUsage : public Serializable
{
    S_OBJECT(WebImageCollectionUsage)
public:
    QList<WebImageCollectionEntryUsage> &entries() { return mEntries; }
    const QList<WebImageCollectionEntryUsage> &entries() const { return mEntries; }
    void clearEntries() { mEntries.clear(); }
    void appendEntry(const WebImageCollectionEntryUsage &entry) { mEntries.append(entry); }
    // The requests by picture uid; of two with one uid the later wins.
    QMap<QString, WebImageCollectionEntryUsage> entriesByUuid() const;

    QString collectionUuid() const { return mUuidColl; }
    void setCollectionUuid(const QString &uuid) { mUuidColl = uuid; }
    QString updateUuid() const { return mUuidCollUpdate; }
    void setUpdateUuid(const QString &uuid) { mUuidCollUpdate = uuid; }
    // Large pictures are limited by the application's gallery size and keep
    // their proportions; others are made at twice their displayed size.
    // Never stored.
    bool bigPictures() const { return mBigPictures; }
    void setBigPictures(bool big) { mBigPictures = big; }

    // The change-log key: collection, "-", update id.
    QString syncKey() const;

    // Whether a uid read from a file can name a folder or a file of a
    // collection: one path component of letters, digits, "-", "_" and
    // braces.
    static bool isSafeUid(const QString &uid);

    void sync() override;

private:
    QList<WebImageCollectionEntryUsage> mEntries;
    QString mUuidCollUpdate;
    QString mUuidColl;
    bool mBigPictures = false;
};
