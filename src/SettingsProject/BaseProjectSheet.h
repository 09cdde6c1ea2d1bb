#pragma once

#include "BaseSettingsSheet.h"

class ProjectData;

// A sheet of the project settings dialog: edits the dialog's working copy of
// the project document (not owned; it lives as long as the dialog).
class BaseProjectSheet : public BaseSettingsSheet
{
    Q_OBJECT

public:
    BaseProjectSheet(const QString &title, ProjectData *workingCopy, QWidget *parent = nullptr);

protected:
    ProjectData *workingCopy() const { return mWorkingCopy; }

private:
    ProjectData *mWorkingCopy;
};
