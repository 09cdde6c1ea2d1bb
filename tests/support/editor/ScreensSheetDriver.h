#pragma once

#include "NextModalDialog.h"
#include "ProjectGui/Screens/ListScreenMix.h"
#include "ProjectGui/Screens/ListWidgetVirtualScreens.h"
#include "SettingsProject/CustomScreensSettingsDialog.h"
#include "SettingsProject/ResponsiveFormatListWidget.h"
#include "SettingsProject/SettingsProjectDialog.h"
#include "ViewButtonBox.h"

#include <QAbstractButton>
#include <QListWidget>

#include <functional>

// Drives the screens sheet of the project settings dialog as a user does.
namespace ScreensSheetDriver {

// The dialog over the open project as the tool bar opens it, on its first
// sheet (the screens); the dialog's result.
inline int runDialog(const std::function<void(SettingsProjectDialog *)> &act)
{
    onNextModalDialog<SettingsProjectDialog>(act);
    return SettingsProjectDialog::execOnSheet(nullptr, QString());
}

inline ListScreenMix *formatList(QWidget *dialog)
{
    return dialog->findChild<ListScreenMix *>(QStringLiteral("list_screen_mix"));
}

inline QListWidgetItem *customRow(ListScreenMix *list)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->data(Qt::UserRole).toString() == QLatin1String("custom"))
            return list->item(i);
    }
    return nullptr;
}

// Picks a row of the format list as a click does.
inline void pick(ListScreenMix *list, QListWidgetItem *row)
{
    list->setCurrentItem(row);
    row->setSelected(true);
}

inline QAbstractButton *editButton(QWidget *dialog)
{
    auto *formats = dialog->findChild<ResponsiveFormatListWidget *>();
    auto *box = formats ? formats->findChild<ViewButtonBox *>() : nullptr;
    return box ? box->button(ViewButtonBox::Edit) : nullptr;
}

// The screens of the rows of the virtual-screen list shown as work screens:
// checked and out of the user's reach.
inline QStringList shownWorkScreens(QWidget *dialog)
{
    auto *list = dialog->findChild<ListWidgetVirtualScreens *>(QStringLiteral("list_virtual_screens"));
    QStringList keys;
    if (!list)
        return {QStringLiteral("(no list)")};
    const QList<ScreenResponsive> screens = ScreenResponsive::defaultScreens();
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem *row = list->item(i);
        if (!(row->flags() & Qt::ItemIsEnabled) && row->checkState() == Qt::Checked)
            keys << screens.at(i).key();
    }
    return keys;
}

// Checks exactly the screens of the keys in the custom screens dialog.
inline void checkOnly(CustomScreensSettingsDialog *dialog, const QStringList &keys)
{
    auto *list = dialog->findChild<QListWidget *>(QStringLiteral("list_custom_screens"));
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *row = list->item(i);
        row->setCheckState(keys.contains(row->data(Qt::UserRole).toString()) ? Qt::Checked : Qt::Unchecked);
    }
}

// Makes the screens of the keys the project's work screens: the custom row
// picked, its screens checked in the custom screens dialog that its edit
// button opens, then OK, which runs the settings job. The dialog's result.
inline int chooseCustomWorkScreens(const QStringList &keys)
{
    return runDialog([keys](SettingsProjectDialog *dialog) {
        ListScreenMix *list = formatList(dialog);
        pick(list, customRow(list));
        onNextModalDialog<CustomScreensSettingsDialog>([keys](CustomScreensSettingsDialog *custom) {
            checkOnly(custom, keys);
            custom->accept();
        });
        editButton(dialog)->click();
        dialog->accept();
    });
}

} // namespace ScreensSheetDriver
