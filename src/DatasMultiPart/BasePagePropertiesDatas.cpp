/*
 * Saves and loads the three custom code blocks under fixed keys, once the base class has synced.
 */
#include "BasePagePropertiesDatas.h"

#include "SContext.h"

void BasePagePropertiesDatas::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("html_head"), mHtmlHead);
    c.sync(QStringLiteral("html_body_end"), mHtmlBodyEnd);
    c.sync(QStringLiteral("php_page_beginning"), mPhpPageBeginning);
}
