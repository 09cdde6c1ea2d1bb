/*
 * Moves the project's version and dates to or from its file; the direction comes from the context.
 */
#include "ProjectUsageInformation.h"

#include "CoreApplicationUtils.h"
#include "SContext.h"

ProjectUsageInformation::ProjectUsageInformation() : mCreation(QDateTime::currentDateTime()) {}

void ProjectUsageInformation::sync()
{
    Serializable::sync();
    SContext &c = context();
    if (c.isWriting()) {
        // Fresh values go through local variables, so after a save version() and modification()
        // still return what the object held before it.
        QString version = CoreApplicationUtils::applicationVersion();
        QDateTime modification = QDateTime::currentDateTime();
        c.sync(QStringLiteral("version"), version);
        c.sync(QStringLiteral("creation"), mCreation);
        c.sync(QStringLiteral("modification"), modification);
        return;
    }
    c.sync(QStringLiteral("version"), mVersion);
    c.sync(QStringLiteral("creation"), mCreation);
    c.sync(QStringLiteral("modification"), mModification);
    if (c.isReading() && !mCreation.isValid())
        mCreation = QDateTime::currentDateTime();
}
