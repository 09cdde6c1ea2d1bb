#include "ConnexionEditDialog.h"
#include "ConnexionWalletDialog.h"
#include "EditorTestMain.h"
#include "FtpTestServer.h"
#include "GeneralGui/ButtonTvo.h"
#include "KeychainPasswordStore.h"
#include "MainToolBarAndMenu/QuorMainToolbar.h"
#include "NextModalDialog.h"
#include "Project/AppSettings.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectTestHelpers.h"
#include "ScopedPasswordStore.h"
#include "ScopedWalletEntries.h"
#include "ScriptedMessageBoxes.h"
#include "SecretServiceSession.h"
#include "SettingsProject/PublicationSettingsProjectSheet.h"
#include "SettingsProject/SettingsProjectDialog.h"
#include "SiteWindow.h"
#include "TrApiAppSettingsEntry.h"
#include "TrApi_Deepl.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>

#include <memory>

namespace {

Project *project()
{
    return ProjectProxyGlobal::currentProject();
}

// What a store that never held the password, as after a restart, reads
// under the key.
QString storedForANewProgram(const QString &key)
{
    KeychainPasswordStore store(QCoreApplication::applicationName());
    QString password;
    return store.readPassword(key, &password) ? password : QStringLiteral("(unreadable)");
}

// How long the application started again may take on a loaded machine.
const int RESTART_DEADLINE_MS = 600000;

// Starts the application again (keystore_restart_child) with the
// arguments, in a home folder of its own, on the test's key store; its exit
// status, -1 when it crashed or did not end in time.
int runAgain(const QStringList &arguments, const QByteArray &input = QByteArray())
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QStringLiteral(KEYSTORE_RESTART_CHILD),
                QStringList{QCoreApplication::applicationName()} + arguments);
    child.write(input);
    child.closeWriteChannel();
    if (!child.waitForFinished(RESTART_DEADLINE_MS)) {
        child.kill();
        child.waitForFinished(RESTART_DEADLINE_MS);
        return -1;
    }
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

// Types the text into the field, in place of what it holds, as the user does.
void typeInto(QWidget *parent, const QString &name, const QString &text)
{
    auto *field = parent->findChild<QWidget *>(name);
    QVERIFY2(field, qPrintable(name));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

void clickOk(QWidget *dialog)
{
    auto *box = dialog->findChild<QDialogButtonBox *>();
    QVERIFY(box && box->button(QDialogButtonBox::Ok));
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

void clickButton(QWidget *parent, const QString &name)
{
    auto *button = parent->findChild<QAbstractButton *>(name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Opens the project settings with the tool bar's button, the window shown.
void clickTheSettingsButton(MainWindow *window)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window, TEST_WAIT_MS));
    QTest::mouseClick(window->findChild<QuorMainToolbar *>()->settingsButton(), Qt::LeftButton);
}

// Chooses publication by FTP in the publication sheet's combo box.
void chooseFtp(QWidget *dialog)
{
    auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("combo_type_publication"));
    QVERIFY(combo);
    const int index = combo->findData(1);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

} // namespace

// The system key store as the application installs it (QtKeychain on the
// Secret Service of gnome-keyring, on a D-Bus session of the test's own;
// every other test keeps its passwords in memory), under the main window:
// the passwords that the loading job moves out of an older project, that
// the connection editor takes, that an older settings file held, and the
// translation service's key reach it from whatever thread, leave the files,
// and serve the application started again (a new process) without a
// question.
class TestSystemKeyStore : public QObject
{
    Q_OBJECT

    SecretServiceSession mSession;
    std::unique_ptr<KeychainPasswordStore> mStore;
    std::unique_ptr<ScopedPasswordStore> mStoreInUse;
    FtpTestServer mServer;

    // Points the connection at the test server's remote folder, its
    // certificate trusted, its password left as it is.
    void pointAtTheServer(ServerSettings &settings, const QString &remoteFolder) const
    {
        settings.setHost(mServer.host());
        settings.setPort(mServer.port());
        settings.setUser(FtpTestServer::user());
        settings.setRemoteFolder(remoteFolder);
        settings.setTrustedCertificateFile(mServer.certificateFile());
    }

