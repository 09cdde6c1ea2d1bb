/*
 * Passes the icon's key and style to the context after the base class's sync.
 */
#include "FontAwesomeIconData.h"

#include "SContext.h"

void FontAwesomeIconData::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("key"), mKey);
    c.sync(QStringLiteral("style"), mStyle);
}
