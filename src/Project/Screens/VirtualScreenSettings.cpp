#include "VirtualScreenSettings.h"

#include "SContext.h"

#include <algorithm>

VirtualScreenSettings::VirtualScreenSettings(const ScreenResponsive &target, const ScreenResponsive &source)
    : mScreenSource(source), mScreenTarget(target)
{}

ScreenResponsive VirtualScreenSettings::sourceAmong(QList<ScreenResponsive> workScreens) const
{
    // A source left from other work screens has no records to take: the
    // virtual screen falls back as if it had none.
    const int sourceWidth = mScreenSource.width();
    for (const ScreenResponsive &work : workScreens) {
        if (sourceWidth > 0 && work.width() == sourceWidth)
            return work;
    }
    std::stable_sort(workScreens.begin(), workScreens.end());
    return ScreenResponsive::nearestScreen(mScreenTarget, workScreens);
}

void VirtualScreenSettings::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("screen_source"), mScreenSource);
    c.sync(QStringLiteral("screen_target"), mScreenTarget);
}
