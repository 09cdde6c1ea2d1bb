#include "SmtTextTranslatableItem.h"

#include "SContext.h"

void SmtTextTranslatableItem::renewTextIdentifier()
{
    mTextIdentifier = generateUniqueId();
}

void SmtTextTranslatableItem::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("plain"), mPlainText);
    c.sync(QStringLiteral("text_id"), mTextIdentifier);
}
