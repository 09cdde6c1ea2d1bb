#include "ComponentItems/Image/DataItemImage.h"
#include "DatasMultiPart/PageData.h"
#include "EditorTestMain.h"
#include "FileUtils.h"
#include "FolderFingerprint.h"
#include "FtpTestServer.h"
#include "GeneralGui/MainWindow.h"
#include "LinkModel/EntityLinkFile.h"
#include "LinkModel/EntityLinkType.h"
#include "MainToolBarAndMenu/MenuFile.h"
#include "MainToolBarAndMenu/QuorMainMenuBar.h"
#include "OpenedSiteCopy.h"
#include "Project/Page.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectTestHelpers.h"
#include "ResourceHandlers/ReferentielFiles/RefResourceFileEntry.h"
#include "ResourceHandlers/ReferentielFiles/ResourceImporterDialog.h"
#include "ScriptedMessageBoxes.h"
#include "WebSynchronization/WebSynchroWorkerDialog.h"

#include <QImage>
#include <QRegularExpression>
#include <QUrl>

#include <memory>

namespace {

// The uid of the fixture's file, the price list.
const QString PRICE_LIST = QStringLiteral("29a5b966069c4bca8451e093820afd68");

// The texts of the message boxes shown.
QStringList texts(const ScriptedMessageBoxes &boxes)
{
    QStringList shown;
    for (const MessageBoxKalve::Request &request : boxes.requests)
        shown << request.text;
    return shown;
}

Project *project()
{
    return ProjectProxyGlobal::currentProject();
}

// What a run as the tool bar starts it ended with: the message boxes shown
// in their order, and whether it succeeded.
struct Outcome
{
    bool success = false;
    QString error;
    QStringList boxes;
};

// Runs the generation of the type (1 the preview, 2 the FTP publication, 3
// the local publication) of the open project as the tool bar does.
Outcome publish(int generationType)
{
    ScriptedMessageBoxes boxes;
    InfoProcessingWebSynchro infos;
    infos.generationType = generationType;
    WebSynchroWorkerDialog dialog;
    dialog.setInfos(infos);
    dialog.exec();
    return {dialog.isSuccess(), dialog.errorMessage(), texts(boxes)};
}

// Publishes the open project into its local folder as the tool bar does;
// whether the run succeeded.
bool publishLocally()
{
    const Outcome outcome = publish(3);
    if (!outcome.success)
        qWarning("publication failed: %s", qUtf8Printable(outcome.error));
    return outcome.success;
}

// The pictures the page file shows, as paths from the site's root.
QStringList picturesShown(const QString &pageFile)
{
    static const QRegularExpression picture(QStringLiteral("trvo_res/Images/[^\"'\\s)]+"));
    QStringList shown;
    QRegularExpressionMatchIterator it = picture.globalMatch(QString::fromUtf8(fileContent(pageFile)));
    while (it.hasNext())
        shown << QUrl::fromPercentEncoding(it.next().captured().toUtf8());
    shown.removeDuplicates();
    return shown;
}

// Whether the page file links the price list.
bool leadsToThePriceList(const QString &pageFile)
{
    return QUrl::fromPercentEncoding(fileContent(pageFile)).contains("trvo_res/Files/price list.txt");
}

QAction *actionWithText(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// What becomes of the index of the project's pictures and files.
enum class IndexDamage {
    // Cut short in the middle of an element.
    Broken,
    // Deleted, the pictures and files it lists left in the folder.
    Deleted,
    // Replaced by a well-formed document of another kind.
    Foreign,
    // Replaced by an index listing none of the pictures and files the
    // pages use, as an older copy of it would.
    Short
};

// Damages the index at the path; false when it could not.
bool damageIndex(const QString &path, IndexDamage damage)
{
    switch (damage) {
    case IndexDamage::Broken:
        return FileUtils::writeFileContent(path, "<ReferentielProjectResources>\n <files");
    case IndexDamage::Deleted:
        return !QFileInfo::exists(path) || QFile::remove(path);
    case IndexDamage::Foreign:
        return FileUtils::writeFileContent(path, "<Other/>\n");
    case IndexDamage::Short:
        return FileUtils::writeFileContent(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                 "<ReferentielProjectResources>\n"
                                                 " <files type=\"Map[QString]=RefResourceFileEntry\"/>\n"
                                                 "</ReferentielProjectResources>\n");
    }
    return false;
}

// Whether the project reads a damaged index as unreadable: only an index
// that reads but lacks entries is read, its missing pictures and files left
// out.
bool readsAsUnreadable(IndexDamage damage)
{
    return damage != IndexDamage::Short;
}

// The rows of a damage, each published by the type: the preview (1), an FTP
// publication against the test server (2), a local publication (3).
void addDamageRows(const char *damageName, IndexDamage damage)
{
    const QList<QPair<const char *, int>> runs{
        {"the preview", 1}, {"an FTP publication", 2}, {"a local publication", 3}};
    for (const auto &run : runs)
        QTest::addRow("%s, %s", damageName, run.first) << int(damage) << run.second;
}

} // namespace

// The fixture site published, then its resource index damaged (cut short,
// deleted, replaced by a document of another kind or by an index lacking
// what the pages use) or its resources folder moved out of the project
// behind a link; the project opened, imported into, rebuilt from the File
// menu, published as the tool bar publishes it (the preview, a local
// folder, a real FTP server on 127.0.0.1), repaired and closed as the
// application does.
class TestUnreadableResourceIndex : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    FtpTestServer mServer;
    // The copy of the fixture of the case, the local folder and the folder
    // of the server it publishes to.
    std::unique_ptr<QTemporaryDir> mProjectDir;
    std::unique_ptr<QTemporaryDir> mLocal;
    QString mRemoteFolder;
    int mCase = 0;
    // The index as it was before it was damaged.
    QByteArray mIndex;

