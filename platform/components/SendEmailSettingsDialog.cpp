/*
 * Fills a form from the SMTP account in the settings and copies it back only in accept().
 * writeFields() is the one way from the widgets to an account: accept() gives it the account of
 * the settings, showWhatAnEmptyPasswordKeeps() a copy, so the password hint can follow the fields
 * before OK. The password field starts empty, and its placeholder tells what is kept.
 */
#include "SendEmailSettingsDialog.h"

#include "PasswordPlaceholder.h"

#include "CheckBox.h"
#include "LineEdit.h"
#include "PasswordStore.h"
#include "SendEmailSettings.h"
#include "ServerSettings.h"
#include "SpinBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

SendEmailSettingsDialog::SendEmailSettingsDialog(QWidget *parent, SendEmailSettings *settings)
    : Dialog(parent), mSettings(settings)
{
    const SmtpEmailSettings &smtp = settings->smtp();
    setWindowTitle(tr("Smtp settings"));
    auto *layout = new QVBoxLayout(this);
    mEnabled = new CheckBox(tr("Send the forms' mails through an SMTP server"), this);
    mEnabled->setObjectName(QStringLiteral("check_smtp_enabled"));
    mEnabled->setChecked(smtp.isEnabled());
    layout->addWidget(mEnabled);

    auto *form = new QFormLayout();
    layout->addLayout(form);
    mHost = new LineEdit(this);
    mHost->setObjectName(QStringLiteral("edit_smtp_host"));
    mHost->setText(smtp.host());
    form->addRow(tr("Host"), mHost);
    mProtocol = new QComboBox(this);
    mProtocol->setObjectName(QStringLiteral("combo_smtp_protocol"));
    mProtocol->addItem(tr("None"), QString());
    mProtocol->addItem(QStringLiteral("SSL"), QStringLiteral("ssl"));
    mProtocol->addItem(QStringLiteral("TLS"), QStringLiteral("tls"));
    // findData() answers -1 for a protocol the list does not have, and qMax() turns that into 0,
    // so the first entry is shown.
    mProtocol->setCurrentIndex(qMax(0, mProtocol->findData(smtp.protocol())));
    form->addRow(tr("Protocol"), mProtocol);
    mPort = new SpinBox(this);
    mPort->setObjectName(QStringLiteral("spin_smtp_port"));
    // The range comes before the value: within QSpinBox's own default of 0 to 99, a port such as
    // 587 would be cut to 99.
    mPort->setRange(ServerSettings::PORT_RANGE.bottom(), ServerSettings::PORT_RANGE.top());
    mPort->setValue(smtp.port());
    form->addRow(tr("Port"), mPort);
    mAuthenticated = new CheckBox(tr("The server asks for a login"), this);
    mAuthenticated->setObjectName(QStringLiteral("check_smtp_authentication"));
    mAuthenticated->setChecked(smtp.isAuthenticated());
    form->addRow(QString(), mAuthenticated);
    mUser = new LineEdit(this);
    mUser->setObjectName(QStringLiteral("edit_smtp_user"));
    mUser->setText(smtp.user());
    form->addRow(tr("User"), mUser);
    mPassword = new LineEdit(this);
    mPassword->setObjectName(QStringLiteral("edit_smtp_password"));
    mPassword->setEchoMode(QLineEdit::Password);
    form->addRow(tr("Password"), mPassword);
    layout->addStretch();
    addDialogBox_OkCancel(layout);
    resize(480, sizeHint().height());
    // Once a field is left: the store is not asked at every key.
    connect(mHost, &QLineEdit::editingFinished, this, &SendEmailSettingsDialog::showWhatAnEmptyPasswordKeeps);
    connect(mUser, &QLineEdit::editingFinished, this, &SendEmailSettingsDialog::showWhatAnEmptyPasswordKeeps);
    connect(mPort, &QSpinBox::editingFinished, this, &SendEmailSettingsDialog::showWhatAnEmptyPasswordKeeps);
    // Called once by hand, since setText() and setValue() do not emit editingFinished and the hint
    // would stay missing until a field is left.
    showWhatAnEmptyPasswordKeeps();
}

void SendEmailSettingsDialog::writeFields(SmtpEmailSettings &smtp) const
{
    smtp.setEnabled(mEnabled->isChecked());
    smtp.setHost(mHost->text().trimmed());
    // The entry's data is stored, not its label, so the value does not change with the language of
    // the interface.
    smtp.setProtocol(mProtocol->currentData().toString());
    smtp.setPort(mPort->value());
    smtp.setAuthenticated(mAuthenticated->isChecked());
    smtp.setUser(mUser->text());
}

void SendEmailSettingsDialog::showWhatAnEmptyPasswordKeeps()
{
    // A copy on purpose: a reference would put unconfirmed fields into the settings, and Cancel
    // could not take them back.
    SmtpEmailSettings shown = mSettings->smtp();
    writeFields(shown);
    QString stored;
    // Read after writeFields(), so that the password looked up is that of the host, port and user
    // now in the form.
    const bool read = shown.readPassword(&stored);
    mPassword->setPlaceholderText(PasswordPlaceholder::text(read, stored));
}

void SendEmailSettingsDialog::accept()
{
    SmtpEmailSettings &smtp = mSettings->smtp();
    // The fields go in before the password, which is kept for the host, port and user of the
    // account.
    writeFields(smtp);
    // Left empty, the field keeps what the account shown has.
    if (!mPassword->text().isEmpty())
        smtp.setPendingPassword(mPassword->text());
    Dialog::accept();
}
