/*
 * Gets a missing FTP password from the user before publishing. askIfUnknown() opens no window when
 * the host or user is missing or a password can be read; otherwise it runs the dialog, whose
 * accept() closes it only once the typed password has been kept.
 */
#include "ServerPasswordDialog.h"

#include "ConnexionPasswordKeeper.h"
#include "LineEdit.h"
#include "LogRecord.h"
#include "ServerSettings.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ServerPasswordDialog::ServerPasswordDialog(QWidget *parent, ServerSettings *settings)
    : Dialog(parent), mSettings(settings)
{
    setWindowTitle(tr("FTP password"));
    auto *layout = new QVBoxLayout(this);
    // Both names go through one arg() call, so a user named "%2" is shown as it is and not
    // replaced by the host.
    auto *text = new QLabel(tr("No password of the user %1 on the FTP server %2 is stored on this computer. "
                               "Type it to publish the site:")
                                .arg(settings->user(), settings->host().trimmed()),
                            this);
    text->setObjectName(QStringLiteral("label_password_wanted"));
    // The names come from the project file.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    layout->addWidget(text);
    mPassword = new LineEdit(this);
    mPassword->setObjectName(QStringLiteral("edit_password"));
    mPassword->setEchoMode(QLineEdit::Password);
    layout->addWidget(mPassword);
    QPushButton *ok = addDialogBox_OkCancel(layout)->button(QDialogButtonBox::Ok);
    // An empty answer would only be refused by the server.
    ok->setEnabled(false);
    // The button is also the context of the connection, so the lambda cannot run with a destroyed
    // button.
    connect(mPassword, &QLineEdit::textChanged, ok,
            [ok](const QString &text) { ok->setEnabled(!text.isEmpty()); });
    resize(420, sizeHint().height());
}

bool ServerPasswordDialog::askIfUnknown(QWidget *parent, ServerSettings *settings)
{
    if (settings->host().trimmed().isEmpty() || settings->user().isEmpty())
        return true;
    QString password;
    QString error;
    // A failed read and an empty password both lead to the question.
    if (settings->readPassword(&password, &error) && !password.isEmpty())
        return true;
    if (!error.isEmpty())
        LOG_RECORD(LogRecord::Failure) << "The FTP password could not be read: " << error;
    ServerPasswordDialog dialog(parent, settings);
    return dialog.exec() == QDialog::Accepted;
}

void ServerPasswordDialog::accept()
{
    // accept() can be called without the button, so the empty field is tested here too.
    if (mPassword->text().isEmpty())
        return;
    mSettings->setPendingPassword(mPassword->text());
    // When the password is not kept the dialog stays open, and the user can try again or cancel.
    if (!ConnexionPasswordKeeper::keep(this, *mSettings))
        return;
    Dialog::accept();
}
