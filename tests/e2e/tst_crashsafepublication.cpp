#include "AppTestMain.h"
#include "FileUtils.h"
#include "FtpTestServer.h"
#include "PagesNamedInSite.h"
#include "Project/Project.h"
#include "ProjectFileLocker.h"
#include "ProjectTestHelpers.h"
#include "WebSynchronization/Logger/BaseTransfertSynchroLogger.h"
#include "WebSynchronization/Logger/LogSyncDatas.h"
#include "WebSynchronization/Logger/LoggerSynchronization.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

const QString REMOTE_FOLDER = QStringLiteral("site/www");
// Generous for a loaded machine: one run of the fixture takes a few seconds.
const int RUN_DEADLINE_MS = 180000;

QString md5Of(const QString &path)
{
    return QString::fromLatin1(QCryptographicHash::hash(fileContent(path), QCryptographicHash::Md5).toHex());
}

QStringList logFileNames()
{
    return {LoggerSynchronization::loggerFileName(), LoggerSynchronization::syncTransfertFileName(),
            LoggerSynchronization::serverTransfertFileName()};
}

// One value differs from a full publication by design, and is left out of
// the comparison: the common PHP file holds an id drawn afresh at each
// generation.
QByteArray comparable(const QString &path)
{
    QByteArray content = fileContent(path);
    if (!path.endsWith(QLatin1String(".php")))
        return content;
    static const QRegularExpression drawnId(QStringLiteral("'unid'=>'[^']*'"));
    return QString::fromUtf8(content).replace(drawnId, QStringLiteral("'unid'=>''")).toUtf8();
}

// The first difference between two folders (file list, then bytes); empty
// when they hold the same files with the same content.
QString firstDifference(const QString &folder, const QString &expectedFolder, const QStringList &ignored = {})
{
    QStringList files = FileUtils::listFilesInFileSystem(folder, true);
    QStringList expected = FileUtils::listFilesInFileSystem(expectedFolder, true);
    for (const QString &name : ignored) {
        files.removeAll(name);
        expected.removeAll(name);
    }
    for (const QString &file : expected) {
        if (!files.contains(file))
            return QStringLiteral("missing: ") + file;
    }
    for (const QString &file : files) {
        if (!expected.contains(file))
            return QStringLiteral("not expected: ") + file;
        if (comparable(folder + file) != comparable(expectedFolder + file))
            return QStringLiteral("different content: ") + file;
    }
    return QString();
}

// The files under the folder named as a write names its file until the
// file is complete: ".trvo-part-", the writer's process id and "-", then 16
// hexadecimal digits.
QStringList partialWrites(const QString &folder)
{
    static const QRegularExpression partial(QStringLiteral("(^|/)\\.trvo-part-[0-9]+-[0-9a-f]{16}$"));
    return FileUtils::listFilesInFileSystem(folder, true).filter(partial);
}

// What one child run ended with.
struct ChildRun
{
    bool finished = false;
    bool killed = false;
    int exitCode = -1;
    QString output;
};

} // namespace

// A kill of the program at any instant of a publication loses no file of the
// site and no upload: a child process runs the loop a user runs (open the
// project, change one page, save, publish, close) on a copy of the end-to-end
// fixture and is killed at chosen points or at random; the project is then
// reopened and published to the end, and the site and both change logs must
// be those of a fresh full publication of the same project.
//
// Random kills: TRVO_RANDOM_KILLS (default 3) sets how many.
class TestCrashSafePublication : public QObject
{
    Q_OBJECT

    ScopedHome mHome;

    // One project copy and the folders of its site, for one case.
    struct Workspace
    {
        QTemporaryDir dir;
        QString project() const { return dir.filePath(QStringLiteral("project")) + QLatin1Char('/'); }
        QString localFolder() const { return dir.filePath(QStringLiteral("site")); }
        QString site() const { return localFolder() + QStringLiteral("/trvo_local/"); }
    };

    static QString childProgram() { return QStringLiteral(CRASH_PUBLICATION_CHILD); }

