#pragma once

#include "Project/Screens/VirtualScreenSettings.h"
#include "Project/Screens/WorkScreensSettings.h"

#include <QList>

// The screens of a project: the work screens that are edited and the virtual
// screens that exist only in the generated site.
class ProjectResponsiveSettings : public Serializable
{
    S_OBJECT(ProjectResponsiveSettings)
public:
    // The work screens, in formats order (widest first) or in custom order.
    QList<ScreenResponsive> workScreens() const { return mMix.screens(); }
    QList<VirtualScreenSettings> &virtualScreens() { return mVirtualScreens; }
    const QList<VirtualScreenSettings> &virtualScreens() const { return mVirtualScreens; }
    void setVirtualScreens(const QList<VirtualScreenSettings> &screens) { mVirtualScreens = screens; }
    QList<ScreenResponsive> virtualTargetScreens() const;
    WorkScreensSettings &mix() { return mMix; }
    const WorkScreensSettings &mix() const { return mMix; }
    // The work screen of a project that has none: the format "lg" (1024).
    void addDefaultFormatWhenEmpty();

    void sync() override;

private:
    WorkScreensSettings mMix;
    QList<VirtualScreenSettings> mVirtualScreens;
};
