#pragma once

#include "LinkModel/EntityLink.h"
#include "Serializable.h"
#include "SmtMultiLangTextItem.h"

#include <QList>

// One entry of a menu: a label per language with the link it follows, or
// the list of the site's languages; a link entry may open a list of
// sub-entries of any depth. Held by value: a copy owns copies of its whole
// sub-tree.
class DataItemMenuEntry : public Serializable
{
    S_OBJECT(DataItemMenuEntry)
public:
    // "typeItemMenu": what the entry shows.
    enum EntryType { ENTRY_LINK = 1, ENTRY_LANGUAGES = 2 };

    // Gives the entry a fresh identity unless it has one.
    void ensureUuid();
    QString uuid() const { return mUuid; }
    EntityLink &link() { return mLink; }
    const EntityLink &link() const { return mLink; }
    QList<DataItemMenuEntry> &children() { return mChildren; }
    const QList<DataItemMenuEntry> &children() const { return mChildren; }
    bool hasChildren() const { return !mChildren.isEmpty(); }
    SmtMultiLangTextItem &label() { return mLabel; }
    const SmtMultiLangTextItem &label() const { return mLabel; }
    int entryType() const { return mType; }
    void setEntryType(int type) { mType = type; }

    void sync() override;

private:
    QString mUuid;
    EntityLink mLink;
    QList<DataItemMenuEntry> mChildren;
    SmtMultiLangTextItem mLabel;
    int mType = ENTRY_LINK;
};
