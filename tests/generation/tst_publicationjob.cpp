/*
 * Runs the publication job over a fixture project and compares what a run did with what the change
 * logs and the site folder then hold. A typical test opens a project from the bench, makes a run
 * with a fresh context, alters the project, a pack, a log or the site, and runs again; the
 * generation objects of the second run tell which output was judged out of date. Probe components
 * put on pages give the tests a key, a file and a read counter to follow. Generation type 1 is the
 * preview, 2 the FTP publication and 3 the local one, which needs its folder set before the run.
 */
#include "AppTestMain.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "GenerationTestBench.h"
#include "LogCapture.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "TestComponent.h"
#include "ThreadWorker.h"
#include "WebSynchronization/GenerationOutputs.h"
#include "WebSynchronization/Logger/LogSyncDatas.h"
#include "WebSynchronization/WebSynchroWorker.h"

#include <QResource>
#include <QThread>

#include <sys/stat.h>

#include <memory>

namespace {

// What tells a file apart from a rewrite of it: its inode, size and times
// (a write replaces the file by a new one, or at least changes its times).
QString fileIdentity(const QString &path)
{
    struct stat info;
    // A fixed text stands for a file that stat cannot reach. A file that appears or disappears
    // between two snapshots makes them differ, while one absent both times compares equal.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("missing");
    // The nanoseconds are kept beside the seconds, because a rewrite within the same second would
    // otherwise pass for no change at all. The change time is included since a program that sets
    // the modification time back still moves it.
    return QStringLiteral("%1 %2 %3.%4 %5.%6")
        .arg(info.st_ino)
        .arg(info.st_size)
        .arg(info.st_mtim.tv_sec)
        .arg(info.st_mtim.tv_nsec)
        .arg(info.st_ctim.tv_sec)
        .arg(info.st_ctim.tv_nsec);
}

// The file every probe generation object copies into the site.
QString probeSource;

// Writes one file named after its key under "probe/".
class ProbeGenerationObject : public BaseGenerableObject
{
public:
    using BaseGenerableObject::BaseGenerableObject;
    // Copies the shared source to "probe/<key>.txt" and records that path under the object's key.
    // The record is what lets a later run find and remove the file once no component gives the key
    // any more. The result of record decides whether the object succeeded.
    bool generate(SynchronizationProjectContext *context) override
    {
        GenerationOutputs outputs(context);
        outputs.copy(probeSource, "probe/" + key() + ".txt");
        return outputs.record(key());
    }
    QString typeName() const override { return QStringLiteral("ProbeGenerationObject"); }
};

// The record a probe component hands to the walk. Its key is the update uid given by addProbe, so
// a test chooses the key and with it the name of the generated file.
class ProbeSyncRecord : public BaseSynchronizableObject
{
    S_OBJECT(ProbeSyncRecord)
public:
    // The object gets its key through the counting syncKey, so creating one raises keyReads too.
    BaseGenerableObject *createGenerationObject() override { return new ProbeGenerationObject(syncKey()); }
    // Counts the walks that read the key.
    QString syncKey() const override
    {
        ++keyReads;
        return BaseSynchronizableObject::syncKey();
    }
    // Mutable because syncKey is const. Tests set it to zero just before the run they watch and
    // then ask only whether it is still zero; the exact number depends on how often a walk reads
    // the key.
    mutable int keyReads = 0;
};

// A component whose output the publication tracks through its record.
class ProbeComponent : public TestComponent
{
    S_OBJECT(ProbeComponent)
public:
    ProbeSyncRecord record;
    // Runs the base component's walk first and then offers the record to the context. Without the
    // second call the run would never meet the probe's key.
    void sync() override
    {
        TestComponent::sync();
        context().sync(QStringLiteral("probe"), record);
    }
};

// Puts a probe with the given key on the page and marks the page modified, so that the next run
// walks through it even if the page was published before. The returned pointer lets a test take
// the probe off again or reset its counter.
ProbeComponent *addProbe(BasePage *page, const QString &uuid)
{
    auto *probe = new ProbeComponent();
    probe->record.setUuidUpdate(uuid);
    page->pageData()->items().append(probe);
    page->setModified();
    return probe;
}

// A page of the fixture other than the home page.
BasePage *otherPage(Project *project)
{
    // Takes the first page that is not the home page. The result is null when the home page stands
    // alone, so callers check it before use.
    for (Page *page : project->pages()) {
        if (page != project->homePage())
            return page;
    }
    return nullptr;
}

QString probeFile(Project *project, const QString &key)
{
    // The path lies in the preview folder, type 1, whatever type the project was last run with; it
    // fits tests that run previews.
    return project->generationFolderPath(1) + "probe/" + key + ".txt";
}

BasePage *layerTemplate(Project *project)
{
    // Skips the two master layers and looks for the layer labelled "Banner". The result is null if
    // the fixture has no such layer.
    for (PageTemplate *layer : project->templates()) {
        if (!layer->isMasterOrMasterBottom() && layer->pageData()->label() == QLatin1String("Banner"))
            return layer;
    }
    return nullptr;
}

// The MD5 of every file of the site's folder but the change logs, by path.
QMap<QString, QString> siteContent(LoggerSynchronization *log)
{
    // The logs are left out because they record the runs themselves and so may differ between two
    // runs that leave the same site. The map is ordered by path, which lets two snapshots be
    // compared key by key.
    const QStringList logs{LoggerSynchronization::loggerFileName(),
                           LoggerSynchronization::syncTransfertFileName(),
                           LoggerSynchronization::serverTransfertFileName()};
    QMap<QString, QString> content;
    for (const QString &file : FileUtils::listFilesInFileSystem(log->siteRoot(), true)) {
        if (!logs.contains(file))
            content.insert(file, FileUtils::md5(log->siteRoot() + file));
    }
    return content;
}

// One row for each kind of run that writes a site folder: "type" is the
// preview (1) or the local publication (3).
void addRunTypeRows()
{
    QTest::addColumn<int>("type");
    QTest::newRow("preview") << 1;
    QTest::newRow("local publication") << 3;
}

// The files of the two packs: those under libs belong to one pack and those under standard to the
// other. The tests change or remove files of one pack to see whether the other is left alone.
const QStringList PACK_FILES = {"trvo_res/libs/css/lib.css", "trvo_res/libs/lib.js",
                                "trvo_res/standard/css/std.css", "trvo_res/standard/js/std.js"};
// The search index files of the fixture's two languages.
const QStringList SEARCH_FILES = {"trvo_res/generated/trvoSearchFullText_en.js",
                                  "trvo_res/generated/trvoSearchFullText_fr.js"};
const QString PACK_OBJECT = QStringLiteral("StaticResourceGenerationObject");
const QString SEARCH_OBJECT = QStringLiteral("ProjectSearchFullTextGenerationObject");
// The special files of the site, met among the project's settings.
const QString INDEX_OBJECT = QStringLiteral("PageGenerationObjectMultilangIndex");
const QString HTACCESS_OBJECT = QStringLiteral("HtaccessGenerationObject");
const QString SITEMAP_OBJECT = QStringLiteral("SitemapGenerationObject");
const QString FILE_OBJECT = QStringLiteral("FileGenerationObject");
const QString COMMON_PHP_OBJECT = QStringLiteral("PageCommonPhpGenerationObject");
// The fixture project's file, published from its resources.
const QString PROJECT_FILE = "trvo_res/Files/price list.txt";
// Every file of the fixture's site but its pages, in path order.
// The renditions of the fixture's image (240 x 160 in boxes of 120 x 80 and 240 x 160).
const QStringList PICTURE_FILES = {"trvo_res/Images/0-120-harbour.png", "trvo_res/Images/0-240-harbour.png"};
// Built from the lists above, so it has to stay below them: constants of one source file are
// initialised in the order of their definition. It holds nine paths: one project file, two
// renditions, two search indexes and four pack files.
const QStringList SITE_FILES = QStringList{PROJECT_FILE} + PICTURE_FILES + SEARCH_FILES + PACK_FILES;
const QString PAGE_OBJECT = QStringLiteral("PageGenerationObject");
const QString IMAGE_OBJECT = QStringLiteral("ImageGenerationObject");
// The fixture's pages by file name: the home page, then the others by uid;
// in a preview its layers too: the two master layers and the others by uid.
const QStringList PAGE_NAMES = {"index", "_46bf9734d3c9481e9a08c40057c0c02b",
                                "_618f8a40e84c4a8b8001de271152b17f"};
const QStringList LAYER_NAMES = {"$master", "$master_bottom", "_7291979713a64f00bc385bd4be146dae",
                                 "f6c7dac06a0a4dcbb944f84be34e8cfc"};

QStringList pageNames(int type)
{
    // A preview has seven names, the three pages and four layers; the other types have the three
    // pages.
    return type == 1 ? PAGE_NAMES + LAYER_NAMES : PAGE_NAMES;
}

// The type names of the run without the renditions of the fixture's image
// (its picture on the two work screens), which must be two.
QStringList namesWithoutTwoPictures(const SynchronizationProjectContext &context)
{
    QStringList names = GenerationTestBench::typeNames(context);
    // removeAll returns how many entries it took out. When that is not two, a marker text is added
    // to the list, so the caller's comparison fails and the marker shows why.
    if (names.removeAll(IMAGE_OBJECT) != 2)
        names << QStringLiteral("not two pictures");
    return names;
}

// One page generation object per page (and layer in a preview).
QStringList pageObjects(int type)
{
    QStringList objects;
    // The list has seven entries for a preview and three otherwise. The objects carry one type
    // name for pages and layers alike, so only their number can be compared here.
    for (int i = 0; i < pageNames(type).size(); ++i)
        objects << PAGE_OBJECT;
    return objects;
}

// The files of every page in both languages with the extensions, in path order.
QStringList pageFiles(int type, const QStringList &extensions = {".css", ".html"})
{
    QStringList files;
    // Gives one path for each name, language and extension. With the default extensions a preview
    // has 7 x 2 x 2 = 28 files and a publication 3 x 2 x 2 = 12. The loops do not yield path
    // order, hence the sort at the end.
    for (const QString &name : pageNames(type)) {
        for (const QString &lang : {QStringLiteral("en/"), QStringLiteral("fr/")}) {
            for (const QString &extension : extensions)
                files << lang + name + extension;
        }
    }
    files.sort();
    return files;
}

// Every file of the site of the generation type, in path order.
QStringList siteFiles(int type)
{
    // The language index of the multilingual fixture lies at the root.
    QStringList files = pageFiles(type) + SITE_FILES + QStringList{QStringLiteral("index.html")};
    // A publication also writes the common PHP file of the protected pages.
    if (type != 1)
        files << QStringLiteral("trvo_res/generated/trvoCommonPhpPage.php");
    // Sorted after the lists are joined, since the log's pending transfers are compared with it in
    // path order. A preview has 28 + 9 + 1 = 38 files, a publication 12 + 9 + 1 + 1 = 23.
    files.sort();
    return files;
}

} // namespace

