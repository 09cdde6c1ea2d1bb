#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "EditorTestMain.h"
#include "FileUtils.h"
#include "FtpTestServer.h"
#include "Project/BasePage.h"
#include "Project/Page.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectTestHelpers.h"
#include "ScriptedMessageBoxes.h"
#include "ThreadWorker.h"
#include "WebSynchronization/Logger/LoggerSynchronization.h"
#include "WebSynchronization/WebSynchroWorker.h"
#include "WebSynchronization/WebSynchroWorkerDialog.h"

#include <QCryptographicHash>
#include <QDirIterator>

namespace {

const QString CONTACT_PAGE = QStringLiteral("618f8a40e84c4a8b8001de271152b17f");
const QString HOME_PAGE = QStringLiteral("e45142b0787e490da2265dc3fd11b7bf");
const QString ABOUT_PAGE = QStringLiteral("46bf9734d3c9481e9a08c40057c0c02b");
const QString REMOTE_FOLDER = QStringLiteral("site/www");

QString md5Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex());
}

// The files under the folder, relative to it, sorted.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// The lines of a transfer log file.
QStringList logFileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// The FTP publication as the tool bar runs it: the fixture project opened
// through the project proxy and published by the real WebSynchroWorkerDialog
// (generation type 2) to a real FTP server on 127.0.0.1, TLS only; the
// server's log says what was uploaded and removed.
class TestFtpPublication : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    QTemporaryDir mProjectDir;
    FtpTestServer mServer;

    static QString script() { return QStringLiteral(FTP_TEST_SERVER_SCRIPT); }
    static Project *project() { return ProjectProxyGlobal::currentProject(); }
    static QString www() { return project()->generationFolderPath(2); }
    QString remoteRoot() const
    {
        return mServer.root() + QLatin1Char('/') + REMOTE_FOLDER + QLatin1Char('/');
    }

    // Points the project at the server, the password in the password store.
    static void useServer(const FtpTestServer &server)
    {
        ServerSettings &settings = project()->projectData().publicationSettings().serverSettings();
        settings.setHost(QStringLiteral("127.0.0.1"));
        settings.setPort(server.port());
        settings.setUser(FtpTestServer::user());
        settings.setRemoteFolder(REMOTE_FOLDER);
        settings.setTrustedCertificateFile(server.certificateFile());
        QVERIFY(settings.storePassword(FtpTestServer::password()));
    }

    // Runs the publication as the tool bar does; the dialog's outcome.
    struct Outcome
    {
        int result = 0;
        bool success = false;
        QString error;
        QString warning;
        QList<MessageBoxKalve::Request> boxes;
        // A box was shown while the progress window was.
        bool boxOverProgress = false;
        // The progress window was seen with the upload's title.
        bool uploadShown = false;
    };
    static Outcome publish()
    {
        ScriptedMessageBoxes boxes;
        WebSynchroWorkerDialog dialog;
        InfoProcessingWebSynchro infos;
        infos.generationType = 2;
        dialog.setInfos(infos);
        Outcome outcome;
        boxes.whenShown = [&](const MessageBoxKalve::Request &) {
            outcome.boxOverProgress |= dialog.isVisible();
        };
        // Updated by the dialog's own event loop while the job runs.
        QObject watcher;
        connect(&dialog, &ThreadWorkerDialog::windowTitleChanged, &watcher, [&](const QString &title) {
            outcome.uploadShown |= dialog.isVisible() && title == QLatin1String("Publication in progress...");
        });
        outcome.result = dialog.exec();
        outcome.success = dialog.isSuccess();
        outcome.error = dialog.errorMessage();
        outcome.warning = dialog.warningMessage();
        outcome.boxes = boxes.requests;
        return outcome;
    }

    // A full publication to another server, started for it with its
    // faults; the project goes back to the main server afterwards.
    Outcome publishToAnotherServer(FtpTestServer &other, FtpTestServer::Security security,
                                   const FtpTestServer::Faults &faults = FtpTestServer::Faults())
    {
        QString error;
        if (!other.start(script(), security, &error, faults)) {
            Outcome failed;
            failed.error = error;
            return failed;
        }
        useServer(other);
        project()->clearGeneratedFiles();
        const Outcome outcome = publish();
        useServer(mServer);
        return outcome;
    }

    // Runs the publication job on a worker thread and asks it to stop once
    // the upload carried out `transfers` transfers; true when it stopped.
    static bool publishInterruptedAfter(int transfers)
    {
        InfoProcessingWebSynchro infos;
        infos.generationType = 2;
        QVariantMap map = WebSynchroJob::jobMap(infos, project(), nullptr);
        ThreadWorker worker(&map, &webSynchroWorker);
        bool uploading = false;
        QObject::connect(
            &worker, &ThreadWorker::workingTitleChanged, &worker,
            [&](const QString &title) { uploading = title == QLatin1String("Publication in progress..."); },
            Qt::DirectConnection);
        QObject::connect(
            &worker, &ThreadWorker::workingProgressChanged, &worker,
            [&](int done, int) {
                if (uploading && done + 1 >= transfers)
                    worker.requestInterruption();
            },
            Qt::DirectConnection);
        worker.start();
        worker.wait();
        return map.value(QStringLiteral("is_interrupted")).toBool();
    }

    // The site's paths the sync transfer log lists, sorted.
    static QStringList syncLogPaths()
    {
        QStringList paths = project()->syncLogger(2)->syncTransfertLog().entries().keys();
        paths.sort();
        return paths;
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void theFirstRunUploadsEveryFileOverOneEncryptedConnection();
    void anUnchangedSiteSendsNothing();
    void oneEditedPageSendsItsFilesInEachLanguage();
    void aDeletedPageIsRemovedFromTheServer();
    void aFileAlreadyGoneFromTheServerCountsAsRemoved();
    void anInterruptedUploadIsSentAgainInFull();
    void aFileMissingLocallyFailsTheRunAndStaysPending();
    void aPathLeavingTheSiteNeverReachesTheServer();
    void anUploadRefusedByTheServerStopsTheRunWithTheLogsWritten();
    void anUploadTheServerKeptInPartFailsTheRun();
    void aServerWithoutTlsIsUsedWithAWarning();
    void aCertificateThatDoesNotVerifyIsAFailure();
};

