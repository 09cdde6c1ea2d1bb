/*
 * Drives the forms sheet of the project settings and its SMTP dialog through real modal dialogs,
 * then checks the project, the key store and the published files. init() gives each test a newly
 * opened project with one form, already published, and cleanup() closes it again. A test hands its
 * actions to runOnFormsSheet(), which runs them while the dialog is open and returns once it is
 * closed; editSmtp() does the same one level deeper. What the test needs from the dialog is copied
 * to local variables inside the callback and compared afterwards. SMTP passwords are looked up in
 * the key store by an account's passwordKey(), so tests keep copies of accounts to see what each
 * one holds.
 */
#include "../generation/FormComponents.h"
#include "../generation/GenerationTestBench.h"
#include "ApplicationUtils.h"
#include "CheckBox.h"
#include "EditorTestMain.h"
#include "LeftField.h"
#include "LineEdit.h"
#include "NextModalDialog.h"
#include "PasswordStore.h"
#include "Project/Page.h"
#include "Project/ProjectProxyGlobal.h"
#include "ScopedInterfaceCatalogue.h"
#include "SendEmailSettingsDialog.h"
#include "SettingsProject/FormsSettingsSheet.h"
#include "SettingsProject/SettingsProjectDialog.h"
#include "TestSettings.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>

namespace {

const int LOCAL = Project::GENERATION_LOCAL;

Project *project()
{
    // Asked for at each call, because every init() opens another project; a pointer kept from one
    // test would not fit the next.
    return ProjectProxyGlobal::currentProject();
}

ProjectSendFormSettings &projectMail()
{
    // Refers to the open project's own data, not to the dialog's working copy, so it shows only
    // what OK has handed over.
    return project()->projectData().mailSettings();
}

SmtpEmailSettings &projectSmtp()
{
    return projectMail().emailSettings().smtp();
}

// Opens the project settings as the tool bar does, shows the forms sheet,
// lets the test act in it, and returns the dialog's result.
int runOnFormsSheet(const std::function<void(SettingsProjectDialog *, FormsSettingsSheet *)> &act)
{
    // Queued before the dialog is opened, because execOnSheet() returns only when the dialog has
    // ended. For the same reason act may write to the caller's local variables. act has to end the
    // dialog itself with accept() or reject(), which also decides the result returned below. A
    // QVERIFY that fails in here leaves this callback only, not the test function.
    onNextModalDialog<SettingsProjectDialog>([act](SettingsProjectDialog *dialog) {
        auto *sheet = dialog->findChild<FormsSettingsSheet *>();
        QVERIFY(sheet);
        dialog->setCurrentSheet(sheet);
        act(dialog, sheet);
    });
    return SettingsProjectDialog::execOnSheet(nullptr, QString());
}

LineEdit *edit(QWidget *sheet, const char *name)
{
    // Searches by object name through all descendants and gives null when no LineEdit has that
    // name.
    return sheet->findChild<LineEdit *>(QLatin1String(name));
}

// Opens the SMTP dialog from the sheet's button, fills it and presses OK.
void editSmtp(FormsSettingsSheet *sheet, const QString &host, const QString &password,
              const QString &user = QStringLiteral("mailer"))
{
    // Queued before the click below, since the click opens the SMTP dialog and the callback is
    // what fills and closes it. Every field is set each time, so an empty password means that the
    // password field is cleared, not skipped.
    onNextModalDialog<SendEmailSettingsDialog>([host, password, user](SendEmailSettingsDialog *smtp) {
        smtp->findChild<CheckBox *>(QStringLiteral("check_smtp_enabled"))->setChecked(true);
        smtp->findChild<LineEdit *>(QStringLiteral("edit_smtp_host"))->setText(host);
        smtp->findChild<LineEdit *>(QStringLiteral("edit_smtp_user"))->setText(user);
        smtp->findChild<LineEdit *>(QStringLiteral("edit_smtp_password"))->setText(password);
        smtp->accept();
    });
    sheet->findChild<QPushButton *>(QStringLiteral("button_edit_smtp"))->click();
}

QString storedPassword(const SmtpEmailSettings &smtp)
{
    QString password;
    // A failed read gets a text of its own, so that it cannot pass for an account without a
    // password, which the tests expect to read as an empty string.
    if (!smtp.readPassword(&password))
        return QStringLiteral("(unreadable)");
    return password;
}

QString fileText(const QString &path)
{
    return QString::fromUtf8(fileContent(path));
}

} // namespace

