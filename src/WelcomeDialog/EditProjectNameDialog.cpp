/*
 * Lets the user edit a project name, starting from the current one. Closing with OK goes through
 * accept, which checks the text in the line edit; the caller then reads the result from
 * projectName.
 */
#include "EditProjectNameDialog.h"

#include "InputValidatorUtils.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

EditProjectNameDialog::EditProjectNameDialog(QWidget *parent, const QString &currentName) : Dialog(parent)
{
    setWindowTitle(tr("Project name edition"));
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    auto *label = new QLabel(tr("Type new name project"), this);
    label->setObjectName(QStringLiteral("label"));
    verticalLayout->addWidget(label);
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    mLineEdit = new QLineEdit(currentName, this);
    mLineEdit->setObjectName(QStringLiteral("lineEdit"));
    horizontalLayout->addWidget(mLineEdit);
    verticalLayout->addLayout(horizontalLayout);
    auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout->addWidget(buttonBox);
    connectDialogBox_OkCancel(buttonBox);
    setFixedSize(350, 130);
}

QString EditProjectNameDialog::projectName() const
{
    // Trimmed on reading only: " Demo " gives "Demo", while the line edit keeps the blanks and the
    // checks in accept work on the field itself.
    return mLineEdit->text().trimmed();
}

void EditProjectNameDialog::accept()
{
    // The file name check runs only when the field has passed the empty check. If either fails,
    // the base accept is not reached and the dialog stays open.
    if (InputValidatorUtils::validateNoEmpty(mLineEdit) && InputValidatorUtils::validateFileName(mLineEdit))
        Dialog::accept();
}
