#include "SendFormV2Props.h"

#include "SContext.h"

void SendFormV2Props::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("sync_instance"), mSyncInstance);
}
