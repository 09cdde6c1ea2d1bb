#pragma once

#include "LinkModel/EntityLinkBase.h"

// Target of a link that writes an e-mail, calls or texts a number.
class EntityLinkMail : public EntityLinkBase
{
    S_OBJECT(EntityLinkMail)
public:
    // The stored "type_device" values.
    enum Device { DEVICE_MAIL = 0, DEVICE_PHONE = 1, DEVICE_SMS = 2 };

    QString mail() const { return mMail; }
    void setMail(const QString &mail) { mMail = mail; }
    int deviceType() const { return mTypeDevice; }
    void setDeviceType(int type) { mTypeDevice = type; }
    // "mailto:", "tel:" or "sms:"; empty for an unknown device type.
    QString scheme() const;
    // The translated name of a device type; "#" for an unknown one.
    static QString deviceLabel(int type);

    void sync() override;

private:
    QString mMail;
    int mTypeDevice = DEVICE_MAIL;
};
