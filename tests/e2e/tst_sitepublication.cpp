#include "ApplicationUtils.h"
#include "DatasMultiPart/PageData.h"
#include "EditorTestMain.h"
#include "FileSizeLimit.h"
#include "FileUtils.h"
#include "LogCapture.h"
#include "NextModalDialog.h"
#include "PageScript.h"
#include "PagesNamedInSite.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/ProjectCommands.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectSettingsChange.h"
#include "ProjectTestHelpers.h"
#include "ScriptedMessageBoxes.h"
#include "ScrollingMessageBox.h"
#include "SiteMenu.h"
#include "WebMessages/TrVoWebMessagesMgr.h"
#include "WebSynchronization/Logger/LoggerSynchronization.h"
#include "WebSynchronization/WebSynchroWorkerDialog.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QUrl>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The libraries-pack files the page templates load, and PHPMailer.
const QStringList LIBRARY_FILES = {"trvo_res/libs/animate/animate.min.css",
                                   "trvo_res/libs/animate/wow.min.js",
                                   "trvo_res/libs/blueimp/css/blueimp-gallery.min.css",
                                   "trvo_res/libs/blueimp/img/loading.gif",
                                   "trvo_res/libs/blueimp/js/blueimp-gallery.js",
                                   "trvo_res/libs/blueimp/js/blueimp-helper.js",
                                   "trvo_res/libs/dialog/tingle.css",
                                   "trvo_res/libs/dialog/tingle.js",
                                   "trvo_res/libs/lazyload/lazyload.min.js",
                                   "trvo_res/libs/plyr/plyr.css",
                                   "trvo_res/libs/plyr/plyr.min.js",
                                   "trvo_res/libs/plyr/plyr.svg",
                                   "trvo_res/libs/phpmailer/src/PHPMailer.php",
                                   "trvo_res/libs/phpmailer/src/SMTP.php",
                                   "trvo_res/standard/css/normalize.css"};

// The site whose files are watched as they go live or leave it, one by one,
// and what its files named then that it lacked.
struct Replay
{
    // The folder watched, ending with "/"; empty when none is.
    QString site;
    int steps = 0;
    // "<file>: <missing pages>" after each step that left pages named and missing.
    QStringList faults;
};
Replay gReplay;

void crawlAfterChangeOf(const char *path)
{
    const QString file = QFile::decodeName(path);
    if (gReplay.site.isEmpty() || !file.startsWith(gReplay.site))
        return;
    ++gReplay.steps;
    const QStringList missing = missingPagesNamedIn(gReplay.site);
    if (!missing.isEmpty())
        gReplay.faults << file.mid(gReplay.site.size()) + QStringLiteral(": ") +
                              missing.join(QLatin1Char(' '));
}

} // namespace

// Every file of the site goes live by a rename and leaves it by a removal:
// this program replaces rename() and unlink(), Qt's own calls included, to
// crawl the site after each.
extern "C" int rename(const char *from, const char *to) noexcept
{
    const int result = ::renameat(AT_FDCWD, from, AT_FDCWD, to);
    if (result == 0)
        crawlAfterChangeOf(to);
    return result;
}

extern "C" int unlink(const char *path) noexcept
{
    const int result = ::unlinkat(AT_FDCWD, path, 0);
    if (result == 0)
        crawlAfterChangeOf(path);
    return result;
}

