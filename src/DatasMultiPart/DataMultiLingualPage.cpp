#include "DataMultiLingualPage.h"

#include "SContext.h"

void DataMultiLingualPage::sync()
{
    DatasMultilingualObject::sync();
    SContext &c = context();
    c.sync(QStringLiteral("title"), mTitle);
    c.sync(QStringLiteral("description"), mDescription);
    c.sync(QStringLiteral("custom_name"), mCustomName);
}
