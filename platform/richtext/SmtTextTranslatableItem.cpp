#include "SmtTextTranslatableItem.h"

#include "SContext.h"

void SmtTextTranslatableItem::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("plain"), mPlainText);
}
