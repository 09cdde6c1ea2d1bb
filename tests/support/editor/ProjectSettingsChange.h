#pragma once

#include "NextModalDialog.h"
#include "SettingsProject/SettingsProjectDialog.h"

#include <functional>

// Runs the project settings dialog over the open project on the sheet (its
// shortcut): act edits it as the user does, then OK. The dialog's result.
inline int changeProjectSettings(const QString &sheet,
                                 const std::function<void(SettingsProjectDialog *)> &act)
{
    onNextModalDialog<SettingsProjectDialog>([act](SettingsProjectDialog *dialog) {
        act(dialog);
        dialog->accept();
    });
    return SettingsProjectDialog::execOnSheet(nullptr, sheet);
}