// One generation run of the publication job over the fixture project: the
// change log, the resource packs, the generation walk and its objects, the
// removal of vanished output, and the ways a run fails or stops.
class TestPublicationJob : public QObject
{
    Q_OBJECT

    QTemporaryDir mProbeDir;

private slots:
    void initTestCase();
    void cleanup();
    void aSecondRunGeneratesNothing_data();
    void aSecondRunGeneratesNothing();
    void missingLogFiles_data();
    void missingLogFiles();
    void theJobMapOfARun_data();
    void theJobMapOfARun();
    void anInterruptedRunLeavesTheLogAsItWas();
    void templatesArePreviewOnly_data();
    void templatesArePreviewOnly();
    void anEmptyKeyIsNeitherGeneratedNorMet();
    void theFilesOfAVanishedKeyAreRemoved();
    void aPathUnderSeveralKeysStaysUntilTheLastKeyGoes();
    void aKeyOnlyAnUnchangedPageHoldsStays();
    void whatMakesTheWalkGoThroughAPageAgain_data();
    void whatMakesTheWalkGoThroughAPageAgain();
    void aChangedPackRegeneratesThatPackAndThePages_data();
    void aChangedPackRegeneratesThatPackAndThePages();
    void anEmptyLogRegeneratesEverythingWithoutRewritingThePages();
    void aRemovedPackFileLeavesTheSite();
    void anUnsignedPackStopsTheRun();
    void unsafeLoggedPathsAreNeverRemoved_data();
    void unsafeLoggedPathsAreNeverRemoved();
    void anUnwritableSiteFailsNamingTheFilesAndIsRetried();
    void aRefusedPathFailsTheRunNamingTheFile();
    void deletedFilesOfALocalSiteAreWrittenAgain_data();
    void deletedFilesOfALocalSiteAreWrittenAgain();
    void pagesWithoutUidAddedAfterAFirstRunAreEachPublished();
    void aDamagedLogStopsTheRun_data();
    void aDamagedLogStopsTheRun();
    void aLogChangedOnDiskBetweenRunsOfOneProjectIsReadAgain_data();
    void aLogChangedOnDiskBetweenRunsOfOneProjectIsReadAgain();
    void templatesRenderFromEveryRunsThread();
    void theKeysARunGivesAreSavedWithTheProject();
    void aRunRemovesOnlyTheLeftoversOfItsOwnWrites_data();
    void aRunRemovesOnlyTheLeftoversOfItsOwnWrites();
    void pagesWrittenAgainWithNothingNewKeepTheirBytes_data();
    void pagesWrittenAgainWithNothingNewKeepTheirBytes();
};

void TestPublicationJob::initTestCase()
{
    registerTestComponents();
    // The probe is known in this test program alone, so its class id is set here in addition to
    // the shared test components, before a test creates one.
    Serializable::initClassIdOf<ProbeComponent>(QStringLiteral("ProbeComponent"));
    // The generation objects are built from a key and have no other way to learn the source, so
    // the path is set once, before the first run. The folder is a member of the test class and
    // therefore outlives the runs.
    probeSource = mProbeDir.filePath("probe.txt");
    QVERIFY(writeFile(probeSource, "probe"));
    QVERIFY(QResource::registerResource(TEMPLATES_V1_RCC, "/django_templates/probe"));
}

void TestPublicationJob::cleanup()
{
    // Runs after each test function and data row. Unregistering succeeds only if a test left the
    // second set of templates in place, and then the first set is put back; otherwise nothing
    // happens. Both calls name the same root, as the resource system needs to find the
    // registration.
    if (QResource::unregisterResource(TEMPLATES_V2_RCC, "/django_templates/probe"))
        QResource::registerResource(TEMPLATES_V1_RCC, "/django_templates/probe");
}

void TestPublicationJob::aSecondRunGeneratesNothing_data()
{
    addRunTypeRows();
}

void TestPublicationJob::aSecondRunGeneratesNothing()
{
    QFETCH(int, type);
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    // The folder is set for both rows, as the local publication cannot run without it. The site
    // path is asked for afterwards because for type 3 it depends on this setting.
    GenerationTestBench::publishLocally(project.get(), bench.localFolder());
    const QString site = project->generationFolderPath(type);
    {
        SynchronizationProjectContext first;
        QVERIFY2(GenerationTestBench::run(project.get(), type, first), qPrintable(first.errorMessage()));
        // The order matters: packs first, then the project's file, the special files and the
        // search indexes, and the pages last. The common PHP object is expected in the preview as
        // well, although only a publication is expected to leave its file in the site.
        QCOMPARE(namesWithoutTwoPictures(first),
                 (QStringList{PACK_OBJECT, PACK_OBJECT, FILE_OBJECT, INDEX_OBJECT, HTACCESS_OBJECT,
                              COMMON_PHP_OBJECT, SEARCH_OBJECT, SEARCH_OBJECT, SITEMAP_OBJECT} +
                  pageObjects(type)));
    }
    for (const QString &file : siteFiles(type))
        QVERIFY2(QFileInfo::exists(site + file), qPrintable(file));
    QCOMPARE(fileContent(site + "trvo_res/standard/css/std.css"), QByteArray("p{color:red}\n"));
    QVERIFY(QFileInfo::exists(project->syncLogger(type)->logFolder() + "logger.xml"));

    // Nothing changed: the run writes nothing, the project document and its
    // logs included.
    const QString logFolder = project->syncLogger(type)->logFolder();
    const QStringList logs{"logger.xml", "logger_transfert_sync.txt", "logger_transfert_server.txt"};
    // The snapshot is taken after the first run has saved the project and its logs, and before the
    // second starts. Comparing identities rather than contents also catches a rewrite with the
    // same bytes.
    QStringList before{fileIdentity(project->projectFilePath())};
    for (const QString &name : logs)
        before << fileIdentity(logFolder + name);
    LogCapture log;
    SynchronizationProjectContext second;
    QVERIFY2(GenerationTestBench::run(project.get(), type, second), qPrintable(second.errorMessage()));
    QVERIFY(second.generationObjects().isEmpty());
    QCOMPARE(log.count(1, "Build site elements"), 0);
    // Nothing has been uploaded, so the files of the first run are all still waiting: 38 in the
    // preview and 23 in the local publication. The idle second run must neither drop nor add an
    // entry.
    QCOMPARE(project->syncLogger(type)->pendingTransfers().size(), siteFiles(type).size());
    QStringList after{fileIdentity(project->projectFilePath())};
    for (const QString &name : logs)
        after << fileIdentity(logFolder + name);
    QCOMPARE(after, before);
}