    // A copy of the fixture, opened and closed once as a user would first:
    // closing purges the resources nothing uses, which would otherwise leave
    // the project after the first run.
    static bool prepare(Workspace &workspace)
    {
        if (!workspace.dir.isValid() ||
            !FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), workspace.project()))
            return false;
        std::unique_ptr<Project> project = loadProject(workspace.project());
        if (!project)
            return false;
        emit project->loaded();
        return project->close();
    }

    // Where the change logs of the project's publication lie.
    static QString logFolder(const QString &projectFolder)
    {
        return Project(nullptr, projectFolder).generationFolderPath(Project::GENERATION_FTP);
    }

    // Starts one step of the loop; the caller waits or kills.
    static void startChild(QProcess &child, const QString &projectFolder, int edit, const QString &crashPoint,
                           const QStringList &target)
    {
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(childProgram(), QStringList{QCoreApplication::applicationName(), projectFolder,
                                                QString::number(edit), crashPoint} +
                                        target);
    }

    static ChildRun finish(QProcess &child)
    {
        ChildRun run;
        run.finished = child.waitForFinished(RUN_DEADLINE_MS);
        if (!run.finished) {
            child.kill();
            child.waitForFinished(RUN_DEADLINE_MS);
        }
        run.killed = child.exitStatus() == QProcess::CrashExit;
        run.exitCode = child.exitCode();
        run.output = QString::fromUtf8(child.readAll());
        return run;
    }

    static ChildRun runChild(const QString &projectFolder, int edit, const QString &crashPoint,
                             const QStringList &target)
    {
        QProcess child;
        startChild(child, projectFolder, edit, crashPoint, target);
        return finish(child);
    }

    // A workspace published to the end to an FTP server of its own, in clear.
    struct FtpCase
    {
        FtpTestServer server;
        Workspace workspace;
        QStringList target;
        // The site as generated, and as it is on the server.
        QString www;
        QString remote;

        bool startPublished(QString *error)
        {
            if (!server.start(QStringLiteral(FTP_TEST_SERVER_SCRIPT), FtpTestServer::Plain, error))
                return false;
            target = QStringList{QStringLiteral("ftp"), QString::number(server.port()), REMOTE_FOLDER};
            www = logFolder(workspace.project());
            remote = server.root() + QLatin1Char('/') + REMOTE_FOLDER + QLatin1Char('/');
            *error = QStringLiteral("the first publication failed");
            return prepare(workspace) && publishToTheEnd(workspace.project(), -1, target);
        }
    };

    static QStringList localTarget(const Workspace &workspace)
    {
        return {QStringLiteral("local"), workspace.localFolder()};
    }

    // A run to the end: it must succeed. A kill while the project folder was
    // being locked leaves a lock file without content, which the program
    // takes over only after a while: until then the run is tried again.
    static bool publishToTheEnd(const QString &projectFolder, int edit, const QStringList &target)
    {
        const QDeadlineTimer deadline(RUN_DEADLINE_MS);
        for (;;) {
            const ChildRun run = runChild(projectFolder, edit, QStringLiteral("none"), target);
            if (run.finished && !run.killed && run.exitCode == 0)
                return true;
            const QFileInfo lock(projectFolder + ProjectFileLocker::lockFileName());
            if (run.output.contains(QLatin1String("already open")) && lock.exists() && lock.size() == 0 &&
                !deadline.hasExpired())
                continue;
            qWarning("the run did not succeed (exit %d): %s", run.exitCode, qUtf8Printable(run.output));
            return false;
        }
    }

    static bool killedAt(const QString &projectFolder, int edit, const QString &crashPoint,
                         const QStringList &target)
    {
        const ChildRun run = runChild(projectFolder, edit, crashPoint, target);
        if (run.finished && run.killed)
            return true;
        qWarning("the run was not killed at %s (exit %d): %s", qUtf8Printable(crashPoint), run.exitCode,
                 qUtf8Printable(run.output));
        return false;
    }

    // The site and the change logs of the workspace against a fresh full
    // publication of a copy of its project; the first difference, empty when
    // none.
    static QString differenceFromAFreshPublication(const Workspace &workspace)
    {
        Workspace fresh;
        if (!fresh.dir.isValid() || !FileUtils::copyDir(workspace.project(), fresh.project()) ||
            !publishToTheEnd(fresh.project(), -1, localTarget(fresh)))
            return QStringLiteral("no fresh publication");
        const QString difference = firstDifference(workspace.site(), fresh.site());
        if (!difference.isEmpty())
            return QStringLiteral("site: ") + difference;
        return differenceInLogs(workspace);
    }

    // Every file of the site recorded in "logger.xml" and queued in the
    // sync transfer log with its fingerprint; every other path of that log
    // queued for removal; nothing else in the log folder.
    static QString differenceInLogs(const Workspace &workspace)
    {
        const QString logs = logFolder(workspace.project());
        const QStringList site = FileUtils::listFilesInFileSystem(workspace.site(), true);
        QStringList leftInLogFolder = FileUtils::listFilesInFileSystem(logs, true);
        for (const QString &name : logFileNames())
            leftInLogFolder.removeAll(name);
        if (!leftInLogFolder.isEmpty())
            return QStringLiteral("log folder holds ") + leftInLogFolder.join(QLatin1Char(' '));

        LogSyncDatas changeLog;
        if (!changeLog.read(logs + LoggerSynchronization::loggerFileName()))
            return QStringLiteral("change log unreadable");
        QSet<QString> recorded;
        for (const LogSyncItem &item : changeLog.items()) {
            for (const QString &file : item.files())
                recorded.insert(file);
        }
        for (const QString &file : site) {
            if (!recorded.contains(file))
                return QStringLiteral("not recorded: ") + file;
        }
        for (const QString &file : qAsConst(recorded)) {
            if (!site.contains(file))
                return QStringLiteral("recorded but not in the site: ") + file;
        }

        BaseTransfertSynchroLogger transfers;
        transfers.setFilePath(logs + LoggerSynchronization::syncTransfertFileName());
        QString error;
        if (!transfers.load(&error))
            return error;
        for (const QString &file : site) {
            const TransfertEntry entry = transfers.entry(file);
            if (entry.kind != TransfertKind::Put || entry.md5 != md5Of(workspace.site() + file))
                return QStringLiteral("not queued as it is: ") + file;
        }
        for (const TransfertEntry &entry : transfers.entries()) {
            if (!site.contains(entry.path) && entry.kind != TransfertKind::Remove)
                return QStringLiteral("queued but not in the site: ") + entry.path;
        }
        return QString();
    }

    // The search index files that "logger.xml" lists and the site lacks.
    static QStringList missingSearchIndexes(const Workspace &workspace)
    {
        LogSyncDatas changeLog;
        changeLog.read(logFolder(workspace.project()) + LoggerSynchronization::loggerFileName());
        QStringList missing;
        for (const LogSyncItem &item : changeLog.items()) {
            for (const QString &file : item.files()) {
                if (file.contains(QLatin1String("trvoSearchFullText_")) &&
                    !QFileInfo::exists(workspace.site() + file))
                    missing << file;
            }
        }
        return missing;
    }

    // Starts a publication step and kills it while the server holds its
    // first upload into the French folder; held gets the path of the
    // upload's file on the server. The server runs without faults afterwards.
    static void killMidUpload(FtpCase &ftp, int edit, QString *held)
    {
        FtpTestServer &server = ftp.server;
        const QString script = QStringLiteral(FTP_TEST_SERVER_SCRIPT);
        const int port = server.port();
        server.stop();
        FtpTestServer::Faults faults;
        faults.heldFolder = REMOTE_FOLDER + QStringLiteral("/fr");
        QString error;
        QVERIFY2(server.start(script, FtpTestServer::Plain, &error, faults, port), qPrintable(error));
        QProcess child;
        startChild(child, ftp.workspace.project(), edit, QStringLiteral("none"), ftp.target);
        QTRY_VERIFY_WITH_TIMEOUT(!server.heldPath().isEmpty() || child.state() == QProcess::NotRunning,
                                 RUN_DEADLINE_MS);
        *held = server.heldPath();
        QVERIFY2(!held->isEmpty(), child.readAll().constData());
        child.kill();
        QVERIFY(child.waitForFinished(RUN_DEADLINE_MS));
        server.stop();
        QVERIFY2(server.start(script, FtpTestServer::Plain, &error, FtpTestServer::Faults(), port),
                 qPrintable(error));
    }

