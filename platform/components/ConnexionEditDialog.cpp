/*
 * Fills a form from a connection and turns the fields back into a connection on demand.
 * shownConnection() lays the fields over a copy of the connection, and fieldSettings() adds a
 * typed password; the password hint, the test and OK work on such copies. The caller's object is
 * written only at the end of accept(), so a refused remote folder or a password that could not be
 * kept leaves it as it was. That object must outlive the dialog, which holds a plain pointer to
 * it.
 */
#include "ConnexionEditDialog.h"

#include "PasswordPlaceholder.h"

#include "CheckBox.h"
#include "ColorUtils.h"
#include "ConnexionPasswordKeeper.h"
#include "FTPCurl.h"
#include "FilePickerDialog.h"
#include "LineEdit.h"
#include "MessageBoxKalve.h"
#include "PasswordStore.h"
#include "ServerSettings.h"
#include "ServerTester.h"
#include "SpinBox.h"
#include "ThreadWorkerDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The form must already be part of the dialog's layout, so that parentWidget() gives the dialog as
// the parent of the new field. Rows appear in the order of the calls.
LineEdit *addLine(QFormLayout *form, const QString &label, const QString &name, const QString &text)
{
    auto *edit = new LineEdit(form->parentWidget());
    edit->setObjectName(name);
    edit->setText(text);
    form->addRow(label, edit);
    return edit;
}

} // namespace