void TestPublicationJob::missingLogFiles_data()
{
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<QStringList>("pending");
    // With no record of what the server holds, the whole preview of 38 files counts as unsent.
    QTest::newRow("the server log alone: everything is sent again")
        << "logger_transfert_server.txt" << siteFiles(1);
    // The pages link the changed pack with its new cache id; their style
    // sheets stay the same.
    QTest::newRow("logger.xml alone: everything is generated, only changed files are sent")
        << "logger.xml" << pageFiles(1, {".html"}) + QStringList{"trvo_res/libs/lib.js"};
}

void TestPublicationJob::missingLogFiles()
{
    QFETCH(QString, deleted);
    QFETCH(QStringList, pending);
    GenerationTestBench bench;
    auto project = bench.openPreviewed();
    QVERIFY(project);
    // Everything uploaded.
    LoggerSynchronization *log = project->syncLogger(1);
    // Marks the transfers as done one by one, as an upload would, and saves the logs afterwards.
    // Without the save the state would be lost when the project is destroyed below.
    for (const TransfertEntry &entry : log->pendingTransfers())
        log->markTransferDone(entry.path);
    QVERIFY(log->saveTransferLogs());
    QVERIFY(log->pendingTransfers().isEmpty());

    // One library changes, then the log file goes.
    project.reset();
    // The pack is changed while no project is open, so the project opened next meets the new
    // content from the start.
    QVERIFY(bench.writePackFile("libs/lib.js", "var lib = 2;\n"));
    project = bench.open();
    QVERIFY(project);
    // Asked for again, since the earlier pointer came from the project that was destroyed above.
    log = project->syncLogger(1);
    const QString serverLog = log->logFolder() + LoggerSynchronization::serverTransfertFileName();
    const QByteArray heldByServer = fileContent(serverLog);
    // An empty server log would make the comparison after the run pass for the wrong reason, so
    // the test first makes sure that it holds something.
    QVERIFY(!heldByServer.isEmpty());
    QVERIFY(QFile::remove(log->logFolder() + deleted));

    LogCapture capture;
    SynchronizationProjectContext second;
    QVERIFY(GenerationTestBench::run(project.get(), 1, second));
    QCOMPARE(capture.count(1, "log clear all : "), 1);
    // The change log and the sync log were written empty, and the server
    // log only when it was the one missing: what the server holds stays
    // known. A generation run writes the change log and the sync log again,
    // the upload writes the server log.
    QCOMPARE(fileContent(serverLog),
             deleted == LoggerSynchronization::serverTransfertFileName() ? QByteArray() : heldByServer);
    QCOMPARE(namesWithoutTwoPictures(second),
             (QStringList{PACK_OBJECT, PACK_OBJECT, FILE_OBJECT, INDEX_OBJECT, HTACCESS_OBJECT,
                          COMMON_PHP_OBJECT, SEARCH_OBJECT, SEARCH_OBJECT, SITEMAP_OBJECT} +
              pageObjects(1)));
    QStringList pendingPaths;
    for (const TransfertEntry &entry : log->pendingTransfers()) {
        // No removal may be queued: losing a log does not mean that files have vanished. In the
        // logger.xml row 15 paths are left, the 14 page files that link the pack and the changed
        // library itself.
        QCOMPARE(int(entry.kind), int(TransfertKind::Put));
        pendingPaths << entry.path;
    }
    QCOMPARE(pendingPaths, pending);
}

void TestPublicationJob::theJobMapOfARun_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("withProject");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("error");
    // In the refused rows the message is compared from its start, so the job may add details after
    // the expected words.
    QTest::newRow("a preview without worker runs to its end") << 1 << true << true << "";
    QTest::newRow("an FTP publication without server is refused")
        << 2 << true << false << "No FTP server is set.";
    QTest::newRow("a local publication without folder is refused")
        << 3 << true << false << "No folder is set for the local publication.";
    QTest::newRow("no project is refused") << 1 << false << false << "No project to generate.";
}

void TestPublicationJob::theJobMapOfARun()
{
    QFETCH(int, type);
    QFETCH(bool, withProject);
    QFETCH(bool, success);
    QFETCH(QString, error);
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    // The map carries the job's input to the worker function and its result back. Calling that
    // function with a null thread runs the job right here, so the results can be read as soon as
    // it returns.
    QVariantMap map =
        WebSynchroJob::jobMap({false, type}, withProject ? project.get() : nullptr, AppSettings::instance());
    webSynchroWorker(map, nullptr);
    QCOMPARE(map.value("success").toBool(), success);
    // Cuts the message to the length of the expected text before comparing.
    QVERIFY2(map.value("error_message").toString().left(error.size()) == error,
             qPrintable(map.value("error_message").toString()));
    QCOMPARE(map.value("is_interrupted"), QVariant(false));
    // The FTP run generated the site before its upload stage.
    if (withProject && type != 3)
        QVERIFY(QFileInfo::exists(project->generationFolderPath(type) + PACK_FILES.first()));
}

// The fixture's special files and search indexes get their update uids in
// the first run: the project document on disk holds them once the run is
// over, whether the program is closed or dies.
void TestPublicationJob::theKeysARunGivesAreSavedWithTheProject()
{
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    ProjectData &data = project->projectData();
    // The uids must be missing at first, or the checks after the run could not tell that the run
    // was what gave them.
    QVERIFY(data.multilangPageIndex().uuidUpdate().isEmpty());
    QVERIFY(data.pageCommonPhpSyncInstance().uuidUpdate().isEmpty());
    SynchronizationProjectContext context;
    QVERIFY(GenerationTestBench::run(project.get(), 1, context));

    // A second ProjectData is read from the file, so the comparison is between the disk and the
    // memory of the open project. Nothing is saved here by hand: the run must have done it.
    ProjectData saved;
    QVERIFY(saved.read(project->projectFilePath()));
    QVERIFY(!data.multilangPageIndex().uuidUpdate().isEmpty());
    QCOMPARE(saved.multilangPageIndex().uuidUpdate(), data.multilangPageIndex().uuidUpdate());
    QVERIFY(!data.pageCommonPhpSyncInstance().uuidUpdate().isEmpty());
    QCOMPARE(saved.pageCommonPhpSyncInstance().uuidUpdate(), data.pageCommonPhpSyncInstance().uuidUpdate());
    QCOMPARE(data.fullTextSyncInstances().keys(), (QStringList{"en", "fr"}));
    for (const QString &lang : data.fullTextSyncInstances().keys())
        QCOMPARE(saved.fullTextSyncInstances().value(lang).uuidUpdate(),
                 data.fullTextSyncInstances().value(lang).uuidUpdate());
}

// A write cut short leaves its file under the name it writes into before the
// rename, ".trvo-part-" and 16 hexadecimal digits; the folders may also hold
// the user's own files, of any name, put there after a first run or already
// in the folder the user chose for a first publication.
void TestPublicationJob::aRunRemovesOnlyTheLeftoversOfItsOwnWrites_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("beforeAnyRun");
    QTest::addColumn<bool>("inLogFolder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    // The removed names share one form, the prefix and exactly 16 lower-case hexadecimal digits,
    // in the root, in a subfolder or in the log folder. The names that stay each miss that form
    // somewhere.
    QTest::newRow("a generated file cut short")
        << 1 << false << false << ".trvo-part-0a1b2c3d4e5f6a7b" << true;
    QTest::newRow("a generated file cut short in a language folder")
        << 1 << false << false << "fr/.trvo-part-9f8e7d6c5b4a3f2e" << true;
    QTest::newRow("a file of the site cut short in the local folder")
        << 3 << false << false << "trvo_res/.trvo-part-00000000ffffffff" << true;
    QTest::newRow("a change log cut short") << 1 << false << true << ".trvo-part-0123456789abcdef" << true;
    QTest::newRow("a change log cut short beside a local site")
        << 3 << false << true << ".trvo-part-fedcba9876543210" << true;
    QTest::newRow("the user's server settings stay") << 3 << false << false << "web.config" << false;
    QTest::newRow("the user's copy stays") << 3 << false << false << "notes.backup" << false;
    QTest::newRow("the user's photo stays") << 3 << false << false << "fr/photo.12345678" << false;
    QTest::newRow("a name like that of a former write stays")
        << 3 << false << false << "index.html.0a1b2c3d" << false;
    QTest::newRow("the user's copy of a log stays") << 3 << false << true << "logger.xml.backup" << false;
    QTest::newRow("the user's file in the preview stays") << 1 << false << false << "web.config" << false;
    // These two rows mark the edges of the pattern: one digit too few, and the right number of
    // digits in capitals. Loosening the match would delete files that a run did not write.
    QTest::newRow("a partial name of fifteen digits stays")
        << 3 << false << false << ".trvo-part-0123456789abcde" << false;
    QTest::newRow("a partial name of capital digits stays")
        << 3 << false << false << ".trvo-part-0123456789ABCDEF" << false;
    QTest::newRow("the user's server settings in the chosen folder stay at the first publication")
        << 3 << true << false << "web.config" << false;
    QTest::newRow("the user's copy in the chosen folder stays at the first publication")
        << 3 << true << false << "notes.backup" << false;
    QTest::newRow("the user's photo in the chosen folder stays at the first publication")
        << 3 << true << false << "fr/photo.12345678" << false;
    QTest::newRow("a file cut short in the chosen folder goes at the first publication")
        << 3 << true << false << "fr/.trvo-part-0123456789abcdef" << true;
}