    QString indexPath() const { return projectFolder(*mProjectDir) + "resources/resources.xml"; }

    // Opens a copy of the fixture of its own, set to publish by the type,
    // whose site the visitor sees from siteFolder.
    void openFixtureFor(int generationType)
    {
        mProjectDir = std::make_unique<QTemporaryDir>();
        mLocal = std::make_unique<QTemporaryDir>();
        mRemoteFolder = QStringLiteral("site%1/www").arg(++mCase);
        QString error;
        QVERIFY2(openSiteCopy(QFINDTESTDATA("../data/projects/e2e_site"), *mProjectDir, &error),
                 qPrintable(error));
        ProjectPublicationSettings &publication = project()->projectData().publicationSettings();
        if (generationType == 2) {
            publication.setTypePublication(1);
            QVERIFY(mServer.serve(publication.serverSettings(), mRemoteFolder));
        } else {
            publication.setTypePublication(2);
            publication.localSettings().setLocalFolder(mLocal->path());
        }
        project()->setMarkedAsModified();
        QVERIFY(project()->save());
        linkHomePictureToThePriceList();
        mIndex = fileContent(indexPath());
    }

    // Links the home's picture to the price list, as the link tab does: the
    // home then shows the fixture's picture and leads to its file.
    static void linkHomePictureToThePriceList()
    {
        Page *home = project()->homePage();
        for (DataSerializableItem *item : home->pageData()->items()) {
            if (auto *image = dynamic_cast<DataItemImage *>(item)) {
                auto *target = new EntityLinkFile;
                target->file().setUuidRes(PRICE_LIST);
                image->link().setType(LINK_FILE);
                image->link().setTarget(target);
            }
        }
        home->setModified();
        QVERIFY(home->save());
    }

    // The site of the type as the visitor gets it: the folder generated
    // into, or the server's remote folder.
    QString siteFolder(int generationType) const
    {
        if (generationType == 2)
            return mServer.root() + QLatin1Char('/') + mRemoteFolder + QLatin1Char('/');
        return project()->generationFolderPath(generationType);
    }

    // Closes the project, damages the index and opens the project again;
    // the boxes the opening showed.
    QStringList reopenWith(IndexDamage damage)
    {
        if (!ProjectProxyGlobal::instance()->closeProject() || !damageIndex(indexPath(), damage))
            return {QStringLiteral("not closed")};
        return reopen();
    }

    // The same with the index as it was before it was damaged.
    QStringList reopenRepaired()
    {
        if (!ProjectProxyGlobal::instance()->closeProject() ||
            !FileUtils::writeFileContent(indexPath(), mIndex))
            return {QStringLiteral("not closed")};
        return reopen();
    }

