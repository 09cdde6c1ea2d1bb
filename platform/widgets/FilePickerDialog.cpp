/*
 * Runs a modal Qt file dialog and returns one path. The static pickers build a dialog on the
 * stack, set its mode and let choose() run it, so the selection is read before the dialog is
 * destroyed.
 */
#include "FilePickerDialog.h"

FilePickerDialog::FilePickerDialog(QWidget *parent, const QString &caption, const QString &directory,
                                   const QString &filter)
    : QFileDialog(parent, caption, directory, filter)
{
    // Qt's own widgets first: read-only then applies to their file model.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::ReadOnly);
}

QString FilePickerDialog::getExistingDirectory(QWidget *parent, const QString &directory)
{
    FilePickerDialog dialog(parent, QString(), directory);
    dialog.setFileMode(QFileDialog::Directory);
    // Takes effect only in Directory mode, set just before.
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return dialog.choose();
}

QString FilePickerDialog::getOpenFileName(QWidget *parent, const QString &directory, const QString &filter)
{
    FilePickerDialog dialog(parent, QString(), directory, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.choose();
}

QString FilePickerDialog::choose()
{
    if (exec() != QDialog::Accepted)
        return QString();
    // value(0) gives an empty string if the list is empty.
    return selectedFiles().value(0);
}
