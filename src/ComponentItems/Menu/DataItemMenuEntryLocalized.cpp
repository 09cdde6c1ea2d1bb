#include "DataItemMenuEntryLocalized.h"

#include "SContext.h"

void DataItemMenuEntryLocalized::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("label"), mLabel);
}
