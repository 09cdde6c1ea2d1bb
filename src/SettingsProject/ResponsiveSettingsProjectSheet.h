#pragma once

#include "SettingsProject/BaseProjectSheet.h"

class ListWidgetVirtualScreens;
class ResponsiveFormatListWidget;

// The screens sheet of classic and pixel projects: the work screens, and
// the virtual screens generated from them, which follow the work screens
// picked at once.
class ResponsiveSettingsProjectSheet : public BaseProjectSheet
{
    Q_OBJECT

public:
    ResponsiveSettingsProjectSheet(const QString &title, ProjectData *workingCopy, QWidget *parent = nullptr);

    // Stores the formats and the virtual screens checked; refuses without a work screen.
    bool validAndSave(SettingsSheetValidationStatus *status) override;

public slots:
    void checkedWorkingScreenChange();
    void onChangeDisplayVScreenDetails(bool display);

private:
    ResponsiveFormatListWidget *mFormats;
    ListWidgetVirtualScreens *mVirtualScreens;
};
