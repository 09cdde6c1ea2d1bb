/*
 * Adds the cookie banner and restricted area texts to what the base class serializes.
 */
#include "ProjectMultilingualData.h"

#include "SContext.h"

void ProjectMultilingualData::sync()
{
    DatasMultilingualObject::sync();
    SContext &c = context();
    c.sync(QStringLiteral("CookieBanner"), mCookieBanner);
    c.sync(QStringLiteral("RestrictedArea"), mRestrictedArea);
}
