/*
 * Passes the criteria and both language codes through the serialization context under fixed keys.
 */
#include "TranslationMessageToolSettings.h"

#include "SContext.h"

void TranslationMessageToolSettings::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("Criterias"), mCriterias);
    c.sync(QStringLiteral("lang1"), mLang1);
    c.sync(QStringLiteral("lang2"), mLang2);
}