private slots:
    void initTestCase();
    void aKillAtANamedPointLeavesTheSiteOfAFreshPublicationAfterTheNextRun_data();
    void aKillAtANamedPointLeavesTheSiteOfAFreshPublicationAfterTheNextRun();
    void killsAtRandomInstantsLeaveTheSiteOfAFreshPublicationAfterTheNextRun();
    void aKillBetweenTheLogCommitsLeavesTheServerEqualToTheSiteAfterTheNextRun();
    void anUploadKilledMidFileLeavesAFileTheNextRunRemoves();
    void aKillInsideARebuildLeavesTheSiteOfAFreshPublicationAfterTheNextRun_data();
    void aKillInsideARebuildLeavesTheSiteOfAFreshPublicationAfterTheNextRun();
    void aRebuildAfterAnUploadKilledMidFileLeavesTheNextRunRemovingItsFile();
    void aKillOnceTheResourceIndexIsRepairedLeavesThePagesWrittenWithoutItToTheNextRun();
};

void TestCrashSafePublication::initTestCase()
{
    // What a killed child leaves in the temporary folder (the project's cache
    // folder) stays inside the test's home, removed with it.
    const QString temporary = mHome.path() + QStringLiteral("/tmp");
    QVERIFY(QDir().mkpath(temporary));
    qputenv("TMPDIR", QFile::encodeName(temporary));
}

