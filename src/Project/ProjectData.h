#pragma once

#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Screens/ProjectResponsiveSettings.h"

// The project document: every project-wide setting, written to the project
// file: the language and screen settings.
class ProjectData : public Serializable
{
    S_OBJECT(ProjectData)
public:
    ProjectLangSettings &langSettings() { return mLangSettings; }
    const ProjectLangSettings &langSettings() const { return mLangSettings; }
    ProjectResponsiveSettings &respScreenSettings() { return mRespScreenSettings; }
    const ProjectResponsiveSettings &respScreenSettings() const { return mRespScreenSettings; }

    void sync() override;

private:
    ProjectLangSettings mLangSettings;
    ProjectResponsiveSettings mRespScreenSettings;
};