void TestPublicationJob::aRunRemovesOnlyTheLeftoversOfItsOwnWrites()
{
    QFETCH(int, type);
    QFETCH(bool, beforeAnyRun);
    QFETCH(bool, inLogFolder);
    QFETCH(QString, name);
    QFETCH(bool, removed);
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    GenerationTestBench::publishLocally(project.get(), bench.localFolder());
    LoggerSynchronization *log = project->syncLogger(type);
    // The log folder and the site folder are cleaned by the same rule but lie apart, so the row
    // says which of the two gets the file.
    const QString path = (inLogFolder ? log->logFolder() : log->siteRoot()) + name;
    const QByteArray content = "the file's own bytes";
    // Either the file is there before the project has ever been run, or it is added after a
    // complete run. In the second case the next run has nothing to generate, which shows that the
    // cleaning does not depend on there being work to do.
    if (beforeAnyRun) {
        QVERIFY(FileUtils::writeFileContent(path, content));
    } else {
        SynchronizationProjectContext first;
        QVERIFY(GenerationTestBench::run(project.get(), type, first));
        QVERIFY(FileUtils::writeFileContent(path, content));
    }

    // A run, as the tool bar starts it.
    QVariantMap map = WebSynchroJob::jobMap({false, type}, project.get(), AppSettings::instance());
    webSynchroWorker(map, nullptr);
    QVERIFY2(map.value("success").toBool(), qPrintable(map.value("error_message").toString()));
    QCOMPARE(QFileInfo::exists(path), !removed);
    // A file that stays must also keep its bytes; being there is not enough, since a run could
    // have written over it.
    if (!removed)
        QCOMPARE(fileContent(path), content);
    // The run wrote the site beside the files.
    QVERIFY(QFileInfo::exists(log->siteRoot() + "index.html"));
}

void TestPublicationJob::anInterruptedRunLeavesTheLogAsItWas()
{
    GenerationTestBench bench;
    auto project = bench.openPreviewed();
    QVERIFY(project);
    project.reset();
    // The changed style sheet gives the run something to do. With nothing to generate, an
    // unchanged log would prove little about the interruption.
    QVERIFY(bench.writePackFile("standard/css/std.css", "p{color:blue}\n"));
    project = bench.open();
    QVERIFY(project);
    const QString loggerPath = project->syncLogger(1)->logFolder() + "logger.xml";
    const QByteArray before = fileContent(loggerPath);

    // The user stops the run as soon as it starts.
    QVariantMap map = WebSynchroJob::jobMap({false, 1}, project.get(), AppSettings::instance());
    // The thread asks for its own interruption before it enters the job, so the stop does not
    // depend on timing. The map is handed over by address and must outlive the thread.
    ThreadWorker worker(&map, [](QVariantMap &jobMap, ThreadWorker *thread) {
        thread->requestInterruption();
        webSynchroWorker(jobMap, thread);
    });
    worker.start();
    // The map is read only after the thread has ended, as the job writes its results into it. The
    // limit turns a hanging job into a failed test.
    QVERIFY(worker.wait(TEST_WAIT_MS));
    QCOMPARE(map.value("success"), QVariant(false));
    QCOMPARE(map.value("is_interrupted"), QVariant(true));
    // A stop by the user is not an error: success is false, but the message stays empty and
    // is_interrupted tells the two cases apart.
    QCOMPARE(map.value("error_message"), QVariant(QString()));
    QCOMPARE(fileContent(loggerPath), before);

    // The next run generates the changed pack again.
    SynchronizationProjectContext next;
    QVERIFY(GenerationTestBench::run(project.get(), 1, next));
    // One pack object instead of two, and no project file or picture: what the first preview
    // recorded is still known. Had the stopped run touched the log, this list would be longer or
    // shorter.
    QCOMPARE(GenerationTestBench::typeNames(next),
             (QStringList{PACK_OBJECT, INDEX_OBJECT, HTACCESS_OBJECT, COMMON_PHP_OBJECT, SEARCH_OBJECT,
                          SEARCH_OBJECT, SITEMAP_OBJECT} +
              pageObjects(1)));
}

void TestPublicationJob::templatesArePreviewOnly_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("met");
    QTest::newRow("preview") << 1 << true;
    QTest::newRow("FTP publication") << 2 << false;
    QTest::newRow("local publication") << 3 << false;
}

void TestPublicationJob::templatesArePreviewOnly()
{
    QFETCH(int, type);
    QFETCH(bool, met);
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    GenerationTestBench::publishLocally(project.get(), bench.localFolder());
    BasePage *layer = layerTemplate(project.get());
    QVERIFY(layer);
    // The probe sits on the layer, not on a page. The test can thus tell the layer's own key, met
    // in a preview alone, from the keys of the components it holds.
    addProbe(layer, "layer-probe");
    SynchronizationProjectContext context;
    GenerationTestBench::run(project.get(), type, context);
    // The keys are read after the run, because a run may give a page a new update uid and the log
    // holds the one then in force.
    const QString templateKey = layer->pageData()->syncInstance().syncKey();
    const QString pageKey = project->homePage()->pageData()->syncInstance().syncKey();
    const QSet<QString> keys = project->syncLogger(type)->keysMet();
    QCOMPARE(keys.contains(templateKey), met);
    QVERIFY(keys.contains(pageKey));
    // The template's components are generated in every run.
    QVERIFY(GenerationTestBench::typeNames(context).contains("ProbeGenerationObject"));
}

void TestPublicationJob::anEmptyKeyIsNeitherGeneratedNorMet()
{
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    // Three probes: one with no key and two that share "probe-1". The run should create a single
    // object for them, since a key stands for one piece of output however many components name it.
    addProbe(project->homePage(), QString());
    addProbe(project->homePage(), "probe-1");
    addProbe(project->homePage(), "probe-1");
    SynchronizationProjectContext context;
    QVERIFY(GenerationTestBench::run(project.get(), 1, context));
    QStringList probes;
    for (const BaseGenerableObject *object : context.generationObjects()) {
        if (object->typeName() == QLatin1String("ProbeGenerationObject"))
            probes << object->key();
    }
    QCOMPARE(probes, QStringList{"probe-1"});
    QVERIFY(!project->syncLogger(1)->keysMet().contains(QString()));
    QCOMPARE(fileContent(project->generationFolderPath(1) + "probe/probe-1.txt"), QByteArray("probe"));

    SynchronizationProjectContext second;
    QVERIFY(GenerationTestBench::run(project.get(), 1, second));
    // The probe without a key must not count as work still to be done, or each later run would
    // generate again.
    QVERIFY(second.generationObjects().isEmpty());
}