// The forms sheet of the project settings ("Social and communication") and
// its SMTP dialog, run as the tool bar runs the settings over a project
// opened as the application opens it, with a classic form published
// locally: what the sheet writes, what OK and Cancel keep, where the SMTP
// password goes, and the form script written again after a change.
class TestFormsSettingsSheet : public QObject
{
    Q_OBJECT

    QTemporaryDir mConfigDir;
    // Declared after mConfigDir, because members are initialised in the order of declaration and
    // this one needs the folder's path.
    TestSettings mSettings{mConfigDir.path()};
    std::unique_ptr<GenerationTestBench> mBench;
    // The installation data's languages folder, before a bench stands in its own data.
    QString mLanguages;
    // Set again by each init() and not deleted here; use it only while the project opened by that
    // init() is open.
    EntityLinkSendForm *mForm = nullptr;

    QString formScriptPath() const
    {
        // The two parts are joined as they stand, so the separator has to come from one of them.
        return project()->generationFolderPath(LOCAL) + mForm->formSyncInstance().formPhpPath();
    }
    bool publish()
    {
        SynchronizationProjectContext run;
        const bool done = GenerationTestBench::run(project(), LOCAL, run);
        // The callers' QVERIFY would report only "false", so the reason is printed here.
        if (!done)
            qWarning("%s", qPrintable(run.errorMessage()));
        return done;
    }

private slots:
    void initTestCase()
    {
        registerFormComponents();
        mLanguages = ApplicationUtils::pathLanguages();
    }
    // A fresh project with a form whose link leaves the subject to the
    // project's default, published once.
    void init()
    {
        mBench = std::make_unique<GenerationTestBench>();
        QString error;
        QVERIFY2(ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(),
                                                             mBench->projectFolder(), &error),
                 qPrintable(error));
        GenerationTestBench::publishLocally(project(), mBench->localFolder());
        mForm = addSendButton(project()->homePage(), QStringLiteral("btn"), {QStringLiteral("name")});
        // Set before saving and publishing, so that the first form script already carries this
        // subject. The tests take it as the known starting value.
        projectMail().setDefaultSubject(QStringLiteral("Message from the site"));
        QVERIFY(project()->save());
        QVERIFY(publish());
        // Proves that the script exists and uses the project's default subject, without which a
        // later change of that subject would show nothing.
        QVERIFY(fileText(formScriptPath()).contains("Message from the site"));
    }
    void cleanup()
    {
        // The project was opened from the bench's folder, so it is closed before the bench goes.
        ProjectProxyGlobal::instance()->closeProject();
        mBench.reset();
    }

    void theFieldsWriteTheWorkingCopyAtOnce();
    void theSendmailSwitchReadsAsText();
    void aFieldTakesAtMost512Characters();
    void theDefaultSubjectReachesTheFormScript_data();
    void theDefaultSubjectReachesTheFormScript();
    void theSmtpSettingsAndTheirPassword_data();
    void theSmtpSettingsAndTheirPassword();
    void aTypedSmtpPasswordBelongsToTheUserItWasTypedFor_data();
    void aTypedSmtpPasswordBelongsToTheUserItWasTypedFor();
    void aChangedSmtpAccountLeavesItsPasswordBehind_data();
    void aChangedSmtpAccountLeavesItsPasswordBehind();
};