    // Opens the project again as the project manager does; the boxes the
    // opening showed.
    QStringList reopen()
    {
        ScriptedMessageBoxes boxes;
        QString error;
        if (!ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(),
                                                         projectFolder(*mProjectDir), &error))
            return {error};
        return texts(boxes);
    }

    // Gives the home page a new title in each language, as its settings do,
    // and saves it: the next run writes it.
    static void editHome(const QString &title)
    {
        Page *home = project()->homePage();
        for (const QString &lang : project()->langSettings().activeLanguageCodes())
            static_cast<PageData *>(home->pageData())->properties().metaTitle().setPlainText(lang, title);
        home->setModified();
        QVERIFY(home->save());
    }

    // Checks that the home page of the site in each language shows its
    // picture and leads to the price list, and that the site holds them.
    void checkHomeShowsItsPicture(int generationType)
    {
        const QString site = siteFolder(generationType);
        for (const char *page : {"fr/index.html", "en/index.html"}) {
            const QStringList pictures = picturesShown(site + QLatin1String(page));
            QVERIFY2(!pictures.isEmpty(), page);
            for (const QString &picture : pictures)
                QVERIFY2(QFileInfo::exists(site + picture), qPrintable(picture));
            QVERIFY2(leadsToThePriceList(site + QLatin1String(page)), page);
        }
        QVERIFY(QFileInfo::exists(site + "trvo_res/Files/price list.txt"));
    }

    // The pictures and files published in the site of the type, by path
    // from the site's root.
    QMap<QString, QString> publishedResources(int generationType) const
    {
        QMap<QString, QString> published;
        for (const QString folder : {"trvo_res/Images/", "trvo_res/Files/"}) {
            const QMap<QString, QString> found = folderFingerprint(siteFolder(generationType) + folder);
            for (auto it = found.cbegin(); it != found.cend(); ++it)
                published.insert(folder + it.key(), it.value());
        }
        return published;
    }

    // Checks that the opening says that the index could not be read, when
    // the damage makes it unreadable; one lacking entries is the project's
    // to read.
    static void checkOpeningSaid(IndexDamage damage, const QStringList &boxes)
    {
        const QString said = boxes.join('\n');
        if (readsAsUnreadable(damage))
            QVERIFY2(boxes.size() == 1 && said.contains("These files of the project could not be read"),
                     qPrintable(said));
        else
            QVERIFY2(boxes.isEmpty(), qPrintable(said));
    }

    // Checks that the boxes of a run while the index is damaged say that
    // the pictures and files were left out, and why.
    static void checkLeftOutSaid(IndexDamage damage, const QStringList &boxes)
    {
        const QString said = boxes.join('\n');
        if (readsAsUnreadable(damage))
            QVERIFY2(said.contains("open the project again and publish"), qPrintable(said));
        else
            QVERIFY2(said.contains("not among the project's resources") && said.contains("Home"),
                     qPrintable(said));
    }

private slots:
    void initTestCase();
    void cleanup() { ProjectProxyGlobal::instance()->closeProject(); }
    void namedAtOpeningKeptAndNamedByThePublication_data();
    void namedAtOpeningKeptAndNamedByThePublication();
    void pagesWrittenWithoutTheIndexShowItsPicturesOnceItReads_data();
    void pagesWrittenWithoutTheIndexShowItsPicturesOnceItReads();
    void aRebuildWithoutTheIndexKeepsThePublishedPicturesAndFiles_data();
    void aRebuildWithoutTheIndexKeepsThePublishedPicturesAndFiles();
};

void TestUnreadableResourceIndex::initTestCase()
{
    QString error;
    QVERIFY2(mServer.start(QStringLiteral(FTP_TEST_SERVER_SCRIPT), FtpTestServer::TlsOnly, &error),
             qPrintable(error));
}

void TestUnreadableResourceIndex::namedAtOpeningKeptAndNamedByThePublication_data()
{
    QTest::addColumn<bool>("linkedOut");
    QTest::addColumn<int>("damage");
    QTest::newRow("a damaged index") << false << int(IndexDamage::Broken);
    QTest::newRow("the index deleted, its pictures and files left in the folder")
        << false << int(IndexDamage::Deleted);
    QTest::newRow("the index replaced by a document of another kind") << false << int(IndexDamage::Foreign);
    QTest::newRow("the resources folder a link leading out") << true << int(IndexDamage::Broken);
}

