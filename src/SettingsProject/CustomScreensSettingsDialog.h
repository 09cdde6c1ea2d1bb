#pragma once

#include "Dialog.h"

class ProjectData;
class QListWidget;

// Picks a project's custom work screens among the default screens. On OK
// it writes them into the working copy's custom screens (the copy is not
// owned and outlives the dialog).
class CustomScreensSettingsDialog : public Dialog
{
    Q_OBJECT

public:
    CustomScreensSettingsDialog(QWidget *parent, ProjectData *workingCopy);

    // One checkable row per default screen, checked when it is a custom screen.
    void fill();

public slots:
    // Refuses (with a warning) when no screen is checked.
    void accept() override;

private:
    ProjectData *mWorkingCopy;
    QListWidget *mList;
};
