/*
 * Syncs one language's title, description and custom name, after the base has synced the language
 * code.
 */
#include "DataMultiLingualPage.h"

#include "SContext.h"

void DataMultiLingualPage::sync()
{
    DatasMultilingualObject::sync();
    SContext &c = context();
    c.sync(QStringLiteral("title"), mTitle);
    c.sync(QStringLiteral("description"), mDescription);
    c.syncName(QStringLiteral("custom_name"), mCustomName);
}
