#include "CheckBox.h"
#include "EditorTestMain.h"
#include "FileUtils.h"
#include "LineEdit.h"
#include "MemoryPasswordStore.h"
#include "NextModalDialog.h"
#include "PasswordStore.h"
#include "PersistentMemoryPasswordStore.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectTestHelpers.h"
#include "ScopedPasswordStore.h"
#include "ScriptedMessageBoxes.h"
#include "SettingsProject/PublicationSettingsProjectSheet.h"
#include "SettingsProject/SettingsProjectDialog.h"

#include <QComboBox>
#include <QSpinBox>

namespace {

QString projectFileText(const Project *project)
{
    return QString::fromUtf8(fileContent(project->folderPath() + Project::projectFileName()));
}

// Chooses the publication type as the user does in the sheet's combo box.
void chooseType(SettingsProjectDialog *dialog, int type)
{
    auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("combo_type_publication"));
    QVERIFY(combo);
    const int index = combo->findData(type);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void type(SettingsProjectDialog *dialog, const char *name, const QString &text)
{
    auto *edit = dialog->findChild<LineEdit *>(QString::fromLatin1(name));
    QVERIFY2(edit, name);
    edit->setText(text);
}

ServerSettings &projectServer()
{
    return ProjectProxyGlobal::currentProject()->projectData().publicationSettings().serverSettings();
}

QString storedPassword(const QString &key)
{
    QString password;
    if (!PasswordStore::current()->readPassword(key, &password))
        return QStringLiteral("(unreadable)");
    return password;
}

// Opens the publication sheet on FTP, lets the test fill it, then presses
// OK; the dialog's result.
int editFtpSettings(const std::function<void(SettingsProjectDialog *)> &fill)
{
    onNextModalDialog<SettingsProjectDialog>([&](SettingsProjectDialog *dialog) {
        chooseType(dialog, 1);
        fill(dialog);
        dialog->accept();
    });
    return SettingsProjectDialog::execOnSheet(nullptr, PublicationSettingsProjectSheet::shortcut());
}

} // namespace

// The project settings dialog on its publication sheet, run as the tool bar
// and the menus run it (SettingsProjectDialog::execOnSheet) over the open
// project.
class TestSettingsProjectDialog : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    QTemporaryDir mProjectDir;

    static Project *project() { return ProjectProxyGlobal::currentProject(); }
    // A file in the generated preview, gone when the generated sites are emptied.
    static QString generatedMark() { return project()->generationFolderPath(1) + "mark.html"; }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init()
    {
        QVERIFY(QDir().mkpath(project()->generationFolderPath(1)));
        QVERIFY(writeFile(generatedMark(), "generated"));
    }
    void theKeyChoosesTheSheet_data();
    void theKeyChoosesTheSheet();
    void okWritesTheServerAndKeepsThePasswordOutOfTheProject();
    void cancelLeavesTheProjectAsItWas();
    void okWithoutChangeEmptiesNothing();
    void anOlderProjectPasswordLeavesTheProjectFolderOnLoad_data();
    void anOlderProjectPasswordLeavesTheProjectFolderOnLoad();
    void aChangedConnectionTakesItsPasswordAlong_data();
    void aChangedConnectionTakesItsPasswordAlong();
    void theEmptyPasswordFieldTellsWhatItKeeps_data();
    void theEmptyPasswordFieldTellsWhatItKeeps();
    void withoutAKeyStoreThePasswordLastsTheSessionAndTheUserIsToldOnce();
    void theConsentToALoginInClearIsKeptWithTheServer();
};

void TestSettingsProjectDialog::initTestCase()
{
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), mProjectDir.path()));
    QString error;
    QVERIFY2(ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(),
                                                         projectFolder(mProjectDir), &error),
             qPrintable(error));
    QVERIFY(project());
}

void TestSettingsProjectDialog::cleanupTestCase()
{
    ProjectProxyGlobal::instance()->closeProject();
}

void TestSettingsProjectDialog::theKeyChoosesTheSheet_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("known");
    QTest::newRow("the publication key") << PublicationSettingsProjectSheet::shortcut() << true;
    QTest::newRow("no key: the first sheet") << QString() << false;
    QTest::newRow("an unknown key: the first sheet") << QStringLiteral("sheet_none") << false;
}

