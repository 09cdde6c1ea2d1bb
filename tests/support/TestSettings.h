#pragma once

#include "UserApplicationSettings.h"

// The settings object of the process during a test, stored in a temporary folder.
class TestSettings : public UserApplicationSettings
{
public:
    explicit TestSettings(const QString &folder) : mFormerFolder(settingsFolder())
    {
        setSettingsFolder(folder);
        load();
        mSettings = this;
    }
    ~TestSettings() override { setSettingsFolder(mFormerFolder); }

private:
    QString mFormerFolder;
};
