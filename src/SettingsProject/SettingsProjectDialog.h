#pragma once

#include "Dialog.h"
#include "Project/ProjectData.h"

#include <QList>
#include <QMap>

class BaseProjectSheet;
class Project;
class QListWidget;
class QStackedWidget;

// "Global website settings": the project-wide settings on sheets chosen from
// a list. The sheets edit a working copy of the project document; nothing
// reaches the project until every sheet accepted OK. The records the sheets
// edit are then written back: the publication settings (a change empties
// the generated sites and the change logs, so that the next run writes
// everything for the new target), the restricted access with the login
// texts (a change of the accounts writes the common PHP file again), the
// .htaccess and the sitemap (a change of the sitemap settings writes the
// sitemap again).
class SettingsProjectDialog : public Dialog
{
    Q_OBJECT
public:
    SettingsProjectDialog(QWidget *parent, Project *project);

    // Runs the dialog modally over the open project on the sheet registered
    // under the key (empty or unknown: the first sheet). On OK the scene's
    // selection is cleared and the language configuration announced.
    // Returns the dialog's result; 0 without an open project.
    static int execOnSheet(QWidget *parent, const QString &sheetKey);
    static QString dialogTitle();

    // Makes the sheet registered under the key current; false when none is.
    bool setCurrentSheetShortcut(const QString &key);
    BaseProjectSheet *currentSheet() const;

    void accept() override;

private:
    void addSheet(BaseProjectSheet *sheet, const QString &subtitle, const QString &shortcut);

    Project *mProject;
    ProjectData mWorkingCopy;
    QListWidget *mCategories;
    QStackedWidget *mPages;
    QList<BaseProjectSheet *> mSheets;
    QMap<QString, BaseProjectSheet *> mShortcuts;
};
