/*
 * Drives Project through whole sessions on temporary folders and compares what it reports with
 * what is on disk. A typical test prepares the folder by hand, loads it, changes pages or
 * resources, saves or closes, then reads the files again through separate objects or a second
 * project. Closing matters as much as saving: it purges resources and photo collections that
 * nothing names, and many tests check when that purge must hold back. Files that could not be
 * read, links leading out of the folder and failed writes must be reported with their path and
 * must cost no data.
 */
#include "AppTestMain.h"
#include "LogCapture.h"
#include "NestedFoldersDocument.h"
#include "Project/ImageParametersAppSettings.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/VirtualFolderItem.h"
#include "ProjectTestHelpers.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "ResourceHandlers/ReferentielFiles/ResourceImportJob.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "StringUtils.h"
#include "WebSynchronization/Logger/LoggerSynchronization.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QSignalSpy>

#include <unistd.h>

// The project folder: load with its repairs, save, close, pages added and
// removed, and the folders the site is generated into.
class TestProjectLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void emptyFolderOpensIntoAFirstPageAndItsTemplates();
    void projectWithTemplatesButNoPageGetsNoPage();
    void masterNamingAPageIsRepaired();
    void danglingHomepage_data();
    void danglingHomepage();
    void pageObjectsAreChildrenOfTheProjectWithoutLimit();
    void saveCloseReopenKeepsThePages();
    void writeFailureIsReportedAndLosesNothing_data();
    void writeFailureIsReportedAndLosesNothing();
    void unreadableProjectDocumentFailsWithFileAndReason();
    void unreadablePageIsReportedAndPreventsThePurge_data();
    void unreadablePageIsReportedAndPreventsThePurge();
    void unreadableResourceIndexIsReportedAndKept_data();
    void unreadableResourceIndexIsReportedAndKept();
    void samePageInTwoFilesIsReported_data();
    void samePageInTwoFilesIsReported();
    void pageThatCannotBeWrittenStaysModified();
    void resourceUsagesOfTheProjectAndItsPages();
    void whatThePagesStillUseSurvivesTheClose_data();
    void whatThePagesStillUseSurvivesTheClose();
    void linksOutOfTheProjectAreNeverFollowed_data();
    void linksOutOfTheProjectAreNeverFollowed();
    void deeplyNestedProjectDocumentIsRefused();
    void interruptedWritesAreRemovedAtOpen();
    void insertPageRefusesAnInvalidUid_data();
    void insertPageRefusesAnInvalidUid();
    void secondLockOfTheFolderIsRefused();
    void insertAndRemovePages();
    void syncFolderName_data();
    void syncFolderName();
    void folders_data();
    void folders();
    void clearGeneratedFilesEmptiesTheSitesAndTheLogs();
};

// A folder without any document is filled by the load itself: a home page, the two master layers
// and one ordinary template, all written before the load returns.
void TestProjectLifecycle::emptyFolderOpensIntoAFirstPageAndItsTemplates()
{
    QTemporaryDir dir;
    const QString folder = projectFolder(dir);
    auto project = loadProject(folder);
    QVERIFY(project);

    const QList<Page *> pages = project->pages();
    QCOMPARE(pages.size(), 1);
    QCOMPARE(project->homePage(), pages.first());
    QCOMPARE(pages.first()->pageData()->label(), QStringLiteral("Homepage"));

    PageTemplate *master = project->masterTemplate();
    PageTemplate *masterBottom = project->masterBottomTemplate();
    QVERIFY(master && masterBottom && master != masterBottom);
    QCOMPARE(master->layerKind(), int(PageTemplateData::LAYER_TOP));
    QCOMPARE(masterBottom->layerKind(), int(PageTemplateData::LAYER_BOTTOM));
    // The two masters are left out, so that the list holds just the ordinary layers.
    QStringList layers;
    for (PageTemplate *layer : project->templates()) {
        if (!layer->isMasterOrMasterBottom())
            layers << layer->pageData()->label();
    }
    QCOMPARE(layers, QStringList{QStringLiteral("My first template")});

    // Everything is on disk and nothing is left to save.
    QVERIFY(!project->isModified());
    for (BasePage *page : project->basePages()) {
        QVERIFY(!page->isModified());
        // Pages and templates live in different folders, and the kind of the page chooses between
        // them.
        QVERIFY2(QFile::exists(project->pageFolderPath(page->kind()) + page->uid() + ".xml"),
                 qPrintable(page->uid()));
    }
    ProjectData stored;
    // The document is read into a fresh object, so the uids compared are those on disk and not
    // those in the memory of the project.
    QVERIFY(stored.read(folder + "trvoproject.xml"));
    QCOMPARE(stored.homepage(), pages.first()->uid());
    QCOMPARE(stored.master(), master->uid());
    QCOMPARE(stored.masterBottom(), masterBottom->uid());
}

// One template is enough for the folder not to count as new: the missing masters are still added,
// but no first page is.
void TestProjectLifecycle::projectWithTemplatesButNoPageGetsNoPage()
{
    QTemporaryDir dir;
    const QString folder = projectFolder(dir);
    PageTemplateData layer;
    // The template is written straight to disk before any project exists, so its folder has to be
    // made here.
    QDir().mkpath(folder + "templates");
    QVERIFY(layer.write(folder + "templates/" + layer.getUID() + ".xml"));

    auto project = loadProject(folder);
    QVERIFY(project);
    QVERIFY(project->pages().isEmpty());
    QVERIFY(!project->homePage());
    // The layer found, the master and the master bottom.
    QCOMPARE(project->templates().size(), 3);
}

// The document gives one uid as both home page and master. The load must keep the page, create a
// real template for the master and store the new uid.
void TestProjectLifecycle::masterNamingAPageIsRepaired()
{
    QTemporaryDir dir;
    const QString folder = projectFolder(dir);
    const QString pageUid = writePageFile(folder, "Home");
    ProjectData document;
    document.setHomepage(pageUid);
    document.setMaster(pageUid);
    QVERIFY(document.write(folder + "trvoproject.xml"));

    auto project = loadProject(folder);
    QVERIFY(project);
    PageTemplate *master = project->masterTemplate();
    QVERIFY(master);
    QVERIFY(master->uid() != pageUid);
    // The repair replaces the reference only; the page wrongly named as master is still part of
    // the project.
    QVERIFY(project->findBasePage(pageUid));
    ProjectData stored;
    QVERIFY(stored.read(folder + "trvoproject.xml"));
    QCOMPARE(stored.master(), master->uid());
}

