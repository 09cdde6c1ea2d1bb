/*
 * Stores the old zone's markup unchanged in an HTML item, which it leaves disabled.
 */
#include "VrelkDataHtml.h"

#include "MIGRATION_PROJETCS/ZQ4/MigrationXmlDocument.h"

void VrelkDataHtml::readElement(MapBasePageZq4 &page)
{
    VrelkDataBaseComponent::readElement(page);
    mHtml.htmlCode().setEnabled(false);
    mHtml.htmlCode().setCode(QString(), xml().stringValue(QStringLiteral("./html_data/code_html")));
}
