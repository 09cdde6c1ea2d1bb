/*
 * Switches a text block between a style of its own and a shared one, and works out which applies.
 */
#include "SmtStyleWrapper.h"

#include "SContext.h"
#include "SmtStyleContainer.h"

void SmtStyleWrapper::setLocalStyle(const SmtStyleText &style)
{
    mShared = false;
    mSharedUid.clear();
    mLocal = style;
}

void SmtStyleWrapper::setSharedStyle(const QString &uid)
{
    // mLocal keeps its last value, which computedStyle ignores while mShared is true.
    mShared = true;
    mSharedUid = uid;
}

SmtStyleText SmtStyleWrapper::computedStyle(const SmtStyleContainer *styles) const
{
    if (!mShared)
        return mLocal;
    // Without a container the uid cannot be looked up.
    if (!styles)
        return SmtStyleText();
    const SmtStyleText *shared = styles->findStyle(mSharedUid);
    return shared ? *shared : styles->defaultStyle();
}

void SmtStyleWrapper::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("shared"), mShared);
    c.sync(QStringLiteral("shared_uid"), mSharedUid);
    c.sync(QStringLiteral("local"), mLocal);
}