void TestProjectLifecycle::danglingHomepage_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a named page keeps its name") << "About us"
                                                 << "About us";
    // The page taken as home page gets a name only when it has none; a name given by the user is
    // not replaced.
    QTest::newRow("an unnamed page is named Homepage") << ""
                                                       << "Homepage";
}

void TestProjectLifecycle::danglingHomepage()
{
    QFETCH(QString, label);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString folder = projectFolder(dir);
    const QString uid = writePageFile(folder, label);
    ProjectData document;
    // A freshly generated uid belongs to no page, so the home page of this document points nowhere
    // and the only page has to take its place.
    document.setHomepage(Serializable::generateUniqueId());
    QVERIFY(document.write(folder + "trvoproject.xml"));

    auto project = loadProject(folder);
    QVERIFY(project);
    QCOMPARE(project->homePage()->uid(), uid);
    QCOMPARE(project->homePage()->pageData()->label(), expected);
    PageData stored;
    // Both halves of the repair must reach the disk: the name in the page file, the uid in the
    // project document.
    QVERIFY(stored.read(folder + "pages/" + uid + ".xml"));
    QCOMPARE(stored.label(), expected);
    ProjectData storedProject;
    QVERIFY(storedProject.read(folder + "trvoproject.xml"));
    QCOMPARE(storedProject.homepage(), uid);
}

// Counts the page objects owned by the project before and after fifty insertions. The number of
// children must match the number of documents, whatever that number is.
void TestProjectLifecycle::pageObjectsAreChildrenOfTheProjectWithoutLimit()
{
    QTemporaryDir dir;
    auto project = loadProject(projectFolder(dir));
    QVERIFY(project);
    // Only the objects of the documents exist: no stock of spare objects.
    QCOMPARE(project->findChildren<BasePage *>().size(), project->basePages().size());
    for (int i = 0; i < 50; ++i)
        QVERIFY(project->insertPageFromXml(PageData().toString()));
    const QList<BasePage *> children = project->findChildren<BasePage *>();
    QCOMPARE(children.size(), project->basePages().size());
    // Being a child of the project is what ties the life of a page object to it: Qt deletes
    // children with their parent.
    for (BasePage *page : children)
        QCOMPARE(page->parent(), project.get());
}

void TestProjectLifecycle::saveCloseReopenKeepsThePages()
{
    QTemporaryDir dir;
    const QString folder = projectFolder(dir);
    // These are copied out of the first project because its pages are gone once the block below
    // ends.
    QStringList labels;
    QString homeUid;
    {
        auto project = loadProject(folder);
        QVERIFY(project);
        for (const char *label : {"Products", "Contact", "Legal notice"}) {
            BasePage *page = project->insertPageFromXml(PageData().toString());
            page->setLabel(label);
        }
        project->homePage()->setLabel("Welcome");
        homeUid = project->homePage()->uid();
        // Taken after the last renaming, in the order of the project, so that the comparison after
        // reopening covers the order as well as the names.
        labels = labelsOf(project->pages());
        QVERIFY(project->save());
        QVERIFY(!project->isModified());
        // The first project must be closed and destroyed before the folder is opened again, since
        // a folder accepts one lock at a time.
        QVERIFY(project->close());
    }
    auto reopened = loadProject(folder);
    QVERIFY(reopened);
    QCOMPARE(labelsOf(reopened->pages()), labels);
    QCOMPARE(reopened->homePage()->uid(), homeUid);
    // The master, the master bottom and the first template created at the first opening; reopening
    // must not add them a second time.
    QCOMPARE(reopened->templates().size(), 3);
}

// Three ways of making a write fail; the value tells the test which path to block and which path
// the error must name.
void TestProjectLifecycle::writeFailureIsReportedAndLosesNothing_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::newRow("page file taken by a folder") << "page";
    QTest::newRow("project file taken by a folder") << "project";
    QTest::newRow("read-only pages folder") << "read-only";
}