// Follows the edits in two stages: each one must be in the dialog's working copy before any button
// is pressed, and none may be in the project after Cancel.
void TestFormsSettingsSheet::theFieldsWriteTheWorkingCopyAtOnce()
{
    QStringList labels;
    ProjectSendFormSettings seen;
    bool sendmailOptions = false;
    QCOMPARE(runOnFormsSheet([&](SettingsProjectDialog *dialog, FormsSettingsSheet *sheet) {
                 for (QLabel *label : sheet->findChildren<QLabel *>())
                     labels << label->text();
                 edit(sheet, "edit_default_from")->setText(QStringLiteral("site@example.org"));
                 edit(sheet, "edit_default_to")->setText(QStringLiteral("owner@example.org"));
                 edit(sheet, "edit_default_subject")->setText(QStringLiteral("Hello"));
                 auto *box = sheet->findChild<CheckBox *>(QStringLiteral("check_sendmail_options"));
                 // No interface catalogue is loaded in this test, so the box shows its key;
                 // theSendmailSwitchReadsAsText() loads one and expects the sentence.
                 QCOMPARE(box->text(), QStringLiteral("UseSendmailOptions"));
                 box->setChecked(true);
                 // Copied value by value while the dialog is open, because the working copy is the
                 // dialog's and the comparisons come after it has ended.
                 ProjectSendFormSettings &copy = dialog->workingCopy().mailSettings();
                 seen.setDefaultFrom(copy.defaultFrom());
                 seen.setDefaultTo(copy.defaultTo());
                 seen.setDefaultSubject(copy.defaultSubject());
                 sendmailOptions = copy.emailSettings().useSendmailOptions();
                 dialog->reject();
             }),
             int(QDialog::Rejected));
    for (const char *label : {"mail From", "Destination mail", "Mail subject"})
        QVERIFY2(labels.contains(QLatin1String(label)), label);
    QCOMPARE(seen.defaultFrom(), QStringLiteral("site@example.org"));
    QCOMPARE(seen.defaultTo(), QStringLiteral("owner@example.org"));
    QCOMPARE(seen.defaultSubject(), QStringLiteral("Hello"));
    QVERIFY(sendmailOptions);
    // Cancel keeps the project as it was.
    QCOMPARE(projectMail().defaultSubject(), QStringLiteral("Message from the site"));
    QVERIFY(projectMail().defaultFrom().isEmpty());
    QVERIFY(!projectMail().emailSettings().useSendmailOptions());
}

// The user reads a sentence, not the setting's key.
void TestFormsSettingsSheet::theSendmailSwitchReadsAsText()
{
    // The installation data's catalogue: the bench stands in its own data.
    ScopedInterfaceCatalogue catalogue(mLanguages);
    QVERIFY(catalogue.isLoaded());
    QString shown;
    // The catalogue is loaded before this call, so it is in place when the dialog builds its
    // texts, and it lasts until the test returns.
    runOnFormsSheet([&](SettingsProjectDialog *dialog, FormsSettingsSheet *sheet) {
        shown = sheet->findChild<CheckBox *>(QStringLiteral("check_sendmail_options"))->text();
        dialog->reject();
    });
    QCOMPARE(shown, QStringLiteral("Give the sender address to sendmail (its -f option)"));
}

void TestFormsSettingsSheet::aFieldTakesAtMost512Characters()
{
    QString from;
    runOnFormsSheet([&](SettingsProjectDialog *dialog, FormsSettingsSheet *sheet) {
        LineEdit *sender = edit(sheet, "edit_default_from");
        // Fills the field exactly to its limit. The typed key would be character 513 and must be
        // dropped, so both the working copy and, after OK, the project hold 512 times "a" and
        // nothing else.
        sender->setText(QString(512, QLatin1Char('a')));
        QTest::keyClick(sender, Qt::Key_B);
        from = dialog->workingCopy().mailSettings().defaultFrom();
        dialog->accept();
    });
    QCOMPARE(from, QString(512, QLatin1Char('a')));
    QCOMPARE(projectMail().defaultFrom(), QString(512, QLatin1Char('a')));
}

