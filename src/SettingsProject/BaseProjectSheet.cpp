/*
 * Passes title and parent on and keeps the working copy's pointer for derived sheets.
 */
#include "BaseProjectSheet.h"

BaseProjectSheet::BaseProjectSheet(const QString &title, ProjectData *workingCopy, QWidget *parent)
    : BaseSettingsSheet(title, parent), mWorkingCopy(workingCopy)
{}
