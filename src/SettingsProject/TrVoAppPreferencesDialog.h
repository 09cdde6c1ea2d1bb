#pragma once

#include "ApplicationSettingsDialog.h"

// The application's preferences: the library's preference sheet with the
// start-up option (AppDisplayOptionsWidget), its about sheet, and the image
// parameters (ImageParametersAppSettingSheet).
class TrVoAppPreferencesDialog : public ApplicationSettingsDialog
{
    Q_OBJECT

public:
    // The shortcut is ApplicationSettingsDialog::SHEET_PREFERENCE or SHEET_ABOUT.
    TrVoAppPreferencesDialog(QWidget *parent, const QString &shortcut);

    // Announces a modal dialog to the editor, then runs the preferences
    // modally on the sheet of the shortcut; returns the dialog's result.
    static int execOnSheet(QWidget *parent, const QString &shortcut);
};
