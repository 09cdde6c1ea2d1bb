#pragma once

#include "SettingsCategorizedDialog.h"

#include <QLabel>
#include <QListWidget>

// The notice shown under the category of the sheet at the row, as the user
// reads it in the dialog's list of sheets.
inline QString categoryNotice(SettingsCategorizedDialog *dialog, int row)
{
    auto *list = dialog->findChild<QListWidget *>(QStringLiteral("list_categories"));
    return list->itemWidget(list->item(row))
        ->findChild<QLabel *>(QStringLiteral("label_category_notice"))
        ->text();
}