void TestFormsSettingsSheet::theDefaultSubjectReachesTheFormScript_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<bool>("changed");
    QTest::newRow("only the subject changed: the form script is written again")
        << "Order from the site" << true;
    QTest::newRow("nothing changed: the form script is left alone") << "" << false;
}

void TestFormsSettingsSheet::theDefaultSubjectReachesTheFormScript()
{
    QFETCH(QString, subject);
    QFETCH(bool, changed);
    // A mark that only a new writing of the script removes.
    const QString script = formScriptPath();
    QVERIFY(writeFile(script, "<?php // mark\n"));
    InfoProcessingProjectSettings changes;
    QCOMPARE(runOnFormsSheet([&](SettingsProjectDialog *dialog, FormsSettingsSheet *sheet) {
                 // Without a subject the field is not touched, and OK is pressed on an unedited
                 // sheet.
                 if (!subject.isEmpty())
                     edit(sheet, "edit_default_subject")->setText(subject);
                 dialog->accept();
                 // Read after accept(), which works out the changes, and inside the callback,
                 // while the dialog is still there.
                 changes = dialog->lastChanges();
             }),
             int(QDialog::Accepted));
    QCOMPARE(changes.mailSettingsChanged, changed);
    QCOMPARE(changes.otherSettingsChanged, changed);
    // The dialog changes the project only. This second publication decides whether the script is
    // written again: when it is, the mark is gone and the new subject is in; when it is not, the
    // marked text stays as it was.
    QVERIFY(publish());
    const QString text = fileText(script);
    QCOMPARE(text.contains("// mark"), !changed);
    if (!changed)
        return;
    QVERIFY2(text.contains("Order from the site"), qPrintable(text));
    // Checks that the rewritten script is still valid PHP. This needs a php command on the path:
    // if it cannot start, or takes over 60000 ms, waitForFinished() returns false and the test
    // fails. php -l exits with 0 when it finds no syntax error and prints its findings, which
    // serve as the failure message.
    QProcess lint;
    lint.start(QStringLiteral("php"), {QStringLiteral("-l"), script});
    QVERIFY(lint.waitForFinished(60000));
    QVERIFY2(lint.exitCode() == 0, lint.readAllStandardOutput().constData());
}

void TestFormsSettingsSheet::theSmtpSettingsAndTheirPassword_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    // host is what the project holds at the end, stored what the key store holds for the edited
    // account; both depend on how the settings dialog is closed, not only the SMTP dialog.
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("stored");
    QTest::newRow("OK in both: the host and the password are kept")
        << "smtp secret" << true << "smtp.example.org"
        << "smtp secret";
    QTest::newRow("OK in the SMTP dialog, Cancel of the settings: nothing is kept")
        << "smtp secret" << false << ""
        << "";
    QTest::newRow("an empty password field on another server: it has none")
        << "" << true << "smtp.example.org"
        << "";
}

void TestFormsSettingsSheet::theSmtpSettingsAndTheirPassword()
{
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    QFETCH(QString, host);
    QFETCH(QString, stored);
    // The password the account had under its former server.
    SmtpEmailSettings former = projectSmtp();
    former.setPendingPassword(QStringLiteral("kept secret"));
    QVERIFY(former.writePendingPassword());
    const QString formerText = projectMail().toString();
    // The same account with the host and user that editSmtp() will enter, so it has the key under
    // which the new password would be stored. That key is emptied first, so anything found there
    // later was written by this run.
    SmtpEmailSettings edited = projectSmtp();
    edited.setHost(QStringLiteral("smtp.example.org"));
    edited.setUser(QStringLiteral("mailer"));
    QVERIFY(PasswordStore::current()->removePassword(edited.passwordKey()));

    runOnFormsSheet([&](SettingsProjectDialog *dialog, FormsSettingsSheet *sheet) {
        editSmtp(sheet, QStringLiteral("smtp.example.org"), password);
        // Nothing reaches the key store while the settings are open.
        QCOMPARE(storedPassword(edited), QString());
        if (accepted)
            dialog->accept();
        else
            dialog->reject();
    });
    QCOMPARE(projectSmtp().host(), host);
    QCOMPARE(projectSmtp().isEnabled(), accepted);
    QCOMPARE(storedPassword(edited), stored);
    QCOMPARE(storedPassword(former), QStringLiteral("kept secret"));
    // The text form covers the mail settings as a whole, so Cancel is checked for more than the
    // host and the switch.
    if (!accepted)
        QCOMPARE(projectMail().toString(), formerText);
    // Both passwords used here, "smtp secret" and "kept secret", contain this word, so one search
    // shows that neither was written to the project file.
    const QString document = fileText(project()->projectFilePath());
    QVERIFY(!document.contains("secret"));
}

