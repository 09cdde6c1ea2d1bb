#pragma once

#include "SettingsProject/BaseProjectSheet.h"

class ResponsiveFormatListWidget;

// The screens sheet of grid projects: only the work screens.
class ResponsiveGridProjectSheet : public BaseProjectSheet
{
    Q_OBJECT

public:
    ResponsiveGridProjectSheet(const QString &title, ProjectData *workingCopy, QWidget *parent = nullptr);

    // Stores the formats; refuses without a work screen.
    bool validAndSave(SettingsSheetValidationStatus *status) override;

private:
    ResponsiveFormatListWidget *mFormats;
};