void TestProjectLifecycle::writeFailureIsReportedAndLosesNothing()
{
    QFETCH(QString, blocked);
    // The super-user writes into read-only folders, so the save would succeed and the test would
    // fail for no reason of the program.
    if (blocked == "read-only" && geteuid() == 0)
        QSKIP("folder permissions do not bind the super-user");
    QTemporaryDir dir;
    const QString folder = projectFolder(dir);
    auto project = loadProject(folder);
    QVERIFY(project);
    Page *page = project->homePage();
    const QString pagePath = folder + "pages/" + page->uid() + ".xml";
    // Kept to show, in the read-only case, that a failed save leaves the old page file as it was.
    const QByteArray pageBefore = fileContent(pagePath);
    page->setLabel("Changed");
    // Renaming the page concerns the page file; this mark gives the project document something to
    // write too, which the case blocking that document needs.
    project->setMarkedAsModified();

    QString blockedPath;
    if (blocked == "page") {
        QVERIFY(QFile::remove(pagePath));
        // A folder under the name of the file blocks the write for the super-user too, unlike
        // permissions.
        QVERIFY(QDir().mkpath(pagePath));
        blockedPath = pagePath;
    } else if (blocked == "project") {
        QVERIFY(QFile::remove(project->projectFilePath()));
        QVERIFY(QDir().mkpath(project->projectFilePath()));
        blockedPath = project->projectFilePath();
    } else {
        // Read and execute rights let the folder be listed and its files opened, but no file can
        // be created, replaced or removed in it.
        QVERIFY(QFile::setPermissions(folder + "pages", QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        blockedPath = pagePath;
    }

    QString error;
    QVERIFY(!project->save(&error));
    // The message must name the file that failed, so that the user can find what stands in the
    // way.
    QVERIFY2(error.contains(blockedPath), qPrintable(error));
    QVERIFY(project->isModified());
    // The page stays modified in all three cases, even when the blocked file is the project
    // document and not the page.
    QVERIFY(page->isModified());
    // A close that cannot save must refuse and leave the project loaded; otherwise the changes in
    // memory would be lost.
    QVERIFY(!project->close(&error));
    QVERIFY(project->isLoaded());

    // Once the way is clear again, the changes are still there to be saved.
    if (blocked == "read-only") {
        QCOMPARE(fileContent(pagePath), pageBefore);
        // The write right is given back before saving again, and it also lets the temporary folder
        // be deleted at the end.
        QVERIFY(QFile::setPermissions(folder + "pages", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                            QFileDevice::ExeOwner));
    } else {
        QVERIFY(QDir(blockedPath).removeRecursively());
    }
    QVERIFY2(project->save(&error), qPrintable(error));
    QVERIFY(!page->isModified());
    PageData stored;
    QVERIFY(stored.read(pagePath));
    QCOMPARE(stored.label(), QStringLiteral("Changed"));
}

// The document stops inside an open element. The error must give both the path and the line, and
// the project must not count as loaded.
void TestProjectLifecycle::unreadableProjectDocumentFailsWithFileAndReason()
{
    QTemporaryDir dir;
    const QString folder = projectFolder(dir);
    QVERIFY(writeFile(folder + "trvoproject.xml", "<ProjectData><homepage>"));
    Project project(nullptr, folder);
    QString error;
    QVERIFY(!project.load(&error));
    QVERIFY2(error.contains(folder + "trvoproject.xml") && error.contains("line"), qPrintable(error));
    QVERIFY(!project.isLoaded());
    // The check made without loading must come to the same verdict as the load.
    QVERIFY(!project.checkProjectDocument(&error));
}

// The two rows differ only in the unreadable page, so the fate of the collection can depend on
// nothing else.
void TestProjectLifecycle::unreadablePageIsReportedAndPreventsThePurge_data()
{
    QTest::addColumn<bool>("brokenPage");
    QTest::newRow("all pages read: unused collection removed") << false;
    QTest::newRow("a page unreadable: nothing removed") << true;
}

// A page that cannot be read may use anything, so nothing can be called unused while one exists.
// The close must then skip the purge and also leave the damaged file in place.
void TestProjectLifecycle::unreadablePageIsReportedAndPreventsThePurge()
{
    QFETCH(bool, brokenPage);
    QTemporaryDir dir;
    const QString folder = projectFolder(dir);
    writePageFile(folder, "Home");
    const QString brokenPath = folder + "pages/broken.xml";
    if (brokenPage)
        QVERIFY(writeFile(brokenPath, "<PageData><item_objects type=\"SmartList[DataSerializableItem*]\">"));
    // No page that is read names this collection, which makes it a candidate for removal at the
    // close.
    const QString collection = folder + "photos/gallery-of-the-unread-page/";
    QVERIFY(QDir().mkpath(collection));
    QVERIFY(writeFile(collection + "photo.jpg", "picture"));

    auto project = loadProject(folder);
    QVERIFY(project);
    QCOMPARE(project->pages().size(), 1);
    // The unread files are keyed by path, with the reason as value; an empty list is what allows
    // the purge.
    QCOMPARE(project->unreadFiles().keys(), brokenPage ? QStringList{brokenPath} : QStringList());
    if (brokenPage) {
        QVERIFY2(project->loadWarnings().contains(brokenPath) && project->loadWarnings().contains("line"),
                 qPrintable(project->loadWarnings()));
    } else {
        QVERIFY(project->loadWarnings().isEmpty());
    }

    QVERIFY(project->close());
    // The picture survives exactly when a page was unreadable.
    QCOMPARE(QFile::exists(collection + "photo.jpg"), brokenPage);
    // In the row without a broken page this file was never written, so false is expected there as
    // well.
    QCOMPARE(QFile::exists(brokenPath), brokenPage);
}

// In ASCII a hyphen sorts before digits and letters and a tilde after them, so the copy comes
// first in one row and last in the other.
void TestProjectLifecycle::samePageInTwoFilesIsReported_data()
{
    QTest::addColumn<QString>("copyName");
    QTest::newRow("the copy is listed first") << QStringLiteral("-copy.xml");
    QTest::newRow("the copy is listed last") << QStringLiteral("~copy.xml");
}

// Two files hold the same page uid. The file named after that uid must win in either listing
// order, and the other one is reported as unread.
void TestProjectLifecycle::samePageInTwoFilesIsReported()
{
    QFETCH(QString, copyName);
    QTemporaryDir dir;
    const QString folder = projectFolder(dir);
    const QString uid = writePageFile(folder, "Home");
    const QString copy = folder + "pages/" + copyName;
    QVERIFY(QFile::copy(folder + "pages/" + uid + ".xml", copy));
    // An unused collection folder serves as a probe: the close would remove it, unless the
    // reported copy holds the purge back.
    QVERIFY(QDir().mkpath(folder + "photos/unused"));

    auto project = loadProject(folder);
    QVERIFY(project);
    QCOMPARE(project->pages().size(), 1);
    QCOMPARE(project->pages().first()->pageData()->getFilepath(), folder + "pages/" + uid + ".xml");
    QCOMPARE(project->unreadFiles().keys(), QStringList{copy});
    // The reason has to name the uid, so that the user can tell which page the copy repeats.
    QVERIFY2(project->unreadFiles().value(copy).contains(uid),
             qPrintable(project->unreadFiles().value(copy)));
    QVERIFY(project->close());
    QVERIFY(QFileInfo(folder + "photos/unused").isDir());
}

// A failed first write does not undo the insertion: the page exists in memory, stays modified and
// is written by the next save that can reach its path.
void TestProjectLifecycle::pageThatCannotBeWrittenStaysModified()
{
    QTemporaryDir dir;
    const QString folder = projectFolder(dir);
    auto project = loadProject(folder);
    QVERIFY(project);
    // The uid is chosen here and not by the project, so that the path of the page can be blocked
    // before the page exists.
    const QString uid = Serializable::generateUniqueId();
    const QString path = folder + "pages/" + uid + ".xml";
    QVERIFY(QDir().mkpath(path));

    BasePage *page = project->insertPageFromXml(PageData().toString(), uid);
    QVERIFY(page);
    QVERIFY(page->isModified());
    QString error;
    QVERIFY(!project->save(&error));
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY(QDir(path).removeRecursively());
    QVERIFY(project->save(&error));
    QVERIFY(!page->isModified());
    QVERIFY(QFileInfo(path).isFile());
}

// Resources are named by the project settings as well as by pages. The visit must report the
// social picture, then the favicon, to the collector.
void TestProjectLifecycle::resourceUsagesOfTheProjectAndItsPages()
{
    QTemporaryDir dir;
    auto project = loadProject(projectFolder(dir));
    QVERIFY(project);
    auto *item = new SocialToolbarItemData();
    item->picture().picto().setUuidRes("social");
    project->projectData().socialToolbarSettings().items().append(item);
    project->projectData().favicon().favicon().setUuidRes("favicon");

    ResourceUsageCollector collector(project.get());
    project->visitResourceUsages(&collector);
    QCOMPARE(collector.usedUuids(), (QStringList{"social", "favicon"}));
    // The visit goes through the pages too and tells the collector where it is; once finished, the
    // last page visited is still the current one.
    QCOMPARE(collector.currentPage(), project->basePages().last());
}

namespace {

// Every file under the folder with its content, links followed.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    // The map is sorted by relative path, so two snapshots compare equal whatever order the file
    // system lists the files in. Empty folders leave no trace in it.
    QMap<QString, QByteArray> files;
    // Hidden files are included because names beginning with a dot would otherwise be created or
    // lost unnoticed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), fileContent(path));
    }
    return files;
}

// The project of the folder, loaded (its resource index with it) and
// announced as the proxy does; null when it cannot be loaded.
std::unique_ptr<Project> openProject(const QString &folder)
{
    std::unique_ptr<Project> project = loadProject(folder);
    if (project)
        emit project->loaded();
    return project;
}

// A page document as a newer program writes it, holding the element (one
// "ITEM" at the indentation of a page's items).
QString pageWithItem(const QString &item)
{
    // Starts from the text of an empty page and opens its self-closing item list around the given
    // text. An empty text gives a list that is open but holds no element.
    QString text = PageData().toString();
    const QString emptyList = QStringLiteral("<item_objects type=\"SmartList[DataSerializableItem*]\"/>");
    // Without a match the replacement would change nothing and the tests would run on a page
    // lacking the element.
    Q_ASSERT(text.contains(emptyList));
    return text.replace(emptyList,
                        QStringLiteral("<item_objects type=\"SmartList[DataSerializableItem*]\">\n") + item +
                            QStringLiteral(" </item_objects>"));
}

} // namespace

