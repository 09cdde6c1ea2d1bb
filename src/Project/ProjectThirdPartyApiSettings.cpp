#include "ProjectThirdPartyApiSettings.h"

#include "SContext.h"

void ProjectThirdPartyApiSettings::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("google_analytics_code"), mGoogleAnalyticsCode);
    c.sync(QStringLiteral("CodeIsLangDependant"), mCodeIsLangDependant);
    c.sync(QStringLiteral("GoogleAnalyticsCodeByLang"), mGoogleAnalyticsCodeByLang);
}
