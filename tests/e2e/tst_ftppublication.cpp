#include "../pictures/PictureTools.h"
#include "ComponentItems/Gallery/DataItemGallery.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "DatasMultiPart/PageData.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/View.h"
#include "EditorTestMain.h"
#include "FileUtils.h"
#include "FtpTestServer.h"
#include "LinkModel/EntityRefPage.h"
#include "LogCapture.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "PagesNamedInSite.h"
#include "Project/BasePage.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Page.h"
#include "Project/ProjectCommands.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectSettingsChange.h"
#include "ProjectTestHelpers.h"
#include "ScriptedMessageBoxes.h"
#include "SettingsProject/SettingsProjectDialog.h"
#include "SiteMenu.h"
#include "ThreadWorker.h"
#include "WebSynchronization/Logger/LoggerSynchronization.h"
#include "WebSynchronization/WebSynchroWorker.h"
#include "WebSynchronization/WebSynchroWorkerDialog.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QRegularExpression>
#include <QScopeGuard>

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

// The files the client left under a temporary name in the folder.
QStringList temporaryFilesUnder(const QString &folder)
{
    return filesUnder(folder).filter(QStringLiteral(".trvo-part-"));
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
        QVERIFY(server.serve(project()->projectData().publicationSettings().serverSettings(), REMOTE_FOLDER));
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
    // Its message boxes get the answer given; whenShown sees each before.
    static Outcome publish(QMessageBox::StandardButton answer = QMessageBox::Ok,
                           const std::function<void(const MessageBoxKalve::Request &)> &whenShown = nullptr)
    {
        ScriptedMessageBoxes boxes(answer);
        WebSynchroWorkerDialog dialog;
        InfoProcessingWebSynchro infos;
        infos.generationType = 2;
        dialog.setInfos(infos);
        Outcome outcome;
        boxes.whenShown = [&](const MessageBoxKalve::Request &request) {
            outcome.boxOverProgress |= dialog.isVisible();
            if (whenShown)
                whenShown(request);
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
        // As the publication settings do when the server changes.
        project()->clearPublishedFiles(ServerRecord::Forget);
        const Outcome outcome = publish();
        useServer(mServer);
        return outcome;
    }

    // Runs the publication job on a worker thread; watch connects to the
    // worker before it starts. The job's map once it is over.
    static QVariantMap runPublicationJob(const std::function<void(ThreadWorker &)> &watch)
    {
        InfoProcessingWebSynchro infos;
        infos.generationType = 2;
        QVariantMap map = WebSynchroJob::jobMap(infos, project(), nullptr);
        ThreadWorker worker(&map, &webSynchroWorker);
        watch(worker);
        worker.start();
        worker.wait();
        return map;
    }

    // Calls uploadStarts on the job's thread once the site is written, as
    // its upload begins.
    static void whenUploadStarts(ThreadWorker &worker, const std::function<void()> &uploadStarts)
    {
        QObject::connect(
            &worker, &ThreadWorker::workingTitleChanged, &worker,
            [uploadStarts](const QString &title) {
                if (title == QLatin1String("Publication in progress..."))
                    uploadStarts();
            },
            Qt::DirectConnection);
    }

    // Runs the publication job and asks it to stop once the upload carried
    // out `transfers` transfers; true when it stopped.
    static bool publishInterruptedAfter(int transfers)
    {
        bool uploading = false;
        const QVariantMap map = runPublicationJob([&](ThreadWorker &worker) {
            whenUploadStarts(worker, [&uploading] { uploading = true; });
            QObject::connect(
                &worker, &ThreadWorker::workingProgressChanged, &worker,
                [&](int done, int) {
                    if (uploading && done + 1 >= transfers)
                        worker.requestInterruption();
                },
                Qt::DirectConnection);
        });
        return map.value(QStringLiteral("is_interrupted")).toBool();
    }

    // Moves the home page's picture by some pixels on one screen and saves
    // the page: its files change in each language. False when it cannot.
    static bool moveTheHomePicture(qreal pixels)
    {
        BasePage *home = project()->findBasePage(HOME_PAGE);
        if (!home || home->pageData()->items().isEmpty())
            return false;
        auto *picture = dynamic_cast<DataItemBase *>(home->pageData()->items().at(0));
        if (!picture)
            return false;
        const ScreenResponsive screen = project()->projectData().respScreenSettings().workScreens().first();
        DataResponsiveComp *record = picture->responsiveComp(ScreenKey(screen, false));
        if (!record)
            return false;
        record->geometry().setPos(record->geometry().pos() + QPointF(pixels, 0));
        home->setModified();
        return home->save();
    }

    // A gallery as the palette makes one, 300 x 100 on every work screen,
    // on the page.
    static DataItemGallery *addGallery(BasePage *page)
    {
        auto *gallery = new DataItemGallery;
        gallery->fromString(QString::fromUtf8(gallery->defaultContent(LangKey())));
        for (const ScreenResponsive &screen : project()->projectData().respScreenSettings().workScreens()) {
            DataResponsiveComp *record = gallery->responsiveComp(ScreenKey(screen, true));
            record->geometry().setSize(QSize(300, 100));
            record->geometry().setPos(QPointF(150, 900));
        }
        page->pageData()->items().append(gallery);
        return gallery;
    }

    // Deletes the component of the page and saves the page.
    static bool removeAndSave(BasePage *page, DataItemBase *component)
    {
        if (!page->pageData()->items().removeOne(component))
            return false;
        page->setModified();
        return page->save();
    }

    // The site's paths the sync transfer log lists, sorted.
    static QStringList syncLogPaths()
    {
        QStringList paths = project()->syncLogger(2)->syncTransfertLog().entries().keys();
        paths.sort();
        return paths;
    }

    // The files of the site generated for the server, sorted.
    static QStringList siteFiles()
    {
        const QStringList logFiles = {LoggerSynchronization::loggerFileName(),
                                      LoggerSynchronization::syncTransfertFileName(),
                                      LoggerSynchronization::serverTransfertFileName()};
        QStringList files = filesUnder(www());
        for (const QString &name : logFiles)
            files.removeAll(name);
        return files;
    }

    // Whether the server's remote folder holds the generated site, and
    // nothing else.
    bool serverHoldsTheSite() const
    {
        const QStringList site = siteFiles();
        if (filesUnder(remoteRoot()) != site) {
            qWarning("server: %s\nsite: %s", qUtf8Printable(filesUnder(remoteRoot()).join(' ')),
                     qUtf8Printable(site.join(' ')));
            return false;
        }
        for (const QString &file : site) {
            if (md5Of(remoteRoot() + file) != md5Of(www() + file)) {
                qWarning("%s differs", qUtf8Printable(file));
                return false;
            }
        }
        return true;
    }

    // The main server again, started with the faults, on its port and with
    // its files.
    void restartServer(const FtpTestServer::Faults &faults = FtpTestServer::Faults())
    {
        const int port = mServer.port();
        mServer.stop();
        QString error;
        QVERIFY2(mServer.start(script(), FtpTestServer::TlsOnly, &error, faults, port), qPrintable(error));
    }

    // Points the project at the server's remote folder through the
    // publication settings, as the user does; the dialog's result.
    static int useFolderInSettings(const FtpTestServer &server, const QString &folder)
    {
        return changeProjectSettings(
            QStringLiteral("pub_settings"), [&server, &folder](SettingsProjectDialog *dialog) {
                QVERIFY(server.serve(dialog->workingCopy().publicationSettings().serverSettings(), folder));
            });
    }

    // Every page names every other: the menu every page shows leads to
    // each page, and the project settings switch the sitemap on, with the
    // site's public address it needs.
    static void nameEveryPageEverywhere()
    {
        QVERIFY(switchSitemapOn(QStringLiteral("www.example.test")));
        QVERIFY(menuOnEveryPage(project()));
        project()->masterTemplate()->setModified();
        QVERIFY(project()->save());
    }

    // Deletes the change logs of the publication, as a user may.
    static void deleteChangeLogs()
    {
        for (const QString &name :
             {LoggerSynchronization::loggerFileName(), LoggerSynchronization::syncTransfertFileName(),
              LoggerSynchronization::serverTransfertFileName()})
            QVERIFY(QFile::remove(www() + name));
    }

    // The states of the server's remote folder kept from the one of the
    // number on (snapshots, from 0), each that named pages it lacked with
    // them; empty when none did.
    static QStringList statesNamingMissingPages(const FtpTestServer &server, int first)
    {
        QStringList faults;
        const QStringList states = server.snapshots();
        for (int i = first; i < states.size(); ++i) {
            const QStringList missing = missingPagesNamedIn(states.at(i) + REMOTE_FOLDER);
            if (!missing.isEmpty())
                faults << QStringLiteral("state %1: %2").arg(i).arg(missing.join(QLatin1Char(' ')));
        }
        return faults;
    }

    // Gives the contact page that file name, as its settings do, and saves it.
    static bool renameContact(const QString &name)
    {
        return renamePage(dynamic_cast<Page *>(project()->findBasePage(CONTACT_PAGE)), name);
    }

    // Gives the page that file name, as its settings do (the file name is a
    // search word of every language), and saves it.
    static bool renamePage(Page *page, const QString &name)
    {
        if (!page)
            return false;
        page->pageData()->properties().setCustomPageName(name);
        for (const QString &lang : project()->projectData().langSettings().activeLanguageCodes())
            page->markFullTextLanguage(lang);
        page->setModified();
        return page->save();
    }

    // Ticks or unticks a check box of the dialog, found by its text.
    static void clickCheckBox(SettingsProjectDialog *dialog, const QString &text)
    {
        const QList<QCheckBox *> boxes = dialog->findChildren<QCheckBox *>();
        for (QCheckBox *box : boxes) {
            if (box->text() == text)
                box->click();
        }
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void theFirstRunUploadsEveryFileOverOneEncryptedConnection();
    void anUnchangedSiteSendsNothing();
    void oneEditedPageSendsItsFilesInEachLanguage();
    void eachRunUploadsUnderANameOfItsOwnAndLeavesTheUsersFiles();
    void oneWordChangedOnOnePageSendsThatPageAndTheSearchFile();
    void galleriesOfOneCollectionSendEachRenditionOnceAndRemoveItWithTheLast();
    void aServerWithoutRoomKeepsEachPageUnderItsFormerName();
    void aRebuildSendsEveryFileAgainAndRemovesWhatTheSiteLost();
    void aPageMovedAfterARebuildNotSentLeavesItsFormerName();
    void aNewPageMissingLocallyIsNamedByNoFileOfTheServer();
    void anotherServerIsAskedToRemoveNothingOfTheFormerOne();
    void aDeletedPageIsRemovedFromTheServer();
    void aFileAlreadyGoneFromTheServerCountsAsRemoved();
    void anInterruptedUploadIsSentAgainInFull();
    void aFileMissingLocallyFailsTheRunAndTheNextWritesItAgain();
    void aPathLeavingTheSiteNeverReachesTheServer();
    void anUploadRefusedByTheServerStopsTheRunWithTheLogsWritten();
    void anUploadTheServerKeptInPartFailsTheRun();
    void anUploadCutMidFileLeavesTheLiveFileWhole();
    void aServerRefusingRenamesGetsTheFilesStraightAndTheLogSaysSo();
    void aServerRefusingTlsGetsNoLoginWithoutConsent();
    void aConsentGivenOnceLogsInInClearUntilTheServerOffersTls();
    void aCertificateThatDoesNotVerifyIsAFailure();
    void eachFailureIsToldInPlainWords_data();
    void eachFailureIsToldInPlainWords();
    void theSitemapLeavesTheServerWithThePublicAddress();
    void anUploadKnowingNothingOfTheServerSendsWhatIsNamedFirst_data();
    void anUploadKnowingNothingOfTheServerSendsWhatIsNamedFirst();
    void aStoppedUploadSendsNothingNamingWhatItDidNotSend_data();
    void aStoppedUploadSendsNothingNamingWhatItDidNotSend();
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
    QVERIFY(renameContact(QStringLiteral("contact")));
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
    // Each went live by a rename of its complete upload.
    QCOMPARE(mServer.commandArguments("RNTO").size(), expected.size());
    QCOMPARE(temporaryFilesUnder(mServer.root()), QStringList());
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
    QVERIFY(moveTheHomePicture(1));
    mServer.markLog();
    const Outcome outcome = publish();
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    QCOMPARE(sorted(mServer.stored()),
             QStringList({REMOTE_FOLDER + "/en/index.css", REMOTE_FOLDER + "/en/index.html",
                          REMOTE_FOLDER + "/fr/index.css", REMOTE_FOLDER + "/fr/index.html"}));
    QCOMPARE(mServer.removalsAsked(), QStringList());
}

// The uploads of a run go under a temporary name of the run's own, recorded
// in the server's transfer log before them and dropped once they are over;
// the server's files named as temporary files once were, or as the
// program's, are never written nor removed.
void TestFtpPublication::eachRunUploadsUnderANameOfItsOwnAndLeavesTheUsersFiles()
{
    const QMap<QString, QByteArray> userFiles{{"fr/.trvo-part-index.html", "named as uploads once were"},
                                              {"en/.trvo-part-0123456789abcdef", "named as the program's"}};
    for (auto it = userFiles.cbegin(); it != userFiles.cend(); ++it)
        QVERIFY(FileUtils::writeFileContent(remoteRoot() + it.key(), it.value()));
    QStringList runNames;
    for (const qreal pixels : {2.0, 3.0}) {
        QVERIFY(moveTheHomePicture(pixels));
        mServer.markLog();
        const Outcome outcome = publish();
        QVERIFY2(outcome.success, qPrintable(outcome.error));
        const QStringList uploads = mServer.commandArguments("STOR");
        QCOMPARE(uploads.size(), 4);
        QSet<QString> names;
        for (const QString &upload : uploads) {
            QVERIFY2(FileUtils::isPartialWriteName(upload.section('/', -1)), qPrintable(upload));
            names.insert(upload.section('/', -1));
        }
        QCOMPARE(names.size(), 1);
        runNames << *names.cbegin();
        QCOMPARE(mServer.removalsAsked(), QStringList());
        for (const QString &line : logFileLines(www() + LoggerSynchronization::serverTransfertFileName()))
            QVERIFY2(line.startsWith("+ "), qPrintable(line));
    }
    QVERIFY(runNames.first() != runNames.last());
    for (auto it = userFiles.cbegin(); it != userFiles.cend(); ++it) {
        QCOMPARE(fileContent(remoteRoot() + it.key()), it.value());
        QVERIFY(QFile::remove(remoteRoot() + it.key()));
    }
}

// The user types a word into a page's title in the editor's language and
// saves the page with the editor's save, which writes again the pages that
// link to it: their files and those of the page in the other language are
// generated again, but show nothing new, and stay as they are on the server.
void TestFtpPublication::oneWordChangedOnOnePageSendsThatPageAndTheSearchFile()
{
    BasePage *home = project()->findBasePage(HOME_PAGE);
    BasePage *about = project()->findBasePage(ABOUT_PAGE);
    QVERIFY(home && about && !home->pageData()->items().isEmpty());
    // Home's picture links to About, which takes a file name of its own.
    auto *picture = dynamic_cast<DataItemImage *>(home->pageData()->items().at(0));
    QVERIFY(picture);
    auto *target = new EntityRefPage();
    target->setPageUid(ABOUT_PAGE);
    picture->link().setType(LINK_PAGE);
    picture->link().setTarget(target);
    QVERIFY(renamePage(static_cast<Page *>(about), QStringLiteral("about")));
    PagePropertiesDatas &properties = static_cast<Page *>(about)->pageData()->properties();
    home->setModified();
    QVERIFY(project()->save());
    const Outcome first = publish();
    QVERIFY2(first.success, qPrintable(first.error));

    View view(nullptr);
    GuiObjectHandler::instance()->setView(&view);
    ManagerCurrentPage *manager = ManagerCurrentPage::instance();
    manager->setCurrentPage(about);
    QCOMPARE(manager->linkingPages(), QList<BasePage *>{home});
    // The user edits the English page.
    const QString lang = QStringLiteral("en");
    LanguageManager::instance()->changeLanguage(lang);
    properties.metaTitle().setPlainText(lang, QStringLiteral("Company history"));
    view.editorScene()->setFlagModified(true);
    manager->saveCurrentPage();
    GuiObjectHandler::instance()->setView(nullptr);

    mServer.markLog();
    const Outcome outcome = publish();
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    QCOMPARE(sorted(mServer.stored()),
             QStringList({REMOTE_FOLDER + "/" + lang + "/about.html",
                          REMOTE_FOLDER + "/trvo_res/generated/trvoSearchFullText_" + lang + ".js"}));
    QCOMPARE(mServer.removalsAsked(), QStringList());
}

// Two galleries on two pages showing the pictures of one collection at the
// same sizes: one file per rendition is sent, even under two keys (the
// second's thumbnails renewed); it stays on the server while a gallery
// shows it and is removed with the last one.
void TestFtpPublication::galleriesOfOneCollectionSendEachRenditionOnceAndRemoveItWithTheLast()
{
    BasePage *home = project()->findBasePage(HOME_PAGE);
    BasePage *about = project()->findBasePage(ABOUT_PAGE);
    QVERIFY(home && about);
    DataItemGallery *first = addGallery(home);
    const QString collection = project()->subFolderPath(Project::FOLDER_PHOTOS) + first->collectionUuid();
    QVERIFY(QDir().mkpath(collection));
    QVERIFY(QFile::copy(picturePath(QStringLiteral("frame-1000x500.jpg")),
                        collection + QStringLiteral("/frame")));
    DataItemSlideshowEntry entry;
    entry.setUuid(QStringLiteral("frame"));
    first->source().entries().append(entry);
    auto *second = new DataItemGallery;
    QVERIFY(second->fromString(first->toString(QString())));
    second->renewUID();
    second->renewCollectionUpdateId();
    about->pageData()->items().append(second);
    home->setModified();
    about->setModified();
    QVERIFY(home->save() && about->save());

    mServer.markLog();
    Outcome outcome = publish();
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    const QString folder =
        QStringLiteral("trvo_res/imgcoll/") + QString(first->collectionUuid()).remove(QLatin1Char('_')) + "/";
    QStringList renditions = filesUnder(www() + folder);
    QVERIFY2(renditions.size() >= 2, qPrintable(renditions.join(", ")));
    QVERIFY(renditions.contains(QStringLiteral("-1_-1_frame.jpg")));
    const QStringList stored = mServer.stored();
    for (QString &rendition : renditions) {
        rendition.prepend(folder);
        QCOMPARE(stored.count(REMOTE_FOLDER + QLatin1Char('/') + rendition), 1);
    }
    // Both pages link the large picture, in each language.
    QStringList linking;
    for (const QString &file : filesUnder(www()).filter(QRegularExpression(QStringLiteral("\\.html$")))) {
        if (fileContent(www() + file).contains((folder + QStringLiteral("-1_-1_frame.jpg")).toUtf8()))
            linking << file;
    }
    QCOMPARE(linking.size(), 4);

    QVERIFY(removeAndSave(about, second));
    mServer.markLog();
    outcome = publish();
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    QCOMPARE(mServer.removalsAsked().filter(QStringLiteral("imgcoll")), QStringList());
    for (const QString &rendition : renditions)
        QVERIFY2(QFileInfo::exists(remoteRoot() + rendition), qPrintable(rendition));

    QVERIFY(removeAndSave(home, first));
    mServer.markLog();
    outcome = publish();
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    const QStringList removed = mServer.removalsAsked();
    for (const QString &rendition : renditions) {
        QVERIFY2(removed.contains("/" + REMOTE_FOLDER + "/" + rendition), qPrintable(removed.join(", ")));
        QVERIFY(!QFileInfo::exists(remoteRoot() + rendition));
    }
}

// The server has no room left for the French pages while a page changes its
// file name, so that every page is sent again: the run fails before the
// page's former files leave the server, and the next run moves the page.
void TestFtpPublication::aServerWithoutRoomKeepsEachPageUnderItsFormerName()
{
    // A name the uploads and removals of the French folder would come after.
    QVERIFY(renameContact(QStringLiteral("aaa-contact")));
    Outcome outcome = publish();
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    QVERIFY(serverHoldsTheSite());
    const QStringList former = {"en/aaa-contact.css", "en/aaa-contact.html", "fr/aaa-contact.css",
                                "fr/aaa-contact.html"};
    QMap<QString, QString> formerSums;
    for (const QString &file : former)
        formerSums.insert(file, md5Of(remoteRoot() + file));

    QVERIFY(renameContact(QStringLiteral("contact")));
    {
        FtpTestServer::Faults faults;
        faults.fullDiskFolder = QStringLiteral("fr");
        restartServer(faults);
        const auto roomAgain = qScopeGuard([this] { restartServer(); });
        mServer.markLog();
        outcome = publish();
        QVERIFY(!outcome.success);
        QVERIFY2(outcome.error.contains("no room left"), qPrintable(outcome.error));
        for (const QString &file : former) {
            QVERIFY2(!mServer.removalsAsked().contains("/" + REMOTE_FOLDER + "/" + file), qPrintable(file));
            QVERIFY2(md5Of(remoteRoot() + file) == formerSums.value(file), qPrintable(file));
        }
    }
    mServer.markLog();
    outcome = publish();
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    for (const QString &file : former)
        QVERIFY2(mServer.removalsAsked().contains("/" + REMOTE_FOLDER + "/" + file), qPrintable(file));
    QVERIFY(serverHoldsTheSite());
}

// A page changes its file name, then a change of the publication options
// rebuilds the whole site before it is published: the next run sends every
// file again and removes the page's former files from the server.
void TestFtpPublication::aRebuildSendsEveryFileAgainAndRemovesWhatTheSiteLost()
{
    const QString option = QStringLiteral("Publish files only with no unicode filename");
    for (const QString &name : {QStringLiteral("contact-renamed"), QStringLiteral("contact")}) {
        const QString formerName =
            name == QLatin1String("contact") ? QStringLiteral("contact-renamed") : QStringLiteral("contact");
        QVERIFY(QFileInfo::exists(remoteRoot() + "fr/" + formerName + ".html"));
        QVERIFY(renameContact(name));
        QCOMPARE(changeProjectSettings(
                     QStringLiteral("pub_settings"),
                     [&option](SettingsProjectDialog *dialog) { clickCheckBox(dialog, option); }),
                 int(QDialog::Accepted));
        QVERIFY(!QFileInfo::exists(www() + "fr/" + formerName + ".html"));
        mServer.markLog();
        const Outcome outcome = publish();
        QVERIFY2(outcome.success, qPrintable(outcome.error));
        QCOMPARE(mServer.stored().size(), siteFiles().size());
        for (const QString &folder : {QStringLiteral("en/"), QStringLiteral("fr/")}) {
            for (const QString &suffix : {QStringLiteral(".css"), QStringLiteral(".html")})
                QVERIFY(mServer.removalsAsked().contains("/" + REMOTE_FOLDER + "/" + folder + formerName +
                                                         suffix));
        }
        QVERIFY(serverHoldsTheSite());
    }
}

// The site is rebuilt for the same server and written again, but its upload
// fails before the French pages; then a page changes its file name: the
// next run removes the page's former files from the server, though no run
// sent them since the rebuild.
void TestFtpPublication::aPageMovedAfterARebuildNotSentLeavesItsFormerName()
{
    QVERIFY(QFileInfo::exists(remoteRoot() + "fr/contact.html"));
    ProjectCommands::forcePublicationRebuild(project(), ServerRecord::Replace);
    {
        FtpTestServer::Faults faults;
        faults.refusedFolder = QStringLiteral("en");
        restartServer(faults);
        const auto acceptAgain = qScopeGuard([this] { restartServer(); });
        const Outcome outcome = publish();
        QVERIFY(!outcome.success);
        QVERIFY2(outcome.error.startsWith(QLatin1String("The upload of en/")), qPrintable(outcome.error));
    }
    for (const QString &name : {QStringLiteral("contact-moved"), QStringLiteral("contact")}) {
        const QString formerName =
            name == QLatin1String("contact") ? QStringLiteral("contact-moved") : QStringLiteral("contact");
        QVERIFY(renameContact(name));
        mServer.markLog();
        const Outcome outcome = publish();
        QVERIFY2(outcome.success, qPrintable(outcome.error));
        for (const QString &folder : {QStringLiteral("en/"), QStringLiteral("fr/")}) {
            for (const QString &suffix : {QStringLiteral(".css"), QStringLiteral(".html")}) {
                const QString former = folder + formerName + suffix;
                QVERIFY2(mServer.removalsAsked().contains("/" + REMOTE_FOLDER + "/" + former),
                         qPrintable(former));
                QVERIFY2(!QFileInfo::exists(remoteRoot() + former), qPrintable(former));
            }
        }
        QVERIFY(serverHoldsTheSite());
    }
}

// A page takes another file name, and its new file goes missing from the
// site before its upload: the run fails, and no file of the server (the
// pages, the search indexes) names a page the server lacks; the next run
// writes the page again and moves it.
void TestFtpPublication::aNewPageMissingLocallyIsNamedByNoFileOfTheServer()
{
    QVERIFY(publish().success);
    QCOMPARE(missingPagesNamedIn(remoteRoot()), QStringList());
    QVERIFY(renameContact(QStringLiteral("contact-moved")));
    const QString missing = QStringLiteral("en/contact-moved.html");
    const QVariantMap first = runPublicationJob([&missing](ThreadWorker &worker) {
        whenUploadStarts(worker, [&missing] { QFile::remove(www() + missing); });
    });
    QVERIFY(!first.value(QStringLiteral("success")).toBool());
    const QString error = first.value(QStringLiteral("error_message")).toString();
    QVERIFY2(error.contains(missing), qPrintable(error));
    QVERIFY(!QFileInfo::exists(remoteRoot() + missing));
    QCOMPARE(missingPagesNamedIn(remoteRoot()), QStringList());

    Outcome outcome = publish();
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    QVERIFY(QFileInfo::exists(remoteRoot() + missing));
    QVERIFY(serverHoldsTheSite());
    QCOMPARE(missingPagesNamedIn(remoteRoot()), QStringList());
    QVERIFY(renameContact(QStringLiteral("contact")));
    outcome = publish();
    QVERIFY2(outcome.success, qPrintable(outcome.error));
}

// The site goes to another server through the publication settings while a
// page has left its file name: the new server is asked to remove nothing,
// since what the program knew of the former server does not hold there.
void TestFtpPublication::anotherServerIsAskedToRemoveNothingOfTheFormerOne()
{
    FtpTestServer other;
    QString error;
    QVERIFY2(other.start(script(), FtpTestServer::TlsOnly, &error), qPrintable(error));
    const QString otherRoot = other.root() + QLatin1Char('/') + REMOTE_FOLDER + QLatin1Char('/');
    // A file of the new server's own, under the name of a page of the site.
    QVERIFY(FileUtils::writeFileContent(otherRoot + "fr/contact.html", "theirs"));
    QVERIFY(renameContact(QStringLiteral("contact-elsewhere")));
    QCOMPARE(useFolderInSettings(other, REMOTE_FOLDER), int(QDialog::Accepted));
    other.markLog();
    Outcome outcome = publish();
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    QCOMPARE(other.removalsAsked(), QStringList());
    QCOMPARE(other.stored().size(), siteFiles().size());
    QCOMPARE(fileContent(otherRoot + "fr/contact.html"), QByteArray("theirs"));

    // Back to the main server, the page under its name again.
    QVERIFY(renameContact(QStringLiteral("contact")));
    QCOMPARE(useFolderInSettings(mServer, REMOTE_FOLDER), int(QDialog::Accepted));
    mServer.markLog();
    outcome = publish();
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    QCOMPARE(mServer.removalsAsked(), QStringList());
    QVERIFY(serverHoldsTheSite());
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
    // Nothing of the interrupted run was recorded as sent: the log holds
    // the run's temporary names, recorded before the uploads, and the files
    // the server held before the site was emptied, all to be removed unless
    // sent again.
    const QStringList lines = logFileLines(www() + LoggerSynchronization::serverTransfertFileName());
    QVERIFY(!lines.filter(QRegularExpression("^- .*\\.trvo-part-[0-9]+-[0-9a-f]{16}$")).isEmpty());
    for (const QString &line : lines)
        QVERIFY2(line.startsWith("- "), qPrintable(line));

    mServer.markLog();
    const Outcome outcome = publish();
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    QCOMPARE(mServer.stored().size(), all);
    for (const QString &stored : firstStored)
        QVERIFY(mServer.stored().contains(stored));
}

// A file of the site deleted locally once written, before its upload: the
// run fails naming it, and the next run writes it again and sends it.
void TestFtpPublication::aFileMissingLocallyFailsTheRunAndTheNextWritesItAgain()
{
    project()->clearGeneratedFiles();
    QVERIFY(publishInterruptedAfter(1));
    const QString missing = QStringLiteral("fr/index.css");
    mServer.markLog();
    const QVariantMap first = runPublicationJob([&missing](ThreadWorker &worker) {
        whenUploadStarts(worker, [&missing] { QFile::remove(www() + missing); });
    });
    QVERIFY(!first.value(QStringLiteral("success")).toBool());
    const QString error = first.value(QStringLiteral("error_message")).toString();
    QVERIFY2(error.contains(missing), qPrintable(error));
    QVERIFY(!mServer.stored().contains(REMOTE_FOLDER + "/" + missing));
    QCOMPARE(mServer.stored().size(), syncLogPaths().size() - 1);
    // The other files were recorded as sent; that one is written again.
    mServer.markLog();
    const Outcome second = publish();
    QVERIFY2(second.success, qPrintable(second.error));
    QVERIFY(QFileInfo::exists(www() + missing));
    QCOMPARE(mServer.stored(), QStringList{REMOTE_FOLDER + "/" + missing});
    QVERIFY(serverHoldsTheSite());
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
    // The pictures, libraries and style sheets of the pages go up before.
    faults.refusedFolder = QStringLiteral("fr");
    const Outcome outcome = publishToAnotherServer(refusing, FtpTestServer::TlsOnly, faults);
    QVERIFY(refusing.port() > 0);
    QVERIFY(!outcome.success);
    QVERIFY2(outcome.error.startsWith(QLatin1String("The upload of fr/")), qPrintable(outcome.error));
    QCOMPARE(outcome.boxes.size(), 1);
    // What went before the refused file is recorded as sent.
    const QStringList recorded = logFileLines(www() + LoggerSynchronization::serverTransfertFileName())
                                     .filter(QRegularExpression("^\\+ "));
    QCOMPARE(recorded.size(), refusing.stored().size());
    QVERIFY(!recorded.isEmpty());
}

void TestFtpPublication::anUploadTheServerKeptInPartFailsTheRun()
{
    FtpTestServer truncating;
    FtpTestServer::Faults faults;
    const QString folder = QStringLiteral("trvo_res/standard/css/");
    faults.truncatedFolder = folder.chopped(1);
    const Outcome outcome = publishToAnotherServer(truncating, FtpTestServer::TlsOnly, faults);
    QVERIFY(truncating.port() > 0);
    QVERIFY(!outcome.success);
    // The first file sent under the folder.
    const QRegularExpressionMatch told =
        QRegularExpression(QStringLiteral("^The upload of (%1[^ /]+) is incomplete: the server holds "
                                          "([0-9]+) bytes of ([0-9]+)\\.$")
                               .arg(QRegularExpression::escape(folder)))
            .match(outcome.error);
    QVERIFY2(told.hasMatch(), qPrintable(outcome.error));
    const QString file = told.captured(1);
    const qint64 size = QFileInfo(www() + file).size();
    QCOMPARE(told.captured(2).toLongLong(), size / 2);
    QCOMPARE(told.captured(3).toLongLong(), size);
    QVERIFY(!project()->syncLogger(2)->serverTransfertLog().contains(file));
    // The half never went live.
    QVERIFY(!QFileInfo::exists(truncating.root() + "/" + REMOTE_FOLDER + "/" + file));
    QCOMPARE(temporaryFilesUnder(truncating.root()), QStringList());
}

void TestFtpPublication::anUploadCutMidFileLeavesTheLiveFileWhole()
{
    FtpTestServer server;
    QString error;
    QVERIFY2(server.start(script(), FtpTestServer::TlsOnly, &error), qPrintable(error));
    useServer(server);
    project()->clearPublishedFiles(ServerRecord::Forget);
    const Outcome first = publish();
    QVERIFY2(first.success, qPrintable(first.error));
    const QStringList sheets = filesUnder(www()).filter(QRegularExpression("(^|/)index\\.css$"));
    QVERIFY(!sheets.isEmpty());
    const QString remote = server.root() + QLatin1Char('/') + REMOTE_FOLDER + QLatin1Char('/');
    QMap<QString, QString> before;
    for (const QString &sheet : sheets)
        before.insert(sheet, md5Of(remote + sheet));

    // The home page's style sheets change in each language; the same server
    // now loses the data connection of the first of them mid-file.
    QVERIFY(moveTheHomePicture(5));
    const int port = server.port();
    server.stop();
    FtpTestServer::Faults faults;
    // The first to go is the English one.
    faults.cutFolder = QStringLiteral("en");
    faults.cutCount = 1;
    QVERIFY2(server.start(script(), FtpTestServer::TlsOnly, &error, faults, port), qPrintable(error));
    server.markLog();
    const Outcome cut = publish();
    QVERIFY(!cut.success);
    QVERIFY(server.logLines().join('\n').contains("-> 426"));
    int whole = 0;
    for (const QString &sheet : sheets) {
        const QString live = md5Of(remote + sheet);
        const QString generated = md5Of(www() + sheet);
        QVERIFY2(live == before.value(sheet) || live == generated, qPrintable(sheet));
        whole += live == before.value(sheet) && live != generated ? 1 : 0;
    }
    QVERIFY2(whole >= 1, "the file whose upload was cut is still the one it was to replace");

    server.stop();
    QVERIFY2(server.start(script(), FtpTestServer::TlsOnly, &error, FtpTestServer::Faults(), port),
             qPrintable(error));
    const Outcome again = publish();
    useServer(mServer);
    QVERIFY2(again.success, qPrintable(again.error));
    for (const QString &sheet : sheets)
        QCOMPARE(md5Of(remote + sheet), md5Of(www() + sheet));
}

void TestFtpPublication::aServerRefusingRenamesGetsTheFilesStraightAndTheLogSaysSo()
{
    FtpTestServer refusing;
    FtpTestServer::Faults faults;
    faults.refuseRename = true;
    LogCapture log;
    const Outcome outcome = publishToAnotherServer(refusing, FtpTestServer::TlsOnly, faults);
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    QCOMPARE(log.count(LogRecord::Failure, "refuses to rename files"), 1);
    // Asked once; every file then went straight under its name.
    QCOMPARE(refusing.commandArguments("RNFR").size(), 1);
    QCOMPARE(refusing.stored().size(), syncLogPaths().size());
    QCOMPARE(temporaryFilesUnder(refusing.root()), QStringList());
    for (const QString &file : syncLogPaths())
        QCOMPARE(md5Of(refusing.root() + "/" + REMOTE_FOLDER + "/" + file), md5Of(www() + file));
}

void TestFtpPublication::aServerRefusingTlsGetsNoLoginWithoutConsent()
{
    FtpTestServer plain;
    QString error;
    QVERIFY2(plain.start(script(), FtpTestServer::Plain, &error), qPrintable(error));
    useServer(plain);
    project()->clearPublishedFiles(ServerRecord::Forget);
    for (int run = 0; run < 2; ++run) {
        const Outcome outcome = publish(QMessageBox::No);
        QCOMPARE(outcome.result, 0);
        QVERIFY(!outcome.success);
        // The question comes once, with No as its default; the answer stays.
        QCOMPARE(outcome.boxes.size(), run == 0 ? 2 : 1);
        if (run == 0) {
            QCOMPARE(outcome.boxes.first().kind, MessageBoxKalve::Question);
            QCOMPARE(outcome.boxes.first().defaultButton, QMessageBox::No);
            QVERIFY(outcome.boxes.first().text.contains("does not accept encrypted connections"));
        }
        QCOMPARE(outcome.boxes.last().text, "An error occurred:\n" + outcome.error);
        QVERIFY2(outcome.error.contains("the password was not sent"), qPrintable(outcome.error));
        // The FTP server's own refusal of TLS.
        QVERIFY2(outcome.error.contains("The FTP server answered: 500 Command \"AUTH\" not understood."),
                 qPrintable(outcome.error));
        QCOMPARE(project()->projectData().publicationSettings().serverSettings().plainLogin(),
                 ServerSettings::PlainLogin::Refused);
        QVERIFY(project()->isModified());
    }
    QCOMPARE(plain.commandArguments("USER"), QStringList());
    QCOMPARE(plain.commandArguments("PASS"), QStringList());
    useServer(mServer);
}

void TestFtpPublication::aConsentGivenOnceLogsInInClearUntilTheServerOffersTls()
{
    FtpTestServer server;
    QString error;
    QVERIFY2(server.start(script(), FtpTestServer::Plain, &error), qPrintable(error));
    useServer(server);
    project()->clearPublishedFiles(ServerRecord::Forget);
    int loginsBeforeTheQuestion = -1;
    Outcome outcome = publish(QMessageBox::Yes, [&](const MessageBoxKalve::Request &) {
        loginsBeforeTheQuestion = server.commandArguments("USER").size();
    });
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    QCOMPARE(outcome.boxes.size(), 1);
    QCOMPARE(loginsBeforeTheQuestion, 0);
    QCOMPARE(server.commandArguments("USER").size(), 1);
    QCOMPARE(server.stored().size(), syncLogPaths().size());
    QCOMPARE(project()->projectData().publicationSettings().serverSettings().plainLogin(),
             ServerSettings::PlainLogin::Allowed);
    // Kept: the next run asks nothing.
    server.markLog();
    outcome = publish();
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    QVERIFY(outcome.boxes.isEmpty());
    // The progress window shows the upload until the run ends.
    QVERIFY(outcome.uploadShown);
    QVERIFY(!outcome.boxOverProgress);
    // TLS asked first, then the login in clear.
    QVERIFY(server.commandArguments("AUTH").contains("TLS"));
    QCOMPARE(server.commandArguments("USER").size(), 1);

    // The same server, now with TLS: used with TLS, nothing asked.
    const int port = server.port();
    server.stop();
    QVERIFY2(server.start(script(), FtpTestServer::TlsOnly, &error, FtpTestServer::Faults(), port),
             qPrintable(error));
    QCOMPARE(server.port(), port);
    useServer(server);
    QCOMPARE(project()->projectData().publicationSettings().serverSettings().plainLogin(),
             ServerSettings::PlainLogin::Allowed);
    project()->clearGeneratedFiles();
    server.markLog();
    outcome = publish();
    useServer(mServer);
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    QVERIFY(outcome.boxes.isEmpty());
    QCOMPARE(server.commandArguments("AUTH"), QStringList{"TLS"});
    QCOMPARE(server.stored().size(), syncLogPaths().size());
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

void TestFtpPublication::eachFailureIsToldInPlainWords_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("told");
    QTest::newRow("a wrong password") << "wrong password"
                                      << "The connection to 127.0.0.1 failed: the server refused the user "
                                         "name or the password. The FTP server answered: 530 Authentication "
                                         "failed.\nThe password will be asked at the next publication. "
                                         "The user name is that of the publication settings, which can "
                                         "change it.";
    QTest::newRow("a stopped server")
        << "stopped"
        << "The connection to 127.0.0.1 failed: the server cannot be reached on "
           "port %1; check the host, the port and the network connection.";
    QTest::newRow("a refused folder") << "refused folder"
                                      << "failed: the server refused the remote folder; check the remote "
                                         "folder and the user's rights on the server. The FTP server "
                                         "answered: 550 Uploads are refused here.";
    QTest::newRow("a full disk") << "full disk"
                                 << "failed: the server has no room left: its disk or the account's space "
                                    "is full. The FTP server answered: 452 Insufficient storage space.";
}

void TestFtpPublication::eachFailureIsToldInPlainWords()
{
    QFETCH(QString, situation);
    QFETCH(QString, told);
    FtpTestServer other;
    FtpTestServer::Faults faults;
    if (situation == QLatin1String("refused folder"))
        faults.refusedFolder = QStringLiteral("trvo_res");
    if (situation == QLatin1String("full disk"))
        faults.fullDiskFolder = QStringLiteral("trvo_res");
    QString error;
    QVERIFY2(other.start(script(), FtpTestServer::TlsOnly, &error, faults), qPrintable(error));
    useServer(other);
    if (situation == QLatin1String("wrong password")) {
        ServerSettings &settings = project()->projectData().publicationSettings().serverSettings();
        settings.setPendingPassword("not the password");
        QVERIFY(settings.writePendingPassword());
    }
    if (situation == QLatin1String("stopped"))
        other.stop();
    project()->clearPublishedFiles(ServerRecord::Forget);
    const Outcome outcome = publish();
    useServer(mServer);
    QVERIFY(!outcome.success);
    QVERIFY2(outcome.error.endsWith(told.arg(other.port())), qPrintable(outcome.error));
    QCOMPARE(outcome.boxes.size(), 1);
    QCOMPARE(outcome.boxes.first().text, "An error occurred:\n" + outcome.error);
}

// The user switches the sitemap on with a public address in the project
// settings, then removes the address: the sitemap leaves the server as any
// file that leaves the site, and each publication says why there is none.
void TestFtpPublication::theSitemapLeavesTheServerWithThePublicAddress()
{
    const auto setAddress = [](const QString &address) {
        return [address](SettingsProjectDialog *dialog) {
            dialog->workingCopy().publicationSettings().serverSettings().setPublicAddress(address);
        };
    };
    QCOMPARE(
        changeProjectSettings(QStringLiteral("pub_settings"), setAddress(QStringLiteral("www.example.test"))),
        int(QDialog::Accepted));
    QCOMPARE(changeProjectSettings(QStringLiteral("sheet_htaccess"),
                                   [](SettingsProjectDialog *dialog) {
                                       clickCheckBox(dialog, QStringLiteral("Enable sitemap"));
                                   }),
             int(QDialog::Accepted));
    QVERIFY(project()->projectData().sitemapProperties().isEnabled());
    mServer.markLog();
    Outcome outcome = publish();
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    QVERIFY(mServer.stored().contains(REMOTE_FOLDER + "/sitemap.xml"));
    QVERIFY(fileContent(remoteRoot() + "sitemap.xml")
                .contains("<loc>https://www.example.test/fr/index.html</loc>"));

    QCOMPARE(changeProjectSettings(QStringLiteral("pub_settings"), setAddress(QString())),
             int(QDialog::Accepted));
    // The first run removes it; each run tells why there is none.
    const QStringList removals[] = {{"/" + REMOTE_FOLDER + "/sitemap.xml"}, {}};
    for (const QStringList &removed : removals) {
        mServer.markLog();
        outcome = publish();
        QVERIFY2(outcome.success, qPrintable(outcome.error));
        QVERIFY2(outcome.warning.startsWith("No sitemap was written: the site has no public address"),
                 qPrintable(outcome.warning));
        QCOMPARE(mServer.removalsAsked(), removed);
        QVERIFY(!QFileInfo::exists(remoteRoot() + "sitemap.xml"));
        QVERIFY(!QFileInfo::exists(www() + "sitemap.xml"));
    }
    QCOMPARE(changeProjectSettings(QStringLiteral("sheet_htaccess"),
                                   [](SettingsProjectDialog *dialog) {
                                       dialog->workingCopy().sitemapProperties().setEnabled(false);
                                   }),
             int(QDialog::Accepted));
}

void TestFtpPublication::anUploadKnowingNothingOfTheServerSendsWhatIsNamedFirst_data()
{
    // Whether the change logs are deleted, or else the publication settings
    // go to another remote folder and back; the page added to the menu, or
    // the name a page added before takes.
    QTest::addColumn<bool>("logsDeleted");
    QTest::addColumn<QString>("name");
    QTest::newRow("the change logs deleted, a page added") << true << "news";
    QTest::newRow("back from another remote folder, a page renamed") << false << "history";
}

// The server holds the site, whose pages name every page; a page is added
// to the menu every page shows, or one takes a new file name, and the upload
// knows nothing of what the server holds: the change logs were deleted, or
// the site went to another remote folder and comes back. Every file counts
// as new, and is sent: after each file the server puts in place, no file of
// its site names a page it lacks.
void TestFtpPublication::anUploadKnowingNothingOfTheServerSendsWhatIsNamedFirst()
{
    QFETCH(bool, logsDeleted);
    QFETCH(QString, name);
    nameEveryPageEverywhere();
    const QString former = name + QStringLiteral("-before");
    Page *renamed = logsDeleted ? nullptr : addPageToTheMenu(project(), former);
    Outcome outcome = publish();
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    if (logsDeleted) {
        QVERIFY(addPageToTheMenu(project(), name));
        deleteChangeLogs();
    } else {
        QCOMPARE(useFolderInSettings(mServer, QStringLiteral("elsewhere/www")), int(QDialog::Accepted));
        outcome = publish();
        QVERIFY2(outcome.success, qPrintable(outcome.error));
        QVERIFY(renamePage(renamed, name));
        QCOMPARE(useFolderInSettings(mServer, REMOTE_FOLDER), int(QDialog::Accepted));
    }
    mServer.keepSnapshots();
    restartServer();
    const int first = mServer.snapshots().size();
    mServer.markLog();
    outcome = publish();
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    QCOMPARE(mServer.stored().size(), siteFiles().size());
    QCOMPARE(statesNamingMissingPages(mServer, first), QStringList());
    const QStringList langs = {QStringLiteral("fr"), QStringLiteral("en")};
    for (const QString &lang : langs)
        QVERIFY(fileContent(remoteRoot() + lang + "/index.html").contains((name + ".html").toUtf8()));
    // Nothing told the run of the renamed page's former files: they go as
    // the user would remove them, for the cases below.
    for (const QString &lang : logsDeleted ? QStringList() : langs) {
        for (const QString &suffix : {QStringLiteral(".html"), QStringLiteral(".css")})
            QVERIFY(QFile::remove(remoteRoot() + lang + "/" + former + suffix));
    }
    QVERIFY(serverHoldsTheSite());
}

void TestFtpPublication::aStoppedUploadSendsNothingNamingWhatItDidNotSend_data()
{
    // How the server stops the uploads, what it answers then, whether the
    // change logs are deleted first, the page added.
    QTest::addColumn<QString>("refusedFolder");
    QTest::addColumn<int>("fullAfter");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("logsDeleted");
    QTest::addColumn<QString>("name");
    const QString refused = QStringLiteral("550 Uploads are refused here.");
    const QString full = QStringLiteral("452 Insufficient storage space.");
    QTest::newRow("an upload refused in the French folder") << "fr" << -1 << refused << false << "agenda";
    QTest::newRow("an upload refused, the change logs deleted") << "fr" << -1 << refused << true << "events";
    QTest::newRow("a quota full every five uploads") << "" << 5 << full << false << "offers";
    QTest::newRow("a quota full every five uploads, the change logs deleted")
        << "" << 5 << full << true << "partners";
}

// The server holds the site, whose pages name every page, and a page is
// added to the menu every page shows; the server then refuses an upload, or
// its quota fills up after a few uploads in each session. Each run stops at
// the failure and the next goes on, until one ends: after each file the
// server puts in place, no file of its site names a page it lacks.
void TestFtpPublication::aStoppedUploadSendsNothingNamingWhatItDidNotSend()
{
    QFETCH(QString, refusedFolder);
    QFETCH(int, fullAfter);
    QFETCH(QString, answer);
    QFETCH(bool, logsDeleted);
    QFETCH(QString, name);
    nameEveryPageEverywhere();
    Outcome outcome = publish();
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    QVERIFY(addPageToTheMenu(project(), name));
    if (logsDeleted)
        deleteChangeLogs();
    mServer.keepSnapshots();
    FtpTestServer::Faults faults;
    faults.refusedFolder = refusedFolder;
    faults.fullAfter = fullAfter;
    restartServer(faults);
    const auto noFaults = qScopeGuard([this] { restartServer(); });
    const int first = mServer.snapshots().size();
    // Each run sends one file at least: as many runs as files end it.
    int stops = 0;
    outcome = publish();
    while (!outcome.success && stops < siteFiles().size()) {
        ++stops;
        QVERIFY2(outcome.error.endsWith(answer), qPrintable(outcome.error));
        // The server takes uploads again: the next run goes on.
        if (!refusedFolder.isEmpty())
            restartServer();
        outcome = publish();
    }
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    QVERIFY(stops > 0);
    QCOMPARE(statesNamingMissingPages(mServer, first), QStringList());
    QVERIFY(serverHoldsTheSite());
}

EDITOR_TEST_MAIN(TestFtpPublication)
#include "tst_ftppublication.moc"
