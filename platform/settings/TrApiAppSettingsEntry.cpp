#include "TrApiAppSettingsEntry.h"

#include "SContext.h"

void TrApiAppSettingsEntry::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("api_key"), mApiKey);
}