    // Publishes the closed project in a new process: no question, the
    // server's password sent once, the site sent.
    void publishAgainWithoutAQuestion(const QString &folder)
    {
        mServer.markLog();
        QCOMPARE(runAgain({QStringLiteral("publish"), folder}), 0);
        QCOMPARE(mServer.passwordsReceived(), QStringList{FtpTestServer::password()});
        QVERIFY(!mServer.stored().isEmpty());
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(mSession.start(&error), qPrintable(error));
        QVERIFY2(mServer.start(QStringLiteral(FTP_TEST_SERVER_SCRIPT), FtpTestServer::TlsOnly, &error),
                 qPrintable(error));
        mStore = std::make_unique<KeychainPasswordStore>(QCoreApplication::applicationName());
        mStoreInUse = std::make_unique<ScopedPasswordStore>(mStore.get());
    }
    void cleanupTestCase()
    {
        mStoreInUse.reset();
        mStore.reset();
    }
    // No call fell back to memory.
    void cleanup() { QVERIFY(mStore->isPersistent()); }

    void anOlderProjectsPasswordsLeaveItForTheKeyStore();
    void aPasswordTypedInTheConnectionEditorOutlivesTheProgram_data();
    void aPasswordTypedInTheConnectionEditorOutlivesTheProgram();
    void anOlderSettingsFilesSecretLeavesItForTheKeyStore_data();
    void anOlderSettingsFilesSecretLeavesItForTheKeyStore();
    void aTranslationServiceKeyTypedOutlivesTheProgram();
};

// An older project document with its FTP and SMTP passwords in clear,
// opened ten times in a row as the project manager opens it (the loading
// job on its worker thread): each time the passwords go to the key store
// and the document is written again without them; then the application
// started again publishes without asking for the password.
void TestSystemKeyStore::anOlderProjectsPasswordsLeaveItForTheKeyStore()
{
    SiteWindow site;
    QString error;
    QVERIFY2(site.open(QFINDTESTDATA("../data/projects/e2e_site"), &error), qPrintable(error));
    ProjectData &data = project()->projectData();
    data.publicationSettings().setTypePublication(1);
    ServerSettings &server = data.publicationSettings().serverSettings();
    pointAtTheServer(server, QStringLiteral("older"));
    SmtpEmailSettings &smtp = data.mailSettings().emailSettings().smtp();
    smtp.setEnabled(true);
    smtp.setHost(QStringLiteral("smtp.example.test"));
    smtp.setAuthenticated(true);
    smtp.setUser(QStringLiteral("mailer"));
    const QString ftpKey = server.passwordKey();
    const QString smtpKey = smtp.passwordKey();
    project()->setMarkedAsModified();
    const QString folder = project()->folderPath();
    const QString file = project()->projectFilePath();
    ProjectProxyGlobal *projects = ProjectProxyGlobal::instance();
    QVERIFY2(projects->closeProject(&error), qPrintable(error));

    // The document as an older version wrote it.
    QString text = QString::fromUtf8(fileContent(file));
    const QString ftpUser = "<user>" + FtpTestServer::user() + "</user>";
    const QString mailUser = QStringLiteral("<user>mailer</user>");
    QCOMPARE(text.count(ftpUser), 1);
    QCOMPARE(text.count(mailUser), 1);
    const QString mailPassword = QStringLiteral("older mail secret");
    const QByteArray older = text.replace(ftpUser, ftpUser + "<pwd>" + FtpTestServer::password() + "</pwd>")
                                 .replace(mailUser, mailUser + "<pwd>" + mailPassword + "</pwd>")
                                 .toUtf8();
    for (int opening = 1; opening <= 10; ++opening) {
        QVERIFY(writeFile(file, older));
        QVERIFY2(projects->openProject(nullptr, InfoProcessingProjectInit(), folder, &error),
                 qPrintable(QStringLiteral("opening %1: %2").arg(opening).arg(error)));
        const QByteArray written = fileContent(file);
        QVERIFY2(!written.contains("<pwd"), qPrintable(QStringLiteral("opening %1").arg(opening)));
        QVERIFY(written.contains(ftpUser.toUtf8()));
        QVERIFY2(projects->closeProject(&error), qPrintable(error));
    }
    QCOMPARE(storedForANewProgram(ftpKey), FtpTestServer::password());
    QCOMPARE(storedForANewProgram(smtpKey), mailPassword);
    publishAgainWithoutAQuestion(folder);
}

void TestSystemKeyStore::aPasswordTypedInTheConnectionEditorOutlivesTheProgram_data()
{
    QTest::addColumn<bool>("walletEntry");
    QTest::newRow("the project's connection, kept by the settings' OK") << false;
    QTest::newRow("a new entry of the wallet, kept by the editor's OK") << true;
}