void TestSettingsProjectDialog::theKeyChoosesTheSheet()
{
    QFETCH(QString, key);
    QFETCH(bool, known);
    QCOMPARE(PublicationSettingsProjectSheet::shortcut(), QStringLiteral("pub_settings"));
    QString title;
    QString sheet;
    onNextModalDialog<SettingsProjectDialog>([&](SettingsProjectDialog *dialog) {
        title = dialog->windowTitle();
        sheet = dialog->currentSheet()->metaObject()->className();
        dialog->reject();
    });
    QCOMPARE(SettingsProjectDialog::execOnSheet(nullptr, key), int(QDialog::Rejected));
    QCOMPARE(title, QStringLiteral("Global website settings"));
    QCOMPARE(sheet, QStringLiteral("PublicationSettingsProjectSheet"));
    SettingsProjectDialog dialog(nullptr, project());
    QCOMPARE(dialog.setCurrentSheetShortcut(key), known);
}

void TestSettingsProjectDialog::okWritesTheServerAndKeepsThePasswordOutOfTheProject()
{
    onNextModalDialog<SettingsProjectDialog>([](SettingsProjectDialog *dialog) {
        chooseType(dialog, 1);
        type(dialog, "edit_host", QStringLiteral("ftp.example.org"));
        type(dialog, "edit_user", QStringLiteral("site"));
        type(dialog, "edit_password", QStringLiteral("never in the project"));
        type(dialog, "edit_remote_folder", QStringLiteral("www"));
        type(dialog, "edit_public_address", QStringLiteral("example.org"));
        dialog->findChild<QSpinBox *>(QStringLiteral("spin_port"))->setValue(2121);
        dialog->accept();
    });
    QCOMPARE(SettingsProjectDialog::execOnSheet(nullptr, PublicationSettingsProjectSheet::shortcut()),
             int(QDialog::Accepted));
    const ProjectPublicationSettings &publication = project()->projectData().publicationSettings();
    QCOMPARE(publication.typePublication(), 1);
    const ServerSettings &server = publication.serverSettings();
    QCOMPARE(server.host(), QStringLiteral("ftp.example.org"));
    QCOMPARE(server.port(), 2121);
    QCOMPARE(server.user(), QStringLiteral("site"));
    QCOMPARE(server.remoteFolder(), QStringLiteral("www"));
    QCOMPARE(server.publicFullAdress(), QStringLiteral("https://example.org/"));
    QString password;
    QVERIFY(PasswordStore::current()->readPassword(server.passwordKey(), &password));
    QCOMPARE(password, QStringLiteral("never in the project"));
    // The new target: the generated sites were emptied, the project written.
    QVERIFY(!QFileInfo::exists(generatedMark()));
    const QString written = projectFileText(project());
    QVERIFY(written.contains(QLatin1String("<host>ftp.example.org</host>")));
    QVERIFY(!written.contains(QLatin1String("never in the project")));
}

void TestSettingsProjectDialog::cancelLeavesTheProjectAsItWas()
{
    const QString before = project()->projectData().publicationSettings().toString();
    onNextModalDialog<SettingsProjectDialog>([](SettingsProjectDialog *dialog) {
        chooseType(dialog, 2);
        type(dialog, "edit_host", QStringLiteral("elsewhere.example.org"));
        dialog->reject();
    });
    QCOMPARE(SettingsProjectDialog::execOnSheet(nullptr, PublicationSettingsProjectSheet::shortcut()),
             int(QDialog::Rejected));
    QCOMPARE(project()->projectData().publicationSettings().toString(), before);
    QVERIFY(QFileInfo::exists(generatedMark()));
}

void TestSettingsProjectDialog::okWithoutChangeEmptiesNothing()
{
    onNextModalDialog<SettingsProjectDialog>([](SettingsProjectDialog *dialog) { dialog->accept(); });
    QCOMPARE(SettingsProjectDialog::execOnSheet(nullptr, QString()), int(QDialog::Accepted));
    QVERIFY(QFileInfo::exists(generatedMark()));
}

void TestSettingsProjectDialog::anOlderProjectPasswordLeavesTheProjectFolderOnLoad_data()
{
    QTest::addColumn<bool>("keyStoreAnswers");
    QTest::newRow("a key store takes the passwords: the file loses them") << true;
    QTest::newRow("no key store: the file keeps them, the session uses them") << false;
}