void TestUnreadableResourceIndex::namedAtOpeningKeptAndNamedByThePublication()
{
    QFETCH(bool, linkedOut);
    QFETCH(int, damage);
    QTemporaryDir projectDir;
    QTemporaryDir local;
    QTemporaryDir outside;
    QString error;
    QVERIFY2(openSiteCopy(QFINDTESTDATA("../data/projects/e2e_site"), projectDir, &error), qPrintable(error));
    const QString folder = projectFolder(projectDir);
    ProjectPublicationSettings &publication =
        ProjectProxyGlobal::currentProject()->projectData().publicationSettings();
    publication.setTypePublication(2);
    publication.localSettings().setLocalFolder(local.path());
    QVERIFY(publishLocally());
    const QString site = ProjectProxyGlobal::currentProject()->generationFolderPath(3);
    const QMap<QString, QString> published = folderFingerprint(site + "trvo_res/Files/");
    QVERIFY(published.contains("price list.txt"));
    const QMap<QString, QString> publishedPictures = folderFingerprint(site + "trvo_res/Images/");
    QVERIFY(!publishedPictures.isEmpty());
    QVERIFY(ProjectProxyGlobal::instance()->closeProject());

    QString resources = folder + "resources";
    if (linkedOut) {
        const QString moved = outside.filePath("resources");
        QVERIFY(QDir().rename(resources, moved));
        QVERIFY(QFile::link(moved, resources));
        resources = moved;
    } else {
        QVERIFY(damageIndex(resources + "/resources.xml", IndexDamage(damage)));
    }
    const QMap<QString, QString> stored = folderFingerprint(resources);
    const QString index = folder + "resources/resources.xml";

    // Named at the opening, as an unreadable page is.
    ScriptedMessageBoxes boxes;
    QVERIFY2(
        ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(), folder, &error),
        qPrintable(error));
    QCOMPARE(boxes.requests.size(), 1);
    QVERIFY2(boxes.requests.first().text.contains("These files of the project could not be read") &&
                 boxes.requests.first().text.contains(index) &&
                 boxes.requests.first().text.contains("pictures and files are missing"),
             qPrintable(boxes.requests.first().text));

    // A picture imported then is refused, saying why.
    QTemporaryDir sources;
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(sources.filePath("new.png")));
    ResourceImporterDialog importer(nullptr, RefResourceFileEntry::TYPE_IMAGE);
    importer.setSources({sources.filePath("new.png")});
    QCOMPARE(importer.exec(), int(QDialog::Accepted));
    QCOMPARE(importer.results().size(), 1);
    QVERIFY2(importer.results().first().isError() &&
                 importer.results().first().errorMessage().contains("could not be read"),
             qPrintable(importer.results().first().errorMessage()));

    // The publication names what it left out and keeps what is online.
    const Outcome outcome = publish(3);
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    const QString warning = outcome.boxes.join('\n');
    QVERIFY2(warning.contains("The index of the project's pictures and files could not be read") &&
                 warning.contains(index) && warning.contains("once it is repaired, open the project again"),
             qPrintable(warning));
    // Every picture is left out: no page is named a second time for it.
    QVERIFY2(!warning.contains("not among the project's resources"), qPrintable(warning));
    QCOMPARE(folderFingerprint(site + "trvo_res/Files/"), published);
    QCOMPARE(folderFingerprint(site + "trvo_res/Images/"), publishedPictures);

    // Nothing wrote over the index, nor in place of a missing one, nor
    // removed what it lists.
    QVERIFY(ProjectProxyGlobal::instance()->closeProject());
    QCOMPARE(folderFingerprint(resources), stored);
}

void TestUnreadableResourceIndex::pagesWrittenWithoutTheIndexShowItsPicturesOnceItReads_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<int>("generationType");
    addDamageRows("a damaged index", IndexDamage::Broken);
    addDamageRows("the index deleted", IndexDamage::Deleted);
    addDamageRows("a document of another kind", IndexDamage::Foreign);
    addDamageRows("an index lacking what the pages use", IndexDamage::Short);
}