// The rows vary where the uid of a resource and the key of a collection are mentioned. The last
// two columns tell which of them must outlive the closes.
void TestProjectLifecycle::whatThePagesStillUseSurvivesTheClose_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("background");
    QTest::addColumn<bool>("resourceKept");
    QTest::addColumn<bool>("collectionKept");
    // %1 the resource uid, %2 the collection key.
    QTest::newRow("an element of an unknown class names them")
        << QStringLiteral(R"(  <ITEM class="DataItemNewerKind" uid="0123456789abcdef0123456789abcdef">
   <pictures type="List[WebImageSource]">
    <ITEM>
     <uuid_res>%1</uuid_res>
    </ITEM>
   </pictures>
   <collection_key>%2</collection_key>
  </ITEM>
)") << false
        << true << true;
    // Here neither name stands alone: the resource uid sits inside a style text and the collection
    // key inside an attribute, so comparing whole values would miss both.
    QTest::newRow("an element of an unknown class names them within longer texts")
        << QStringLiteral(
               R"(  <ITEM class="DataItemFutureZone" uid="0123456789abcdef0123456789abcdef" folder="photos/%2/">
   <css>background: url(%1) no-repeat</css>
  </ITEM>
)") << false
        << true << true;
    // The background names a resource but no collection, so the picture folder is purged while the
    // imported file stays.
    QTest::newRow("the page background picture") << QString() << true << true << false;
    // The control case: with nothing named, the close must remove both, which shows that the purge
    // really runs.
    QTest::newRow("nothing names them") << QString() << false << false << false;
}

// Three openings of one folder. The first imports two files, pastes the page and closes; the
// second reads, rewrites and closes; the third checks what is left. Each close purges, so the
// mentions must be found both in the pasted page and in the page read back from its file.
void TestProjectLifecycle::whatThePagesStillUseSurvivesTheClose()
{
    QFETCH(QString, element);
    QFETCH(bool, background);
    QFETCH(bool, resourceKept);
    QFETCH(bool, collectionKept);
    QTemporaryDir dir;
    const QString folder = projectFolder(dir);
    // The imported files lie outside the project, so what is later found in its resources folder
    // is the copy made by the import.
    QTemporaryDir sources;
    QVERIFY(writeFile(sources.filePath("used.pdf"), "used"));
    QVERIFY(writeFile(sources.filePath("unused.pdf"), "unused"));
    // The key doubles as the name of the collection folder, which is how a mention in a page
    // protects the folder.
    const QString key = Serializable::generateUniqueId();
    QVERIFY(QDir().mkpath(folder + "photos/" + key));
    QVERIFY(writeFile(folder + "photos/" + key + "/photo.jpg", "picture"));

    QString used;
    QString unused;
    QString item;
    QString pageUid;
    {
        auto project = openProject(folder);
        QVERIFY(project);
        ReferentielResourcesHandler *resources = project->resourcesHandler();
        used = resources
                   ->add(RefResourceFileEntry::TYPE_FILE, sources.filePath("used.pdf"),
                         ImageParametersAppSettings())
                   .uid();
        unused = resources
                     ->add(RefResourceFileEntry::TYPE_FILE, sources.filePath("unused.pdf"),
                           ImageParametersAppSettings())
                     .uid();
        QVERIFY(!used.isEmpty() && !unused.isEmpty());
        QVERIFY(resources->save());
        // A page copied in a newer program and pasted here.
        item = element.isEmpty() ? QString() : element.arg(used, key);
        BasePage *page = project->insertPageFromXml(pageWithItem(item));
        QVERIFY(page);
        pageUid = page->uid();
        if (background) {
            static_cast<PageData *>(page->pageData())->properties().backgroundImage().setUuidRes(used);
            // The background was changed on the data directly, so the page is marked by hand for
            // the save to write it.
            page->setModified();
        }
        QVERIFY(project->save());
        QVERIFY(project->close());
    }
    const QString pagePath = folder + "pages/" + pageUid + ".xml";
    // The element must be in the file character for character, although its class is unknown. For
    // the rows without an element the text is empty and this holds trivially.
    QVERIFY(fileContent(pagePath).contains(item.toUtf8()));
    {
        // Read, written again and closed by this program.
        auto project = openProject(folder);
        QVERIFY(project);
        QVERIFY(project->unreadFiles().isEmpty());
        // Unmodified pages might not be written again; marking them forces the element through
        // reading and writing, which is where unknown content could be lost.
        project->markAllPagesModified();
        QVERIFY(project->save());
        QVERIFY(project->close());
    }
    auto reopened = openProject(folder);
    QVERIFY(reopened);
    QVERIFY(fileContent(pagePath).contains(item.toUtf8()));
    // The second file is named by no row, so it must be gone from the index and from the folder in
    // every case.
    QVERIFY(!reopened->resourcesHandler()->findFile(unused));
    QVERIFY(!QFile::exists(folder + "resources/" + unused));
    // Index and file have to agree: an entry without its file, or a file without its entry, fails
    // one of these two lines.
    QCOMPARE(bool(reopened->resourcesHandler()->findFile(used)), resourceKept);
    QCOMPARE(QFile::exists(folder + "resources/" + used), resourceKept);
    QCOMPARE(QFile::exists(folder + "photos/" + key + "/photo.jpg"), collectionKept);
}