ConnexionEditDialog::ConnexionEditDialog(QWidget *parent, ServerSettings *settings, int displayMode,
                                         const ServerTesterConfig &testerConfig)
    : Dialog(parent), mSettings(settings), mDisplayMode(displayMode), mTesterConfig(testerConfig)
{
    setWindowTitle(tr("Server connection"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout();
    layout->addLayout(form);
    mHost = addLine(form, tr("Ftp host"), QStringLiteral("edit_host"), settings->host());
    mPort = new SpinBox(this);
    mPort->setObjectName(QStringLiteral("spin_port"));
    // The range has to come before the value, because a spin box clamps what it is given: a plain
    // QSpinBox ends at 99 by default and would turn port 2121 into 99.
    mPort->setRange(ServerSettings::PORT_RANGE.bottom(), ServerSettings::PORT_RANGE.top());
    mPort->setValue(settings->port());
    form->addRow(tr("Port"), mPort);
    mUser = addLine(form, tr("User"), QStringLiteral("edit_user"), settings->user());
    // Starts empty even when the connection has a password; the placeholder set by
    // showWhatAnEmptyPasswordKeeps() tells what leaving it empty means.
    mPassword = addLine(form, tr("Password"), QStringLiteral("edit_password"), QString());
    mPassword->setEchoMode(QLineEdit::Password);
    mRemoteFolder =
        addLine(form, tr("Remote folder"), QStringLiteral("edit_remote_folder"), settings->remoteFolder());
    mRemoteFolderError = new QLabel(this);
    mRemoteFolderError->setObjectName(QStringLiteral("label_remote_folder_error"));
    // The refusal quotes the folder, which comes from the project file.
    mRemoteFolderError->setTextFormat(Qt::PlainText);
    mRemoteFolderError->setWordWrap(true);
    QPalette danger = mRemoteFolderError->palette();
    danger.setColor(QPalette::WindowText, ColorUtils::bootstrapColorText(3));
    mRemoteFolderError->setPalette(danger);
    form->addRow(QString(), mRemoteFolderError);
    mPublicAddress = addLine(form, tr("Website Internet adress"), QStringLiteral("edit_public_address"),
                             settings->publicAddress());
    auto *certificateRow = new QHBoxLayout();
    mTrustedCertificate = new LineEdit(this);
    mTrustedCertificate->setObjectName(QStringLiteral("edit_trusted_certificate"));
    mTrustedCertificate->setText(settings->trustedCertificateFile());
    mTrustedCertificate->setPlaceholderText(tr("Empty: the system's certificate authorities"));
    certificateRow->addWidget(mTrustedCertificate);
    auto *chooseCertificate = new QToolButton(this);
    chooseCertificate->setText(QStringLiteral("..."));
    certificateRow->addWidget(chooseCertificate);
    form->addRow(tr("Trusted certificate"), certificateRow);
    mPlainLogin = new CheckBox(tr("Allow a login without encryption when this server refuses TLS"), this);
    mPlainLogin->setObjectName(QStringLiteral("check_plain_login"));
    mPlainLogin->setChecked(settings->plainLogin() == ServerSettings::PlainLogin::Allowed);
    form->addRow(QString(), mPlainLogin);

    auto *testRow = new QHBoxLayout();
    mTestButton = new QPushButton(tr("Test"), this);
    mTestButton->setObjectName(QStringLiteral("button_test"));
    // Push buttons in a QDialog are auto-default, so without this the Return key in a field could
    // start a test instead of reaching OK.
    mTestButton->setAutoDefault(false);
    testRow->addWidget(mTestButton);
    testRow->addStretch();
    layout->addLayout(testRow);
    mTestResult = new QLabel(this);
    mTestResult->setObjectName(QStringLiteral("label_test_result"));
    mTestResult->setWordWrap(true);
    // Plain text shows any markup in the report literally instead of rendering it.
    mTestResult->setTextFormat(Qt::PlainText);
    mTestResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(mTestResult);
    layout->addStretch();
    addDialogBox_OkCancel(layout);

    connect(chooseCertificate, &QToolButton::clicked, this, &ConnexionEditDialog::onChooseCertificate);
    connect(mTestButton, &QPushButton::clicked, this, &ConnexionEditDialog::onTest);
    connect(mRemoteFolder, &QLineEdit::textChanged, this, &ConnexionEditDialog::checkRemoteFolder);
    // Once a field is left: the store is not asked at every key.
    connect(mHost, &QLineEdit::editingFinished, this, &ConnexionEditDialog::showWhatAnEmptyPasswordKeeps);
    connect(mUser, &QLineEdit::editingFinished, this, &ConnexionEditDialog::showWhatAnEmptyPasswordKeeps);
    connect(mPort, &QSpinBox::editingFinished, this, &ConnexionEditDialog::showWhatAnEmptyPasswordKeeps);
    // The fields were filled before their signals were connected, so both updates are run once
    // here to match the initial content.
    checkRemoteFolder();
    showWhatAnEmptyPasswordKeeps();
    resize(560, sizeHint().height());
}

// Leaves the password field out on purpose: the hint needs to know what the connection has without
// the typed text.
ServerSettings ConnexionEditDialog::shownConnection() const
{
    // Starting from a copy carries over whatever the form does not show, the password state
    // included.
    ServerSettings settings = *mSettings;
    settings.setHost(mHost->text().trimmed());
    settings.setPort(mPort->value());
    // Unlike the host, the folder, the address and the certificate file, the user name is taken
    // exactly as typed, with its spaces.
    settings.setUser(mUser->text());
    settings.setRemoteFolder(mRemoteFolder->text().trimmed());
    settings.setPublicAddress(mPublicAddress->text().trimmed());
    settings.setTrustedCertificateFile(mTrustedCertificate->text().trimmed());
    // Unticked, a consent given earlier becomes a refusal; a question never
    // asked stays to be asked.
    if (mPlainLogin->isChecked())
        settings.setPlainLogin(ServerSettings::PlainLogin::Allowed);
    else if (settings.plainLogin() == ServerSettings::PlainLogin::Allowed)
        settings.setPlainLogin(ServerSettings::PlainLogin::Refused);
    return settings;
}

ServerSettings ConnexionEditDialog::fieldSettings() const
{
    ServerSettings settings = shownConnection();
    // Left empty, the field keeps what the connection shown has.
    if (!mPassword->text().isEmpty())
        settings.setPendingPassword(mPassword->text());
    return settings;
}

void ConnexionEditDialog::showWhatAnEmptyPasswordKeeps()
{
    QString stored;
    // Looks the password up for the host, port and user now in the fields, so after a change of
    // host the hint no longer speaks of the earlier one.
    const bool read = shownConnection().readPassword(&stored);
    mPassword->setPlaceholderText(PasswordPlaceholder::text(read, stored));
}

bool ConnexionEditDialog::checkRemoteFolder()
{
    QString error;
    const bool valid = FTPCurl::checkRemoteFolder(mRemoteFolder->text(), &error);
    mRemoteFolderError->setText(error);
    mRemoteFolderError->setVisible(!valid);
    return valid;
}

void ConnexionEditDialog::onChooseCertificate()
{
    const QString file = FilePickerDialog::getOpenFileName(this, mTrustedCertificate->text());
    // An empty answer leaves the file already entered in place.
    if (!file.isEmpty())
        mTrustedCertificate->setText(file);
}

void ConnexionEditDialog::onTest()
{
    // Read from the fields before the worker starts, so the thread touches no widget and unsaved
    // input is what gets tested.
    const FTPSettings ftp = fieldSettings().ftpSettings();
    const ServerTesterConfig config = mTesterConfig;
    ServerTester::Result result;
    ThreadWorkerDialog worker(this, tr("Testing the connection to %1").arg(ftp.host));
    QVariantMap map;
    // The settings are captured by value but the result by reference, so exec() must not return
    // before the work has ended; the result is read right after it.
    worker.exec(map, [&result, config, ftp](QVariantMap &) { result = ServerTester::run(config, ftp); });
    const QString verdict = result.success ? tr("The test passed.") : tr("The test failed.");
    mTestResult->setText(verdict + QLatin1Char('\n') + result.report.join(QLatin1Char('\n')));
}

void ConnexionEditDialog::accept()
{
    // The check has just refilled the error label, so the warning below quotes the refusal of the
    // current text.
    if (!checkRemoteFolder()) {
        MessageBoxKalve::warning(this, QString(), mRemoteFolderError->text());
        return;
    }
    ServerSettings edited = fieldSettings();
    // A wallet entry's password is written before the connection is. When that fails, the dialog
    // stays open with the input intact and the caller's object unchanged.
    if (mDisplayMode == DisplayWalletEntry && !ConnexionPasswordKeeper::keep(this, edited))
        return;
    // The owner of a working copy keeps the password on its own OK.
    if (mDisplayMode == DisplayWorkingCopy && !mPassword->text().isEmpty() &&
        !PasswordStore::current()->isPersistent())
        ConnexionPasswordKeeper::tellPasswordsEndWithTheProgram(this);
    *mSettings = edited;
    // Comes last, so that a caller who reads the connection once the dialog reports acceptance
    // finds the new values.
    Dialog::accept();
}
