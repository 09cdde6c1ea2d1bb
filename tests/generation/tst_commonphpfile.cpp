/*
 * Checks how the accounts and messages of protected pages reach PHP. The job tests set accounts on
 * a bench project, run the synchronization with a type, 3 for the local publication and 1 for the
 * preview, then look at the file, at the list of failed outputs and at the key in the sync logger.
 * The written file is loaded by a real PHP process, so the php command has to be available. The
 * last test skips the job and compares the block that a protected page places at its top.
 */
#include "AppTestMain.h"
#include "DatasMultiPart/PageData.h"
#include "GenerationTestBench.h"
#include "Project/Page.h"
#include "WebMessages/TrVoWebMessagesMgr.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/RestrictedAccess/PageCommonPhpGenerationObject.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

const QString PASSWORD = QStringLiteral("s3cret-Pw");
// Relative to the generation folder. The logger and the list of failed outputs use this same form,
// so it can be compared with them directly.
const QString COMMON_FILE = QStringLiteral("trvo_res/generated/trvoCommonPhpPage.php");

// Without a password none is set at all, and such an account is later written with an empty hash.
RestrictedAccount makeUser(const QString &login, const QString &password = QString())
{
    RestrictedAccount user;
    user.setLogin(login);
    if (!password.isEmpty())
        user.password().setValue(password);
    return user;
}

// Groups and users share one account type. The members are given by uid and not by login, and a
// uid that no account has is accepted.
RestrictedAccount makeGroup(const QString &name, const QStringList &members)
{
    RestrictedAccount group;
    group.setType(RestrictedAccount::GROUP);
    group.setLogin(name);
    group.setGroupMembers(members);
    return group;
}

// Runs PHP on the script with the arguments; its output, or a null array
// when it failed.
QByteArray runPhp(const QString &script, const QStringList &arguments = QStringList())
{
    QProcess php;
    php.start(QStringLiteral("php"),
              QStringList{QStringLiteral("-r"), script, QStringLiteral("--")} + arguments);
    // Three ways to fail: no end within 60 seconds, which includes PHP not starting at all, a
    // crash, or an exit code other than 0. What PHP printed goes to the test log.
    if (!php.waitForFinished(60000) || php.exitStatus() != QProcess::NormalExit || php.exitCode() != 0) {
        qWarning("php: %s %s", php.readAllStandardOutput().constData(),
                 php.readAllStandardError().constData());
        return QByteArray();
    }
    return php.readAllStandardOutput();
}

} // namespace

// The common PHP file of the protected pages, written by the publication
// job into a local publication and read back by PHP itself; and the access
// block at the top of a protected page.
class TestCommonPhpFile : public QObject
{
    Q_OBJECT

private slots:
    void theFileHoldsTheAccountsAndTheTexts();
    void aPreviewWritesNothingAndRecordsTheKey();
    void aFailedWriteIsReportedAndRetried();
    void accessBlock_data();
    void accessBlock();
};