void TestPublicationJob::theFilesOfAVanishedKeyAreRemoved()
{
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    ProbeComponent *probe = addProbe(project->homePage(), "probe-gone");
    {
        SynchronizationProjectContext first;
        QVERIFY(GenerationTestBench::run(project.get(), 1, first));
    }
    const QString file = project->generationFolderPath(1) + "probe/probe-gone.txt";
    QVERIFY(QFileInfo::exists(file));

    // The probe is taken out of the page's list before it is deleted, so the list is not left
    // holding a dangling pointer.
    QVERIFY(project->homePage()->pageData()->items().take(probe));
    delete probe;
    project->homePage()->setModified();
    SynchronizationProjectContext second;
    QVERIFY(GenerationTestBench::run(project.get(), 1, second));
    QVERIFY(!QFileInfo::exists(file));
    // The folder goes with its last file, so a vanished key leaves no empty folder behind.
    QVERIFY(!QFileInfo::exists(project->generationFolderPath(1) + "probe"));
    LoggerSynchronization *log = project->syncLogger(1);
    QVERIFY(!log->hasKey("probe-gone"));
    // The deletion is also kept as a transfer entry. Without it the local copy would be gone, but
    // an upload would not know that the server's copy has to go too.
    QVERIFY(log->syncTransfertLog().entry("probe/probe-gone.txt").kind == TransfertKind::Remove);
}

void TestPublicationJob::aPathUnderSeveralKeysStaysUntilTheLastKeyGoes()
{
    GenerationTestBench bench;
    auto project = bench.openPreviewed();
    QVERIFY(project);
    // Two earlier objects shared one file.
    LoggerSynchronization *log = project->syncLogger(1);
    const QString shared = project->generationFolderPath(1) + "shop/content.js";
    QVERIFY(FileUtils::writeFileContent(shared, "shop"));
    // The log is loaded, edited and saved, in that order. The save matters because a run reads the
    // log from disk again, so a change made in memory alone could be lost.
    QVERIFY(log->initLogs());
    log->setGeneratedFiles("shop-a", {"shop/content.js"});
    log->setGeneratedFiles("shop-b", {"shop/content.js"});
    QVERIFY(log->save());
    // The probe gives "shop-b", so in the next run this key is met while "shop-a" is not. The path
    // is listed under both, and the key still met must keep the file.
    ProbeComponent *keeper = addProbe(project->homePage(), "shop-b");

    SynchronizationProjectContext second;
    QVERIFY(GenerationTestBench::run(project.get(), 1, second));
    QVERIFY(!log->hasKey("shop-a"));
    QVERIFY(QFileInfo::exists(shared));

    // The page is not marked modified this time. The third run has to notice by itself that a
    // component has left, then drop the last key that lists the path and with it the file.
    QVERIFY(project->homePage()->pageData()->items().take(keeper));
    delete keeper;
    SynchronizationProjectContext third;
    QVERIFY(GenerationTestBench::run(project.get(), 1, third));
    QVERIFY(!QFileInfo::exists(shared));
}

void TestPublicationJob::aKeyOnlyAnUnchangedPageHoldsStays()
{
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    BasePage *unchanged = project->homePage();
    BasePage *changed = otherPage(project.get());
    QVERIFY(changed);
    // One key is held by both pages and one by the changed page alone. After the changed page
    // loses its two probes, only the key that no page holds any more may go.
    ProbeComponent *keeper = addProbe(unchanged, "probe-shared");
    ProbeComponent *shared = addProbe(changed, "probe-shared");
    ProbeComponent *own = addProbe(changed, "probe-own");
    {
        SynchronizationProjectContext first;
        QVERIFY(GenerationTestBench::run(project.get(), 1, first));
    }
    QVERIFY(QFileInfo::exists(probeFile(project.get(), "probe-shared")));
    QVERIFY(QFileInfo::exists(probeFile(project.get(), "probe-own")));

    for (ProbeComponent *probe : {shared, own}) {
        QVERIFY(changed->pageData()->items().take(probe));
        delete probe;
    }
    changed->setModified();
    // Reset after the first run, which has read the key, so that a count above zero can come only
    // from the second.
    keeper->record.keyReads = 0;
    SynchronizationProjectContext second;
    QVERIFY(GenerationTestBench::run(project.get(), 1, second));
    // The unchanged page was not walked, yet its key stays with its file.
    QCOMPARE(keeper->record.keyReads, 0);
    LoggerSynchronization *log = project->syncLogger(1);
    QVERIFY(log->hasKey("probe-shared"));
    QVERIFY(QFileInfo::exists(probeFile(project.get(), "probe-shared")));
    QVERIFY(!log->hasKey("probe-own"));
    QVERIFY(!QFileInfo::exists(probeFile(project.get(), "probe-own")));
}

void TestPublicationJob::whatMakesTheWalkGoThroughAPageAgain_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("walked");
    QTest::newRow("nothing changed") << "none" << false;
    QTest::newRow("the page was edited") << "modified" << true;
    QTest::newRow("a component left without the page marked") << "item removed" << true;
    QTest::newRow("a run in other languages") << "languages" << true;
    QTest::newRow("the generated files were cleared") << "cleared" << true;
    QTest::newRow("the log lost one of the page's keys") << "key dropped" << true;
}

void TestPublicationJob::whatMakesTheWalkGoThroughAPageAgain()
{
    QFETCH(QString, change);
    QFETCH(bool, walked);
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    BasePage *page = project->homePage();
    ProbeComponent *probe = addProbe(page, "probe-kept");
    ProbeComponent *extra = addProbe(page, "probe-extra");
    {
        SynchronizationProjectContext first;
        QVERIFY(GenerationTestBench::run(project.get(), 1, first));
    }
    LoggerSynchronization *log = project->syncLogger(1);
    QStringList languages = project->langSettings().activeLanguageCodes();
    if (change == "modified") {
        page->setModified();
    } else if (change == "item removed") {
        // The probe goes while the page is deliberately left unmarked; the run has to see from the
        // page's items that its keys no longer match.
        QVERIFY(page->pageData()->items().take(extra));
        delete extra;
    } else if (change == "languages") {
        // One language fewer than in the first run. The check guards against a fixture with a
        // single language, where the run would have none left.
        languages.removeLast();
        QVERIFY(!languages.isEmpty());
    } else if (change == "cleared") {
        project->clearGeneratedFiles();
    } else if (change == "key dropped") {
        // Both the key and its file are taken away, with the log saved to disk for the next run to
        // read. The page itself is unchanged, so only the missing key can make the run walk
        // through it.
        QVERIFY(log->initLogs());
        QVERIFY(log->removeKey("probe-kept"));
        QVERIFY(log->save());
        QVERIFY(QFile::remove(probeFile(project.get(), "probe-kept")));
    }
    probe->record.keyReads = 0;
    SynchronizationProjectContext second;
    // The run is set up step by step here because the languages may differ from the project's
    // active ones in the "languages" row.
    second.setGenerationType(1);
    second.setLanguages(project->langSettings(), languages);
    QVERIFY2(second.exec(project.get(), AppSettings::instance(), nullptr), qPrintable(second.errorMessage()));
    // A count above zero means that the walk went through the page. Whatever the row did, the key
    // and file must be in place afterwards, either kept or made again.
    QCOMPARE(probe->record.keyReads > 0, walked);
    QVERIFY(log->hasKey("probe-kept"));
    QVERIFY(QFileInfo::exists(probeFile(project.get(), "probe-kept")));
}

void TestPublicationJob::aChangedPackRegeneratesThatPackAndThePages_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("one byte of a standard file") << "standard file";
    QTest::newRow("one byte of a page template") << "template";
}