void TestFtpPublication::initTestCase()
{
    QString error;
    QVERIFY2(mServer.start(script(), FtpTestServer::TlsOnly, &error), qPrintable(error));
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), mProjectDir.path()));
    QVERIFY2(ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(),
                                                         projectFolder(mProjectDir), &error),
             qPrintable(error));
    QVERIFY(project());
    project()->projectData().publicationSettings().setTypePublication(1);
    useServer(mServer);
    // A page with a file name of its own, whose files the cases below name.
    BasePage *contact = project()->findBasePage(CONTACT_PAGE);
    QVERIFY(contact);
    static_cast<Page *>(contact)->pageData()->properties().setCustomPageName(QStringLiteral("contact"));
    contact->setModified();
    QVERIFY(project()->save());
}

void TestFtpPublication::cleanupTestCase()
{
    ProjectProxyGlobal::instance()->closeProject();
}

void TestFtpPublication::theFirstRunUploadsEveryFileOverOneEncryptedConnection()
{
    mServer.markLog();
    const Outcome outcome = publish();
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    QCOMPARE(outcome.result, int(QDialog::Accepted));
    QVERIFY(outcome.boxes.isEmpty());
    QCOMPARE(mServer.sessionsOpened(), 1);
    QCOMPARE(mServer.commandArguments("AUTH").size(), 1);

    // Every file of the site, each once, in its folder under the remote folder.
    const QStringList site = filesUnder(www());
    const QStringList logFiles = {LoggerSynchronization::loggerFileName(),
                                  LoggerSynchronization::syncTransfertFileName(),
                                  LoggerSynchronization::serverTransfertFileName()};
    QStringList expected;
    for (const QString &file : site) {
        if (!logFiles.contains(file))
            expected << REMOTE_FOLDER + QLatin1Char('/') + file;
    }
    QVERIFY(expected.size() > 20);
    QVERIFY(expected.contains(REMOTE_FOLDER + "/fr/contact.html"));
    QCOMPARE(sorted(mServer.stored()), expected);
    for (const QString &file : site) {
        if (!logFiles.contains(file))
            QVERIFY2(md5Of(remoteRoot() + file) == md5Of(www() + file), qPrintable(file));
    }
    // Both transfer logs: one "+ <path> <md5>" line per file.
    for (const QString &name :
         {LoggerSynchronization::syncTransfertFileName(), LoggerSynchronization::serverTransfertFileName()}) {
        const QStringList lines = logFileLines(www() + name);
        QCOMPARE(lines.size(), expected.size());
        for (const QString &line : lines) {
            const int space = line.lastIndexOf(QLatin1Char(' '));
            QVERIFY2(line.startsWith(QLatin1String("+ ")), qPrintable(line));
            const QString path = line.mid(2, space - 2);
            QCOMPARE(line.mid(space + 1), md5Of(www() + path));
        }
    }
}

void TestFtpPublication::anUnchangedSiteSendsNothing()
{
    mServer.markLog();
    const Outcome outcome = publish();
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    QCOMPARE(mServer.sessionsOpened(), 1);
    QCOMPARE(mServer.stored(), QStringList());
    QCOMPARE(mServer.removalsAsked(), QStringList());
}

