/*
 * Passes one language's restricted area texts through the serialization context, under the keys
 * older project documents use.
 */
#include "RestrictedWebsiteAccessMultiLangDatas.h"

#include "SContext.h"

void RestrictedWebsiteAccessMultiLangDatas::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("MessageWelcome"), mMessageWelcome);
    c.sync(QStringLiteral("login"), mLogin);
    c.sync(QStringLiteral("password"), mPassword);
    c.sync(QStringLiteral("error_authentication"), mErrorAuthentication);
}