// Two reasons for not reading the index: broken XML, reported with a line, and a resources folder
// that is a link to a place outside the project.
void TestProjectLifecycle::unreadableResourceIndexIsReportedAndKept_data()
{
    QTest::addColumn<bool>("linkedOut");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a damaged index") << false << "line";
    QTest::newRow("the resources folder a link leading out") << true << "leads out of the folder";
}

// An index that cannot be read is named with the files the opening could not
// read; no import, removal or close writes over it or deletes what it lists.
void TestProjectLifecycle::unreadableResourceIndexIsReportedAndKept()
{
    QFETCH(bool, linkedOut);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // The project gets a sub-folder of its own, so that the moved resources can lie next to it,
    // outside the project but inside the temporary folder.
    const QString folder = dir.filePath("project/");
    QVERIFY(QDir().mkpath(folder));
    QTemporaryDir sources;
    QVERIFY(writeFile(sources.filePath("price list.pdf"), "prices"));
    QVERIFY(writeFile(sources.filePath("new.pdf"), "new"));
    QString uid;
    {
        auto project = openProject(folder);
        QVERIFY(project);
        // Used by nothing: a close that purges would remove it.
        uid = project->resourcesHandler()
                  ->add(RefResourceFileEntry::TYPE_FILE, sources.filePath("price list.pdf"),
                        ImageParametersAppSettings())
                  .uid();
        QVERIFY(!uid.isEmpty());
        QVERIFY(project->resourcesHandler()->save());
        // An ordinary close would purge the resource, as nothing uses it, and leave nothing to
        // protect in the second half of the test.
        project->closeWithoutSaving();
    }
    // Follows the real place of the files: after the move it points outside, so both snapshots
    // look at the content and not at the link.
    QString resources = folder + "resources/";
    if (linkedOut) {
        const QString outside = dir.filePath("outside");
        QVERIFY(QDir().rename(resources, outside));
        QVERIFY(QFile::link(outside, folder + "resources"));
        resources = outside + "/";
    } else {
        QByteArray index = fileContent(resources + "resources.xml");
        // Cutting off the second half leaves XML that ends in the middle of the document.
        index.chop(index.size() / 2);
        QVERIFY(writeFile(resources + "resources.xml", index));
    }
    // Taken before the second opening, so that the load, the import, the removal and the close are
    // all covered by the comparison at the end.
    const QMap<QString, QByteArray> before = snapshot(resources);

    auto project = openProject(folder);
    QVERIFY(project);
    const QString indexPath = folder + "resources/resources.xml";
    // The path reported is the one inside the project, even when the folder is a link and the file
    // lies elsewhere.
    QCOMPARE(project->unreadFiles().keys(), QStringList{indexPath});
    const QString warnings = project->loadWarnings();
    QVERIFY2(warnings.startsWith("These files of the project could not be read") &&
                 warnings.contains(indexPath) && warnings.contains(reason),
             qPrintable(warnings));
    // A half-read index must not give half a list: no resource at all is offered.
    QVERIFY(project->resourcesHandler()->fileUids().isEmpty());

    QVariantMap job = ResourceImportJob::jobMap(project.get(), RefResourceFileEntry::TYPE_FILE,
                                                {sources.filePath("new.pdf")});
    // The worker is called directly and leaves its results in the map, from which they are read
    // next.
    ResourceImportJob::resourceImporterWorker(job, nullptr);
    const QList<ResourceAddedStatus> results = ResourceImportJob::results(job);
    QCOMPARE(results.size(), 1);
    // The import must fail with the path of the index; adding an entry would mean writing a new
    // index over the unread one.
    QVERIFY2(results.first().isError() && results.first().errorMessage().contains(indexPath),
             qPrintable(results.first().errorMessage()));
    // The uid is real and its file exists, so only the refusal to work without an index keeps the
    // file from being deleted.
    project->resourcesHandler()->removeFiles({uid});
    QVERIFY(project->close());
    QCOMPARE(snapshot(resources), before);
}

// The last two columns say whether the project still loads and saves with the link in place. A
// linked pages folder can be opened but not written into, and a linked project document already
// stops the load.
void TestProjectLifecycle::linksOutOfTheProjectAreNeverFollowed_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<bool>("saves");
    QTest::newRow("an unused collection folder") << "photos/gallery" << true << true;
    QTest::newRow("the photos folder") << "photos" << true << true;
    QTest::newRow("the resources folder") << "resources" << true << true;
    QTest::newRow("a page document") << "page" << true << true;
    QTest::newRow("the pages folder") << "pages" << true << false;
    QTest::newRow("the project document") << "trvoproject.xml" << false << false;
}

