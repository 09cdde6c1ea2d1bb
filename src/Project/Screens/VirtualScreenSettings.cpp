#include "VirtualScreenSettings.h"

#include "SContext.h"

VirtualScreenSettings::VirtualScreenSettings(const ScreenResponsive &target, const ScreenResponsive &source)
    : mScreenSource(source), mScreenTarget(target)
{}

void VirtualScreenSettings::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("screen_source"), mScreenSource);
    c.sync(QStringLiteral("screen_target"), mScreenTarget);
}
