#pragma once

#include "Project/Screens/ScreenResponsive.h"

#include <QWidget>

class ListScreenMix;
class ProjectData;
class SettingsSheetValidationStatus;
class ViewButtonBox;

// The choice of a project's work screens on the responsive sheets: the list
// of width combinations and, for classic and pixel projects, an edit button
// that opens the custom screens of the "custom" row. Works on the settings
// dialog's working copy (not owned).
class ResponsiveFormatListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ResponsiveFormatListWidget(QWidget *parent = nullptr);

    // Takes the working copy and selects the row of its work screens.
    void setProjectData(ProjectData *workingCopy);
    ListScreenMix *listScreenMix() const { return mList; }
    bool isCustomRowCurrent() const;
    // The screens of the row picked, the custom ones for the "custom" row.
    QList<ScreenResponsive> selectedScreens() const;
    // Stores the formats of the row picked; refuses when it gives no screen.
    bool validAndSave(SettingsSheetValidationStatus *status);

public slots:
    void editCurrentItem();
    void onSelectionChange();

private:
    bool rowMatchesStoredFormats() const;
    void updateEditButton();

    ProjectData *mWorkingCopy = nullptr;
    ListScreenMix *mList;
    // Null for grid projects, which have no custom screens.
    ViewButtonBox *mButtons = nullptr;
    // The stored work screens match no row (a project made by another
    // version or by hand): no row is shown picked and they stay as they are
    // until the user picks a row, so that OK alone never changes them.
    bool mKeepsStoredFormats = false;
};
