/*
 * Tests how a DragContainerObject carries components from one project to another and imports what
 * they refer to. payload() builds a container, writes it as text and reads it back;
 * prepareImportMimeDatas() then copies pictures and collections into the receiving project and
 * rewrites the references inside the container. The tests compare those references with the files
 * on disk. The projects are created once in initTestCase() and shared, and the current project is
 * global state, so a test that switches it has to switch it back.
 */
#include "ComponentItems/Image/DataItemImage.h"
#include "DragDrop/DragContainerObject.h"
#include "DragDropTestSupport.h"
#include "EditorTestMain.h"
#include "NextModalDialog.h"
#include "Project/ProjectProxyGlobal.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "ThreadWorkerDialog.h"

#include <QFile>
#include <QTemporaryDir>

// Two projects on disk: the origin holds a picture resource and an image
// collection, the receiving one is the open project.
class TestDragContainer : public QObject
{
    Q_OBJECT

private:
    // Declared before the projects: members are destroyed in reverse order, so the folder is still
    // there while the projects are being destroyed.
    QTemporaryDir mDir;
    std::unique_ptr<Project> mOrigin;
    std::unique_ptr<Project> mTarget;
    QString mOutside;
    const QString mResourceUid = QStringLiteral("res0001");
    const QString mCollectionKey = QStringLiteral("coll-0001");

    QString originFolder() const { return mOrigin->folderPath(); }
    QString targetResources() const { return mTarget->subFolderPath(Project::FOLDER_RESOURCES); }
    QString targetPhotos() const { return mTarget->subFolderPath(Project::FOLDER_PHOTOS); }

    // Creates the resources and photos folders up front, since the tests write files into them and
    // list their entries directly; mkpath() also succeeds when a folder already exists.
    static std::unique_ptr<Project> makeProject(const QString &folder)
    {
        QDir().mkpath(folder);
        auto project = loadProject(folder);
        QDir().mkpath(project->subFolderPath(Project::FOLDER_RESOURCES));
        QDir().mkpath(project->subFolderPath(Project::FOLDER_PHOTOS));
        return project;
    }

    // A payload of the origin: a grouped picture, a grouped plain component
    // and a gallery, written and read back as the clipboard carries it.
    std::unique_ptr<DragContainerObject> payload(const QString &resourceUid, const QString &collectionKey)
    {
        DragContainerObject container;
        container.setOrigin(mOrigin.get());
        auto *image = new DataItemImage();
        image->image().setUuidRes(resourceUid);
        image->setGroupUid(QStringLiteral("G1"));
        auto *plain = new TestComponent();
        plain->setGroupUid(QStringLiteral("G1"));
        auto *gallery = new TestGallery();
        gallery->mCollection = collectionKey;
        // The order is fixed: imageOf() reads index 0, the group check index 1 and galleryOf()
        // index 2.
        container.append(image);
        container.append(plain);
        container.append(gallery);
        auto read = std::make_unique<DragContainerObject>();
        // The round trip through text gives objects rebuilt from the written form, so a member
        // that is not serialised would be missing in the tests.
        read->fromString(QString::fromUtf8(container.toString(QString()).toUtf8()));
        return read;
    }