void TestFormsSettingsSheet::aTypedSmtpPasswordBelongsToTheUserItWasTypedFor_data()
{
    // The account of the user "mailer" holds formerStored. The SMTP dialog is
    // opened once per entry of users, in the same settings dialog, the user
    // and the password field set to that entry's; then OK. held: what the
    // account of each entry of users holds at the end.
    QTest::addColumn<QString>("formerStored");
    QTest::addColumn<QStringList>("users");
    QTest::addColumn<QStringList>("passwords");
    QTest::addColumn<QStringList>("held");
    // The settings end on "mailer", so the password typed for "other" on the way is not stored for
    // anyone, and the account of "mailer" still has its former one.
    QTest::newRow("another user's password, then the first user back, the field empty: each keeps their own")
        << "mailer secret" << QStringList{"other", "mailer"} << QStringList{"their secret", ""}
        << QStringList{"", "mailer secret"};
    QTest::newRow("no password stored for the first user, another user's typed, then the first user "
                  "back: the first user does not get it")
        << "" << QStringList{"other", "mailer"} << QStringList{"their secret", ""} << QStringList{"", ""};
    // The typed password has to survive the detour through "third" and come back with "other".
    // held has one entry per entry of users, so the account of "other" is listed twice with the
    // same password, and "third" has none.
    QTest::newRow("another user's password, then a third user, then the other back: the password is the "
                  "other's")
        << "mailer secret" << QStringList{"other", "third", "other"} << QStringList{"their secret", "", ""}
        << QStringList{"their secret", "", "their secret"};
}

void TestFormsSettingsSheet::aTypedSmtpPasswordBelongsToTheUserItWasTypedFor()
{
    QFETCH(QString, formerStored);
    QFETCH(QStringList, users);
    QFETCH(QStringList, passwords);
    QFETCH(QStringList, held);
    const QString host = QStringLiteral("smtp.example.org");
    // Host and user are set before the password is written, because the key is derived from the
    // account.
    projectSmtp().setHost(host);
    projectSmtp().setUser(QStringLiteral("mailer"));
    QVERIFY(PasswordStore::current()->writePassword(projectSmtp().passwordKey(), formerStored));
    QList<SmtpEmailSettings> accounts;
    for (const QString &user : users) {
        // Each copy keeps the project's server and changes the user only, which gives it a key of
        // its own. Other users start without a password; "mailer" is left out of the removal
        // because it has just been given formerStored.
        SmtpEmailSettings account = projectSmtp();
        account.setUser(user);
        if (user != QLatin1String("mailer"))
            QVERIFY(PasswordStore::current()->removePassword(account.passwordKey()));
        accounts << account;
    }
    QCOMPARE(runOnFormsSheet([&](SettingsProjectDialog *dialog, FormsSettingsSheet *sheet) {
                 // The SMTP dialog is closed and opened again for each entry while the settings
                 // dialog stays open, so a typed password is still pending when the user changes.
                 // Only the final OK stores anything.
                 for (int i = 0; i < users.size(); ++i)
                     editSmtp(sheet, host, passwords.at(i), users.at(i));
                 dialog->accept();
             }),
             int(QDialog::Accepted));
    QCOMPARE(projectSmtp().user(), users.last());
    QStringList stored;
    for (const SmtpEmailSettings &account : accounts)
        stored << storedPassword(account);
    QCOMPARE(stored, held);
}

