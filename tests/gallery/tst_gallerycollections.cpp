/*
 * Checks on real folders what happens to the picture collections of a project when it closes and
 * when a gallery is pasted into another project. The tests work on temporary copies of a fixture
 * site, write small pictures into the photos folder and place a gallery that names one collection.
 * The outcome is then read from the disk: which folders remain after the close, or which new
 * folder the target project received.
 */
#include "AppTestMain.h"
#include "ComponentItems/Gallery/DataItemGallery.h"
#include "DragDrop/DragContainerObject.h"
#include "FileUtils.h"
#include "Project/Page.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectTestHelpers.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A project folder copied from the fixture site.
bool copyFixture(const QTemporaryDir &dir)
{
    return FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), dir.path());
}

// Returns false when the picture can't be saved, which also covers a folder that could not be
// made, since the result of mkpath is not looked at.
bool writePicture(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The format is named because the paths used here, such as used/p1, have no suffix to derive
    // it from.
    return picture.save(path, "PNG");
}

// A gallery of the home page showing the collection, saved with the page.
DataItemGallery *placeGallery(Project *project, const QString &collection)
{
    auto *gallery = new DataItemGallery;
    LangKey key;
    gallery->fromString(QString::fromUtf8(gallery->defaultContent(key)));
    // This has to follow fromString, since the default content brings a collection id of its own
    // that would replace this one.
    gallery->source().setCollectionUuid(collection);
    project->homePage()->pageData()->items().append(gallery);
    project->homePage()->setModified();
    return gallery;
}

} // namespace

// The collection folders of a project: what a closing project keeps and
// removes, and the copy a pasted gallery gets.
class TestGalleryCollections : public QObject
{
    Q_OBJECT
private slots:
    void closingKeepsTheUsedCollections();
    void aPastedGalleryGetsACopyOfItsCollection();
};

void TestGalleryCollections::closingKeepsTheUsedCollections()
{
    QTemporaryDir dir;
    QTemporaryDir outside;
    QVERIFY(copyFixture(dir));
    const QString folder = projectFolder(dir);
    std::unique_ptr<Project> project = loadProject(folder);
    QVERIFY(project);
    // The folder path is joined directly with the collection name, so it has to end with a
    // separator.
    const QString photos = project->subFolderPath(Project::FOLDER_PHOTOS);
    QVERIFY(writePicture(photos + QStringLiteral("used/p1")));
    QVERIFY(writePicture(photos + QStringLiteral("unused/p1")));
    // A link among the collections, leading to a folder outside the project.
    QVERIFY(writePicture(outside.filePath(QStringLiteral("kept/p1"))));
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("kept")), photos + QStringLiteral("linked")));
    placeGallery(project.get(), QStringLiteral("used"));
    QString error;
    QVERIFY2(project->homePage()->save(&error), qPrintable(error));
    QVERIFY2(project->close(&error), qPrintable(error));

    QVERIFY(QFileInfo::exists(photos + QStringLiteral("used/p1")));
    QVERIFY(!QFileInfo::exists(photos + QStringLiteral("unused")));
    // isSymLink looks at the link itself; exists would follow it and also answer false for a link
    // left behind with its target gone.
    QVERIFY(!QFileInfo(photos + QStringLiteral("linked")).isSymLink());
    QVERIFY(QFileInfo::exists(outside.filePath(QStringLiteral("kept/p1"))));

    // Read again from its files, the gallery still holds its collection.
    std::unique_ptr<Project> reopened = loadProject(folder);
    QVERIFY(reopened);
    // The second close works from what the first project saved, so a gallery whose collection id
    // was lost on the way would cost it the folder.
    QVERIFY2(reopened->close(&error), qPrintable(error));
    QVERIFY(QFileInfo::exists(photos + QStringLiteral("used/p1")));
}

void TestGalleryCollections::aPastedGalleryGetsACopyOfItsCollection()
{
    QTemporaryDir originDir;
    QTemporaryDir targetDir;
    QVERIFY(copyFixture(originDir));
    QVERIFY(copyFixture(targetDir));
    std::unique_ptr<Project> origin = loadProject(projectFolder(originDir));
    QVERIFY(origin);
    const QString originPhotos = origin->subFolderPath(Project::FOLDER_PHOTOS);
    QVERIFY(writePicture(originPhotos + QStringLiteral("c0ll/p1")));
    DataItemGallery *gallery = placeGallery(origin.get(), QStringLiteral("c0ll"));
    DataItemSlideshowEntry entry;
    // The entry's uuid is the name of the picture file in the collection folder, p1.
    entry.setUuid(QStringLiteral("p1"));
    gallery->source().entries().append(entry);

    DragContainerObject copied;
    copied.setOrigin(origin.get());
    auto *copy = new DataItemGallery;
    // The page's item list already holds the first gallery, so the container gets a separate one,
    // rebuilt from its text.
    QVERIFY(copy->fromString(gallery->toString(QString())));
    copied.append(copy);
    DragContainerObject pasted;
    // The pasted container is built from the text alone; setOrigin was called only on the copied
    // one.
    QVERIFY(pasted.fromString(copied.toString()));

    std::unique_ptr<Project> target = loadProject(projectFolder(targetDir));
    QVERIFY(target);
    ProjectProxyGlobal::instance()->setCurrentProject(target.get());
    const bool prepared = pasted.prepareImportMimeDatas(target.get());
    // Reset before the check, because a failing QVERIFY returns at once and would leave the global
    // proxy pointing at a project destroyed with this function.
    ProjectProxyGlobal::instance()->setCurrentProject(nullptr);
    QVERIFY(prepared);
    auto *received = dynamic_cast<DataItemGallery *>(pasted.first());
    QVERIFY(received);
    const QString key = received->collectionUuid();
    QVERIFY(!key.isEmpty());
    QVERIFY(key != QStringLiteral("c0ll"));
    // The collection gets a new id while the picture keeps its name, and the check after this one
    // shows that the origin's file was copied, not moved.
    QVERIFY(QFileInfo::exists(target->subFolderPath(Project::FOLDER_PHOTOS) + key + QStringLiteral("/p1")));
    QVERIFY(QFileInfo::exists(originPhotos + QStringLiteral("c0ll/p1")));
}

APP_TEST_MAIN(TestGalleryCollections)
#include "tst_gallerycollections.moc"
