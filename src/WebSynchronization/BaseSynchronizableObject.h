#pragma once

#include "Serializable.h"

class BaseGenerableObject;

// A persistent record whose output the publication tracks: the change log
// remembers the files written under its sync key, and a new update uid
// makes the next generation write them again.
class BaseSynchronizableObject : public Serializable
{
    S_OBJECT(BaseSynchronizableObject)
public:
    // The work that generates this record's output, owned by the caller;
    // null for records that generate nothing themselves.
    virtual BaseGenerableObject *createGenerationObject() { return nullptr; }
    // The key under which the change log records the generated files.
    virtual QString syncKey() const { return mUuidUpdate; }

    QString uuidUpdate() const { return mUuidUpdate; }
    void setUuidUpdate(const QString &uuid) { mUuidUpdate = uuid; }
    // The uid of the project resource the record refers to.
    QString uuidRes() const { return mUuidRes; }
    bool isUuidResEmpty() const { return mUuidRes.isEmpty(); }
    void setUuidRes(const QString &uuid) { mUuidRes = uuid; }

    void sync() override;

protected:
    // The update uid followed by "-" and the generation version when the
    // version is above 0, so that a new version regenerates everything.
    QString versionedSyncKey(int version) const;

private:
    QString mUuidUpdate;
    QString mUuidRes;
    bool mValidToSync = true;
};

// Gives the record a fresh update uid, so that the next generation rewrites
// what depends on it.
void setNewUpdateUuid(BaseSynchronizableObject *record);
