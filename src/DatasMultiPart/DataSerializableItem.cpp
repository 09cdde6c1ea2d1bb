/*
 * Holds the state shared by placed items, the lock and the group uid, and syncs it ahead of what
 * each derived kind adds in its own sync().
 */
#include "DataSerializableItem.h"

#include "DatasMultiPart/ComponentDescriptor.h"
#include "HTMLUtils.h"
#include "SContext.h"

DataSerializableItem::DataSerializableItem() : Serializable(true) {}

QString DataSerializableItem::cssClassName() const
{
    // The prefix guarantees a leading letter, as a CSS identifier cannot start with a digit.
    return QStringLiteral("item_") + HTMLUtils::formatCompliantcssClassName(getUID());
}

ComponentDescriptor DataSerializableItem::descriptor() const
{
    return ComponentDescriptor();
}

void DataSerializableItem::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("locked"), mLocked);
    c.sync(QStringLiteral("uuid_group"), mUuidGroup);
}