void TestCrashSafePublication::aKillAtANamedPointLeavesTheSiteOfAFreshPublicationAfterTheNextRun_data()
{
    QTest::addColumn<bool>("publishedBefore");
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("crashPoint");
    // Where the write the kill cut short left its file: "site", "logs" or
    // nowhere (the project's own writes are the project's concern).
    QTest::addColumn<QString>("leftover");
    QTest::newRow("killed after the first run, before the project is closed") << false << -1 << "after-run"
                                                                              << "";
    QTest::newRow("killed between the commits of the two change logs") << true << 0 << "log-commit"
                                                                       << "logs";
    QTest::newRow("killed between the commits after a page took a new file name") << true << 3 << "log-commit"
                                                                                  << "logs";
    QTest::newRow("killed while a renewed search index is put in place") << true << 1 << "index-write"
                                                                         << "site";
    QTest::newRow("killed while a run saves the project with a renewed index key")
        << true << 1 << "project-save"
        << "";
}

void TestCrashSafePublication::aKillAtANamedPointLeavesTheSiteOfAFreshPublicationAfterTheNextRun()
{
    QFETCH(bool, publishedBefore);
    QFETCH(int, edit);
    QFETCH(QString, crashPoint);
    QFETCH(QString, leftover);
    Workspace workspace;
    QVERIFY(prepare(workspace));
    // The user keeps files of their own in the site's folder: names of any
    // form, some ending as a write's temporary name once did.
    const QMap<QString, QByteArray> userFiles{
        {"web.config", "<configuration/>"}, {"notes.backup", "notes"}, {"fr/photo.12345678", "photo"}};
    for (auto it = userFiles.cbegin(); it != userFiles.cend(); ++it)
        QVERIFY(FileUtils::writeFileContent(workspace.site() + it.key(), it.value()));
    if (publishedBefore)
        QVERIFY(publishToTheEnd(workspace.project(), -1, localTarget(workspace)));

    QVERIFY(killedAt(workspace.project(), edit, crashPoint, localTarget(workspace)));
    // Up to the next run the site keeps every search index its log lists,
    // and no file of it names a page it lacks.
    QCOMPARE(missingSearchIndexes(workspace), QStringList());
    QCOMPARE(missingPagesNamedIn(workspace.site()), QStringList());
    const QString siteLeftovers = partialWrites(workspace.site()).join(' ');
    const QString logLeftovers = partialWrites(logFolder(workspace.project())).join(' ');
    QVERIFY2((leftover == "site") == !siteLeftovers.isEmpty(), qPrintable(siteLeftovers));
    QVERIFY2((leftover == "logs") == !logLeftovers.isEmpty(), qPrintable(logLeftovers));

    QVERIFY(publishToTheEnd(workspace.project(), -1, localTarget(workspace)));
    // The run removed what the cut write left, and nothing of the user's.
    for (auto it = userFiles.cbegin(); it != userFiles.cend(); ++it) {
        QCOMPARE(fileContent(workspace.site() + it.key()), it.value());
        QVERIFY(QFile::remove(workspace.site() + it.key()));
    }
    const QString difference = differenceFromAFreshPublication(workspace);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestCrashSafePublication::killsAtRandomInstantsLeaveTheSiteOfAFreshPublicationAfterTheNextRun()
{
    const int kills = qEnvironmentVariableIsSet("TRVO_RANDOM_KILLS")
                          ? qEnvironmentVariableIntValue("TRVO_RANDOM_KILLS")
                          : 3;
    Workspace workspace;
    QVERIFY(prepare(workspace));
    QVERIFY(publishToTheEnd(workspace.project(), -1, localTarget(workspace)));
    // How long a step of the loop takes here: the kills fall inside it.
    QElapsedTimer timer;
    timer.start();
    QVERIFY(publishToTheEnd(workspace.project(), 0, localTarget(workspace)));
    const int stepMs = int(qMax<qint64>(timer.elapsed(), 50));

    int killed = 0;
    for (int i = 1; i <= kills; ++i) {
        QProcess child;
        startChild(child, workspace.project(), i, QStringLiteral("none"), localTarget(workspace));
        QVERIFY(child.waitForStarted(RUN_DEADLINE_MS));
        // An instant chosen at random over the step; a step that ends first
        // is not killed.
        if (!child.waitForFinished(QRandomGenerator::global()->bounded(stepMs))) {
            child.kill();
            QVERIFY(child.waitForFinished(RUN_DEADLINE_MS));
            ++killed;
        }
        // Up to the next run no file of the site names a page it lacks.
        const QStringList missing = missingPagesNamedIn(workspace.site());
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("after kill %1: %2").arg(i).arg(missing.join(QLatin1Char(' ')))));

        QVERIFY(publishToTheEnd(workspace.project(), -1, localTarget(workspace)));
        const QString difference = differenceFromAFreshPublication(workspace);
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("after kill %1: ").arg(i) + difference));
    }
    qInfo("%d steps, %d killed before their end", kills, killed);
}

