/*
 * Passes the directives and the shop flag to the serialization context under fixed keys, after the
 * base class's sync.
 */
#include "HtaccessProjectProperty.h"

#include "SContext.h"

HtaccessProjectProperty::HtaccessProjectProperty() : mContent(false) {}

void HtaccessProjectProperty::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("content"), mContent);
    c.sync(QStringLiteral("ActivateEcwidCleanUrl"), mActivateEcwidCleanUrl);
}