// The user types the connection and its password in the connection editor
// and presses OK: the editor closes, and the application started again
// publishes without asking.
void TestSystemKeyStore::aPasswordTypedInTheConnectionEditorOutlivesTheProgram()
{
    QFETCH(bool, walletEntry);
    const QString remoteFolder = walletEntry ? QStringLiteral("wallet-typed") : QStringLiteral("typed");
    SiteWindow site;
    QString error;
    QVERIFY2(site.open(QFINDTESTDATA("../data/projects/e2e_site"), &error), qPrintable(error));
    const ScopedWalletEntries walletEntries;
    ScriptedMessageBoxes boxes;
    bool editorShown = false;
    bool editorClosed = false;
    const auto typeTheConnection = [&](ConnexionEditDialog *editor) {
        editorShown = true;
        typeInto(editor, QStringLiteral("edit_host"), mServer.host());
        typeInto(editor, QStringLiteral("spin_port"), QString::number(mServer.port()));
        typeInto(editor, QStringLiteral("edit_user"), FtpTestServer::user());
        typeInto(editor, QStringLiteral("edit_password"), FtpTestServer::password());
        typeInto(editor, QStringLiteral("edit_remote_folder"), remoteFolder);
        typeInto(editor, QStringLiteral("edit_trusted_certificate"), mServer.certificateFile());
        clickOk(editor);
        editorClosed = !editor->isVisible();
        if (!editorClosed)
            editor->reject();
    };
    onNextModalDialog<SettingsProjectDialog>([&](SettingsProjectDialog *dialog) {
        dialog->setCurrentSheetShortcut(PublicationSettingsProjectSheet::shortcut());
        chooseFtp(dialog);
        if (walletEntry) {
            onNextModalDialog<ConnexionWalletDialog>(
                [&](ConnexionWalletDialog *wallet) {
                    onNextModalDialog<ConnexionEditDialog>(typeTheConnection, OtherModalDialogs::WaitPast);
                    clickButton(wallet, QStringLiteral("button_new"));
                    clickOk(wallet);
                },
                OtherModalDialogs::WaitPast);
            clickButton(dialog, QStringLiteral("button_choose_server"));
        } else {
            onNextModalDialog<ConnexionEditDialog>(typeTheConnection, OtherModalDialogs::WaitPast);
            clickButton(dialog, QStringLiteral("button_edit_server"));
        }
        clickOk(dialog);
    });
    clickTheSettingsButton(site.window());
    QVERIFY(editorShown);
    QVERIFY(editorClosed);
    QCOMPARE(boxes.requests.size(), 0);
    const ServerSettings &server = project()->projectData().publicationSettings().serverSettings();
    QCOMPARE(server.remoteFolder(), remoteFolder);
    QCOMPARE(storedForANewProgram(server.passwordKey()), FtpTestServer::password());
    const QString folder = project()->folderPath();
    QVERIFY(!fileContent(project()->projectFilePath()).contains(FtpTestServer::password().toUtf8()));
    QVERIFY(!fileContent(UserApplicationSettings::settingsFilePath())
                 .contains(FtpTestServer::password().toUtf8()));
    QVERIFY2(ProjectProxyGlobal::instance()->closeProject(&error), qPrintable(error));
    publishAgainWithoutAQuestion(folder);
}

void TestSystemKeyStore::anOlderSettingsFilesSecretLeavesItForTheKeyStore_data()
{
    QTest::addColumn<bool>("walletEntry");
    QTest::newRow("the password of a wallet entry: the entry publishes without a question") << true;
    QTest::newRow("the translation service's key: read back after a restart") << false;
}

