#include "ProjectData.h"

#include "SContext.h"

void ProjectData::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("lng_settings"), mLangSettings);
    c.sync(QStringLiteral("resp_screen_settings"), mRespScreenSettings);
}
