/*
 * Searches the style list in order and serializes it. findStyle returns the first match for a uid,
 * as a pointer into the list that must not be kept once the list changes.
 */
#include "SmtStyleContainer.h"

#include "SContext.h"

SmtStyleText SmtStyleContainer::defaultStyle() const
{
    return mStyles.isEmpty() ? SmtStyleText() : mStyles.first();
}

const SmtStyleText *SmtStyleContainer::findStyle(const QString &uid) const
{
    for (const SmtStyleText &style : mStyles) {
        if (style.getUID() == uid)
            return &style;
    }
    return nullptr;
}

void SmtStyleContainer::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("styles"), mStyles);
}
