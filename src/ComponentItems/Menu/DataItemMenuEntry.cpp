/*
 * Gives menu entries their identity and syncs each one together with its whole sub-tree.
 */
#include "DataItemMenuEntry.h"

#include "HTMLUtils.h"
#include "SContext.h"

void DataItemMenuEntry::ensureUuid()
{
    // An existing id must survive, because labels from older files are matched by it.
    if (mUuid.isEmpty())
        mUuid = HTMLUtils::generateUUID();
}

void DataItemMenuEntry::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("uuid_menu_entry"), mUuid);
    c.sync(QStringLiteral("lnk"), mLink);
    c.sync(QStringLiteral("children"), mChildren);
    c.sync(QStringLiteral("txt_LabelMenu"), mLabel);
    if (c.isReading())
        mLabel.limitToNameLength(c);
    c.sync(QStringLiteral("typeItemMenu"), mType);
}