    // The cast gives null when index 0 holds another type, so every container passed in must have
    // its picture first.
    static DataItemImage *imageOf(DragContainerObject &c)
    {
        return dynamic_cast<DataItemImage *>(c.objects().at(0));
    }
    static TestGallery *galleryOf(DragContainerObject &c)
    {
        return dynamic_cast<TestGallery *>(c.objects().at(2));
    }

private slots:
    void initTestCase()
    {
        // Comes before any payload is read, because reading has to create the test component types
        // from their text.
        registerDragDropTestComponents();
        mOrigin = makeProject(mDir.filePath(QStringLiteral("origin/")));
        mTarget = makeProject(mDir.filePath(QStringLiteral("target/")));
        QVERIFY(mOrigin && mTarget);
        QVERIFY(writeFile(mOrigin->subFolderPath(Project::FOLDER_RESOURCES) + mResourceUid, pngBytes()));
        const QString collection = mOrigin->subFolderPath(Project::FOLDER_PHOTOS) + mCollectionKey;
        QVERIFY(QDir().mkpath(collection + QStringLiteral("/thumbs")));
        QVERIFY(writeFile(collection + QStringLiteral("/a.png"), pngBytes()));
        // The thumbnail is written with its own pngBytes() argument, which the paste test repeats
        // when it checks the copy in thumbs.
        QVERIFY(writeFile(collection + QStringLiteral("/thumbs/a.png"), pngBytes(4)));
        // Lies next to the pictures so that the paste test can check that it is left behind.
        QVERIFY(writeFile(collection + QStringLiteral("/notes.txt"), "not a picture"));

        // A folder that is no project but looks like one from inside.
        mOutside = mDir.filePath(QStringLiteral("outside"));
        QDir().mkpath(mOutside + QStringLiteral("/resources"));
        QDir().mkpath(mOutside + QStringLiteral("/photos/") + mCollectionKey);
        QVERIFY(writeFile(mOutside + QStringLiteral("/resources/") + mResourceUid, pngBytes()));
        QVERIFY(writeFile(mOutside + QStringLiteral("/secret.png"), pngBytes()));
        QVERIFY(writeFile(mOutside + QStringLiteral("/photos/") + mCollectionKey + QStringLiteral("/b.png"),
                          pngBytes()));
        ProjectProxyGlobal::instance()->setCurrentProject(mTarget.get());
    }

    // Clears the global pointer while mTarget still exists; otherwise the singleton would keep
    // pointing at a project that is destroyed along with this object.
    void cleanupTestCase() { ProjectProxyGlobal::instance()->setCurrentProject(nullptr); }

    void pasteBringsPicturesCollectionsAndNewGroups()
    {
        auto container = payload(mResourceUid, mCollectionKey);
        // Changes the container in place: afterwards its items hold the identifiers of the copies
        // in the receiving project, which the checks below read.
        QVERIFY(container->prepareImportMimeDatas(mTarget.get()));

        const QString newUid = imageOf(*container)->image().uuidRes();
        QVERIFY(!newUid.isEmpty());
        // A fresh uid is required even though the receiving project holds no resource res0001 of
        // its own from the setup.
        QVERIFY(newUid != mResourceUid);
        QCOMPARE(fileContent(targetResources() + newUid), pngBytes());

        const QString newKey = galleryOf(*container)->mCollection;
        QVERIFY(!newKey.isEmpty());
        QVERIFY(newKey != mCollectionKey);
        const QString copied = targetPhotos() + newKey;
        QCOMPARE(fileContent(copied + QStringLiteral("/a.png")), pngBytes());
        QCOMPARE(fileContent(copied + QStringLiteral("/thumbs/a.png")), pngBytes(4));
        QVERIFY2(!QFile::exists(copied + QStringLiteral("/notes.txt")), "only pictures are copied");

        const QString group = imageOf(*container)->groupUid();
        QVERIFY(!group.isEmpty() && group != QStringLiteral("G1"));
        // Picture and plain component both came in as G1, so they must share the one new name: the
        // group is renamed but not split.
        QCOMPARE(dynamic_cast<TestComponent *>(container->objects().at(1))->groupUid(), group);

        // The same payload pasted again must share neither group nor collection with the first
        // paste, so that the two results can be changed independently.
        auto second = payload(mResourceUid, mCollectionKey);
        QVERIFY(second->prepareImportMimeDatas(mTarget.get()));
        QVERIFY2(imageOf(*second)->groupUid() != group, "each paste makes its own group");
        QVERIFY(galleryOf(*second)->mCollection != newKey);
    }

