/*
 * Saves a tracked record's uids and valid flag, and builds the key its files are recorded under.
 */
#include "BaseSynchronizableObject.h"

#include "HTMLUtils.h"
#include "SContext.h"

void BaseSynchronizableObject::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("uuid_update"), mUuidUpdate);
    c.sync(QStringLiteral("uuid_res"), mUuidRes);
    c.sync(QStringLiteral("ValidToSync"), mValidToSync);
}

QString BaseSynchronizableObject::versionedSyncKey(int version) const
{
    // With uid "ab", version 3 gives "ab-3" and version 0 gives "ab".
    if (version <= 0)
        return mUuidUpdate;
    return mUuidUpdate + QStringLiteral("-%1").arg(version);
}

void setNewUpdateUuid(BaseSynchronizableObject *record)
{
    if (record)
        record->setUuidUpdate(HTMLUtils::generateUUID());
}
