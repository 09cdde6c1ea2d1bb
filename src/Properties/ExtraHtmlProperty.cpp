/*
 * Syncs the nested developer options under "dev" and the floating flag under "float".
 */
#include "ExtraHtmlProperty.h"

#include "SContext.h"

void ExtraHtmlProperty::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("dev"), mDevOptions);
    c.sync(QStringLiteral("float"), mFloat);
}