    void pasteImportsIntoTheReceivingProjectWhicheverIsOpen()
    {
        // Another project open than the one receiving the paste.
        ProjectProxyGlobal::instance()->setCurrentProject(mOrigin.get());
        // Taken before the paste, so that a file landing in the open project instead of the
        // receiving one shows up as a difference.
        const QStringList originBefore = folderEntries(mOrigin->subFolderPath(Project::FOLDER_RESOURCES));
        auto container = payload(mResourceUid, mCollectionKey);
        const bool prepared = container->prepareImportMimeDatas(mTarget.get());
        // Restored before the first check: a failing QVERIFY returns from the function at once and
        // would leave mOrigin current for the tests that follow.
        ProjectProxyGlobal::instance()->setCurrentProject(mTarget.get());
        QVERIFY(prepared);
        const QString newUid = imageOf(*container)->image().uuidRes();
        QVERIFY(!newUid.isEmpty());
        QCOMPARE(fileContent(targetResources() + newUid), pngBytes());
        // The file must be known to the project's resources handler as well as lie in the folder.
        QVERIFY(mTarget->resourcesHandler()->findFile(newUid));
        QCOMPARE(folderEntries(mOrigin->subFolderPath(Project::FOLDER_RESOURCES)), originBefore);
    }

    // Each row gives the two origin paths, the picture uid and the collection key to be written
    // into a payload. The value "none" stands for a reference that is not the point of the row, so
    // the other column is tested by itself.
    void craftedPayloadImportsNothingOutside_data()
    {
        QTest::addColumn<QString>("resources");
        QTest::addColumn<QString>("photos");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("linkResources");

        // Placeholders, because the project folder of a row is created only when that row runs;
        // expand() puts the real paths in.
        const QString outside = QStringLiteral("@OUT@");
        const QString origin = QStringLiteral("@ORIGIN@");
        // The outside folder holds a file and a collection under exactly these names, so the
        // origin has to be turned down for what it is, not because something is missing there.
        QTest::newRow("origin that is no project folder")
            << outside + "/resources/" << outside + "/photos/" << mResourceUid << mCollectionKey << false;
        QTest::newRow("photos of another folder than the resources")
            << origin + "resources/" << outside + "/photos/"
            << "none" << mCollectionKey << false;
        QTest::newRow("relative origin") << "resources/"
                                         << "photos/" << mResourceUid << mCollectionKey << false;
        QTest::newRow("origin folders other than resources and photos")
            << origin + "pages/" << origin + "templates/" << mResourceUid << mCollectionKey << false;
        QTest::newRow("uid climbing out of the resources") << origin + "resources/" << origin + "photos/"
                                                           << "../../outside/secret.png"
                                                           << "none" << false;
        QTest::newRow("absolute uid")
            << origin + "resources/" << origin + "photos/" << outside + "/secret.png"
            << "none" << false;
        QTest::newRow("collection key climbing out") << origin + "resources/" << origin + "photos/"
                                                     << "none"
                                                     << "../../outside/photos/" + mCollectionKey << false;
        // A dot appended to the photos path leads back to the photos folder, so the key names no
        // collection of its own.
        QTest::newRow("collection key naming the photos folder itself")
            << origin + "resources/" << origin + "photos/"
            << "none"
            << "." << false;
        // The paths and the uid look ordinary here; what differs is the disk, where resources is a
        // link to the outside folder that holds a file with this uid.
        QTest::newRow("resources folder linked outside")
            << origin + "resources/" << origin + "photos/" << mResourceUid << "none" << true;
    }