// Each row is tried twice: first the link appears while the project is open, then a new project
// finds it at the opening. In both halves the files behind the link must keep their names and
// content.
void TestProjectLifecycle::linksOutOfTheProjectAreNeverFollowed()
{
    QFETCH(QString, link);
    QFETCH(bool, loads);
    QFETCH(bool, saves);
    QTemporaryDir dir;
    const QString folder = dir.filePath("project/");
    const QString outside = dir.filePath("outside/");
    QVERIFY(QDir().mkpath(folder));
    QTemporaryDir sources;
    QVERIFY(writeFile(sources.filePath("unused.pdf"), "unused"));
    {
        auto project = openProject(folder);
        QVERIFY(project);
        // Imported, used by nothing: the close removes it unless a link is in the way.
        QVERIFY(project->resourcesHandler()
                    ->add(RefResourceFileEntry::TYPE_FILE, sources.filePath("unused.pdf"),
                          ImageParametersAppSettings())
                    .isSuccess());
        QVERIFY(project->resourcesHandler()->save());
        // The linked content lies outside the project, a link takes its place.
        const QString inside =
            link == "page" ? project->homePage()->pageData()->getFilepath() : folder + link;
        // The content keeps its own name under the outside folder, for example outside/gallery for
        // the link photos/gallery.
        const QString target = outside + QFileInfo(inside).fileName();
        QVERIFY(QDir().mkpath(outside));
        // A link needs an existing parent folder, and photos may not exist yet when its sub-folder
        // gallery is to be linked.
        QVERIFY(QDir().mkpath(QFileInfo(inside).path()));
        // No collection exists to be moved, so one is written outside. For the photos folder the
        // picture goes one level deeper, into an unused collection that a purge following the link
        // would delete.
        if (link == "photos/gallery" || link == "photos") {
            const QString picture = target + (link == "photos" ? "/unused/photo.jpg" : "/photo.jpg");
            QVERIFY(QDir().mkpath(QFileInfo(picture).path()));
            QVERIFY(writeFile(picture, "picture"));
            // Whatever stands at this place has to go, because a link cannot be created over an
            // existing folder.
            QDir(inside).removeRecursively();
        } else {
            QVERIFY(QDir().rename(inside, target));
        }
        // The first argument is what the link points to, the second where the link is created.
        QVERIFY(QFile::link(target, inside));

        // A link appearing while the project is open is not followed.
        const QMap<QString, QByteArray> before = snapshot(outside);
        // Two empty snapshots would compare equal and prove nothing.
        QVERIFY(!before.isEmpty());
        QVERIFY(project->close());
        QCOMPARE(snapshot(outside), before);
    }
    // Taken afresh, so that the second half is judged on its own.
    const QMap<QString, QByteArray> before = snapshot(outside);

    // Nor one found at the opening.
    Project project(nullptr, folder);
    QString error;
    QVERIFY(project.lockFolder(&error));
    // The check and the load must agree; of all the rows only the linked project document fails
    // them.
    QCOMPARE(project.checkProjectDocument(&error), loads);
    QCOMPARE(project.load(&error), loads);
    if (loads) {
        if (link == "page" || link == "pages")
            QVERIFY2(project.loadWarnings().contains("leads out of the folder"),
                     qPrintable(project.loadWarnings()));
        // The insertion is accepted even when the pages folder is a link; the refusal comes with
        // the save.
        QVERIFY(project.insertPageFromXml(PageData().toString()));
        project.markAllPagesModified();
        project.setMarkedAsModified();
        // The inserted page, the marked pages and the project document all need writing, so a save
        // that followed the link would change the snapshot.
        QCOMPARE(project.save(&error), saves);
        QCOMPARE(project.close(&error), saves);
    }
    // The error comes from the save and the close for the linked pages folder, and from the load
    // for the linked project document.
    if (!saves)
        QVERIFY2(error.contains("leads out of the folder"), qPrintable(error));
    QCOMPARE(snapshot(outside), before);
}

// Extreme nesting must end in an ordinary error naming the file, both in the check and in the
// load, while 120 levels are still read completely.
void TestProjectLifecycle::deeplyNestedProjectDocumentIsRefused()
{
    QTemporaryDir dir;
    const QString folder = projectFolder(dir);
    QVERIFY(writeFile(folder + "trvoproject.xml", nestedFoldersProjectDocument(20000)));
    LogCapture log;
    Project project(nullptr, folder);
    QString error;
    QVERIFY(!project.checkProjectDocument(&error));
    QVERIFY2(error.contains(folder + "trvoproject.xml") && error.contains("nested deeper than"),
             qPrintable(error));
    // Emptied so that the message of the check cannot pass for that of the load.
    error.clear();
    QVERIFY(!project.load(&error));
    QVERIFY2(error.contains(folder + "trvoproject.xml") && error.contains("nested deeper than"),
             qPrintable(error));
    QVERIFY(!project.isLoaded());

    // Folders nested as deep as the files allow are read.
    QVERIFY(writeFile(folder + "trvoproject.xml", nestedFoldersProjectDocument(120)));
    auto loaded = loadProject(folder);
    QVERIFY(loaded);
    int depth = 0;
    // Goes down through the first child of each folder until one has no children, counting one
    // step per level; the root itself is not counted.
    for (const VirtualFolderItem *f = &loaded->projectData().virtualFolders(); !f->folders().isEmpty();
         f = &f->folders().first())
        ++depth;
    QCOMPARE(depth, 120);
}

