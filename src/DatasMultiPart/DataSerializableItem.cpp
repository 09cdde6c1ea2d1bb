#include "DataSerializableItem.h"

#include "HTMLUtils.h"
#include "SContext.h"

DataSerializableItem::DataSerializableItem() : Serializable(true) {}

QString DataSerializableItem::cssClassName() const
{
    return QStringLiteral("item_") + HTMLUtils::formatCompliantcssClassName(getUID());
}

void DataSerializableItem::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("locked"), mLocked);
    c.sync(QStringLiteral("uuid_group"), mUuidGroup);
}