// A settings file of an older version holds a secret in clear: read at the
// program's start, it goes to the key store and leaves the file, which is
// written again at once; the secret serves the application started again.
void TestSystemKeyStore::anOlderSettingsFilesSecretLeavesItForTheKeyStore()
{
    QFETCH(bool, walletEntry);
    const QString path = UserApplicationSettings::settingsFilePath();
    AppSettings *settings = AppSettings::instance();
    QVERIFY(settings);
    const auto forgetTheSecret = qScopeGuard([] {
        AppSettings *settings = AppSettings::instance();
        settings->connexionWallet().connexions().clear();
        TrApiAppSettingsEntry *entry =
            settings->autoTranslationSettings().getDatasPlugin(TrApi_Deepl::KEY_PLUGIN, true);
        entry->storeApiKey(TrApi_Deepl::KEY_PLUGIN, QString());
        settings->saveSettings();
    });
    ServerSettings entry;
    pointAtTheServer(entry, QStringLiteral("wallet-older"));
    const QString secret = walletEntry ? FtpTestServer::password() : QStringLiteral("older-deepl-key:fx");
    QString before;
    QString after;
    if (walletEntry) {
        settings->connexionWallet().connexions() = {entry};
        before = "<user>" + FtpTestServer::user() + "</user>";
        after = before + "<pwd>" + secret + "</pwd>";
    } else {
        settings->autoTranslationSettings().getDatasPlugin(TrApi_Deepl::KEY_PLUGIN, true);
        before = QStringLiteral("<rate_per_million");
        after = "<api_key>" + secret + "</api_key>" + before;
    }
    QVERIFY(settings->saveSettings());
    // The file as an older version wrote it, read by a new start.
    QString text = QString::fromUtf8(fileContent(path));
    QCOMPARE(text.count(before), 1);
    QVERIFY(writeFile(path, text.replace(before, after).toUtf8()));
    delete settings;
    settings = AppSettings::instance();
    QVERIFY(!fileContent(path).contains(secret.toUtf8()));
    if (!walletEntry) {
        QCOMPARE(runAgain({QStringLiteral("translation-key")}, secret.toUtf8()), 0);
        return;
    }
    QCOMPARE(storedForANewProgram(entry.passwordKey()), secret);
    SiteWindow site;
    QString error;
    QVERIFY2(site.open(QFINDTESTDATA("../data/projects/e2e_site"), &error), qPrintable(error));
    onNextModalDialog<SettingsProjectDialog>([&](SettingsProjectDialog *dialog) {
        dialog->setCurrentSheetShortcut(PublicationSettingsProjectSheet::shortcut());
        chooseFtp(dialog);
        onNextModalDialog<ConnexionWalletDialog>(
            [&](ConnexionWalletDialog *wallet) {
                auto *list = wallet->findChild<QListWidget *>(QStringLiteral("list_connexions"));
                QCOMPARE(list->count(), 1);
                list->setCurrentRow(0);
                clickOk(wallet);
            },
            OtherModalDialogs::WaitPast);
        clickButton(dialog, QStringLiteral("button_choose_server"));
        clickOk(dialog);
    });
    clickTheSettingsButton(site.window());
    QCOMPARE(project()->projectData().publicationSettings().serverSettings().passwordKey(),
             entry.passwordKey());
    const QString folder = project()->folderPath();
    QVERIFY2(ProjectProxyGlobal::instance()->closeProject(&error), qPrintable(error));
    publishAgainWithoutAQuestion(folder);
}

// The user types the translation service's key in the languages sheet and
// presses OK: the key is in the key store, not in the settings file, and
// the application started again reads it.
void TestSystemKeyStore::aTranslationServiceKeyTypedOutlivesTheProgram()
{
    SiteWindow site;
    QString error;
    QVERIFY2(site.open(QFINDTESTDATA("../data/projects/e2e_site"), &error), qPrintable(error));
    const QString key = QStringLiteral("typed-deepl-key:fx");
    bool typed = false;
    onNextModalDialog<SettingsProjectDialog>([&](SettingsProjectDialog *dialog) {
        dialog->setCurrentSheetShortcut(SettingsProjectDialog::languagesSheetKey());
        // The service's settings are open once automatic translation is on.
        auto *translation = dialog->findChild<QGroupBox *>(QStringLiteral("gb_enable_auto_tr"));
        QVERIFY(translation);
        if (!translation->isChecked())
            QTest::keyClick(translation, Qt::Key_Space);
        typeInto(dialog, QStringLiteral("edit_api_key"), key);
        typed = dialog->findChild<QLineEdit *>(QStringLiteral("edit_api_key"))->text() == key;
        clickOk(dialog);
    });
    clickTheSettingsButton(site.window());
    QVERIFY(typed);
    QVERIFY(!fileContent(UserApplicationSettings::settingsFilePath()).contains(key.toUtf8()));
    QCOMPARE(runAgain({QStringLiteral("translation-key")}, key.toUtf8()), 0);
}

EDITOR_TEST_MAIN(TestSystemKeyStore)
#include "tst_systemkeystore.moc"
