#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLayout;

// Base of the program's dialogs: standard button boxes wired to the dialog.
class DialogBase : public QDialog
{
    Q_OBJECT

public:
    explicit DialogBase(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // OK and Cancel, accepting and rejecting the dialog, added at the end of
    // the layout (the dialog's own layout when none is given; a vertical one
    // is created when the dialog has none). The box belongs to the dialog.
    QDialogButtonBox *addDialogBox_OkCancel(QLayout *layout = nullptr);
    // Wires a box built elsewhere (a designer form): accepted() accepts the
    // dialog, rejected() rejects it.
    void connectDialogBox_OkCancel(QDialogButtonBox *box);
    // A Close button that closes (rejects) the dialog.
    QDialogButtonBox *addDialogBox_Close(QLayout *layout = nullptr);

private:
    QDialogButtonBox *addButtonBox(int buttons, QLayout *layout);
};
