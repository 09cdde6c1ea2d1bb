/*
 * Builds standard button boxes and ties their signals to the dialog's result. Both add methods go
 * through addButtonBox, which settles the layout first, then creates, places and wires the box.
 */
#include "DialogBase.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

DialogBase::DialogBase(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

QDialogButtonBox *DialogBase::addDialogBox_OkCancel(QLayout *layout)
{
    return addButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, layout);
}

void DialogBase::connectDialogBox_OkCancel(QDialogButtonBox *box)
{
    if (!box)
        return;
    // Unique connections let the same box be wired twice without a second accept() or reject() per
    // click.
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept, Qt::UniqueConnection);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject, Qt::UniqueConnection);
}

QDialogButtonBox *DialogBase::addDialogBox_Close(QLayout *layout)
{
    return addButtonBox(QDialogButtonBox::Close, layout);
}

QDialogButtonBox *DialogBase::addButtonBox(int buttons, QLayout *layout)
{
    if (!layout)
        layout = this->layout();
    if (!layout)
        layout = new QVBoxLayout(this);
    auto *box = new QDialogButtonBox(QDialogButtonBox::StandardButtons(buttons), this);
    layout->addWidget(box);
    // Close has the reject role, so this wiring serves it too.
    connectDialogBox_OkCancel(box);
    return box;
}