// The publication as the tool bar runs it: the fixture project opened
// through the project proxy, then published into a local folder by the real
// WebSynchroWorkerDialog; the generated libraries load in headless Chromium.
class TestSitePublication : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    QTemporaryDir mProjectDir;
    QTemporaryDir mLocal;

    // Runs the publication of the open project into the local folder.
    static int publishLocally(WebSynchroWorkerDialog &dialog) { return generate(dialog, 3); }

    // Runs the generation of the type (3 the local publication, 1 the
    // preview) as the tool bar does.
    static int generate(WebSynchroWorkerDialog &dialog, int generationType)
    {
        InfoProcessingWebSynchro infos;
        infos.generationType = generationType;
        dialog.setInfos(infos);
        return dialog.exec();
    }

    // The first page of the project but the home page.
    static Page *otherPage(Project *project)
    {
        for (Page *page : project->pages()) {
            if (page != project->homePage())
                return page;
        }
        return nullptr;
    }

    // The content of every file under the folder, by path relative to it.
    static QMap<QString, QByteArray> contentsUnder(const QString &folder)
    {
        QMap<QString, QByteArray> contents;
        for (const QString &file : FileUtils::listFilesInFileSystem(folder, true))
            contents.insert(file, fileContent(folder + file));
        return contents;
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void theFixtureProjectIsPublishedAndASecondRunGeneratesNothing();
    void theLibrariesLoadInChromiumWithoutError();
    void eachLanguageHasASearchIndexThatNodeParses();
    void aFailedRunShowsItsError();
    void aFolderThatCannotBeWrittenIsRefusedBeforeAnythingIsGenerated();
    void aDataFolderLackingAFileTheSiteNeedsFailsNamingIt_data();
    void aDataFolderLackingAFileTheSiteNeedsFailsNamingIt();
    void aRunOnAFullDiskKeepsTheFormerSite_data();
    void aRunOnAFullDiskKeepsTheFormerSite();
    void theFailureOfARunOnAFullDiskIsShownWithinTheScreen();
    void aRunOnAFullDiskNeverNamesAPageItCouldNotWrite_data();
    void aRunOnAFullDiskNeverNamesAPageItCouldNotWrite();
    void eachFileGoesLiveAfterThePagesItNames_data();
    void eachFileGoesLiveAfterThePagesItNames();
};

void TestSitePublication::initTestCase()
{
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), mProjectDir.path()));
    QString error;
    QVERIFY2(ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(),
                                                         projectFolder(mProjectDir), &error),
             qPrintable(error));
    Project *project = ProjectProxyGlobal::currentProject();
    QVERIFY(project);
    // What the publication settings store for a local folder.
    ProjectPublicationSettings &publication = project->projectData().publicationSettings();
    publication.setTypePublication(2);
    publication.localSettings().setLocalFolder(mLocal.path());
}

void TestSitePublication::cleanupTestCase()
{
    ProjectProxyGlobal::instance()->closeProject();
}

void TestSitePublication::theFixtureProjectIsPublishedAndASecondRunGeneratesNothing()
{
    Project *project = ProjectProxyGlobal::currentProject();
    const QString site = project->generationFolderPath(3);
    QVERIFY(site.startsWith(mLocal.path()));
    {
        WebSynchroWorkerDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Synchro processing"));
        QCOMPARE(publishLocally(dialog), int(QDialog::Accepted));
        QVERIFY2(dialog.isSuccess(), qPrintable(dialog.errorMessage()));
    }
    for (const QString &file : LIBRARY_FILES)
        QVERIFY2(QFileInfo::exists(site + file), qPrintable(file));
    // The pages, in both languages, with their style sheets.
    for (const char *file : {"fr/index.html", "fr/index.css", "en/index.html", "en/index.css"})
        QVERIFY2(QFileInfo::exists(site + QLatin1String(file)), file);
    // The change log of the publication stays in the www folder.
    LoggerSynchronization *log = project->syncLogger(3);
    QVERIFY(QFileInfo::exists(project->generationFolderPath(2) + "logger.xml"));
    QVERIFY(!QFileInfo::exists(site + "logger.xml"));
    const QDateTime written = QFileInfo(site + LIBRARY_FILES.first()).lastModified();
    const int recorded = log->syncTransfertLog().entries().size();
    QVERIFY(recorded >= LIBRARY_FILES.size());

    LogCapture capture;
    WebSynchroWorkerDialog second;
    QCOMPARE(publishLocally(second), int(QDialog::Accepted));
    QVERIFY2(second.isSuccess(), qPrintable(second.errorMessage()));
    QCOMPARE(capture.count(1, "Build site elements"), 0);
    QCOMPARE(QFileInfo(site + LIBRARY_FILES.first()).lastModified(), written);
    QCOMPARE(log->syncTransfertLog().entries().size(), recorded);
}

