#pragma once

#include "Serializable.h"

// The link of a gallery or slideshow to its image collection: the name of
// the collection's folder under the project's "photos/", and the update id
// of the renditions published per screen, renewed whenever they must be
// generated again.
class WebImageCollectionSource : public Serializable
{
    S_OBJECT(WebImageCollectionSource)
public:
    // A new collection: a fresh collection uid, no update id.
    WebImageCollectionSource();

    QString collectionUuid() const { return mUuidImgCollection; }
    void setCollectionUuid(const QString &uuid) { mUuidImgCollection = uuid; }
    QString updateUuid() const { return mUuidUpdate; }
    // A fresh update id: the per-screen renditions are generated again.
    void setNewUpdateUuid();
    // The update id followed by "H872".
    QString updateKey() const;

    void sync() override;

private:
    QString mUuidImgCollection;
    QString mUuidUpdate;
};
