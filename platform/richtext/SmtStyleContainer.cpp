#include "SmtStyleContainer.h"

#include "SContext.h"

SmtStyleText SmtStyleContainer::defaultStyle() const
{
    return mStyles.isEmpty() ? SmtStyleText() : mStyles.first();
}

void SmtStyleContainer::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("styles"), mStyles);
}