void TestFormsSettingsSheet::aChangedSmtpAccountLeavesItsPasswordBehind_data()
{
    // field is the object name of the one widget to change. value is text for the port too and is
    // converted on use: "2525" becomes 2525.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("another host") << "edit_smtp_host"
                                  << "smtp.elsewhere.example.org";
    QTest::newRow("a mistyped host") << "edit_smtp_host"
                                     << "smtp.exmaple.org";
    QTest::newRow("another port") << "spin_smtp_port"
                                  << "2525";
    QTest::newRow("another user") << "edit_smtp_user"
                                  << "someone-else";
}

// The SMTP dialog opened again on an account with a stored password, one of
// its host, port and user changed, the password field left empty: the
// account shown has none, and the published form script does not carry the
// former one.
void TestFormsSettingsSheet::aChangedSmtpAccountLeavesItsPasswordBehind()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    const QString host = QStringLiteral("smtp.example.org");
    // First round: gives the account a stored password through the dialogs themselves. former then
    // keeps that account for comparison after the second round has changed the project's.
    QCOMPARE(runOnFormsSheet([&](SettingsProjectDialog *dialog, FormsSettingsSheet *sheet) {
                 editSmtp(sheet, host, QStringLiteral("mailer secret"));
                 dialog->accept();
             }),
             int(QDialog::Accepted));
    const SmtpEmailSettings former = projectSmtp();
    QCOMPARE(storedPassword(former), QStringLiteral("mailer secret"));

    QString hint;
    QCOMPARE(runOnFormsSheet([&](SettingsProjectDialog *dialog, FormsSettingsSheet *sheet) {
                 onNextModalDialog<SendEmailSettingsDialog>([&](SendEmailSettingsDialog *smtp) {
                     auto *changed = smtp->findChild<QWidget *>(field);
                     QVERIFY(changed);
                     // The port is a spin box, while host and user are line edits.
                     if (auto *port = qobject_cast<QSpinBox *>(changed))
                         port->setValue(value.toInt());
                     else
                         qobject_cast<LineEdit *>(changed)->setText(value);
                     // The placeholder is read after the changed field has been left by Tab, as a
                     // user would leave it, and before accept(), while the dialog still shows it.
                     QVERIFY(leaveFieldByTab(changed));
                     hint =
                         smtp->findChild<LineEdit *>(QStringLiteral("edit_smtp_password"))->placeholderText();
                     smtp->accept();
                 });
                 sheet->findChild<QPushButton *>(QStringLiteral("button_edit_smtp"))->click();
                 dialog->accept();
             }),
             int(QDialog::Accepted));
    // Host, port and user must each count in the key. Were the key unchanged, the new account
    // would find the former password.
    QVERIFY(projectSmtp().passwordKey() != former.passwordKey());
    QCOMPARE(hint, QStringLiteral("No password is stored yet"));
    QCOMPARE(storedPassword(projectSmtp()), QString());
    QCOMPARE(storedPassword(former), QStringLiteral("mailer secret"));

    QVERIFY(publish());
    const QString script = formScriptPath();
    // Cuts the script's path after its last slash to get its folder: "forms/send.php" would give
    // "forms/", to which the path of the settings file is added.
    const QString mailSettings =
        fileText(script.left(script.lastIndexOf('/') + 1) + "private/mail_settings.php");
    // Finding the user first shows that the file was written for this account, so the missing
    // password below means something. The user is "someone-else" in the last row and "mailer" in
    // the others, which is why the search below is for the whole "mailer secret".
    QVERIFY2(
        mailSettings.contains(field == QLatin1String("edit_smtp_user") ? value : QStringLiteral("mailer")),
        qPrintable(mailSettings));
    QVERIFY2(!mailSettings.contains(QLatin1String("mailer secret")), qPrintable(mailSettings));
}

EDITOR_TEST_MAIN(TestFormsSettingsSheet)
#include "tst_formssettingssheet.moc"