void TestSettingsProjectDialog::anOlderProjectPasswordLeavesTheProjectFolderOnLoad()
{
    QFETCH(bool, keyStoreAnswers);
    PersistentMemoryPasswordStore keyStore;
    MemoryPasswordStore memoryOnly;
    ScopedPasswordStore store(keyStoreAnswers ? static_cast<PasswordStore *>(&keyStore) : &memoryOnly);
    QTemporaryDir folder;
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), folder.path()));
    const QString file = projectFolder(folder) + Project::projectFileName();
    QString text = QString::fromUtf8(fileContent(file));
    const QString anchor = QStringLiteral("</local_settings>");
    QVERIFY(text.contains(anchor));
    text.replace(anchor, anchor + "\n  <server_settings><host>old.example.org</host><user>me</user>"
                                  "<pwd>older clear text</pwd></server_settings>");
    QVERIFY(text.contains("<email_settings/>"));
    text.replace("<email_settings/>", "<email_settings><smtp><host>smtp.example.org</host><user>me</user>"
                                      "<pwd>older mail text</pwd></smtp></email_settings>");
    QVERIFY(writeFile(file, text.toUtf8()));

    std::unique_ptr<Project> older = loadProject(projectFolder(folder));
    QVERIFY(older);
    const ServerSettings &server = older->projectData().publicationSettings().serverSettings();
    const SmtpEmailSettings &smtp = older->projectData().mailSettings().emailSettings().smtp();
    QCOMPARE(server.host(), QStringLiteral("old.example.org"));
    // Either way the session has them.
    QCOMPARE(storedPassword(server.passwordKey()), QStringLiteral("older clear text"));
    QCOMPARE(storedPassword(smtp.passwordKey()), QStringLiteral("older mail text"));
    QString rewritten = QString::fromUtf8(fileContent(file));
    QVERIFY(rewritten.contains(QLatin1String("<host>old.example.org</host>")));
    QCOMPARE(rewritten.contains(QLatin1String("older clear text")), !keyStoreAnswers);
    QCOMPARE(rewritten.contains(QLatin1String("older mail text")), !keyStoreAnswers);
    // A later save keeps them in the file while no key store holds them.
    older->setMarkedAsModified();
    QVERIFY(older->save());
    rewritten = QString::fromUtf8(fileContent(file));
    QCOMPARE(rewritten.contains(QLatin1String("<pwd>older clear text</pwd>")), !keyStoreAnswers);
    QCOMPARE(rewritten.contains(QLatin1String("<pwd>older mail text</pwd>")), !keyStoreAnswers);
    older->close();
}

void TestSettingsProjectDialog::aChangedConnectionTakesItsPasswordAlong_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("another host") << "edit_host"
                                  << "ftp.elsewhere.example.org";
    QTest::newRow("another port") << "spin_port"
                                  << "2122";
    QTest::newRow("another user") << "edit_user"
                                  << "someone-else";
}

void TestSettingsProjectDialog::aChangedConnectionTakesItsPasswordAlong()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QCOMPARE(editFtpSettings([](SettingsProjectDialog *dialog) {
                 type(dialog, "edit_host", QStringLiteral("ftp.example.org"));
                 type(dialog, "edit_user", QStringLiteral("site"));
                 type(dialog, "edit_password", QStringLiteral("follows the connection"));
                 dialog->findChild<QSpinBox *>(QStringLiteral("spin_port"))->setValue(2121);
             }),
             int(QDialog::Accepted));
    const QString before = projectServer().passwordKey();
    QCOMPARE(storedPassword(before), QStringLiteral("follows the connection"));

    QCOMPARE(editFtpSettings([&](SettingsProjectDialog *dialog) {
                 if (field == QLatin1String("spin_port"))
                     dialog->findChild<QSpinBox *>(field)->setValue(value.toInt());
                 else
                     type(dialog, qPrintable(field), value);
             }),
             int(QDialog::Accepted));
    const QString after = projectServer().passwordKey();
    QVERIFY(after != before);
    QCOMPARE(storedPassword(after), QStringLiteral("follows the connection"));
    QCOMPARE(storedPassword(before), QString());

    // Back to the first connection, which has no password any more, then to
    // a connection that has one of its own: that one is kept.
    PasswordStore::current()->writePassword(before, QStringLiteral("its own"));
    QCOMPARE(editFtpSettings([](SettingsProjectDialog *dialog) {
                 type(dialog, "edit_host", QStringLiteral("ftp.example.org"));
                 type(dialog, "edit_user", QStringLiteral("site"));
                 dialog->findChild<QSpinBox *>(QStringLiteral("spin_port"))->setValue(2121);
             }),
             int(QDialog::Accepted));
    QCOMPARE(projectServer().passwordKey(), before);
    QCOMPARE(storedPassword(before), QStringLiteral("its own"));
    QCOMPARE(storedPassword(after), QStringLiteral("follows the connection"));
    QVERIFY(!projectFileText(project()).contains(QLatin1String("follows the connection")));
}

