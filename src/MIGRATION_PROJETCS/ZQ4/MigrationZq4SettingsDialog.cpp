#include "MigrationZq4SettingsDialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

MigrationZq4SettingsDialog::MigrationZq4SettingsDialog(QWidget *parent, InfoMigrationZq4WorkerDialog &infos)
    : Dialog(parent), mCallerInfos(infos), mInfos(infos)
{
    setObjectName(QStringLiteral("MigrationZq4SettingsDialog"));
    setWindowTitle(tr("Migration Zq4 Settings"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);

    auto *description = new QLabel(tr("Migration options description"), this);
    description->setObjectName(QStringLiteral("label"));
    description->setWordWrap(true);
    description->setMargin(10);
    layout->addWidget(description);

    auto *group = new QGroupBox(tr("Rich ext conversion"), this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    groupLayout->setSpacing(6);
    groupLayout->setContentsMargins(11, 11, 11, 11);
    auto *advice =
        new QLabel(tr("We recomment using first option in order to profit to using global style"), group);
    advice->setObjectName(QStringLiteral("label_2"));
    advice->setWordWrap(true);
    advice->setMargin(5);
    groupLayout->addWidget(advice);
    mPlainText = new QRadioButton(tr("Turn text into plain text (recommended for using style)"), group);
    mPlainText->setObjectName(QStringLiteral("radioButton_plaintext"));
    mPlainText->setChecked(true);
    groupLayout->addWidget(mPlainText);
    mKeepFormat = new QRadioButton(tr("Try keep formatting"), group);
    mKeepFormat->setObjectName(QStringLiteral("radioButton_try_keep_format"));
    groupLayout->addWidget(mKeepFormat);
    layout->addWidget(group);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    connectDialogBox_OkCancel(buttons);
    setFixedSize(500, 400);
}

void MigrationZq4SettingsDialog::accept()
{
    mInfos.keepFormatting = mKeepFormat->isChecked();
    mCallerInfos = mInfos;
    Dialog::accept();
}
