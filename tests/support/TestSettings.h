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

    // Leaves the place of the process's settings object (and geometry store)
    // to another, the application's own, until install().
    void release()
    {
        if (mSettings == this)
            mSettings = nullptr;
    }
    void install()
    {
        mSettings = this;
        DialogGeometryStore::setCurrent(this);
    }

private:
    QString mFormerFolder;
};
