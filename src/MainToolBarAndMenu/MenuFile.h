#pragma once

#include <QMenu>

class MainWindow;
class Project;
class QMenuBar;

// The File menu: open a project, save the current page with the edit under
// way in a field (enabled while a project is open), force a rebuild of the
// whole site or of its text index, export the project archive, quit. The
// keys of Save and Quit answer in every window of the program.
class MenuFile : public QMenu
{
    Q_OBJECT
public:
    MenuFile(QMenuBar *parent, MainWindow *window);

    QAction *saveAction() const { return mSaveAction; }

public slots:
    // Saves the current page first, as the tool bar's logo does: the page's
    // unsaved changes would be lost when another project opens.
    void openProjects();
    // The two rebuilds tell the user what the next generations will do; the
    // index's, over how many pages, or which page could not be saved.
    void forceRegenerationWebsite();
    void forceIndexationAllText();
    // Says that the archive was saved (an information), or why not.
    void exportProjectZipArchive();

private:
    // What the rebuild of the whole site does, and why it keeps the
    // published pictures and files when it does.
    QString rebuildMessage(Project *project) const;

    MainWindow *mWindow;
    QAction *mSaveAction = nullptr;
};
