#include "EntityLinkMail.h"

#include "SContext.h"

QString EntityLinkMail::scheme() const
{
    switch (mTypeDevice) {
    case DEVICE_MAIL:
        return QStringLiteral("mailto:");
    case DEVICE_PHONE:
        return QStringLiteral("tel:");
    case DEVICE_SMS:
        return QStringLiteral("sms:");
    default:
        return QString();
    }
}

void EntityLinkMail::sync()
{
    EntityLinkBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("mail"), mMail);
    c.sync(QStringLiteral("type_device"), mTypeDevice);
}