void TestSitePublication::theLibrariesLoadInChromiumWithoutError()
{
    const QString site = ProjectProxyGlobal::currentProject()->generationFolderPath(3);
    QVERIFY2(QFileInfo::exists(site + LIBRARY_FILES.first()), "the site is published by the previous test");
    const QString modules = QStringLiteral(E2E_NODE_MODULES);
    QVERIFY2(QFileInfo::exists(modules + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    QVERIFY(QFile::copy(QFINDTESTDATA("libraries_page.html"), site + "libraries_page.html"));

    const PageScriptRun run = runPageScript(modules, QFINDTESTDATA("check_page.js"),
                                            QUrl::fromLocalFile(site + "libraries_page.html").toString(), {});
    QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
}

void TestSitePublication::eachLanguageHasASearchIndexThatNodeParses()
{
    const QString site = ProjectProxyGlobal::currentProject()->generationFolderPath(3);
    for (const QString &lang : {QStringLiteral("fr"), QStringLiteral("en")}) {
        const QString file = site + QStringLiteral("trvo_res/generated/trvoSearchFullText_%1.js").arg(lang);
        QVERIFY2(QFileInfo::exists(file), "the site is published by the first test");
        QProcess node;
        node.setProcessChannelMode(QProcess::MergedChannels);
        node.start("node", {"-e",
                            "const index = JSON.parse(require('fs').readFileSync(process.argv[1], 'utf8'));"
                            "if (index.map_targets.length !== 3 || "
                            "    index.map_words.length !== index.index_words.length) process.exit(1);",
                            file});
        QVERIFY(node.waitForFinished(60000));
        QVERIFY2(node.exitStatus() == QProcess::NormalExit && node.exitCode() == 0,
                 node.readAll().constData());
    }
}

void TestSitePublication::aFailedRunShowsItsError()
{
    Project *project = ProjectProxyGlobal::currentProject();
    const QString site = project->generationFolderPath(3);
    QVERIFY(QDir(site).removeRecursively());
    // A file where the site's resources folder should be.
    QVERIFY(FileUtils::writeFileContent(site + "trvo_res", "in the way"));
    QVERIFY(QFile::remove(project->generationFolderPath(2) + "logger.xml"));

    ScriptedMessageBoxes boxes;
    WebSynchroWorkerDialog dialog;
    QCOMPARE(publishLocally(dialog), 0);
    QVERIFY(!dialog.isSuccess());
    QVERIFY(dialog.errorMessage().contains("trvo_res/libs/animate/wow.min.js"));
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Warning);
    QCOMPARE(boxes.requests.first().title, QString());
    QCOMPARE(boxes.requests.first().text, "An error occurred:\n" + dialog.errorMessage());
}

void TestSitePublication::aFolderThatCannotBeWrittenIsRefusedBeforeAnythingIsGenerated()
{
    Project *project = ProjectProxyGlobal::currentProject();
    LocalPubSettings &local = project->projectData().publicationSettings().localSettings();
    project->clearGeneratedFiles();
    // The chosen folder lies under a file.
    QTemporaryDir other;
    QVERIFY(FileUtils::writeFileContent(other.filePath("file"), "not a folder"));
    local.setLocalFolder(other.filePath("file/site"));

    ScriptedMessageBoxes boxes;
    WebSynchroWorkerDialog dialog;
    QCOMPARE(publishLocally(dialog), 0);
    const QStringList lines = dialog.errorMessage().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.first(), QStringLiteral("Error with local publication"));
    QVERIFY(!lines.last().isEmpty());
    QCOMPARE(boxes.requests.size(), 1);
    // Nothing was generated nor logged.
    QCOMPARE(
        QDir(project->generationFolderPath(2)).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
        QStringList());
    local.setLocalFolder(mLocal.path());
}