void TestPublicationJob::aChangedPackRegeneratesThatPackAndThePages()
{
    QFETCH(QString, change);
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    // The packs' keys follow their content, so the values from before the change are kept to tell
    // which pack got a new one.
    const QMap<QString, QString> keys = project->staticResourcesHandler()->updateKeys();
    {
        SynchronizationProjectContext first;
        QVERIFY(GenerationTestBench::run(project.get(), 1, first));
    }
    auto *image = dynamic_cast<DataItemImage *>(project->homePage()->pageData()->items().first());
    QVERIFY(image);
    const QString pictureUpdate = image->image().uuidUpdate();
    const QString homeKey = project->homePage()->pageData()->syncInstance().syncKey();
    const QString homeFile = project->pageFolderPath(1) + project->homePage()->uid() + ".xml";
    const QByteArray homeBytes = fileContent(homeFile);
    const QByteArray resourcesBytes = fileContent(bench.projectFolder() + "resources/resources.xml");
    const QString libsFile = project->generationFolderPath(1) + "trvo_res/libs/lib.js";
    const QDateTime libsWritten = QFileInfo(libsFile).lastModified();
    project.reset();

    if (change == QLatin1String("template")) {
        // The first set has to be unregistered before the second takes its place under the same
        // root, so that the templates there come from one set. cleanup puts the first set back.
        QVERIFY(QResource::unregisterResource(TEMPLATES_V1_RCC, "/django_templates/probe"));
        QVERIFY(QResource::registerResource(TEMPLATES_V2_RCC, "/django_templates/probe"));
    } else {
        // "red" becomes "rex": one byte differs and the length stays the same, so a check of file
        // sizes alone would miss the change.
        QVERIFY(bench.writePackFile("standard/css/std.css", "p{color:rex}\n"));
    }
    project = bench.open();
    QVERIFY(project);
    const QMap<QString, QString> changed = project->staticResourcesHandler()->updateKeys();
    // Keys are compared pack by pack. The templates count towards the key of trvo_libs too, so
    // both rows change that pack and leave 3rd_party_libs as it was.
    QCOMPARE(changed.value("3rd_party_libs"), keys.value("3rd_party_libs"));
    QVERIFY(changed.value("trvo_libs") != keys.value("trvo_libs"));

    SynchronizationProjectContext second;
    QVERIFY(GenerationTestBench::run(project.get(), 1, second));
    // The search index files are special files of the site: written again
    // too, and so are the pages, which link the pack with its cache id.
    QCOMPARE(GenerationTestBench::typeNames(second),
             (QStringList{PACK_OBJECT, INDEX_OBJECT, HTACCESS_OBJECT, COMMON_PHP_OBJECT, SEARCH_OBJECT,
                          SEARCH_OBJECT, SITEMAP_OBJECT} +
              pageObjects(1)));
    // The single pack object must carry the new key, which shows that the changed pack was
    // generated and not the other. The unchanged time of lib.js shows the same from the side of
    // the files.
    QCOMPARE(second.generationObjects().first()->key(), changed.value("trvo_libs"));
    QCOMPARE(QFileInfo(libsFile).lastModified(), libsWritten);
    LoggerSynchronization *log = project->syncLogger(1);
    // The old key is replaced rather than kept beside the new one; left in the log it would look
    // like output that has vanished.
    QVERIFY(!log->hasKey(keys.value("trvo_libs")));
    QVERIFY(log->hasKey(changed.value("trvo_libs")));

    // Pages were given fresh uids and saved; pictures and files were not.
    QVERIFY(project->homePage()->pageData()->syncInstance().syncKey() != homeKey);
    QVERIFY(fileContent(homeFile) != homeBytes);
    // Looked up again because the earlier component was destroyed along with its project.
    image = dynamic_cast<DataItemImage *>(project->homePage()->pageData()->items().first());
    QCOMPARE(image->image().uuidUpdate(), pictureUpdate);
    QCOMPARE(fileContent(bench.projectFolder() + "resources/resources.xml"), resourcesBytes);
}

void TestPublicationJob::anEmptyLogRegeneratesEverythingWithoutRewritingThePages()
{
    GenerationTestBench bench;
    auto project = bench.openPreviewed();
    QVERIFY(project);
    const QString homeKey = project->homePage()->pageData()->syncInstance().syncKey();
    const QString homeFile = project->pageFolderPath(1) + project->homePage()->uid() + ".xml";
    const QByteArray homeBytes = fileContent(homeFile);
    const QString commonPhpKey = project->projectData().pageCommonPhpSyncInstance().syncKey();
    QVERIFY(!commonPhpKey.isEmpty());

    // A page that never got a uid gets one.
    BasePage *unkeyed = project->basePages().last();
    QVERIFY(unkeyed != project->homePage());
    // Taken away after the first preview, so this page reaches the next run with no uid while the
    // others keep theirs. The test can thus see both cases in one run: a missing uid is filled in
    // and an existing one is left alone.
    unkeyed->pageData()->syncInstance().setUuidUpdate(QString());

    project->clearGeneratedFiles();
    SynchronizationProjectContext second;
    QVERIFY2(GenerationTestBench::run(project.get(), 1, second), qPrintable(second.errorMessage()));
    QVERIFY(!unkeyed->pageData()->syncInstance().uuidUpdate().isEmpty());
    QCOMPARE(namesWithoutTwoPictures(second),
             (QStringList{PACK_OBJECT, PACK_OBJECT, FILE_OBJECT, INDEX_OBJECT, HTACCESS_OBJECT,
                          COMMON_PHP_OBJECT, SEARCH_OBJECT, SEARCH_OBJECT, SITEMAP_OBJECT} +
              pageObjects(1)));
    // Each file is queued with the fingerprint of what the site folder holds.
    const AppSynchroLoggerForTransfertLogger &queued = project->syncLogger(1)->syncTransfertLog();
    for (const QString &file : siteFiles(1)) {
        const QString path = project->generationFolderPath(1) + file;
        QVERIFY2(QFileInfo::exists(path), qPrintable(file));
        QCOMPARE(queued.entry(file).md5, FileUtils::md5(path));
    }
    // The keys the first run gave stay, and no page document was written.
    QCOMPARE(project->homePage()->pageData()->syncInstance().syncKey(), homeKey);
    QCOMPARE(project->projectData().pageCommonPhpSyncInstance().syncKey(), commonPhpKey);
    QCOMPARE(fileContent(homeFile), homeBytes);
    QVERIFY(project->syncLogger(1)->hasKey(homeKey));
}

void TestPublicationJob::aRemovedPackFileLeavesTheSite()
{
    GenerationTestBench bench;
    auto project = bench.openPreviewed();
    QVERIFY(project);
    project.reset();
    // One file of the pack goes and another stays, so the pack still exists but its key and its
    // list of files change.
    QVERIFY(bench.removePackFile("standard/js/std.js"));
    project = bench.open();
    QVERIFY(project);
    SynchronizationProjectContext second;
    QVERIFY(GenerationTestBench::run(project.get(), 1, second));
    const QString site = project->generationFolderPath(1);
    // std.js was the only file in the js folder, so the folder must be gone as well, while the
    // style sheet of the same pack stays.
    QVERIFY(!QFileInfo::exists(site + "trvo_res/standard/js"));
    QVERIFY(QFileInfo::exists(site + "trvo_res/standard/css/std.css"));
    QVERIFY(project->syncLogger(1)->syncTransfertLog().entry("trvo_res/standard/js/std.js").kind ==
            TransfertKind::Remove);
}

void TestPublicationJob::anUnsignedPackStopsTheRun()
{
    GenerationTestBench bench;
    auto project = bench.openPreviewed();
    QVERIFY(project);
    project.reset();
    // Both files of the pack go, which leaves it empty. Unlike a pack that lost one file, this one
    // gives the run nothing to work from and must end it.
    QVERIFY(bench.removePackFile("libs/lib.js") && bench.removePackFile("libs/css/lib.css"));
    project = bench.open();
    QVERIFY(project);
    SynchronizationProjectContext second;
    QVERIFY(!GenerationTestBench::run(project.get(), 1, second));
    QVERIFY2(second.errorMessage().contains("trvo_res/libs/"), qPrintable(second.errorMessage()));
    QVERIFY(second.generationObjects().isEmpty());
    // The copy from the earlier preview is still there: the run stopped before it could take the
    // old pack for vanished output and delete it.
    QVERIFY(QFileInfo::exists(project->generationFolderPath(1) + "trvo_res/libs/lib.js"));
}

void TestPublicationJob::unsafeLoggedPathsAreNeverRemoved_data()
{
    QTest::addColumn<QString>("recorded");
    QTest::newRow("a parent folder") << "../outside.txt";
    // The absolute path lies in a temporary folder that is not known while the rows are built, so
    // a placeholder stands for it until the test runs.
    QTest::newRow("an absolute path") << "OUTSIDE";
    QTest::newRow("a backslash") << "..\\outside.txt";
}

void TestPublicationJob::unsafeLoggedPathsAreNeverRemoved()
{
    QFETCH(QString, recorded);
    GenerationTestBench bench;
    QTemporaryDir elsewhere;
    auto project = bench.openPreviewed();
    QVERIFY(project);
    const QString site = project->generationFolderPath(1);
    // Two rows lead to a file just above the site folder and one to a folder elsewhere. The file
    // is really created there, so an unwanted removal would be seen.
    const QString outside = recorded == QLatin1String("OUTSIDE") ? elsewhere.filePath("outside.txt")
                                                                 : QDir::cleanPath(site + "../outside.txt");
    recorded.replace("OUTSIDE", outside);
    QVERIFY(writeFile(outside, "keep me"));
    // A change log written elsewhere names the file under a vanished key.
    const QString loggerPath = project->syncLogger(1)->logFolder() + "logger.xml";
    LogSyncDatas data;
    QVERIFY(data.read(loggerPath));
    // The vanished key lists the refused path together with an ordinary one. That stale.html is
    // removed shows that the run did handle the key, and that one refused path does not stop the
    // cleaning of the others.
    data.items().insert("vanished", LogSyncItem({recorded, "stale.html"}));
    QVERIFY(data.write(loggerPath));
    QVERIFY(writeFile(site + "stale.html", "<html/>"));

    LogCapture log;
    SynchronizationProjectContext second;
    QVERIFY(GenerationTestBench::run(project.get(), 1, second));
    QCOMPARE(fileContent(outside), QByteArray("keep me"));
    QVERIFY(!QFileInfo::exists(site + "stale.html"));
    QVERIFY(log.count(2, "is refused") >= 1);
    QVERIFY(!project->syncLogger(1)->hasKey("vanished"));
    // The refused path must not be queued as a removal either, or it would be passed on to the
    // upload.
    QVERIFY(!project->syncLogger(1)->syncTransfertLog().contains(recorded));
}

