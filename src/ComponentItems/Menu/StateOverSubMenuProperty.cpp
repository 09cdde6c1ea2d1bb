/*
 * Passes the hover switch and both colours to the context under fixed keys, after the base class's
 * own sync.
 */
#include "StateOverSubMenuProperty.h"

#include "SContext.h"

void StateOverSubMenuProperty::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("enabled"), mEnabled);
    c.sync(QStringLiteral("col_bg"), mColBg);
    c.sync(QStringLiteral("col_text"), mColText);
}