void TestCrashSafePublication::aKillBetweenTheLogCommitsLeavesTheServerEqualToTheSiteAfterTheNextRun()
{
    FtpCase ftp;
    QString error;
    QVERIFY2(ftp.startPublished(&error), qPrintable(error));
    for (const int edit : {0, 3}) {
        QVERIFY(killedAt(ftp.workspace.project(), edit, QStringLiteral("log-commit"), ftp.target));
        QVERIFY(publishToTheEnd(ftp.workspace.project(), -1, ftp.target));
        const QString difference = firstDifference(ftp.remote, ftp.www, logFileNames());
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("after edit %1: ").arg(edit) + difference));
    }
}

// The program killed while the server receives an upload: the upload's file
// stays on the server under the run's temporary name, recorded in the
// server's transfer log before the upload; the next run removes it, and
// nothing else: the server's own files, named as temporaries once were or
// as the program's, stay.
void TestCrashSafePublication::anUploadKilledMidFileLeavesAFileTheNextRunRemoves()
{
    FtpCase ftp;
    QString error;
    QVERIFY2(ftp.startPublished(&error), qPrintable(error));
    FtpTestServer &server = ftp.server;
    const QString &www = ftp.www;
    const QString &remote = ftp.remote;
    const QMap<QString, QByteArray> serverFiles{{"fr/.trvo-part-index.html", "named as uploads once were"},
                                                {"fr/.trvo-part-0123456789abcdef", "named as the program's"}};
    for (auto it = serverFiles.cbegin(); it != serverFiles.cend(); ++it)
        QVERIFY(FileUtils::writeFileContent(remote + it.key(), it.value()));

    QString held;
    killMidUpload(ftp, 0, &held);
    if (QTest::currentTestFailed())
        return;
    const QString heldName = held.section(QLatin1Char('/'), -1);
    QVERIFY2(FileUtils::isPartialWriteName(heldName), qPrintable(held));
    QVERIFY(QFileInfo::exists(server.root() + QLatin1Char('/') + held));
    const QString record = QStringLiteral("- fr/") + heldName;
    QVERIFY(fileContent(www + LoggerSynchronization::serverTransfertFileName())
                .split('\n')
                .contains(record.toUtf8()));

    server.markLog();
    QVERIFY(publishToTheEnd(ftp.workspace.project(), -1, ftp.target));
    QCOMPARE(server.removed(), QStringList{held});
    QVERIFY(!fileContent(www + LoggerSynchronization::serverTransfertFileName()).contains(heldName.toUtf8()));
    for (auto it = serverFiles.cbegin(); it != serverFiles.cend(); ++it)
        QCOMPARE(fileContent(remote + it.key()), it.value());
    const QString difference = firstDifference(remote, www, logFileNames() + serverFiles.keys());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestCrashSafePublication::aKillInsideARebuildLeavesTheSiteOfAFreshPublicationAfterTheNextRun_data()
{
    QTest::addColumn<QString>("crashPoint");
    QTest::newRow("killed when the rebuild records the former site") << "rebuild-record";
    QTest::newRow("killed before the rebuild removes the first file of the site") << "rebuild-site";
    QTest::newRow("killed when the rebuild removes the change logs") << "rebuild-log";
}

// A page takes a new file name, and the whole site is rebuilt from the File
// menu before it is published; the program is killed inside the rebuild.
// The next run publishes the site as a fresh publication does: the page's
// former files are gone, and no file is left that no log records.
void TestCrashSafePublication::aKillInsideARebuildLeavesTheSiteOfAFreshPublicationAfterTheNextRun()
{
    QFETCH(QString, crashPoint);
    Workspace workspace;
    QVERIFY(prepare(workspace));
    QVERIFY(publishToTheEnd(workspace.project(), -1, localTarget(workspace)));
    const QStringList former = FileUtils::listFilesInFileSystem(workspace.site(), true);

    QVERIFY(killedAt(workspace.project(), 3, crashPoint, localTarget(workspace)));
    QVERIFY(publishToTheEnd(workspace.project(), -1, localTarget(workspace)));
    QStringList gone;
    for (const QString &file : former) {
        if (!QFileInfo::exists(workspace.site() + file))
            gone << file;
    }
    QVERIFY2(gone.size() == 4 && gone.filter(QStringLiteral(".html")).size() == 2,
             qPrintable(gone.join(' ')));
    const QString difference = differenceFromAFreshPublication(workspace);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// An upload cut short by a kill leaves its file on the server under its
// temporary name; the whole site is then rebuilt from the File menu: the
// next run still removes that file, and the files of the page that took a
// new file name, and the server holds the site.
void TestCrashSafePublication::aRebuildAfterAnUploadKilledMidFileLeavesTheNextRunRemovingItsFile()
{
    FtpCase ftp;
    QString error;
    QVERIFY2(ftp.startPublished(&error), qPrintable(error));
    FtpTestServer &server = ftp.server;
    // A file of the server's own stays.
    QVERIFY(FileUtils::writeFileContent(ftp.remote + "fr/notes.html", "theirs"));
    QString held;
    killMidUpload(ftp, 3, &held);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QFileInfo::exists(server.root() + QLatin1Char('/') + held));

    const ChildRun rebuild = runChild(ftp.workspace.project(), -1, QStringLiteral("rebuild"), ftp.target);
    QVERIFY2(rebuild.finished && !rebuild.killed && rebuild.exitCode == 0, qPrintable(rebuild.output));
    server.markLog();
    QVERIFY(publishToTheEnd(ftp.workspace.project(), -1, ftp.target));
    QVERIFY2(server.removed().contains(held), qPrintable(server.removed().join(' ')));
    QVERIFY(!QFileInfo::exists(server.root() + QLatin1Char('/') + held));
    QCOMPARE(fileContent(ftp.remote + "fr/notes.html"), QByteArray("theirs"));
    const QString difference = firstDifference(ftp.remote, ftp.www, logFileNames() << "fr/notes.html");
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The home page changes while the project's index of pictures and files
// cannot be read: the run writes it without its picture. The index is
// repaired, and the next run is killed between the commits of its change
// logs: the run after it still writes the page with its picture, as a fresh
// publication does.
void TestCrashSafePublication::aKillOnceTheResourceIndexIsRepairedLeavesThePagesWrittenWithoutItToTheNextRun()
{
    // The edit that changes the home page, the page with a picture.
    const int homeEdit = 2;
    Workspace workspace;
    QVERIFY(prepare(workspace));
    QVERIFY(publishToTheEnd(workspace.project(), -1, localTarget(workspace)));
    const QString index = workspace.project() + QStringLiteral("resources/resources.xml");
    const QByteArray repaired = fileContent(index);
    const QString home = workspace.site() + QStringLiteral("fr/index.html");
    QVERIFY(fileContent(home).contains("trvo_res/Images/"));

    QVERIFY(FileUtils::writeFileContent(index, "<ReferentielProjectResources>\n <files"));
    QVERIFY(publishToTheEnd(workspace.project(), homeEdit, localTarget(workspace)));
    QVERIFY(fileContent(home).contains("Title 2"));
    QVERIFY(!fileContent(home).contains("trvo_res/Images/"));

    QVERIFY(FileUtils::writeFileContent(index, repaired));
    QVERIFY(killedAt(workspace.project(), -1, QStringLiteral("log-commit"), localTarget(workspace)));
    QVERIFY(publishToTheEnd(workspace.project(), -1, localTarget(workspace)));
    QVERIFY(fileContent(home).contains("trvo_res/Images/"));
    const QString difference = differenceFromAFreshPublication(workspace);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

APP_TEST_MAIN(TestCrashSafePublication)
#include "tst_crashsafepublication.moc"
