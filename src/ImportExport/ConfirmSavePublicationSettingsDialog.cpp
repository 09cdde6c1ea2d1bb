/*
 * Lays out an icon, a question and one check box above the OK and Cancel buttons, and passes the
 * answer through a bool that the caller owns. The bool is read once, while the dialog is built,
 * and written only in accept(), so a dialog that is not accepted leaves it as it was.
 */
#include "ConfirmSavePublicationSettingsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

ConfirmSavePublicationSettingsDialog::ConfirmSavePublicationSettingsDialog(bool *keep, QWidget *parent)
    : Dialog(parent), mKeep(keep)
{
    setWindowTitle(tr("Website Exportation"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("label_2"));
    icon->setFixedSize(60, 60);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(QStringLiteral(":/misc/question.png")));
    row->addWidget(icon);
    auto *question = new QLabel(tr("Are you sure you want archive your project ?"), this);
    question->setObjectName(QStringLiteral("label"));
    question->setWordWrap(true);
    // The stretch of 1 gives the spare width to the question; the icon stays 60 pixels wide.
    row->addWidget(question, 1);
    layout->addLayout(row);

    mKeepCheckBox = new QCheckBox(tr("Integrate publication settings in the archive"), this);
    mKeepCheckBox->setObjectName(QStringLiteral("cb_integrate_pub_settings"));
    // With a null keep the box starts unchecked, and accept() stores nothing.
    mKeepCheckBox->setChecked(mKeep && *mKeep);
    layout->addWidget(mKeepCheckBox);

    addDialogBox_OkCancel(layout)->setObjectName(QStringLiteral("buttonBox"));
    resize(540, 193);
}

void ConfirmSavePublicationSettingsDialog::accept()
{
    if (mKeep)
        *mKeep = mKeepCheckBox->isChecked();
    Dialog::accept();
}