// Only the names the program's writes give their files until complete are
// removed at the opening, wherever the program writes, and the warnings name
// them; a user's file whose name merely looks like a temporary one stays.
void TestProjectLifecycle::interruptedWritesAreRemovedAtOpen()
{
    QTemporaryDir dir;
    const QString folder = projectFolder(dir);
    const QString uid = writePageFile(folder, "Home");
    QTemporaryDir outside;
    // This file has the name of an interrupted write but lies outside the project. It is the
    // target of a link made below.
    QVERIFY(writeFile(outside.filePath(".trvo-part-0123456789abcdef"), "outside"));
    // One name for each folder the program writes into: the fixed prefix followed by sixteen
    // lowercase hexadecimal digits.
    const QStringList interrupted{".trvo-part-0123456789abcdef", "pages/.trvo-part-fedcba9876543210",
                                  "templates/.trvo-part-00000000ffffffff",
                                  "resources/.trvo-part-0a1b2c3d4e5f6a7b",
                                  "photos/gallery/.trvo-part-9f8e7d6c5b4a3f2e"};
    // Near misses that must stay: other suffixes and backups, then the prefix followed by an added
    // extension, by uppercase digits, or by fifteen digits instead of sixteen.
    const QStringList kept{"trvoproject.xml.backup",
                           "pages/" + uid + ".xml.backup",
                           "pages/" + uid + ".xml.Ab12Cd",
                           "pages/notes.txt",
                           "templates/" + uid + ".xml.QRaGtI",
                           "resources/resources.xml.before",
                           "resources/0123456789abcdef0123456789abcdef.DFmpfU",
                           "resources/.trvo-part-0123456789abcdef.jpg",
                           "resources/.trvo-part-0123456789ABCDEF",
                           "resources/.trvo-part-0123456789abcde",
                           "photos/gallery/a.xml.Ab12Cd"};
    for (const QString &name : interrupted + kept) {
        QVERIFY(QDir().mkpath(QFileInfo(folder + name).path()));
        // The content differs by group, so that the check below also notices a kept file that was
        // rewritten.
        QVERIFY(writeFile(folder + name, interrupted.contains(name) ? "<Page" : "keep"));
    }
    // The link has a matching name, sixteen times the digit 1, yet neither the link nor the file
    // it leads to may be removed.
    QVERIFY(QFile::link(outside.filePath(".trvo-part-0123456789abcdef"),
                        folder + "pages/.trvo-part-1111111111111111"));

    auto project = loadProject(folder);
    QVERIFY(project);
    const QString warnings = project->loadWarnings();
    for (const QString &name : interrupted) {
        QVERIFY2(!QFile::exists(folder + name), qPrintable(name));
        // The warnings show paths with the separators of the platform, so the expected path is
        // converted before the search.
        QVERIFY2(warnings.contains(QDir::toNativeSeparators(folder + name)), qPrintable(warnings));
    }
    for (const QString &name : kept) {
        QCOMPARE(fileContent(folder + name), QByteArray("keep"));
        QVERIFY2(!warnings.contains(name), qPrintable(warnings));
    }
    QCOMPARE(fileContent(outside.filePath(".trvo-part-0123456789abcdef")), QByteArray("outside"));
    QVERIFY(QFileInfo(folder + "pages/.trvo-part-1111111111111111").isSymLink());
    // The backups and notes in the pages folder must not be taken for pages either.
    QCOMPARE(labelsOf(project->pages()), QStringList{"Home"});
}

// A uid becomes a file name, so each row breaks it in another way: leaving the folder, entering a
// sub-folder, a blank, or sheer length.
void TestProjectLifecycle::insertPageRefusesAnInvalidUid_data()
{
    QTest::addColumn<QString>("uid");
    QTest::newRow("a path out of the pages folder") << "../../outside";
    QTest::newRow("a sub-folder") << "sub/page";
    QTest::newRow("blanks") << "a page";
    QTest::newRow("too long") << QString(65, 'a');
}

void TestProjectLifecycle::insertPageRefusesAnInvalidUid()
{
    QFETCH(QString, uid);
    QTemporaryDir dir;
    // The project lies one level down, so that ../../outside, seen from its pages folder, would
    // land in the temporary folder and show up in the snapshot.
    const QString folder = dir.filePath("project/");
    QVERIFY(QDir().mkpath(folder));
    auto project = loadProject(folder);
    QVERIFY(project);
    const int count = project->basePages().size();
    const QMap<QString, QByteArray> before = snapshot(dir.path());
    LogCapture log;
    QVERIFY(!project->insertPageFromXml(PageData().toString(), uid));
    // A refusal must leave no trace: no page object, no modified mark and no file anywhere under
    // the temporary folder.
    QCOMPARE(project->basePages().size(), count);
    QVERIFY(!project->isModified());
    QCOMPARE(snapshot(dir.path()), before);
}

// Both projects live in one process, so the lock has to tell project objects apart and not merely
// processes. Closing the first frees the folder, although it was never loaded.
void TestProjectLifecycle::secondLockOfTheFolderIsRefused()
{
    QTemporaryDir dir;
    Project first(nullptr, projectFolder(dir));
    Project second(nullptr, projectFolder(dir));
    QString error;
    QVERIFY(first.lockFolder(&error));
    QVERIFY(!second.lockFolder(&error));
    QVERIFY(!error.isEmpty());
    QVERIFY(first.close());
    QVERIFY2(second.lockFolder(&error), qPrintable(error));
}

void TestProjectLifecycle::insertAndRemovePages()
{
    QTemporaryDir dir;
    const QString folder = projectFolder(dir);
    auto project = loadProject(folder);
    QVERIFY(project);
    const int count = project->basePages().size();
    QSignalSpy created(project.get(), &Project::pageCreated);
    QSignalSpy removed(project.get(), &Project::pageRemoved);

    // Refused calls come first: a document with another root element, text that is no XML and a
    // uid nobody has. None of them may count as a change.
    QVERIFY(!project->insertPageFromXml("<ProjectData/>"));
    QVERIFY(!project->insertPageFromXml("not xml"));
    QVERIFY(!project->removePage(Serializable::generateUniqueId()));
    QCOMPARE(project->basePages().size(), count);
    QVERIFY(!project->isModified());

    // Remembered because inserting a page has to change this key, which belongs to the
    // synchronization of the sitemap.
    const QString sitemapKey = project->projectData().sitemapSyncInstance().uuidUpdate();
    PageData source;
    const QString wanted = Serializable::generateUniqueId();
    BasePage *page = project->insertPageFromXml(source.toString(), wanted);
    QVERIFY(page);
    QCOMPARE(page->uid(), wanted);
    QCOMPARE(created.count(), 1);
    // The insertion writes the page file at once, while the project still counts as modified until
    // it is saved.
    QVERIFY(QFile::exists(folder + "pages/" + wanted + ".xml"));
    QVERIFY(project->isModified());
    QVERIFY(project->projectData().sitemapSyncInstance().uuidUpdate() != sitemapKey);
    // The uid is now taken; a second page under it would share the file of the first.
    QVERIFY(!project->insertPageFromXml(source.toString(), wanted));

    // A QPointer becomes null when its object is deleted, which makes the moment of deletion
    // visible.
    QPointer<BasePage> removedPage(page);
    QVERIFY(project->removePage(wanted));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().first().toString(), wanted);
    QVERIFY(!project->findBasePage(wanted));
    QVERIFY(!QFile::exists(folder + "pages/" + wanted + ".xml"));
    // Removing a page takes it out of the project and deletes its file, but the object itself
    // lives on until control is back in the event loop.
    QVERIFY(removedPage);
    // No event loop runs inside the test, so the pending deletions are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!removedPage);
}