void TestFtpPublication::oneEditedPageSendsItsFilesInEachLanguage()
{
    // The home page's picture moves by a pixel on one screen.
    BasePage *home = project()->findBasePage(HOME_PAGE);
    QVERIFY(home);
    auto *picture = dynamic_cast<DataItemBase *>(home->pageData()->items().at(0));
    QVERIFY(picture);
    const ScreenResponsive screen = project()->projectData().respScreenSettings().workScreens().first();
    DataResponsiveComp *record = picture->responsiveComp(ScreenKey(screen, false));
    QVERIFY(record);
    record->geometry().setPos(record->geometry().pos() + QPointF(1, 0));
    home->setModified();
    QVERIFY(home->save());
    mServer.markLog();
    const Outcome outcome = publish();
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    QCOMPARE(sorted(mServer.stored()),
             QStringList({REMOTE_FOLDER + "/en/index.css", REMOTE_FOLDER + "/en/index.html",
                          REMOTE_FOLDER + "/fr/index.css", REMOTE_FOLDER + "/fr/index.html"}));
    QCOMPARE(mServer.removalsAsked(), QStringList());
}

void TestFtpPublication::aDeletedPageIsRemovedFromTheServer()
{
    const QStringList before = syncLogPaths();
    QVERIFY(project()->removePage(CONTACT_PAGE));
    mServer.markLog();
    const Outcome outcome = publish();
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    const QStringList pageFiles = {"en/contact.css", "en/contact.html", "fr/contact.css", "fr/contact.html"};
    QStringList asked = mServer.removalsAsked();
    for (const QString &file : pageFiles) {
        QVERIFY2(asked.contains("/" + REMOTE_FOLDER + "/" + file), qPrintable(asked.join(", ")));
        QVERIFY(!QFileInfo::exists(remoteRoot() + file));
        QVERIFY(before.contains(file));
        QVERIFY(!syncLogPaths().contains(file));
    }
    // The other files that went with the page (links to it) were sent again.
    for (const QString &stored : mServer.stored())
        QVERIFY2(!stored.contains("contact"), qPrintable(stored));
    QVERIFY(!project()->syncLogger(2)->serverTransfertLog().contains("fr/contact.html"));
}

void TestFtpPublication::aFileAlreadyGoneFromTheServerCountsAsRemoved()
{
    QVERIFY(project()->removePage(ABOUT_PAGE));
    // Someone removed the site's files from the server already.
    QVERIFY(QDir(remoteRoot() + "fr").removeRecursively());
    mServer.markLog();
    const Outcome outcome = publish();
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    QVERIFY(!mServer.removalsAsked().isEmpty());
    QVERIFY(mServer.logLines().join('\n').contains("-> 550"));
    // Nothing stays pending: the next run asks nothing.
    mServer.markLog();
    QVERIFY(publish().success);
    QCOMPARE(mServer.removalsAsked(), QStringList());
    QCOMPARE(mServer.stored(), QStringList());
}

void TestFtpPublication::anInterruptedUploadIsSentAgainInFull()
{
    project()->clearGeneratedFiles();
    mServer.markLog();
    QVERIFY(publishInterruptedAfter(3));
    const QStringList firstStored = mServer.stored();
    QVERIFY(firstStored.size() >= 3);
    const int all = syncLogPaths().size();
    QVERIFY(firstStored.size() < all);
    // Nothing of the interrupted run was recorded as sent.
    QVERIFY(logFileLines(www() + LoggerSynchronization::serverTransfertFileName()).isEmpty());

    mServer.markLog();
    const Outcome outcome = publish();
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    QCOMPARE(mServer.stored().size(), all);
    for (const QString &stored : firstStored)
        QVERIFY(mServer.stored().contains(stored));
}

void TestFtpPublication::aFileMissingLocallyFailsTheRunAndStaysPending()
{
    project()->clearGeneratedFiles();
    QVERIFY(publishInterruptedAfter(1));
    const QString missing = QStringLiteral("fr/index.css");
    QVERIFY(QFile::remove(www() + missing));
    mServer.markLog();
    const Outcome first = publish();
    QVERIFY(!first.success);
    QVERIFY2(first.error.contains(missing), qPrintable(first.error));
    QVERIFY(!mServer.stored().contains(REMOTE_FOLDER + "/" + missing));
    QCOMPARE(mServer.stored().size(), syncLogPaths().size() - 1);
    // The other files were recorded as sent; that one waits for its file.
    mServer.markLog();
    const Outcome second = publish();
    QVERIFY(!second.success);
    QCOMPARE(mServer.stored(), QStringList());
    QVERIFY(FileUtils::writeFileContent(www() + missing, "body{}"));
    mServer.markLog();
    const Outcome third = publish();
    QVERIFY2(third.success, qPrintable(third.error));
    QCOMPARE(mServer.stored(), QStringList{REMOTE_FOLDER + "/" + missing});
}

