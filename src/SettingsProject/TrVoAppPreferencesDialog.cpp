/*
 * Assembles the preferences dialog from the image quality sheet and the display options widget,
 * and offers execOnSheet() to open it.
 */
#include "TrVoAppPreferencesDialog.h"

#include "EditorPixel/GuiEditorSignalConnector.h"
#include "LocalisationTools.h"
#include "Project/AppSettings.h"
#include "SettingsProject/AppDisplayOptionsWidget.h"
#include "SettingsProject/ImageParametersAppSettingSheet.h"

TrVoAppPreferencesDialog::TrVoAppPreferencesDialog(QWidget *parent, const QString &shortcut)
    : ApplicationSettingsDialog(parent, shortcut)
{
    setWindowTitle(LocalisationTools::trQtMessages(0));
    addSheet(new ImageParametersAppSettingSheet(tr("Image quality"), AppSettings::instance(), this),
             tr("Set image quality during import in project"), QString());
    addPreferenceWidget(new AppDisplayOptionsWidget(this));
}

int TrVoAppPreferencesDialog::execOnSheet(QWidget *parent, const QString &shortcut)
{
    // Emitted before the dialog is built, so directly connected slots have run by the time it
    // appears. The dialog lives on the stack and exec() blocks until it is closed.
    emit GuiEditorSignalConnector::instance()->importantDialogAboutToRaise();
    TrVoAppPreferencesDialog dialog(parent, shortcut);
    return dialog.exec();
}
