#include "WidgetFtpPublication.h"

#include "CheckBox.h"
#include "DrawUtils.h"
#include "LineEdit.h"
#include "MessageBoxKalve.h"
#include "PasswordStore.h"
#include "SettingsSheetValidationStatus.h"
#include "WebSynchronization/ProjectPublicationSettings.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <atomic>

namespace {

LineEdit *addLine(QFormLayout *form, const QString &label, const QString &name, const QString &text)
{
    auto *edit = new LineEdit(form->parentWidget());
    edit->setObjectName(name);
    edit->setText(text);
    form->addRow(label, edit);
    return edit;
}

} // namespace

WidgetFtpPublication::WidgetFtpPublication(ProjectPublicationSettings *settings, QWidget *parent)
    : QWidget(parent), mSettings(settings)
{
    const ServerSettings &server = settings->serverSettings();
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    auto *block = new QWidget(this);
    auto *form = new QFormLayout(block);
    form->setContentsMargins(11, 11, 11, 11);
    mHost = addLine(form, tr("Ftp host"), QStringLiteral("edit_host"), server.host());
    mPort = new QSpinBox(block);
    mPort->setObjectName(QStringLiteral("spin_port"));
    mPort->setRange(1, 65535);
    mPort->setValue(server.port());
    form->addRow(tr("Port"), mPort);
    mUser = addLine(form, tr("User"), QStringLiteral("edit_user"), server.user());
    mPassword = addLine(form, tr("Password"), QStringLiteral("edit_password"), QString());
    mPassword->setEchoMode(QLineEdit::Password);
    mPassword->setPlaceholderText(passwordPlaceholder(server));
    mRemoteFolder =
        addLine(form, tr("Remote folder"), QStringLiteral("edit_remote_folder"), server.remoteFolder());
    mPublicAddress = addLine(form, tr("Website Internet adress"), QStringLiteral("edit_public_address"),
                             server.publicAddress());
    auto *certificateRow = new QHBoxLayout();
    mTrustedCertificate = new LineEdit(block);
    mTrustedCertificate->setObjectName(QStringLiteral("edit_trusted_certificate"));
    mTrustedCertificate->setText(server.trustedCertificateFile());
    mTrustedCertificate->setPlaceholderText(tr("Empty: the system's certificate authorities"));
    certificateRow->addWidget(mTrustedCertificate);
    auto *chooseCertificate = new QToolButton(block);
    chooseCertificate->setText(QStringLiteral("..."));
    certificateRow->addWidget(chooseCertificate);
    form->addRow(tr("Trusted certificate"), certificateRow);
    mPlainLogin = new CheckBox(tr("Allow a login without encryption when this server refuses TLS"), block);
    mPlainLogin->setObjectName(QStringLiteral("check_plain_login"));
    mPlainLogin->setChecked(server.plainLogin() == ServerSettings::PlainLogin::Allowed);
    form->addRow(QString(), mPlainLogin);
    mAddressLabel = new QLabel(block);
    mAddressLabel->setObjectName(QStringLiteral("label_public_address"));
    DrawUtils::setWidgetTextBold(mAddressLabel);
    mAddressLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(QString(), mAddressLabel);
    layout->addWidget(block);

    auto *options = new QGroupBox(tr("Advanced options"), this);
    auto *optionsLayout = new QVBoxLayout(options);
    mNoUnicode = new CheckBox(tr("Publish files only with no unicode filename"), options);
    mNoUnicode->setObjectName(QStringLiteral("check_no_unicode"));
    mNoUnicode->setChecked(settings->options().isPublishNoUnicode());
    optionsLayout->addWidget(mNoUnicode);
    layout->addWidget(options);
    layout->addStretch();

    connect(mPublicAddress, &QLineEdit::textChanged, this, &WidgetFtpPublication::refreshLabels);
    connect(chooseCertificate, &QToolButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, QString(), mTrustedCertificate->text());
        if (!file.isEmpty())
            mTrustedCertificate->setText(file);
    });
    refreshLabels();
}

void WidgetFtpPublication::refreshLabels()
{
    ServerSettings shown;
    shown.setPublicAddress(mPublicAddress->text());
    mAddressLabel->setText(shown.publicFullAdress());
}

QString WidgetFtpPublication::passwordPlaceholder(const ServerSettings &server)
{
    QString stored;
    const bool read = server.readPassword(&stored);
    if (!PasswordStore::current()->isPersistent())
        return tr("No key store: kept only until the program quits");
    if (read && stored.isEmpty())
        return tr("No password is stored yet");
    return tr("Empty: the stored password is kept");
}

void WidgetFtpPublication::tellPasswordsEndWithTheProgram()
{
    static std::atomic<bool> told{false};
    if (told.exchange(true))
        return;
    MessageBoxKalve::warning(this, QString(),
                             tr("No key store of the system answers, so the password is kept only until "
                                "the program quits. After that it will be asked again: type it here "
                                "before you publish."));
}

bool WidgetFtpPublication::save(SettingsSheetValidationStatus *status)
{
    ServerSettings &server = mSettings->serverSettings();
    const QString previousKey = server.passwordKey();
    server.setHost(mHost->text().trimmed());
    server.setPort(mPort->value());
    server.setUser(mUser->text());
    server.setRemoteFolder(mRemoteFolder->text().trimmed());
    server.setPublicAddress(mPublicAddress->text().trimmed());
    server.setTrustedCertificateFile(mTrustedCertificate->text().trimmed());
    // Unticked, a consent given earlier becomes a refusal; a question never
    // asked stays to be asked.
    if (mPlainLogin->isChecked())
        server.setPlainLogin(ServerSettings::PlainLogin::Allowed);
    else if (server.plainLogin() == ServerSettings::PlainLogin::Allowed)
        server.setPlainLogin(ServerSettings::PlainLogin::Refused);
    mSettings->options().setPublishNoUnicode(mNoUnicode->isChecked());
    QString error;
    const bool kept = mPassword->text().isEmpty() ? server.movePasswordFrom(previousKey, &error)
                                                  : server.storePassword(mPassword->text(), &error);
    if (kept)
        return true;
    if (!PasswordStore::current()->isPersistent()) {
        tellPasswordsEndWithTheProgram();
        return true;
    }
    if (status)
        status->errorString = tr("The password could not be stored: %1").arg(error);
    return false;
}