    // Builds a container, replaces its origin paths in the written text, reads it back and imports
    // it. An import that is turned down must leave the target folders as they were and empty the
    // references.
    void craftedPayloadImportsNothingOutside()
    {
        QFETCH(QString, resources);
        QFETCH(QString, photos);
        QFETCH(QString, uid);
        QFETCH(QString, key);
        QFETCH(bool, linkResources);

        // A project folder of its own for each row, so that a link can
        // replace its resources folder.
        QTemporaryDir dir;
        // The trailing slash matters, since the rows append "resources/" and "photos/" directly to
        // this path.
        const QString folder = dir.path() + QStringLiteral("/p/");
        auto crafted = makeProject(folder);
        QVERIFY(crafted);
        if (linkResources) {
            // QFile::link() does not overwrite an existing entry, so the folder made by
            // makeProject() has to go first.
            QVERIFY(QDir(folder + QStringLiteral("resources")).removeRecursively());
            QVERIFY(
                QFile::link(mOutside + QStringLiteral("/resources"), folder + QStringLiteral("resources")));
        }
        auto expand = [&](QString text) {
            return text.replace(QStringLiteral("@OUT@"), mOutside)
                .replace(QStringLiteral("@ORIGIN@"), folder);
        };
        DragContainerObject container;
        auto *image = new DataItemImage();
        image->image().setUuidRes(expand(uid));
        auto *gallery = new TestGallery();
        gallery->mCollection = expand(key);
        container.append(image);
        // Fills index 1, so that the gallery sits at index 2, where galleryOf() looks for it.
        container.append(new TestComponent());
        container.append(gallery);
        QString xml = container.toString(QString());
        // Works because setOrigin() was not called: the two origin elements are written empty, and
        // that exact text is replaced.
        xml.replace(
            QStringLiteral("<origin_path_resources/>"),
            QStringLiteral("<origin_path_resources>%1</origin_path_resources>").arg(expand(resources)));
        xml.replace(QStringLiteral("<origin_path_coll_imgs/>"),
                    QStringLiteral("<origin_path_coll_imgs>%1</origin_path_coll_imgs>").arg(expand(photos)));
        DragContainerObject read;
        QVERIFY(read.fromString(xml));
        // Proves that the replacement took effect. If the written form changed, replace() would
        // find nothing, and the row would go on without the origin it is meant to test.
        QCOMPARE(read.originPathResources(), expand(resources));

        const QStringList resourcesBefore = folderEntries(targetResources());
        const QStringList photosBefore = folderEntries(targetPhotos());
        // The paste itself still succeeds: references that cannot be imported are emptied, and the
        // components stay in the container.
        QVERIFY(read.prepareImportMimeDatas(mTarget.get()));
        QCOMPARE(folderEntries(targetResources()), resourcesBefore);
        QCOMPARE(folderEntries(targetPhotos()), photosBefore);
        QCOMPARE(imageOf(read)->image().uuidRes(), QString());
        QCOMPARE(galleryOf(read)->mCollection, QString());
    }

    void cancelledImportAbandonsThePaste()
    {
        auto container = payload(mResourceUid, mCollectionKey);
        const QStringList photosBefore = folderEntries(targetPhotos());
        // Set up before the call, because prepareImportMimeDatas() opens the dialog while it runs
        // and does not return until the dialog is closed.
        onNextModalDialog<ThreadWorkerDialog>([](ThreadWorkerDialog *dialog) { dialog->reject(); });
        QVERIFY(!container->prepareImportMimeDatas(mTarget.get()));
        // Files imported before the cancel stay unused in the referential,
        // which purges them; the copied collections go at once.
        QCOMPARE(folderEntries(targetPhotos()), photosBefore);
    }

    void copyIsDeepAndWireFormKeepsMembers()
    {
        auto container = payload(mResourceUid, mCollectionKey);
        DragContainerObject copy;
        copy.copy(*container);
        QCOMPARE(copy.count(), 3);
        // Different addresses show that the components were duplicated, not shared between the two
        // containers.
        QVERIFY(copy.first() != container->first());
        QCOMPARE(copy.originPathResources(), mOrigin->subFolderPath(Project::FOLDER_RESOURCES));
        QCOMPARE(copy.originScreens(), mOrigin->projectData().respScreenSettings().workScreens());
        // Pins the member names and their order in the written form; the crafted payload test also
        // depends on the two origin path names.
        QCOMPARE(
            memberNames(copy.toString(QString())),
            (QStringList{"objects", "origin_path_resources", "origin_path_coll_imgs", "origin_screens"}));
        // An empty container answers first() with a null pointer, so callers have to check for it.
        QCOMPARE(DragContainerObject().first(), nullptr);
    }
};

EDITOR_TEST_MAIN(TestDragContainer)
#include "tst_dragcontainer.moc"
