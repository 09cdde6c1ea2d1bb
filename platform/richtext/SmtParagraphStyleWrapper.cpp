/*
 * Serializes the wrapped paragraph style as one nested member, "style".
 */
#include "SmtParagraphStyleWrapper.h"

#include "SContext.h"

void SmtParagraphStyleWrapper::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("style"), mStyle);
}