void TestPublicationJob::anUnwritableSiteFailsNamingTheFilesAndIsRetried()
{
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    GenerationTestBench::publishLocally(project.get(), bench.localFolder());
    const QString site = project->generationFolderPath(3);
    // A file where the packs' folder should be: no pack file can be written.
    QVERIFY(FileUtils::writeFileContent(site + "trvo_res", "in the way"));

    SynchronizationProjectContext failed;
    QVERIFY(!GenerationTestBench::run(project.get(), 3, failed));
    // All nine paths lie under trvo_res and so all fail. Each has to be named in one message, so
    // the run does not give up at the first failure.
    for (const QString &file : SITE_FILES)
        QVERIFY2(failed.errorMessage().contains(file), qPrintable(failed.errorMessage()));
    LoggerSynchronization *log = project->syncLogger(3);
    QVERIFY(log->initLogs());
    // A key in the log would mark the pack as written, and the next run would skip it. Leaving
    // failed packs out is what makes the retry work.
    for (const QString &key : project->staticResourcesHandler()->updateKeys())
        QVERIFY(!log->hasKey(key));

    // The removal succeeds only if the obstacle is still a plain file, so the failed run did not
    // clear it out of its own accord.
    QVERIFY(QFile::remove(site + "trvo_res"));
    SynchronizationProjectContext retried;
    QVERIFY2(GenerationTestBench::run(project.get(), 3, retried), qPrintable(retried.errorMessage()));
    // The packs changed since the last recorded run: the pages and the
    // three special files (language index, .htaccess, sitemap) are written
    // again, and so are the two renditions of the fixture's picture.
    QCOMPARE(retried.generationObjects().size(), 6 + PAGE_NAMES.size() + 3 + 2);
    for (const QString &file : SITE_FILES)
        QVERIFY(QFileInfo::exists(site + file));
}

void TestPublicationJob::deletedFilesOfALocalSiteAreWrittenAgain_data()
{
    QTest::addColumn<QStringList>("deleted");
    QTest::addColumn<QStringList>("objects");
    QTest::newRow("the emptied folder: everything") << QStringList() << QStringList();
    // Only the English style sheet is deleted, but the page's object covers its files in both
    // languages, so one object is enough to bring it back.
    QTest::newRow("a page's file: that page") << QStringList{"en/index.css"} << QStringList{PAGE_OBJECT};
    QTest::newRow("a file of a pack: that pack, not the pages")
        << QStringList{"trvo_res/libs/lib.js"} << QStringList{PACK_OBJECT};
    QTest::newRow("the project's file and a picture: those")
        << QStringList{PROJECT_FILE, PICTURE_FILES.first()} << QStringList{FILE_OBJECT, IMAGE_OBJECT};
}

// Files of a local site deleted since the last run (none: the whole folder).
void TestPublicationJob::deletedFilesOfALocalSiteAreWrittenAgain()
{
    QFETCH(QStringList, deleted);
    QFETCH(QStringList, objects);
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    GenerationTestBench::publishLocally(project.get(), bench.localFolder());
    QStringList everything;
    {
        SynchronizationProjectContext first;
        QVERIFY2(GenerationTestBench::run(project.get(), 3, first), qPrintable(first.errorMessage()));
        everything = GenerationTestBench::typeNames(first);
    }
    const QString site = project->generationFolderPath(3);
    if (deleted.isEmpty()) {
        // The folder itself goes, not just its content, so the run also has to create it again.
        QVERIFY(QDir(site).removeRecursively());
        // All but the .htaccess file and the sitemap, which are off: they
        // wrote nothing.
        objects = everything;
        // removeOne returns false if the name is not in the list, so this also checks that the
        // first run had both objects.
        QVERIFY(objects.removeOne(HTACCESS_OBJECT) && objects.removeOne(SITEMAP_OBJECT));
    }
    for (const QString &file : deleted)
        QVERIFY(QFile::remove(site + file));

    SynchronizationProjectContext second;
    QVERIFY2(GenerationTestBench::run(project.get(), 3, second), qPrintable(second.errorMessage()));
    QStringList names = GenerationTestBench::typeNames(second);
    // Both lists are sorted because the rows name what is written again and not in which order.
    names.sort();
    objects.sort();
    QCOMPARE(names, objects);
    for (const QString &file : siteFiles(3))
        QVERIFY2(QFileInfo::exists(site + file), qPrintable(file));
}

void TestPublicationJob::aRefusedPathFailsTheRunNamingTheFile()
{
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    GenerationTestBench::publishLocally(project.get(), bench.localFolder());
    const QString site = project->generationFolderPath(3);
    // The English folder of the site is a link to a folder out of it.
    QTemporaryDir outside;
    QVERIFY(QDir().mkpath(site));
    // The link is made before the first run, so the run finds "en" already there, looking like an
    // ordinary folder while leading out of the site.
    QVERIFY(QFile::link(outside.path(), site + "en"));

    SynchronizationProjectContext run;
    QVERIFY(!GenerationTestBench::run(project.get(), 3, run));
    const QString message = run.errorMessage();
    // The line break before each path shows that the files are listed one to a line, by their path
    // in the site. The next check keeps the names of internal classes out of a message meant for
    // the user.
    QVERIFY2(message.contains("\nen/index.html") && message.contains("\nen/index.css"), qPrintable(message));
    QVERIFY2(!message.contains("GenerationObject"), qPrintable(message));
    QVERIFY(QDir(outside.path()).isEmpty());
    // Not recorded: the next run writes the page again.
    QVERIFY(project->syncLogger(3)->initLogs());
    QVERIFY(!project->syncLogger(3)->hasKey(project->homePage()->pageData()->syncInstance().syncKey()));
}

// Page files without update uid, whose words the search index already
// holds, put into a project that was published: each one is published.
void TestPublicationJob::pagesWithoutUidAddedAfterAFirstRunAreEachPublished()
{
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    GenerationTestBench::publishLocally(project.get(), bench.localFolder());
    {
        SynchronizationProjectContext first;
        QVERIFY2(GenerationTestBench::run(project.get(), 3, first), qPrintable(first.errorMessage()));
    }
    QString error;
    // Closed properly before the page files are added, so the files are copied into a project
    // folder that no open project is using.
    QVERIFY2(project->close(&error), qPrintable(error));
    project.reset();
    const QStringList added = {"3a1f0c5e9d2b4e7a8c6d0b1e2f3a4b5c", "f9e8d7c6b5a4493281706f5e4d3c2b1a"};
    // Named after their uids made CSS-compliant.
    const QStringList names = {"_3a1f0c5e9d2b4e7a8c6d0b1e2f3a4b5c", "f9e8d7c6b5a4493281706f5e4d3c2b1a"};
    for (const QString &uid : added) {
        QVERIFY(QFile::copy(QFINDTESTDATA("../data/projects/pages_without_uid/" + uid + ".xml"),
                            bench.projectFolder() + "pages/" + uid + ".xml"));
    }
    project = bench.open();
    QVERIFY(project);
    GenerationTestBench::publishLocally(project.get(), bench.localFolder());
    // Checks that the pages were loaded and still have no uid before the run, since that is the
    // case under test.
    for (const QString &uid : added)
        QVERIFY(project->findBasePage(uid)->pageData()->syncInstance().uuidUpdate().isEmpty());

    SynchronizationProjectContext second;
    QVERIFY2(GenerationTestBench::run(project.get(), 3, second), qPrintable(second.errorMessage()));
    const QString site = project->generationFolderPath(3);
    LoggerSynchronization *log = project->syncLogger(3);
    for (int i = 0; i < added.size(); ++i) {
        // Read after the run, which gave the page its uid. Two pages sharing one key would be
        // generated once, and one of them would lack its files; the loop over the names below
        // would show that.
        const QString key = project->findBasePage(added.at(i))->pageData()->syncInstance().syncKey();
        QVERIFY(log->hasKey(key));
        for (const QString &lang : {QStringLiteral("fr/"), QStringLiteral("en/")})
            QVERIFY2(QFileInfo::exists(site + lang + names.at(i) + ".html"), qPrintable(lang + names.at(i)));
    }
    // A third run finds everything in place.
    SynchronizationProjectContext third;
    QVERIFY(GenerationTestBench::run(project.get(), 3, third));
    QVERIFY(third.generationObjects().isEmpty());
}

