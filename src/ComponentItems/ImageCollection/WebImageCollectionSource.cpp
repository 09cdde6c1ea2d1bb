/*
 * Gives each new collection its own uid at construction and keeps a separate update id beside it.
 * setNewUpdateUuid changes updateKey but leaves the collection uid as it is.
 */
#include "WebImageCollectionSource.h"

#include "HTMLUtils.h"
#include "SContext.h"

WebImageCollectionSource::WebImageCollectionSource() : mUuidImgCollection(HTMLUtils::generateUUID()) {}

void WebImageCollectionSource::setNewUpdateUuid()
{
    mUuidUpdate = HTMLUtils::generateUUID();
}

QString WebImageCollectionSource::updateKey() const
{
    return mUuidUpdate + QStringLiteral("H872");
}

void WebImageCollectionSource::sync()
{
    context().sync(QStringLiteral("uuid_img_collection"), mUuidImgCollection);
    context().sync(QStringLiteral("uuid_img_collection_update"), mUuidUpdate);
}
