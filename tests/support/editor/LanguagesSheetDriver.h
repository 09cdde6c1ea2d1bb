#pragma once

#include "LangChooserDialog.h"
#include "NextModalDialog.h"
#include "SettingsProject/MultiLangProjectSheet.h"
#include "SettingsProject/SettingsProjectDialog.h"
#include "ViewButtonBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QListWidget>

#include <functional>

// Drives the languages sheet of the project settings dialog as a user does.
namespace LanguagesSheetDriver {

using SheetAction = std::function<void(SettingsProjectDialog *, MultiLangProjectSheet *)>;

// The check box of the widget with the text; null when there is none.
inline QCheckBox *checkBox(QWidget *parent, const QString &text)
{
    for (QCheckBox *box : parent->findChildren<QCheckBox *>()) {
        if (box->text() == text)
            return box;
    }
    return nullptr;
}

// A button of the sheet's language list (ViewButtonBox kinds).
inline QAbstractButton *listButton(QWidget *sheet, int kind)
{
    auto *box = sheet->findChild<ViewButtonBox *>();
    return box ? box->button(kind) : nullptr;
}

// Chooses the codes in the next language chooser and accepts it.
inline void chooseLanguages(const QStringList &codes)
{
    onNextModalDialog<LangChooserDialog>([codes](LangChooserDialog *chooser) {
        auto *list = chooser->findChild<QListWidget *>(QStringLiteral("list_languages"));
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem *item = list->item(row);
            if (codes.contains(item->data(Qt::UserRole).toString()))
                item->setSelected(true);
        }
        chooser->accept();
    });
}

// Runs the settings dialog of the open project on the languages sheet, acts
// on it, then presses OK (a dialog that refuses is cancelled) or Cancel; the
// dialog's result.
inline int runSheet(const SheetAction &action, bool ok)
{
    onNextModalDialog<SettingsProjectDialog>([action, ok](SettingsProjectDialog *dialog) {
        auto *sheet = qobject_cast<MultiLangProjectSheet *>(dialog->currentSheet());
        if (sheet)
            action(dialog, sheet);
        else
            qWarning("the languages sheet is not the current one");
        if (ok)
            dialog->accept();
        if (dialog->isVisible())
            dialog->reject();
    });
    return SettingsProjectDialog::execOnSheet(nullptr, SettingsProjectDialog::languagesSheetKey());
}

} // namespace LanguagesSheetDriver