void TestFtpPublication::aPathLeavingTheSiteNeverReachesTheServer()
{
    // Damaged transfer logs name a file above the site: a put of "../x" and a
    // removal of "../y".
    const QString escaping = QStringLiteral("../x");
    QVERIFY(FileUtils::writeFileContent(project()->generationFolderPath(2) + "../x", "outside"));
    QFile sync(www() + LoggerSynchronization::syncTransfertFileName());
    QVERIFY(sync.open(QIODevice::Append));
    sync.write("+ ../x 0123456789abcdef0123456789abcdef\n");
    sync.close();
    QFile server(www() + LoggerSynchronization::serverTransfertFileName());
    QVERIFY(server.open(QIODevice::Append));
    server.write("+ ../y 0123456789abcdef0123456789abcdef\n");
    server.close();
    mServer.markLog();
    publish();
    const QString log = mServer.logLines().join('\n');
    QVERIFY2(!log.contains(".."), qPrintable(log));
    QVERIFY(!log.contains(" x"));
    QVERIFY(!QFileInfo::exists(mServer.root() + "/site/x"));
}

void TestFtpPublication::anUploadRefusedByTheServerStopsTheRunWithTheLogsWritten()
{
    FtpTestServer refusing;
    FtpTestServer::Faults faults;
    faults.refusedFolder = QStringLiteral("trvo_res");
    const Outcome outcome = publishToAnotherServer(refusing, FtpTestServer::TlsOnly, faults);
    QVERIFY(refusing.port() > 0);
    QVERIFY(!outcome.success);
    QVERIFY2(outcome.error.startsWith(QLatin1String("putFile The upload of ")), qPrintable(outcome.error));
    QVERIFY(outcome.error.contains("trvo_res/"));
    QCOMPARE(outcome.boxes.size(), 1);
    // What went before the refused file is recorded as sent.
    const QStringList recorded = logFileLines(www() + LoggerSynchronization::serverTransfertFileName());
    QCOMPARE(recorded.size(), refusing.stored().size());
    QVERIFY(!recorded.isEmpty());
}

void TestFtpPublication::anUploadTheServerKeptInPartFailsTheRun()
{
    FtpTestServer truncating;
    FtpTestServer::Faults faults;
    faults.truncatedFile = QStringLiteral("normalize.css");
    const Outcome outcome = publishToAnotherServer(truncating, FtpTestServer::TlsOnly, faults);
    QVERIFY(truncating.port() > 0);
    QVERIFY(!outcome.success);
    const qint64 size = QFileInfo(www() + "trvo_res/standard/css/normalize.css").size();
    QCOMPARE(outcome.error,
             QStringLiteral("putFile The upload of trvo_res/standard/css/normalize.css is incomplete: "
                            "the server holds %1 bytes of %2.")
                 .arg(size / 2)
                 .arg(size));
    QVERIFY(!project()->syncLogger(2)->serverTransfertLog().contains("trvo_res/standard/css/normalize.css"));
}

void TestFtpPublication::aServerWithoutTlsIsUsedWithAWarning()
{
    FtpTestServer plain;
    const Outcome outcome = publishToAnotherServer(plain, FtpTestServer::Plain);
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    QVERIFY(outcome.warning.contains("does not accept encrypted connections"));
    QCOMPARE(outcome.boxes.size(), 1);
    QCOMPARE(outcome.boxes.first().kind, MessageBoxKalve::Warning);
    QCOMPARE(outcome.boxes.first().text, outcome.warning);
    QCOMPARE(plain.stored().size(), syncLogPaths().size());
    // The progress window shows the upload until the run ends; the warning
    // comes after it, never over it.
    QVERIFY(outcome.uploadShown);
    QVERIFY(!outcome.boxOverProgress);
}

void TestFtpPublication::aCertificateThatDoesNotVerifyIsAFailure()
{
    ServerSettings &settings = project()->projectData().publicationSettings().serverSettings();
    // Trusting nothing but another authority: the server's own certificate
    // does not verify, and the client does not fall back to a clear connection.
    FtpTestServer other;
    QString error;
    QVERIFY2(other.start(script(), FtpTestServer::TlsOnly, &error), qPrintable(error));
    settings.setTrustedCertificateFile(other.certificateFile());
    project()->clearGeneratedFiles();
    mServer.markLog();
    const Outcome outcome = publish();
    useServer(mServer);
    QVERIFY(!outcome.success);
    QVERIFY2(outcome.error.contains("certificate", Qt::CaseInsensitive), qPrintable(outcome.error));
    QCOMPARE(mServer.commandArguments("USER"), QStringList());
    QCOMPARE(mServer.stored(), QStringList());
}

EDITOR_TEST_MAIN(TestFtpPublication)
#include "tst_ftppublication.moc"
