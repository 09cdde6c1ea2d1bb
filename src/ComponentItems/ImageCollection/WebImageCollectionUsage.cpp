#include "WebImageCollectionUsage.h"

#include "SContext.h"

#include <QRegularExpression>

namespace {

// The generation version of collection renditions; a version above 0 would
// be appended to every key.
const int IMAGE_COLLECTION_GENERATION_VERSION = 0;

} // namespace

QMap<QString, WebImageCollectionEntryUsage> WebImageCollectionUsage::entriesByUuid() const
{
    QMap<QString, WebImageCollectionEntryUsage> map;
    for (const WebImageCollectionEntryUsage &entry : mEntries)
        map.insert(entry.uuid(), entry);
    return map;
}

QString WebImageCollectionUsage::syncKey() const
{
    QString key = mUuidColl + QLatin1Char('-') + mUuidCollUpdate;
    if (IMAGE_COLLECTION_GENERATION_VERSION > 0)
        key += QStringLiteral("-%1").arg(IMAGE_COLLECTION_GENERATION_VERSION);
    return key;
}

bool WebImageCollectionUsage::isSafeUid(const QString &uid)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_{}-]{1,80}$"));
    return pattern.match(uid).hasMatch();
}

void WebImageCollectionUsage::sync()
{
    context().sync(QStringLiteral("entries"), mEntries);
    context().sync(QStringLiteral("uuid_coll_update"), mUuidCollUpdate);
    context().sync(QStringLiteral("uuid_coll"), mUuidColl);
    // The stored form holds the collection twice; reading keeps the first.
    if (isWritingMode())
        context().sync(QStringLiteral("uuid_coll"), mUuidColl);
}
