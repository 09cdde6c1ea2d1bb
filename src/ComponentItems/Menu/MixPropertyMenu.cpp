/*
 * Syncs a row's entry and its sub-entry flag under fixed keys.
 */
#include "MixPropertyMenu.h"

#include "SContext.h"

void MixPropertyMenu::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("entry"), mEntry);
    c.sync(QStringLiteral("has_children"), mHasChildren);
}
