#pragma once

#include <QMetaType>

// What the project settings dialog changed, handed to the settings job
// (SettingsProjectJob): each field asks the job for its part of the work.
struct InfoProcessingProjectSettings
{
    bool screensChanged = false;
    bool virtualScreensChanged = false;
    bool languagesChanged = false;
    bool otherSettingsChanged = false;
    bool sitemapChanged = false;
    bool restrictedAccessChanged = false;
    bool publicationChanged = false;
    bool mailSettingsChanged = false;
    bool publicationOptionsChanged = false;
    // The FTP connection names another server (or user or remote folder):
    // what was known of the former server does not hold there.
    bool serverChanged = false;
};

Q_DECLARE_METATYPE(InfoProcessingProjectSettings)
