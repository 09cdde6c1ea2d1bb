#pragma once

#include "SettingsProject/BaseProjectSheet.h"

// A sheet of the project settings dialog whose settings cannot be edited in
// this version: its category is listed under its title, and the sheet says
// so. It changes nothing and never refuses OK.
class PlaceholderProjectSheet : public BaseProjectSheet
{
    Q_OBJECT

public:
    PlaceholderProjectSheet(const QString &title, ProjectData *workingCopy, QWidget *parent = nullptr);
};
