/*
 * Passes the list look to the context under fixed keys; the hover look goes in whole, under a
 * single key.
 */
#include "SubMenuProperties.h"

#include "SContext.h"

void SubMenuProperties::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("col_bg"), mColBg);
    c.sync(QStringLiteral("col_text"), mColText);
    c.sync(QStringLiteral("over_state"), mOverState);
    c.sync(QStringLiteral("text_props"), mTextProps);
}
