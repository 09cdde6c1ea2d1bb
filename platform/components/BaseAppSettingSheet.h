#pragma once

#include "BaseSettingsSheet.h"

class UserApplicationSettings;

// A sheet of the preferences dialog: edits the user's settings (not owned;
// the process-wide object outlives the dialog).
class BaseAppSettingSheet : public BaseSettingsSheet
{
    Q_OBJECT

public:
    BaseAppSettingSheet(const QString &title, UserApplicationSettings *settings, QWidget *parent = nullptr);

protected:
    UserApplicationSettings *settings() const { return mSettings; }

private:
    UserApplicationSettings *mSettings;
};