void TestCommonPhpFile::theFileHoldsTheAccountsAndTheTexts()
{
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    // Has to come before the run, which then writes into the bench's local folder.
    GenerationTestBench::publishLocally(project.get(), bench.localFolder());
    const RestrictedAccount bob = makeUser(QStringLiteral("Bob"), PASSWORD);
    const RestrictedAccount ann = makeUser(QStringLiteral("ann"));
    // Bob is in both groups, which shows the order of his rights below. The unknown member of
    // group A must leave no trace in the file.
    const RestrictedAccount groupA =
        makeGroup(QStringLiteral("A"), {bob.getUID(), QStringLiteral("no-such-user")});
    const RestrictedAccount groupB = makeGroup(QStringLiteral("B"), {bob.getUID()});
    project->projectData().restrictedAccess().setAccounts({bob, ann, groupA, groupB});
    // Only this French message is changed; the other texts have to come from the fixed ones.
    project->projectData().localizedMessages().errorAuthentication().setPlainText(
        QStringLiteral("fr"), QStringLiteral("Accès refusé"));

    SynchronizationProjectContext run;
    QVERIFY2(GenerationTestBench::run(project.get(), 3, run), qPrintable(run.errorMessage()));
    QVERIFY(GenerationTestBench::typeNames(run).contains(QStringLiteral("PageCommonPhpGenerationObject")));
    const QString path = project->generationFolderPath(3) + COMMON_FILE;
    const QString text = QString::fromUtf8(fileContent(path));
    QVERIFY(text.startsWith(QStringLiteral("<?php\n$global_trevandi_auth_chain=[")));
    QVERIFY(text.contains(QStringLiteral("];\n$global_trevandi_messages=[")));
    QVERIFY(text.endsWith(QStringLiteral("];\n")));
    // Without a closing tag no character behind it can slip into the output of the pages that load
    // this file.
    QVERIFY(!text.contains(QStringLiteral("?>")));
    // The password may appear only as its hash.
    QVERIFY(!text.contains(PASSWORD));
    const QString key = project->projectData().pageCommonPhpSyncInstance().syncKey();
    // The logger has to list the file under the key of this job, as its only released file.
    QCOMPARE(project->syncLogger(3)->releasedFiles(key), QStringList{COMMON_FILE});

    QProcess lint;
    // The -l option only checks the syntax and runs nothing, so a broken file is told apart from
    // wrong contents.
    lint.start(QStringLiteral("php"), {QStringLiteral("-l"), path});
    QVERIFY(lint.waitForFinished(60000));
    QCOMPARE(lint.exitCode(), 0);

    // PHP loads the file and hands both arrays back as JSON. It also checks the plain password
    // against the hash stored under Bob's uid, just as a login would have to.
    const QByteArray json =
        runPhp(QStringLiteral("require $argv[1]; echo json_encode(['chain' => $global_trevandi_auth_chain, "
                              "'messages' => $global_trevandi_messages, "
                              "'verified' => password_verify($argv[2], "
                              "$global_trevandi_auth_chain['auth_chain'][$argv[3]]['hash'])]);"),
               {path, PASSWORD, bob.getUID()});
    const QJsonObject read = QJsonDocument::fromJson(json).object();
    // A failed PHP run gives a null array and therefore an empty object, so this stops the test
    // before the values are read.
    QVERIFY2(!read.isEmpty(), json.constData());
    QVERIFY(read.value("verified").toBool());
    const QJsonObject root = read.value("chain").toObject();
    QVERIFY(!root.value("unid").toString().isEmpty());
    const QJsonObject chain = root.value("auth_chain").toObject();
    // Two users and two groups were set, but only the users get an entry; a group appears solely
    // in the rights of its members.
    QCOMPARE(chain.keys().size(), 2);
    const QJsonObject bobEntry = chain.value(bob.getUID()).toObject();
    // The login was entered as "Bob" and is written in lower case.
    QCOMPARE(bobEntry.value("login").toString(), QStringLiteral("bob"));
    QCOMPARE(bobEntry.value("uuid").toString(), bob.getUID());
    QCOMPARE(bobEntry.value("hash").toString(), bob.password().hash());
    // The groups that list the user, the later one first, then the user.
    QCOMPARE(bobEntry.value("auth").toArray(), QJsonArray({groupB.getUID(), groupA.getUID(), bob.getUID()}));
    const QJsonObject annEntry = chain.value(ann.getUID()).toObject();
    QCOMPARE(annEntry.value("login").toString(), QStringLiteral("ann"));
    QCOMPARE(annEntry.value("hash").toString(), QString());
    // Ann is in no group, so her own uid is all she has.
    QCOMPARE(annEntry.value("auth").toArray(), QJsonArray({ann.getUID()}));

    const QJsonObject messages = read.value("messages").toObject();
    // QJsonObject returns its keys sorted, so the order of the languages in the file does not
    // matter.
    QCOMPARE(messages.keys(), QStringList({"en", "fr"}));
    const QString errorKey = QStringLiteral("webmessage:restrictarea:error authentication failed");
    const QString welcomeKey = QStringLiteral("webmessage:restrictarea:welcome message");
    QCOMPARE(messages.value("fr").toObject().value(errorKey).toString(), QStringLiteral("Accès refusé"));
    // The language has one text of its own, yet the message left unset still falls back to the
    // fixed text.
    QCOMPARE(messages.value("fr").toObject().value(welcomeKey).toString(),
             TrVoWebMessagesMgr::text(TrVoWebMessagesMgr::RESTRICT_WELCOME, QStringLiteral("fr")));
    // A language without texts of its own keeps the site's fixed texts.
    QCOMPARE(messages.value("en").toObject().value(errorKey).toString(),
             TrVoWebMessagesMgr::text(TrVoWebMessagesMgr::RESTRICT_AUTH_FAILED, QStringLiteral("en")));
}

void TestCommonPhpFile::aPreviewWritesNothingAndRecordsTheKey()
{
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    project->projectData().restrictedAccess().setAccounts({makeUser(QStringLiteral("Bob"), PASSWORD)});
    SynchronizationProjectContext run;
    QVERIFY2(GenerationTestBench::run(project.get(), 1, run), qPrintable(run.errorMessage()));
    // The job takes part in a preview as well; it only writes no file there.
    QVERIFY(GenerationTestBench::typeNames(run).contains(QStringLiteral("PageCommonPhpGenerationObject")));
    QVERIFY(!QFileInfo::exists(project->generationFolderPath(1) + COMMON_FILE));
    const QString key = project->projectData().pageCommonPhpSyncInstance().syncKey();
    QVERIFY(project->syncLogger(1)->hasKey(key));
    // The key is recorded with an empty list, so the job counts as done although it released
    // nothing.
    QCOMPARE(project->syncLogger(1)->releasedFiles(key), QStringList());
}

