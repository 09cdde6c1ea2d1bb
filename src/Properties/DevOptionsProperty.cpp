/*
 * Syncs the switch and the CSS class text of the developer options.
 */
#include "DevOptionsProperty.h"

#include "SContext.h"

void DevOptionsProperty::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("enabled"), mEnabled);
    c.sync(QStringLiteral("css_class"), mCssClass);
}
