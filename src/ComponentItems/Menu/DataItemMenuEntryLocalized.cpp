/*
 * Syncs the one label, using syncName instead of plain sync.
 */
#include "DataItemMenuEntryLocalized.h"

#include "SContext.h"

void DataItemMenuEntryLocalized::sync()
{
    Serializable::sync();
    context().syncName(QStringLiteral("label"), mLabel);
}
