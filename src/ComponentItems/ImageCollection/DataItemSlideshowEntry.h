#pragma once

#include "LinkModel/EntityLink.h"
#include "Serializable.h"
#include "SmtTextContainerData.h"

class Project;

// One picture of a gallery or a slideshow: its uid (also the name of its
// file in the collection folder), what a click on it does and its caption,
// a rich text whose block 0 is the title and block 1 the description.
class DataItemSlideshowEntry : public Serializable
{
    S_OBJECT(DataItemSlideshowEntry)
public:
    EntityLink &link() { return mLink; }
    const EntityLink &link() const { return mLink; }
    SmtTextContainerData &text() { return mText; }
    const SmtTextContainerData &text() const { return mText; }

    QString uuid() const { return mUuid; }
    void setUuid(const QString &uuid) { mUuid = uuid; }
    // Gives the entry a fresh uid when it has none.
    void ensureUuid();
    // The picture's file: the project's "photos/" folder, the collection
    // uid, "/" and the entry's uid; empty when it is no file of the project
    // that may be read (Project::readableFilePath).
    QString sourcePicturePath(const Project *project, const QString &collectionUuid) const;

    void sync() override;

private:
    EntityLink mLink;
    QString mUuid;
    SmtTextContainerData mText;
};