void TestCommonPhpFile::aFailedWriteIsReportedAndRetried()
{
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    GenerationTestBench::publishLocally(project.get(), bench.localFolder());
    project->projectData().restrictedAccess().setAccounts({makeUser(QStringLiteral("Bob"), PASSWORD)});
    const QString site = project->generationFolderPath(3);
    // A file where the common file's folder should be.
    QVERIFY(QDir().mkpath(site + "trvo_res"));
    // A plain file with the folder's name keeps the folder from being created, so writing the
    // common file must fail.
    QVERIFY(writeFile(site + "trvo_res/generated", "in the way"));
    {
        // The inner block ends the failed run's context before the retry starts with a new one.
        SynchronizationProjectContext run;
        QVERIFY(!GenerationTestBench::run(project.get(), 3, run));
        QVERIFY(run.failedOutputs().contains(COMMON_FILE));
    }
    const QString key = project->projectData().pageCommonPhpSyncInstance().syncKey();
    // A failed job must not leave its key behind, or the next run would take the file as up to
    // date.
    QVERIFY(!project->syncLogger(3)->hasKey(key));

    QVERIFY(QFile::remove(site + "trvo_res/generated"));
    SynchronizationProjectContext retry;
    QVERIFY2(GenerationTestBench::run(project.get(), 3, retry), qPrintable(retry.errorMessage()));
    QVERIFY(QFileInfo::exists(site + COMMON_FILE));
    QVERIFY(project->syncLogger(3)->hasKey(key));
}

void TestCommonPhpFile::accessBlock_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("mainLogin");
    QTest::addColumn<QString>("uuids");
    // Accounts: "u1" Bob, "u2" Ann, "g1" a group.
    QTest::newRow("one user gives its lower-cased login") << QStringList{"u1"} << "bob"
                                                          << "'u1'";
    QTest::newRow("a group gives no login") << QStringList{"g1"} << ""
                                            << "'g1'";
    QTest::newRow("two users give no login") << QStringList{"u1", "u2"} << ""
                                             << "'u1','u2'";
    QTest::newRow("no entries give an empty list") << QStringList{} << ""
                                                   << "";
    // The uid is written as it stands, without being looked up, and no login goes with it.
    QTest::newRow("an unknown uid stays listed") << QStringList{"gone"} << ""
                                                 << "'gone'";
}

void TestCommonPhpFile::accessBlock()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, mainLogin);
    QFETCH(QString, uuids);
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    RestrictedAccount bob = makeUser(QStringLiteral("Bob"));
    // Fixed uids replace the generated ones so that the expected text can be written out in full.
    bob.forceUID(QStringLiteral("u1"));
    RestrictedAccount ann = makeUser(QStringLiteral("Ann"));
    ann.forceUID(QStringLiteral("u2"));
    // The group has a single member, Bob, and still must not give his login to the page.
    RestrictedAccount group = makeGroup(QStringLiteral("Staff"), {QStringLiteral("u1")});
    group.forceUID(QStringLiteral("g1"));
    project->projectData().restrictedAccess().setAccounts({bob, ann, group});

    // The home page lies in the folder of its language: "../" leads to the root.
    RestrictedPageAccess access;
    access.setEnabled(true);
    access.setEntries(entries);
    SynchronizationProjectContext sync;
    sync.setGenerationType(3);
    sync.setProject(project.get());
    const GenerationPageLangContext language(project->langSettings(), QStringLiteral("en"));
    // The context is built by hand from the type, the project and the language, without running a
    // job. It receives the address of sync, which therefore has to outlive it.
    ComponentGenerationContext context(&sync, nullptr, language);
    QCOMPARE(access.phpAccessHeader(&context),
             QStringLiteral("<?php \n"
                            "require_once(__DIR__.'/../trvo_res/generated/trvoCommonPhpPage.php');\n"
                            "$zq_authorized_main_login = '%1';\n"
                            "$zq_authorized_uuids = [%2];\n"
                            "require_once(__DIR__.'/../trvo_res/standard/php/zqRestrictAccessFct.php');\n"
                            "?>\n")
                 .arg(mainLogin, uuids));
    // The entries are still set: the switch alone decides whether the page gets the block.
    access.setEnabled(false);
    QVERIFY(access.phpAccessHeader(&context).isEmpty());
}

APP_TEST_MAIN(TestCommonPhpFile)
#include "tst_commonphpfile.moc"
