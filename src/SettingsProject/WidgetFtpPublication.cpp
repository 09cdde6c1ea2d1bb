/*
 * Shows the connection of a publication record and lets the user replace it from the wallet or
 * change it in the editor. Both dialogs act on the server settings held inside the record, and the
 * labels are only a view that refreshLabels() must renew after an accepted change. The unicode
 * option takes another path: the check box is read at construction and written back by save()
 * alone.
 */
#include "WidgetFtpPublication.h"

#include "CheckBox.h"
#include "ConnexionEditDialog.h"
#include "ConnexionWalletDialog.h"
#include "DrawUtils.h"
#include "WebSynchronization/ProjectPublicationSettings.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Plain text format makes any markup in a host or address show literally instead of being
// rendered. The text can be selected with the mouse, so that it can be copied.
QLabel *boldLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    DrawUtils::setWidgetTextBold(label);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

WidgetFtpPublication::WidgetFtpPublication(ProjectPublicationSettings *settings, QWidget *parent)
    : QWidget(parent), mSettings(settings)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    auto *chooseRow = new QHBoxLayout();
    auto *choose = new QPushButton(tr("Choose server settings"), this);
    choose->setObjectName(QStringLiteral("button_choose_server"));
    chooseRow->addWidget(choose);
    chooseRow->addStretch();
    layout->addLayout(chooseRow);

    auto *block = new QVBoxLayout();
    block->setSpacing(15);
    block->setContentsMargins(11, 11, 11, 11);
    block->addWidget(new QLabel(tr("Ftp host"), this));
    mHostLabel = boldLabel(QStringLiteral("label_host"), this);
    block->addWidget(mHostLabel);
    block->addWidget(new QLabel(tr("Website Internet adress"), this));
    mAddressLabel = boldLabel(QStringLiteral("label_public_address"), this);
    block->addWidget(mAddressLabel);
    auto *editRow = new QHBoxLayout();
    auto *edit = new QPushButton(tr("Edit server settings"), this);
    edit->setObjectName(QStringLiteral("button_edit_server"));
    editRow->addWidget(edit);
    editRow->addStretch();
    block->addLayout(editRow);
    layout->addLayout(block);

    auto *options = new QGroupBox(tr("Advanced options"), this);
    auto *optionsLayout = new QVBoxLayout(options);
    mNoUnicode = new CheckBox(tr("Publish files only with no unicode filename"), options);
    mNoUnicode->setObjectName(QStringLiteral("check_no_unicode"));
    // The record is read here and again in refreshLabels(), so it must not be null, and it must
    // outlive the widget, which keeps the pointer.
    mNoUnicode->setChecked(settings->options().isPublishNoUnicode());
    optionsLayout->addWidget(mNoUnicode);
    layout->addWidget(options);
    layout->addStretch();

    connect(choose, &QPushButton::clicked, this, &WidgetFtpPublication::onSelectFtpSettings);
    connect(edit, &QPushButton::clicked, this, &WidgetFtpPublication::onEditFtpSettings);
    refreshLabels();
}

void WidgetFtpPublication::onSelectFtpSettings()
{
    ConnexionWalletDialog wallet(this, ConnexionWalletDialog::ModePick,
                                 ConnexionWalletDialog::defaultServerTesterConfig());
    // The current connection is identified to the wallet by its hash, so this must be set before
    // exec() shows the list.
    wallet.setHighlightedHash(mSettings->serverSettings().hashSettings());
    if (wallet.exec() != QDialog::Accepted)
        return;
    // serverSettings() gives access to the record's own connection, so this assignment replaces it
    // in place. It is reached only after the dialog was accepted.
    mSettings->serverSettings() = wallet.getCurrentConnexion();
    refreshLabels();
}

void WidgetFtpPublication::onEditFtpSettings()
{
    // The editor receives the address of the record's connection, not a copy, which is why nothing
    // is written back after exec(). Only the labels need to be read again.
    ConnexionEditDialog editor(this, &mSettings->serverSettings(), ConnexionEditDialog::DisplayWorkingCopy,
                               ConnexionWalletDialog::defaultServerTesterConfig());
    if (editor.exec() == QDialog::Accepted)
        refreshLabels();
}

// The labels hold copies of the texts, so any code that changes the connection from outside has to
// call this for the page to follow.
void WidgetFtpPublication::refreshLabels()
{
    const ServerSettings &server = mSettings->serverSettings();
    mHostLabel->setText(server.friendlyLabel());
    mAddressLabel->setText(server.publicFullAdress());
}

bool WidgetFtpPublication::save()
{
    // No signal of the check box is connected, so a tick that is not followed by save() never
    // reaches the record. Nothing is checked here, hence the constant result.
    mSettings->options().setPublishNoUnicode(mNoUnicode->isChecked());
    return true;
}
