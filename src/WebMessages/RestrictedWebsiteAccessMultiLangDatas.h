#pragma once

#include "Serializable.h"

// The restricted area's texts of one language, as older project documents stored them.
class RestrictedWebsiteAccessMultiLangDatas : public Serializable
{
    S_OBJECT(RestrictedWebsiteAccessMultiLangDatas)
public:
    QString messageWelcome() const { return mMessageWelcome; }
    QString login() const { return mLogin; }
    QString password() const { return mPassword; }
    QString errorAuthentication() const { return mErrorAuthentication; }

    void sync() override;

private:
    QString mMessageWelcome;
    QString mLogin;
    QString mPassword;
    QString mErrorAuthentication;
};
