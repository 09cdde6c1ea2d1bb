#include "EntityLinkMail.h"

#include "SContext.h"

#include <QCoreApplication>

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

QString EntityLinkMail::deviceLabel(int type)
{
    switch (type) {
    case DEVICE_MAIL:
        return QCoreApplication::translate("EntityLinkMail", "Device email");
    case DEVICE_PHONE:
        return QCoreApplication::translate("EntityLinkMail", "Device phone");
    case DEVICE_SMS:
        return QCoreApplication::translate("EntityLinkMail", "Device sms");
    default:
        return QStringLiteral("#");
    }
}

void EntityLinkMail::sync()
{
    EntityLinkBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("mail"), mMail);
    c.sync(QStringLiteral("type_device"), mTypeDevice);
}