void TestPublicationJob::aDamagedLogStopsTheRun_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("named");
    // The first line of this log is well formed and the second is not, so the expected number
    // shows that the error points at the damaged line and not just at the file.
    QTest::newRow("a damaged line of the sync log")
        << "logger_transfert_sync.txt" << QByteArray("- index.html\n+ a b\n") << "line 2";
    QTest::newRow("a damaged line of the server log")
        << "logger_transfert_server.txt" << QByteArray("+ a b\n") << "line 1";
    QTest::newRow("logger.xml that is not XML") << "logger.xml" << QByteArray("<LogSyncDatas><items>") << "";
}

void TestPublicationJob::aDamagedLogStopsTheRun()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, named);
    GenerationTestBench bench;
    auto project = bench.openPreviewed();
    QVERIFY(project);
    // A vanished object's files would be removed by a run.
    project.reset();
    QVERIFY(bench.writePackFile("libs/lib.js", "var lib = 3;\n"));
    project = bench.open();
    QVERIFY(project);
    const QString logFolder = project->syncLogger(1)->logFolder();
    QVERIFY(writeFile(logFolder + file, content));
    // The snapshot is taken after the damage is done, so it includes the damaged file as it is. A
    // run that repaired, emptied or replaced a log would be noticed.
    QMap<QString, QByteArray> before;
    for (const QString &name : QDir(logFolder).entryList(QDir::Files))
        before.insert(name, fileContent(logFolder + name));

    SynchronizationProjectContext run;
    QVERIFY(!GenerationTestBench::run(project.get(), 1, run));
    QVERIFY2(run.errorMessage().contains(QDir::toNativeSeparators(logFolder + file)) &&
                 run.errorMessage().contains(named),
             qPrintable(run.errorMessage()));
    // No object may have been created, although the changed library gives the run work to do:
    // without readable logs it cannot tell what is out of date.
    QVERIFY(run.generationObjects().isEmpty());
    for (const QString &name : before.keys())
        QCOMPARE(fileContent(logFolder + name), before.value(name));
    for (const QString &packFile : PACK_FILES)
        QVERIFY(QFileInfo::exists(project->generationFolderPath(1) + packFile));
}

void TestPublicationJob::aLogChangedOnDiskBetweenRunsOfOneProjectIsReadAgain_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("logger.xml that is not XML")
        << "logger.xml" << QByteArray("<LogSyncDatas><items>") << false;
    QTest::newRow("a damaged line of the sync log")
        << "logger_transfert_sync.txt" << QByteArray("- index.html\n+ a b\n") << false;
    QTest::newRow("logger.xml removed: everything is generated again")
        << "logger.xml" << QByteArray() << true;
}

void TestPublicationJob::aLogChangedOnDiskBetweenRunsOfOneProjectIsReadAgain()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(bool, succeeds);
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    // The first run has to generate something and the second nothing, so the project has been
    // through a complete and settled state before its log is changed behind its back.
    for (int run = 0; run < 2; ++run) {
        SynchronizationProjectContext context;
        QVERIFY(GenerationTestBench::run(project.get(), 1, context));
        QCOMPARE(context.generationObjects().isEmpty(), run == 1);
    }
    const QString path = project->syncLogger(1)->logFolder() + file;
    // Empty content stands for deleting the file. A missing log is treated as a fresh start and
    // the run succeeds, while a damaged one makes it fail.
    if (content.isEmpty())
        QVERIFY(QFile::remove(path));
    else
        QVERIFY(writeFile(path, content));

    // The project is not opened again, so a run that trusted the log it holds in memory would find
    // nothing to do in any of the rows.
    SynchronizationProjectContext changed;
    QCOMPARE(GenerationTestBench::run(project.get(), 1, changed), succeeds);
    if (succeeds) {
        QCOMPARE(namesWithoutTwoPictures(changed),
                 (QStringList{PACK_OBJECT, PACK_OBJECT, FILE_OBJECT, INDEX_OBJECT, HTACCESS_OBJECT,
                              COMMON_PHP_OBJECT, SEARCH_OBJECT, SEARCH_OBJECT, SITEMAP_OBJECT} +
                  pageObjects(1)));
    } else {
        QVERIFY2(changed.errorMessage().contains(QDir::toNativeSeparators(path)),
                 qPrintable(changed.errorMessage()));
    }
}

void TestPublicationJob::templatesRenderFromEveryRunsThread()
{
    const QString probe = QStringLiteral(":/django_templates/probe/probe_page.html");
    // The first run compiles the template on its worker thread, which ends
    // before the next run uses it.
    QString first;
    QString firstError;
    bool firstRendered = false;
    // The lambda writes to local variables by reference, so these must outlive the thread. They
    // are read after the wait, when nothing writes to them any more.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        SynchronizationProjectContext run;
        firstRendered = run.renderTemplate(probe, {{QStringLiteral("title"), QStringLiteral("Home")}}, &first,
                                           &firstError);
    }));
    worker->start();
    QVERIFY(worker->wait(TEST_WAIT_MS));
    QVERIFY2(firstRendered, qPrintable(firstError));
    QCOMPARE(first, QStringLiteral("<!doctype html>\n<title>Home</title>\n"));

    SynchronizationProjectContext next;
    QString text;
    QString error;
    // The second text uses another title, so output kept from the first rendering could not pass
    // for a fresh one.
    QVERIFY2(
        next.renderTemplate(probe, {{QStringLiteral("title"), QStringLiteral("Contact")}}, &text, &error),
        qPrintable(error));
    QCOMPARE(text, QStringLiteral("<!doctype html>\n<title>Contact</title>\n"));

    const QString missing = QStringLiteral(":/django_templates/probe/missing.html");
    // A template that does not exist must give false and an error with its path, not an empty
    // page.
    QVERIFY(!next.renderTemplate(missing, {}, &text, &error));
    QVERIFY2(error.contains(missing), qPrintable(error));
}

void TestPublicationJob::pagesWrittenAgainWithNothingNewKeepTheirBytes_data()
{
    addRunTypeRows();
}

// A word typed into a page's title in one language, then every page written
// again, as a change of the project's settings has them: only that page in
// that language, and that language's search index, read differently.
void TestPublicationJob::pagesWrittenAgainWithNothingNewKeepTheirBytes()
{
    QFETCH(int, type);
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    GenerationTestBench::publishLocally(project.get(), bench.localFolder());
    // The cast down holds because otherPage returns an element of the project's page list. The
    // custom name set below makes the files "story.html", easy to name in the expected result.
    auto *page = static_cast<Page *>(otherPage(project.get()));
    PagePropertiesDatas &properties = page->pageData()->properties();
    properties.setCustomPageName("story");
    page->setModified();
    SynchronizationProjectContext first;
    QVERIFY(GenerationTestBench::run(project.get(), type, first));
    LoggerSynchronization *log = project->syncLogger(type);
    const QMap<QString, QString> before = siteContent(log);

    properties.metaTitle().setPlainText("en", "Company history");
    // The title is searchable text, so the English index has to be marked as out of date along
    // with the page. French is left unmarked, and its index is expected to keep its bytes.
    page->markFullTextLanguage("en");
    QVERIFY(page->save());
    project->markAllPagesModified();
    SynchronizationProjectContext next;
    QVERIFY(GenerationTestBench::run(project.get(), type, next));
    // Makes sure that the pages really were generated again. Without this check, unchanged files
    // could simply mean that the run skipped them. A preview generates its layers too, hence "at
    // least".
    QVERIFY(GenerationTestBench::typeNames(next).count("PageGenerationObject") >= project->pages().size());
    const QMap<QString, QString> after = siteContent(log);
    QCOMPARE(after.keys(), before.keys());
    QStringList changed;
    // The key lists were compared just before, so each path has a value in both maps. The result
    // follows the map's path order, which is why the expected list starts with the page.
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (it.value() != before.value(it.key()))
            changed << it.key();
    }
    QCOMPARE(changed, (QStringList{"en/story.html", "trvo_res/generated/trvoSearchFullText_en.js"}));
}

// As the test class is declared in this source file, its moc output is included after it, at the
// end.
APP_TEST_MAIN(TestPublicationJob)
#include "tst_publicationjob.moc"
