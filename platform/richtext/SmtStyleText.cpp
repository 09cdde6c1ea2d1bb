#include "SmtStyleText.h"

#include "SContext.h"

void SmtStyleText::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("label"), mLabel);
}