void TestSettingsProjectDialog::theEmptyPasswordFieldTellsWhatItKeeps_data()
{
    QTest::addColumn<bool>("keyStoreAnswers");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("placeholder");
    QTest::newRow("a stored password is kept") << true << "stored"
                                               << "Empty: the stored password is kept";
    QTest::newRow("no password stored yet") << true << ""
                                            << "No password is stored yet";
    QTest::newRow("no key store: nothing is claimed kept")
        << false << "for this session"
        << "No key store: kept only until the program quits";
}

void TestSettingsProjectDialog::theEmptyPasswordFieldTellsWhatItKeeps()
{
    QFETCH(bool, keyStoreAnswers);
    QFETCH(QString, password);
    QFETCH(QString, placeholder);
    PersistentMemoryPasswordStore keyStore;
    MemoryPasswordStore memoryOnly;
    ScopedPasswordStore store(keyStoreAnswers ? static_cast<PasswordStore *>(&keyStore) : &memoryOnly);
    PasswordStore::current()->writePassword(projectServer().passwordKey(), password);
    QString shown;
    onNextModalDialog<SettingsProjectDialog>([&](SettingsProjectDialog *dialog) {
        chooseType(dialog, 1);
        shown = dialog->findChild<LineEdit *>(QStringLiteral("edit_password"))->placeholderText();
        dialog->reject();
    });
    SettingsProjectDialog::execOnSheet(nullptr, PublicationSettingsProjectSheet::shortcut());
    QCOMPARE(shown, placeholder);
}

void TestSettingsProjectDialog::withoutAKeyStoreThePasswordLastsTheSessionAndTheUserIsToldOnce()
{
    MemoryPasswordStore memoryOnly;
    ScopedPasswordStore store(&memoryOnly);
    for (const QString &password : {QStringLiteral("first of the session"), QStringLiteral("second")}) {
        ScriptedMessageBoxes boxes;
        QCOMPARE(editFtpSettings([&](SettingsProjectDialog *dialog) {
                     type(dialog, "edit_host", QStringLiteral("ftp.example.org"));
                     type(dialog, "edit_password", password);
                 }),
                 int(QDialog::Accepted));
        QCOMPARE(storedPassword(projectServer().passwordKey()), password);
        QVERIFY(!projectFileText(project()).contains(password));
        if (password == QLatin1String("second")) {
            QCOMPARE(boxes.requests.size(), 0);
        } else {
            QCOMPARE(boxes.requests.size(), 1);
            QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Warning);
            QVERIFY2(boxes.requests.first().text.contains("kept only until the program quits"),
                     qPrintable(boxes.requests.first().text));
        }
    }
}

void TestSettingsProjectDialog::theConsentToALoginInClearIsKeptWithTheServer()
{
    projectServer().setPlainLogin(ServerSettings::PlainLogin::NotAsked);
    const auto tick = [](bool on) {
        return [on](SettingsProjectDialog *dialog) {
            dialog->findChild<CheckBox *>(QStringLiteral("check_plain_login"))->setChecked(on);
        };
    };
    QCOMPARE(editFtpSettings(tick(false)), int(QDialog::Accepted));
    QCOMPARE(projectServer().plainLogin(), ServerSettings::PlainLogin::NotAsked);
    QCOMPARE(editFtpSettings(tick(true)), int(QDialog::Accepted));
    QCOMPARE(projectServer().plainLogin(), ServerSettings::PlainLogin::Allowed);
    QVERIFY(projectFileText(project()).contains(QLatin1String("<plain_login>1</plain_login>")));
    QCOMPARE(editFtpSettings(tick(false)), int(QDialog::Accepted));
    QCOMPARE(projectServer().plainLogin(), ServerSettings::PlainLogin::Refused);
    // Another server is asked again.
    QCOMPARE(editFtpSettings(tick(true)), int(QDialog::Accepted));
    QCOMPARE(editFtpSettings([](SettingsProjectDialog *dialog) {
                 type(dialog, "edit_host", QStringLiteral("ftp.third.example.org"));
                 dialog->findChild<CheckBox *>(QStringLiteral("check_plain_login"))->setChecked(false);
             }),
             int(QDialog::Accepted));
    QCOMPARE(projectServer().plainLogin(), ServerSettings::PlainLogin::NotAsked);
}

EDITOR_TEST_MAIN(TestSettingsProjectDialog)
#include "tst_settingsprojectdialog.moc"
