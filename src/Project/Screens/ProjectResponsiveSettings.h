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
    // The custom work screens and the virtual screens the last read left
    // out, one notice each: their keys were not those of default screens,
    // the only keys the screens sheets write (a virtual screen's source may
    // also be empty). Never written.
    QStringList setAsideScreens() const;

    void sync() override;

private:
    void setAsideUnknownVirtualScreens();

    WorkScreensSettings mMix;
    QList<VirtualScreenSettings> mVirtualScreens;
    QStringList mSetAsideVirtualScreens;
};
