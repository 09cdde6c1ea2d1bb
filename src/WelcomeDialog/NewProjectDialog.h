#pragma once

#include "Dialog.h"

#include <QPixmap>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;

// Creates the folder of a new project in a chosen location: empty (the
// project model then creates the project in it) or a copy of one of the
// demo projects installed with the application. The project manager opens
// the created folder (projectPath) once the dialog is accepted.
class NewProjectDialog : public Dialog
{
    Q_OBJECT
public:
    explicit NewProjectDialog(QWidget *parent);

    // The created project folder (ending with "/"); empty until accepted.
    QString projectPath() const { return mProjectPath; }
    QString projectName() const { return mProjectName; }
    QString location() const { return mLocation; }
    void setLocation(const QString &folder);
    QLineEdit *projectNameEdit() const { return mEditProjectName; }
    QListWidget *templateList() const { return mListWidget; }

    // Where the demo projects are installed: the data folder's "demo_projects/".
    static QString demoProjectsFolder();
    // The 300 x 300 picture of a template: its screenshot, and its phone
    // screenshot in a phone frame; the blank project's for an empty folder.
    static QPixmap demoProjectThumbnail(const QString &folder);

public slots:
    void openLocation();
    // Creates the project folder, then accepts; stays open after a warning.
    void accept() override;
    void updateEditLocation();
    void onProjectNameChange(const QString &text);

private:
    void buildForm();
    void fillTemplates();
    void makeProjectNameUnique();
    // Creates location + name, as a copy of the template folder when there
    // is one: copied under a temporary name and renamed once complete, so
    // that a failed copy leaves nothing under the project's name.
    bool createProjectFolder(const QString &name, const QString &templateFolder, QString *error) const;
    void showAccessError(const QString &error);

    QLineEdit *mEditProjectName = nullptr;
    QToolButton *mOpenLocation = nullptr;
    QLabel *mEditLocation = nullptr;
    QListWidget *mListWidget = nullptr;
    QDialogButtonBox *mButtonBox = nullptr;
    QString mProjectName;
    // Ends with "/".
    QString mLocation;
    QString mProjectPath;
};