// The home page changes while the index cannot be read, or lacks the
// home's picture and file: the runs write it without them, and keep them
// in the site. Once the index is repaired and the project opened again, the
// next run writes the page again with them, whichever runs came between.
void TestUnreadableResourceIndex::pagesWrittenWithoutTheIndexShowItsPicturesOnceItReads()
{
    QFETCH(int, damage);
    QFETCH(int, generationType);
    const IndexDamage kind = IndexDamage(damage);
    openFixtureFor(generationType);
    if (QTest::currentTestFailed())
        return;
    Outcome outcome = publish(generationType);
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    checkHomeShowsItsPicture(generationType);
    if (QTest::currentTestFailed())
        return;
    const QMap<QString, QString> published = publishedResources(generationType);
    QVERIFY(published.contains("trvo_res/Files/price list.txt"));

    checkOpeningSaid(kind, reopenWith(kind));
    if (QTest::currentTestFailed())
        return;
    editHome(QStringLiteral("Harbour news"));
    outcome = publish(generationType);
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    checkLeftOutSaid(kind, outcome.boxes);
    const QString home = siteFolder(generationType) + "fr/index.html";
    QVERIFY(fileContent(home).contains("Harbour news"));
    QCOMPARE(picturesShown(home), QStringList());
    QVERIFY(!leadsToThePriceList(home));
    QCOMPARE(publishedResources(generationType), published);
    // A run with nothing changed, then a page opened and closed again:
    // what was written without the pictures is not forgotten, and they
    // stay in the site.
    outcome = publish(generationType);
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    checkOpeningSaid(kind, reopenWith(kind));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(picturesShown(home), QStringList());
    QCOMPARE(publishedResources(generationType), published);

    QCOMPARE(reopenRepaired(), QStringList());
    outcome = publish(generationType);
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    QCOMPARE(outcome.boxes, QStringList());
    QVERIFY(fileContent(home).contains("Harbour news"));
    checkHomeShowsItsPicture(generationType);
}

void TestUnreadableResourceIndex::aRebuildWithoutTheIndexKeepsThePublishedPicturesAndFiles_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<int>("generationType");
    QTest::addColumn<QString>("reason");
    const QList<QPair<const char *, int>> runs{
        {"the preview", 1}, {"an FTP publication", 2}, {"a local publication", 3}};
    for (const auto &run : runs) {
        QTest::addRow("a damaged index, %s", run.first)
            << int(IndexDamage::Broken) << run.second
            << "the index of the project's pictures and files could not be read when the project was opened.";
        QTest::addRow("an index lacking what the pages use, %s", run.first)
            << int(IndexDamage::Short) << run.second
            << "pages use pictures or files that the index of the project's pictures and files does not "
               "list.";
    }
}

// The whole site is rebuilt from the File menu while the index cannot be
// read, or lacks pictures and files the pages use: the pages are written
// again, the pictures and files already published stay in the site (on the
// server for an FTP publication), the messages say so, and the first run
// once the index is repaired gives the pages their pictures again.
void TestUnreadableResourceIndex::aRebuildWithoutTheIndexKeepsThePublishedPicturesAndFiles()
{
    QFETCH(int, damage);
    QFETCH(int, generationType);
    QFETCH(QString, reason);
    const IndexDamage kind = IndexDamage(damage);
    MainWindow window;
    openFixtureFor(generationType);
    if (QTest::currentTestFailed())
        return;
    Outcome outcome = publish(generationType);
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    const QString site = siteFolder(generationType);
    const QMap<QString, QString> published = publishedResources(generationType);
    QVERIFY(published.contains("trvo_res/Files/price list.txt"));
    const QString formerHome = QString::fromUtf8(fileContent(site + "fr/index.html"));

    checkOpeningSaid(kind, reopenWith(kind));
    if (QTest::currentTestFailed())
        return;
    auto *bar = qobject_cast<QuorMainMenuBar *>(window.menuBar());
    QVERIFY(bar);
    QAction *rebuild = actionWithText(bar->menuFile(), QStringLiteral("Force rebuild entire website"));
    QVERIFY(rebuild);
    {
        ScriptedMessageBoxes boxes;
        rebuild->trigger();
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests.first().text,
                 QStringLiteral("The pages of the site will be written again at its next preview and at its "
                                "next publication. Its pictures and files stay as they are: ") +
                     reason);
    }
    mServer.markLog();
    outcome = publish(generationType);
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    checkLeftOutSaid(kind, outcome.boxes);
    // The pages were written again, without the picture.
    QCOMPARE(picturesShown(site + "fr/index.html"), QStringList());
    QVERIFY(QString::fromUtf8(fileContent(site + "fr/index.html")) != formerHome);
    QCOMPARE(publishedResources(generationType), published);
    if (generationType == 2)
        QCOMPARE(mServer.removalsAsked().filter(QRegularExpression("/trvo_res/(Images|Files)/")),
                 QStringList());

    QCOMPARE(reopenRepaired(), QStringList());
    outcome = publish(generationType);
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    QCOMPARE(outcome.boxes, QStringList());
    checkHomeShowsItsPicture(generationType);
}

EDITOR_TEST_MAIN(TestUnreadableResourceIndex)
#include "tst_unreadableresourceindex.moc"
