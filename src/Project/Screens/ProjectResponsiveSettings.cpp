#include "ProjectResponsiveSettings.h"

#include "SContext.h"

QList<ScreenResponsive> ProjectResponsiveSettings::virtualTargetScreens() const
{
    QList<ScreenResponsive> targets;
    for (const VirtualScreenSettings &screen : mVirtualScreens)
        targets.append(screen.screenTarget());
    return targets;
}

void ProjectResponsiveSettings::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("mix_screens_settings"), mMix);
    c.sync(QStringLiteral("virtual_screens"), mVirtualScreens);
    if (c.isReading())
        addDefaultFormatWhenEmpty();
}

void ProjectResponsiveSettings::addDefaultFormatWhenEmpty()
{
    if (mMix.formats().isEmpty())
        mMix.setFormats({QStringLiteral("lg")});
}