void TestSitePublication::aDataFolderLackingAFileTheSiteNeedsFailsNamingIt_data()
{
    // The file of the data folder that is lost.
    QTest::addColumn<QString>("lost");
    QTest::newRow("the gallery library") << "www/trvo_res/libs/blueimp/js/blueimp-gallery.js";
    QTest::newRow("the animation library") << "www/trvo_res/libs/animate/wow.min.js";
    QTest::newRow("the cookie banner library") << "www/trvo_res/standard/js/cookieconsent.js";
    QTest::newRow("PHPMailer") << "www/trvo_res/libs/phpmailer/src/PHPMailer.php";
    QTest::newRow("the list of the data folder's files") << "data-manifest.txt";
    QTest::newRow("the texts of the French site") << "languages/web_message_fr.qm";
    QTest::newRow("the texts of the English site") << "languages/web_message_en.qm";
}

// A data folder that lost a file the site needs (an installation in part,
// another folder named by TRVO_DATA_DIR): the publication fails naming it,
// before anything is written, and never reports success.
void TestSitePublication::aDataFolderLackingAFileTheSiteNeedsFailsNamingIt()
{
    QFETCH(QString, lost);
    QTemporaryDir data;
    QVERIFY(FileUtils::copyDir(ApplicationUtils::pathDatas(), data.path()));
    QVERIFY(QFile::remove(data.filePath(lost)));
    Project *project = ProjectProxyGlobal::currentProject();
    project->clearGeneratedFiles();
    const QByteArray formerData = qgetenv("TRVO_DATA_DIR");
    qputenv("TRVO_DATA_DIR", QFile::encodeName(data.path()));
    // The site texts as a start with that data folder loads them.
    TrVoWebMessagesMgr::unload();
    TrVoWebMessagesMgr::load();
    ScriptedMessageBoxes boxes;
    WebSynchroWorkerDialog dialog;
    const int result = publishLocally(dialog);
    qputenv("TRVO_DATA_DIR", formerData);
    TrVoWebMessagesMgr::unload();
    QCOMPARE(result, 0);
    QVERIFY(!dialog.isSuccess());
    QVERIFY2(dialog.errorMessage().contains(lost), qPrintable(dialog.errorMessage()));
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(QDir(project->generationFolderPath(3)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

void TestSitePublication::aRunOnAFullDiskKeepsTheFormerSite_data()
{
    // The run of the type on a full disk, after a run of the other type.
    QTest::addColumn<int>("generationType");
    QTest::addColumn<int>("otherType");
    QTest::newRow("the local publication, after a preview") << 3 << 1;
    QTest::newRow("the preview, after a local publication") << 1 << 3;
}

// The home page gets a new title in each language (its pages and the search
// files change) and another run writes it; then the disk of this run's site
// is full: the run fails, and the site keeps every file as it was, until a
// run writes it.
void TestSitePublication::aRunOnAFullDiskKeepsTheFormerSite()
{
    QFETCH(int, generationType);
    QFETCH(int, otherType);
    Project *project = ProjectProxyGlobal::currentProject();
    const QString site = project->generationFolderPath(generationType);
    {
        WebSynchroWorkerDialog dialog;
        generate(dialog, generationType);
        QVERIFY2(dialog.isSuccess(), qPrintable(dialog.errorMessage()));
    }
    const QMap<QString, QByteArray> former = contentsUnder(site);
    for (const char *file :
         {"fr/index.html", "fr/index.css", "en/index.html", "en/index.css",
          "trvo_res/generated/trvoSearchFullText_fr.js", "trvo_res/generated/trvoSearchFullText_en.js"})
        QVERIFY2(former.contains(QLatin1String(file)), file);

    Page *home = project->homePage();
    const QString title = QStringLiteral("Harbour news %1").arg(generationType);
    for (const QString &lang : project->langSettings().activeLanguageCodes()) {
        static_cast<PageData *>(home->pageData())->properties().metaTitle().setPlainText(lang, title);
        home->markFullTextLanguage(lang);
    }
    home->setModified();
    QVERIFY(project->save());
    {
        WebSynchroWorkerDialog dialog;
        generate(dialog, otherType);
        QVERIFY2(dialog.isSuccess(), qPrintable(dialog.errorMessage()));
    }
    // Only the smallest files can still be written.
    const rlim_t room = 256;
    {
        ScriptedMessageBoxes boxes;
        const FileSizeLimit full(room);
        QVERIFY(full.isActive());
        WebSynchroWorkerDialog dialog;
        QCOMPARE(generate(dialog, generationType), 0);
        QVERIFY(!dialog.isSuccess());
        QCOMPARE(boxes.requests.size(), 1);
    }
    // The files of the site are those it had, each as it was unless the run
    // could write its new version.
    const QMap<QString, QByteArray> kept = contentsUnder(site);
    QCOMPARE(kept.keys(), former.keys());
    for (auto it = former.cbegin(); it != former.cend(); ++it)
        QVERIFY2(kept.value(it.key()) == it.value() || kept.value(it.key()).size() <= int(room),
                 qPrintable(it.key()));

    WebSynchroWorkerDialog dialog;
    generate(dialog, generationType);
    QVERIFY2(dialog.isSuccess(), qPrintable(dialog.errorMessage()));
    QMap<QString, QByteArray> written = contentsUnder(site);
    QCOMPARE(written.keys(), former.keys());
    for (const char *file : {"fr/index.html", "en/index.html"})
        QVERIFY2(written.value(QLatin1String(file)).contains(title.toUtf8()), file);
    // The log records every file of the site, and no other.
    QSet<QString> recorded;
    for (const LogSyncItem &item : project->syncLogger(generationType)->records()) {
        for (const QString &file : item.files())
            recorded.insert(file);
    }
    for (const QString &name :
         {LoggerSynchronization::loggerFileName(), LoggerSynchronization::syncTransfertFileName(),
          LoggerSynchronization::serverTransfertFileName()})
        written.remove(name);
    QCOMPARE(recorded, QSet<QString>(written.keyBegin(), written.keyEnd()));
}

// The whole site written again on a full disk: the failure names every file
// it could not write, shown as the user sees it, not answered by a hook. The
// list scrolls inside a box that fits the screen, and a click on its OK
// button closes it.
void TestSitePublication::theFailureOfARunOnAFullDiskIsShownWithinTheScreen()
{
    Project *project = ProjectProxyGlobal::currentProject();
    ProjectCommands::forceRebuildWebsite(project);
    // The project written first, so that the run has only the site to write.
    QVERIFY(project->save());
    QString listed;
    QString unscrolled;
    QRect shown;
    QRect available;
    bool okReachable = false;
    const MessageBoxKalve::AnswerHook formerHook = MessageBoxKalve::answerHook();
    MessageBoxKalve::setAnswerHook(nullptr);
    onNextModalDialog<ScrollingMessageBox>(
        [&](ScrollingMessageBox *box) {
            listed = box->scrollArea()->widget()->property("text").toString();
            if (!QTest::qWaitForWindowExposed(box, TEST_WAIT_MS)) {
                box->done(QDialog::Rejected);
                return;
            }
            shown = box->frameGeometry();
            available = box->screen()->availableGeometry();
            QAbstractButton *ok = box->buttonBox()->button(QDialogButtonBox::Ok);
            const QPoint centre = ok->mapToGlobal(ok->rect().center());
            okReachable = available.contains(centre) && box->childAt(box->mapFromGlobal(centre)) == ok;
            QTest::mouseClick(ok, Qt::LeftButton);
        },
        OtherModalDialogs::WaitPast);
    onNextModalDialog<QMessageBox>(
        [&](QMessageBox *box) {
            unscrolled = box->text();
            box->button(QMessageBox::Ok)->click();
        },
        OtherModalDialogs::WaitPast);
    {
        // Room for the project document the run writes, not for the larger
        // files of the site.
        const FileSizeLimit full(2 * QFileInfo(project->folderPath() + "trvoproject.xml").size());
        QVERIFY(full.isActive());
        WebSynchroWorkerDialog dialog;
        QCOMPARE(generate(dialog, 3), 0);
        QVERIFY(!dialog.isSuccess());
    }
    MessageBoxKalve::setAnswerHook(formerHook);
    QVERIFY2(unscrolled.isEmpty(), qPrintable(unscrolled));
    QVERIFY2(listed.count(QLatin1Char('\n')) > 10, qPrintable(listed));
    QVERIFY2(available.contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                       .arg(shown.x())
                                                       .arg(shown.y())
                                                       .arg(shown.width())
                                                       .arg(shown.height())));
    QVERIFY(okReachable);
    QVERIFY(!QApplication::activeModalWidget());

    WebSynchroWorkerDialog dialog;
    generate(dialog, 3);
    QVERIFY2(dialog.isSuccess(), qPrintable(dialog.errorMessage()));
}

void TestSitePublication::aRunOnAFullDiskNeverNamesAPageItCouldNotWrite_data()
{
    QTest::addColumn<bool>("eachLanguage");
    QTest::addColumn<QString>("formerName");
    QTest::addColumn<QString>("newName");
    QTest::newRow("every language's contact page too large") << true << "contact-page"
                                                             << "contact-us";
    // The English page could be written, but not apart from the French one.
    QTest::newRow("the French contact page alone too large") << false << "contact-form"
                                                             << "write-to-us";
}

// Every page shows a menu leading to each page, and the contact page holds
// long code of its own (in every language, or in French only), so that its
// files are the largest pages of the site. The contact page then takes
// another file name, and every page is written again on a disk with room for
// every new file but the large contact pages: the run fails, and no page,
// search index or language index of the site names a page the site lacks;
// the next run moves the page.
void TestSitePublication::aRunOnAFullDiskNeverNamesAPageItCouldNotWrite()
{
    QFETCH(bool, eachLanguage);
    QFETCH(QString, formerName);
    QFETCH(QString, newName);
    Project *project = ProjectProxyGlobal::currentProject();
    const QString site = project->generationFolderPath(3);
    Page *contact = otherPage(project);
    QVERIFY(contact);
    QVERIFY(menuOnEveryPage(project));
    PageTemplate *master = project->masterTemplate();
    PagePropertiesDatas &properties = contact->pageData()->properties();
    properties.setCustomPageName(formerName);
    const QString longCode = QStringLiteral("<!-- %1 -->").arg(QString(60000, QLatin1Char('x')));
    HtmlCode &head = properties.htmlHead();
    head.setLangDependant(!eachLanguage);
    if (eachLanguage) {
        head.setCode(QString(), longCode);
    } else {
        head.setCode(QStringLiteral("fr"), longCode);
        head.setCode(QStringLiteral("en"), QStringLiteral("<!-- short -->"));
    }
    for (BasePage *page : QList<BasePage *>{contact, master}) {
        page->setModified();
        QVERIFY(page->save());
    }
    {
        WebSynchroWorkerDialog dialog;
        publishLocally(dialog);
        QVERIFY2(dialog.isSuccess(), qPrintable(dialog.errorMessage()));
    }
    QCOMPARE(missingPagesNamedIn(site), QStringList());
    // Room for every new file but the large ones of the contact page: twice
    // the largest of the others that the run writes again.
    qint64 largest = 0;
    for (const QString &file : FileUtils::listFilesInFileSystem(site, true)) {
        const bool written = file.endsWith(QLatin1String(".html")) || file.endsWith(QLatin1String(".css")) ||
                             file.contains(QLatin1String("trvoSearchFullText_"));
        const bool large = QFileInfo(file).completeBaseName() == formerName &&
                           (eachLanguage || file.startsWith(QLatin1String("fr/")));
        if (written && !large && !file.startsWith(QLatin1String("trvo_res/libs/")) &&
            !file.startsWith(QLatin1String("trvo_res/standard/")))
            largest = qMax(largest, QFileInfo(site + file).size());
    }
    const rlim_t room = rlim_t(largest * 2);
    QVERIFY(QFileInfo(site + "fr/" + formerName + ".html").size() > qint64(room));

    properties.setCustomPageName(newName);
    contact->setModified();
    QVERIFY(contact->save());
    {
        ScriptedMessageBoxes boxes;
        const FileSizeLimit full(room);
        QVERIFY(full.isActive());
        WebSynchroWorkerDialog dialog;
        QCOMPARE(publishLocally(dialog), 0);
        QVERIFY2(dialog.errorMessage().contains("fr/" + newName + ".html"),
                 qPrintable(dialog.errorMessage()));
    }
    for (const QString &lang : {QStringLiteral("fr"), QStringLiteral("en")})
        QVERIFY(!QFileInfo::exists(site + lang + "/" + newName + ".html"));
    QCOMPARE(missingPagesNamedIn(site), QStringList());

    WebSynchroWorkerDialog dialog;
    publishLocally(dialog);
    QVERIFY2(dialog.isSuccess(), qPrintable(dialog.errorMessage()));
    for (const QString &lang : {QStringLiteral("fr"), QStringLiteral("en")}) {
        QVERIFY(QFileInfo::exists(site + lang + "/" + newName + ".html"));
        QVERIFY(!QFileInfo::exists(site + lang + "/" + formerName + ".html"));
        QVERIFY(fileContent(site + "trvo_res/generated/trvoSearchFullText_" + lang + ".js")
                    .contains((newName + ".html").toUtf8()));
    }
    QCOMPARE(missingPagesNamedIn(site), QStringList());
}

void TestSitePublication::eachFileGoesLiveAfterThePagesItNames_data()
{
    // The page added to the menu every page shows, or the page that takes
    // the name.
    QTest::addColumn<bool>("added");
    QTest::addColumn<QString>("name");
    QTest::newRow("a page added to the menu") << true << "news";
    QTest::newRow("a page under a new file name") << false << "contact-moved";
}

// The site's pages show a menu leading to every page, its search indexes
// list them, its sitemap and its language index lead to them. A page is
// added to the menu, or takes a new file name, and the site is published
// again: after each file the run puts in place or removes, no file of the
// site names a page it lacks.
void TestSitePublication::eachFileGoesLiveAfterThePagesItNames()
{
    QFETCH(bool, added);
    QFETCH(QString, name);
    Project *project = ProjectProxyGlobal::currentProject();
    const QString site = project->generationFolderPath(3);
    QVERIFY(switchSitemapOn(QStringLiteral("www.example.test")));
    QVERIFY(menuOnEveryPage(project));
    project->masterTemplate()->setModified();
    QVERIFY(project->save());
    {
        WebSynchroWorkerDialog dialog;
        publishLocally(dialog);
        QVERIFY2(dialog.isSuccess(), qPrintable(dialog.errorMessage()));
    }
    QVERIFY(QFileInfo::exists(site + "sitemap.xml"));
    if (added) {
        QVERIFY(addPageToTheMenu(project, name));
    } else {
        Page *contact = otherPage(project);
        QVERIFY(contact);
        contact->pageData()->properties().setCustomPageName(name);
        contact->setModified();
        QVERIFY(contact->save());
    }

    gReplay.site = site;
    WebSynchroWorkerDialog dialog;
    publishLocally(dialog);
    const Replay replay = gReplay;
    gReplay = Replay();
    QVERIFY2(dialog.isSuccess(), qPrintable(dialog.errorMessage()));
    QVERIFY2(replay.faults.isEmpty(), qPrintable(replay.faults.join(QLatin1Char('\n'))));
    // Every page went live again, one by one, with its menu leading to the page.
    for (const QString &lang : {QStringLiteral("fr"), QStringLiteral("en")}) {
        QVERIFY(fileContent(site + lang + "/index.html").contains((name + ".html").toUtf8()));
        QVERIFY(fileContent(site + "trvo_res/generated/trvoSearchFullText_" + lang + ".js")
                    .contains((name + ".html").toUtf8()));
    }
    QVERIFY2(replay.steps >= 2 * project->pages().size(), qPrintable(QString::number(replay.steps)));
}

EDITOR_TEST_MAIN(TestSitePublication)
#include "tst_sitepublication.moc"
