#include "ProjectUsageInformation.h"

#include "CoreApplicationUtils.h"
#include "SContext.h"

void ProjectUsageInformation::sync()
{
    Serializable::sync();
    SContext &c = context();
    if (c.isWriting()) {
        mVersion = CoreApplicationUtils::applicationVersion();
        if (!mCreation.isValid())
            mCreation = QDateTime::currentDateTime();
        mModification = QDateTime::currentDateTime();
    }
    c.sync(QStringLiteral("version"), mVersion);
    c.sync(QStringLiteral("creation"), mCreation);
    c.sync(QStringLiteral("modification"), mModification);
}
