#pragma once

#include "ComponentItems/SocialToolbar/SocialToolbarSettings.h"
#include "Project/Screens/ScreenResponsive.h"
#include "SettingsProject/BaseProjectSheet.h"

class ListViewSocial;
class MoveableIconItem;
class QComboBox;
class QGroupBox;
class QLabel;
class ScreenSelectorForSocialWidget;
class ViewButtonBox;

// The project's social bar: its networks in order, each with its link,
// label, icon and colours, and per screen whether the bar shows and where.
// While the dialog is open the list's entries hold the only copies of the
// items (serialized); OK rebuilds the working copy's list from them, unless
// the sheet shows what it showed when it opened: the bar then stays as
// stored, so that an OK given for another sheet generates no page again.
class SocialTools2ProjectSheet : public BaseProjectSheet
{
    Q_OBJECT

public:
    SocialTools2ProjectSheet(const QString &title, ProjectData *workingCopy, QWidget *parent = nullptr);

    bool validAndSave(SettingsSheetValidationStatus *status) override;

public slots:
    // The menu of the networks not listed yet.
    void clickMenuSocial();
    // Adds the network of the menu action sending the signal.
    void addSocial();
    void editComponentgeneric(const QString &key);
    // Edits the selected entry.
    void editComponentgeneric();
    void removeComponentgeneric();
    void onAboutToChangeScreen();
    void onChangeScreen(ScreenResponsive screen);

private:
    SocialToolbarSettings &settings() const;
    void buildForm();
    void loadItems();
    void addItemToView(SocialToolbarItemData &item, bool loading);
    void updateItemIcon(MoveableIconItem *entry);
    void loadScreenValues();
    void storeScreenValues();
    // The items in order and each work screen's values, as the pages would
    // show them.
    QString shownState() const;

    ListViewSocial *mList = nullptr;
    ViewButtonBox *mButtons = nullptr;
    QLabel *mScreensTitle = nullptr;
    ScreenSelectorForSocialWidget *mScreens = nullptr;
    QGroupBox *mEnabled = nullptr;
    QComboBox *mDisposition = nullptr;
    SocialToolbarSettings mStoredAtOpen;
    QString mShownAtOpen;
};
