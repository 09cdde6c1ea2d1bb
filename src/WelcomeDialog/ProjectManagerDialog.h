#pragma once

#include "Project/InfoProcessingProjectInit.h"
#include "WindowSwitcherDialog.h"

#include <QDateTime>
#include <QString>

#include <functional>

class Button;
class ImageDisplayWidget;
class ListProjectWidget;
class ProjectFolderCheckStatus;
class QDialogButtonBox;
class QFileInfo;
class QPushButton;
class QWidget;

// The welcome window through which projects are created and opened: the
// recent projects, a new project, a project folder. Run at start-up when no
// project was reopened (openProjectmanagerIfNeeded), and again from the
// main window. Every way of opening a project ends in openProjectDir, which
// accepts (closes) the dialog once the project is open; Cancel or closing
// it rejects it.
class ProjectManagerDialog : public WindowSwitcherDialog
{
    Q_OBJECT
public:
    explicit ProjectManagerDialog(QWidget *parent);

    // Called once by the main window's constructor: reopens the last project
    // when the user asked for it ("open_projects_dialog" false), else (or
    // when it cannot be reopened, which is then explained) runs the dialog.
    // Returns when a project is open or the dialog was closed.
    static void openProjectmanagerIfNeeded(QWidget *parent);

    // Runs the three folder checks (this program, Mosslat, ZQ4) and copies the
    // status out: true for a project of this program, false for a Mosslat
    // project (the status says valid, kind "quor"), the ZQ4 check's answer
    // otherwise.
    static bool detectProjectKind(const QString &folder, ProjectFolderCheckStatus &status);
    // The folder a migrated project is written to: the default projects
    // folder + "<name> migration (<dd_MM_yyyy hh_mm_ss zzz>)/".
    static QString migrationFolder(const QString &projectName, const QDateTime &when);
    // Splits a project folder path into its last component (name) and the
    // part before it (parent, ending with "/"); false when there is no parent.
    static bool splitProjectPath(const QString &path, QString &name, QString &parent);
    // Whether the user settings list a recently opened project.
    static bool hasRecentProjects();
    // The clock that names migration folders; an empty function restores
    // the system clock.
    static void setClock(const std::function<QDateTime()> &clock);

    // The role-257 path of the recent list's current item; empty when none.
    QString selectedProjectPath() const;
    ListProjectWidget *recentList() const { return mRecentList; }
    QWidget *recentPanel() const { return mRecentPanel; }
    ImageDisplayWidget *logoView() const { return mLogoView; }
    QPushButton *okButton() const;
    bool isNoticePending() const { return mNoticePending; }

public slots:
    // Opens the folder: a project of this program, or an empty folder (which
    // becomes a new project); a ZQ4 site is migrated into a new project
    // first (after the migration options are asked), which opens once the
    // migration succeeded. A Mosslat project, or an unusable folder, is
    // refused with a warning. Accepts the dialog once the project is open;
    // stays open after a warning.
    void openProjectDir(const QString &folder, const InfoProcessingProjectInit &options);
    void createNewProject();
    void openMenuActionOnProject();
    void getProjectFolderToOpen();
    void getProjectArchiveToOpen();
    // Extracts the archive into an extraction folder (ImportExtractionFolder,
    // after the removal of what killed imports left); a project of this
    // program is moved into a new folder beside the archive (named after
    // it) and opened from there, any other folder goes to openProjectDir.
    // A failure is shown and opens nothing; an import the user cancelled
    // leaves nothing and says nothing.
    void openCompressedArchive(const QString &archivePath);
    // Asks for a ZQ4 project (a folder or a zip archive) and opens it.
    void importFromOlderVersion();
    void exportProjectZipArchive();
    void onPreferences();
    void refreshPanelListingProjects();
    void delayedWarningMessage();
    // Opens the current recent project, unless the start-up notice is still due.
    void accept() override;

private:
    void warn(const QString &text);
    // Asks the migration options, then migrates the ZQ4 site of the status;
    // the new project's folder, empty when nothing was migrated.
    QString migrateZq4Site(const ProjectFolderCheckStatus &status);
    static QDateTime now();
    // Moves the extracted project *folder into a new folder beside the
    // archive, or, when that folder cannot take it and the user agrees, of
    // the working folder; *folder becomes that folder. An empty error when
    // the user declined.
    bool placeImportedProject(const QFileInfo &archive, QString *folder, QString *error);
    // Moves *folder into a new folder of parent named after name (numbered
    // when taken), copying it when it lies on another disk.
    static bool moveProjectInto(const QString &parent, const QString &name, QString *folder, QString *error);
    void refuseArchive(const QString &archivePath, const QString &error);
    QString fileDialogStartFolder() const;
    Button *addBandButton(QWidget *parent, const QString &text, const QString &iconPath);
    QWidget *buildTopBand();
    QWidget *buildMiddle();
    QWidget *buildRecentPanel(QWidget *parent);
    QWidget *buildBottom();

    ListProjectWidget *mRecentList = nullptr;
    Button *mCreateButton = nullptr;
    Button *mImportButton = nullptr;
    ImageDisplayWidget *mLogoView = nullptr;
    QWidget *mRecentPanel = nullptr;
    QDialogButtonBox *mButtonBox = nullptr;
    bool mNoticePending = false;
};