void TestProjectLifecycle::syncFolderName_data()
{
    QTest::addColumn<QString>("folderPath");
    QTest::addColumn<QString>("name");
    QTest::newRow("short name used whole") << "/sites/Bakery/"
                                           << "Bakery";
    // The first fifteen characters, blanks included: "The Corner " makes eleven and "Bake" four
    // more.
    QTest::newRow("long name cut to 15 characters") << "/sites/The Corner Bakery Shop/"
                                                    << "The Corner Bake";
    // The name is what stands between the last two slashes; without any slash only the underscore
    // and the digest remain.
    QTest::newRow("no slash gives an empty name") << "Bakery"
                                                  << "";
}

// The sync folder is the cut name, an underscore and a digest. Names may repeat between projects,
// so the digest keeps their folders apart.
void TestProjectLifecycle::syncFolderName()
{
    QFETCH(QString, folderPath);
    QFETCH(QString, name);
    Project project(nullptr, folderPath);
    // The digest is taken from the whole path as given, final slash included, and not from the
    // shortened name.
    const QString digest = StringUtils::byteArrayToString(
        QCryptographicHash::hash(folderPath.toUtf8(), QCryptographicHash::Md5), 16);
    QCOMPARE(project.syncFolderPath(), Project::syncRootPath() + name + "_" + digest + "/");
    QVERIFY(Project::syncRootPath().endsWith("/Sync/"));

    // Two folders sharing their first 15 characters still get their own folder.
    Project sibling(nullptr, folderPath + "2/");
    QVERIFY(sibling.syncFolderPath() != project.syncFolderPath());
}

// The first column chooses the method to call, the second is its argument. SYNC/ stands for the
// sync folder, whose path is known only when the test runs.
void TestProjectLifecycle::folders_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");
    QTest::newRow("resources") << "sub" << 0 << "/p/resources/";
    QTest::newRow("photos") << "sub" << 1 << "/p/photos/";
    QTest::newRow("pages") << "sub" << 2 << "/p/pages/";
    QTest::newRow("templates") << "sub" << 3 << "/p/templates/";
    // Unknown numbers give an empty path for sub-folders and page kinds, whereas an unknown
    // generation falls back to the sync folder.
    QTest::newRow("other sub-folder") << "sub" << 4 << "";
    QTest::newRow("page documents") << "kind" << 1 << "/p/pages/";
    QTest::newRow("template documents") << "kind" << 2 << "/p/templates/";
    QTest::newRow("other kind") << "kind" << 0 << "";
    QTest::newRow("preview") << "generation" << 1 << "SYNC/preview/";
    QTest::newRow("FTP site") << "generation" << 2 << "SYNC/www/";
    // The publication goes into a sub-folder of its own below the folder the user has chosen.
    QTest::newRow("local publication") << "generation" << 3 << "/out/trvo_local/";
    QTest::newRow("other generation: the sync folder") << "generation" << 0 << "SYNC/";
}

void TestProjectLifecycle::folders()
{
    QFETCH(QString, what);
    QFETCH(int, number);
    QFETCH(QString, expected);
    // Paths are only put together here; the folder /p/ does not have to exist.
    Project project(nullptr, "/p/");
    project.projectData().publicationSettings().localSettings().setLocalFolder("/out/");
    expected.replace("SYNC/", project.syncFolderPath());
    const QString actual = what == "sub"    ? project.subFolderPath(number)
                           : what == "kind" ? project.pageFolderPath(number)
                                            : project.generationFolderPath(number);
    QCOMPARE(actual, expected);
}

// Fills the preview, the local publication and two logs, clears them in one call and checks that
// the files and the log entries are gone.
void TestProjectLifecycle::clearGeneratedFilesEmptiesTheSitesAndTheLogs()
{
    QTemporaryDir dir;
    QTemporaryDir local;
    // The sync folder lies under the home folder, so a temporary home keeps the real one out of
    // the test; the last line checks that this worked.
    ScopedHome home;
    Project project(nullptr, projectFolder(dir));
    ProjectPublicationSettings &publication = project.projectData().publicationSettings();
    publication.setTypePublication(2);
    publication.localSettings().setLocalFolder(local.path());
    const QString preview = project.generationFolderPath(1) + "index.html";
    const QString published = project.generationFolderPath(3) + "index.html";
    QVERIFY(QDir().mkpath(project.generationFolderPath(1)) && QDir().mkpath(project.generationFolderPath(3)));
    QVERIFY(writeFile(preview, "<html>") && writeFile(published, "<html>"));
    // Each log receives both kinds of entry, the files generated for a key and the mark that the
    // key was met, as the clearing has to drop both.
    for (int type : {1, 2}) {
        project.syncLogger(type)->setGeneratedFiles("key", {"index.html"});
        project.syncLogger(type)->markKeyMet("key");
    }
    // Type 3 shares the log of type 2, type 1 has its own, and a type without a log gives null.
    QCOMPARE(project.syncLogger(3), project.syncLogger(2));
    QVERIFY(project.syncLogger(1) != project.syncLogger(2));
    QVERIFY(!project.syncLogger(4));

    project.clearGeneratedFiles();
    QVERIFY(!QFile::exists(preview));
    QVERIFY(!QFile::exists(published));
    // The sites are emptied, but the sync folder that holds them stays.
    QVERIFY(QFileInfo(project.syncFolderPath()).isDir());
    for (int type : {1, 2}) {
        QVERIFY(!project.syncLogger(type)->hasKey("key"));
        QVERIFY(!project.syncLogger(type)->isKeyMet("key"));
    }
    QVERIFY(project.syncFolderPath().startsWith(home.path()));
}

APP_TEST_MAIN(TestProjectLifecycle)
#include "tst_projectlifecycle.moc"
