#pragma once

#include "Project/ProjectData.h"
#include "Project/Screens/ScreenResponsive.h"
#include "SettingsCategorizedDialog.h"
#include "SettingsProject/WorkerDialog/InfoProcessingProjectSettings.h"

class Project;
class ProjectLangSettings;
class ProjectResponsiveSettings;

// "Global website settings": the project-wide settings on twelve sheets.
// The sheets edit a working copy of the project document; nothing reaches
// the project or the key store while the dialog is open (the passwords and
// the translation service key typed wait in the copy and the sheets), and
// Cancel drops the copy. OK asks every sheet in order to store its input
// (the first that refuses becomes current, its reason shown), writes the
// copy into the project's document and the passwords into the key store,
// works out what changed (InfoProcessingProjectSettings), brings the pages
// to new work screens, and runs the settings job (SettingsProjectJob),
// which marks what must be generated again and saves the project. A file
// that could not be written is named to the user and stays modified.
class SettingsProjectDialog : public SettingsCategorizedDialog
{
    Q_OBJECT
public:
    SettingsProjectDialog(QWidget *parent, Project *project);

    // Runs the dialog modally over the open project on the sheet registered
    // under the key (empty or unknown: the first sheet). On OK the scene's
    // selection is cleared and the language configuration announced.
    // Returns the dialog's result; 0, without a dialog, when no project is open.
    static int execOnSheet(QWidget *parent, const QString &sheetKey);
    static QString dialogTitle();
    // The key of the languages sheet.
    static QString languagesSheetKey() { return QStringLiteral("sheet_languages"); }

    // What the sheets edit.
    ProjectData &workingCopy() { return mWorkingCopy; }
    // The change record of the last OK that wrote the settings.
    InfoProcessingProjectSettings lastChanges() const { return mLastChanges; }

    // Whether the languages of the generated site changed: another folder
    // type, or other active language codes (or in another order).
    static bool languagesChanged(const ProjectLangSettings &before, const ProjectLangSettings &after);
    // When the work screens changed: switches the editor to the widest new
    // screen if its screen goes, derives each added screen from the nearest
    // former one and drops each removed screen from every page and
    // template, writing them. True when the screens changed; a document
    // that could not be written is named in error.
    bool applyScreenChanges(const ProjectResponsiveSettings &before, const ProjectResponsiveSettings &after,
                            QString *error);

    void accept() override;
    // Also takes the editor back to the screen it showed when the dialog
    // opened, which a sheet's screen row may have changed.
    void reject() override;

private:
    // The change record of the document before OK and the document now,
    // the screens apart.
    static InfoProcessingProjectSettings compare(ProjectData &before, ProjectData &after);
    static bool otherSettingsChanged(ProjectData &before, ProjectData &after);
    // Once the dialog is accepted: writes the SMTP and FTP passwords typed
    // in it into the key store, or moves the stored ones to their accounts'
    // new keys.
    void keepPasswords(ProjectData &document);

    Project *mProject;
    ScreenResponsive mScreenAtOpen;
    ProjectData mWorkingCopy;
    InfoProcessingProjectSettings mLastChanges;
};
