#pragma once

#include "SettingsCategorizedDialog.h"

#include <QList>
#include <QPointer>

class QLabel;
class QVBoxLayout;

// The application's preferences: a categorized settings dialog that opens
// with its own two sheets, the preferences (the working folder, where the
// user keeps projects, and the widgets the application gives to
// addPreferenceWidget) and the about sheet (the
// application's name and version, the licences of the third-party files of
// its data folder); the application adds its sheets after them. OK asks
// every sheet to store its input (the first that refuses becomes current),
// stores the working folder chosen (WorkingProjectFolderHelper), calls the
// save() slot of each preference widget, then writes the user
// settings (UserApplicationSettings::saveSettings); a failure to write them
// is shown and keeps the dialog open.
class ApplicationSettingsDialog : public SettingsCategorizedDialog
{
    Q_OBJECT

public:
    // The shortcut keys of the dialog's own sheets.
    inline static const QString SHEET_PREFERENCE = QStringLiteral("sheet_preference");
    inline static const QString SHEET_ABOUT = QStringLiteral("sheet_about");

    // Opens on the sheet of the shortcut (the preferences when unknown).
    ApplicationSettingsDialog(QWidget *parent, const QString &shortcut);

    // Places the widget (now owned by the preference sheet) at the end of
    // the preference sheet; OK invokes its save() slot, when it has one.
    void addPreferenceWidget(QWidget *widget);

    void accept() override;

    // Asks for another working folder; kept until OK.
    void chooseWorkingFolder();

private:
    BaseSettingsSheet *buildPreferenceSheet();
    BaseSettingsSheet *buildAboutSheet();
    // The licence files of the data folder, each under its path in it.
    static QString licencesText();

    QVBoxLayout *mPreferenceLayout = nullptr;
    QLabel *mWorkingFolderLabel = nullptr;
    // The working folder shown, with its final "/".
    QString mWorkingFolder;
    QList<QPointer<QWidget>> mPreferenceWidgets;
};
