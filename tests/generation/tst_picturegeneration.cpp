/*
 * Publishes a fixture project into a local folder and reads the resulting picture files back. A
 * test imports pictures through PictureSite, attaches them to pages with show(), and calls run()
 * with a fresh context. It then looks at three things: the files on disk, the generation log,
 * which lists released files under a usage's key, and the image objects counted in the context.
 * The key belongs to the component's usage and is read once the page has been saved or published.
 * A component changed after a run needs its page marked as modified again before the next one.
 */
#include "../pictures/PictureTools.h"
#include "AppTestMain.h"
#include "LocalSite.h"
#include "LogCapture.h"
#include "Project/AppSettings.h"
#include "Project/Page.h"
#include "ResourceComponents.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"

#include <QScopeGuard>

namespace {

// Counted among the objects of a run to tell how many pictures were generated. It counts usages
// and not files: one object at double density writes two files.
const QString IMAGE_OBJECT = QStringLiteral("ImageGenerationObject");

// The fixture project publishing into a local folder, with pictures
// imported as the resource import imports them and components showing them.
class PictureSite : public LocalSite
{
public:
    // The optional callback gets the project's folder before the project is opened, which lets a
    // test change the stored files first. A project that fails to open leaves the pointer null,
    // and a constructor cannot fail a Qt test, so the tests check s.project themselves.
    explicit PictureSite(const std::function<bool(const QString &folder)> &beforeOpening = {})
        : LocalSite(beforeOpening)
    {
        // The fixture's own image would add its renditions to every count.
        if (!project)
            return;
        SmartList<DataSerializableItem> &items = project->homePage()->pageData()->items();
        // Runs backwards because removeAt() shifts the later items down; going forwards would skip
        // the item after each removed one.
        for (int i = items.size() - 1; i >= 0; --i) {
            if (items.at(i)->className() == QLatin1String("DataItemImage"))
                items.removeAt(i);
        }
        project->homePage()->setModified();
    }

    // Imports the fixture picture under the file name; its uid.
    QString import(const QString &fixture, const QString &name)
    {
        // The picture is copied under the wanted name first, since that name is what shows up in
        // the published file name. QFile::copy() does not overwrite, so importing a second picture
        // under the same name into one site gives an empty uid.
        const QString path = mSources.filePath(name);
        if (!QFile::copy(picturePath(fixture), path))
            return QString();
        return importResource(path, RefResourceFileEntry::TYPE_IMAGE);
    }

    // A new component of the page (the home page by default) showing the
    // picture; the page is to be saved.
    PictureComponent *show(const QString &uid, const QSize &size, int type = 0, bool doubleDensity = false,
                           BasePage *page = nullptr)
    {
        // Appending a component is not enough for it to be published: the page is also marked as
        // modified below. The returned pointer lets the test change the component later and read
        // its usage, while the page's list holds it.
        if (!page)
            page = project->homePage();
        auto *component = new PictureComponent;
        component->picture.setUuidRes(uid);
        component->shownSize = size;
        component->usageType = type;
        component->doubleDensity = doubleDensity;
        page->pageData()->items().append(component);
        page->setModified();
        return component;
    }

    // By default gives width, height and format, such as "300 150 JPEG". The path is joined to the
    // site's folder as it is, so it must not start with a slash.
    QString identify(const QString &relative, const QString &format = QStringLiteral("%w %h %m")) const
    {
        return identifyPicture(site + relative, format);
    }

private:
    // Holds the renamed copies that imports start from; the folder is deleted together with the
    // site object.
    QTemporaryDir mSources;
};

using FileFormats = QMap<QString, QString>;

} // namespace

// Lets the map travel through addColumn() and QFETCH. The macro has to stand at global scope,
// which is why it follows the end of the namespace.
Q_DECLARE_METATYPE(FileFormats)

// The pictures of a publication: one file per usage key and density,
// resized for the usage, named after the usage and the picture, generated
// again when the key changes or when the last run could not write it.
class TestPictureGeneration : public QObject
{
    Q_OBJECT

private slots:
    // Runs once ahead of all tests, so that the component type used by show() is known before a
    // project is saved or opened.
    void initTestCase() { registerResourceComponents(); }
    void publishedNamesAndSizes_data();
    void publishedNamesAndSizes();
    void aStoredPictureKeepingItsOrientationIsTurnedUpright();
    void jpegQuality_data();
    void jpegQuality();
    void twoComponentsAtOneWidthShareOneFile();
    void turningDoubleDensityOnWritesBothDensitiesAgain();
    void sourcesPublishedAsTheyAre_data();
    void sourcesPublishedAsTheyAre();
    void twoTypesOfOnePictureAndWidthAreBothWritten();
    void aPictureThatLeftTheProject_data();
    void aPictureThatLeftTheProject();
    void aStoredPictureThatCannotBeReadIsNamedAndRetried_data();
    void aStoredPictureThatCannotBeReadIsNamedAndRetried();
    void hostilePublicationNamesStayInsideTheSite();
    void addresses_data();
    void addresses();
};

void TestPictureGeneration::publishedNamesAndSizes_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("doubleDensity");
    QTest::addColumn<FileFormats>("files");
    // The names are built from the type, the asked width and the import name, with "x2-" added
    // ahead of the name for the double density. Type 0 at width 300 gives 0-300-photo.jpg and
    // 0-300-x2-photo.jpg.
    QTest::newRow("type 0, width 300, double density: x2 is 600 wide")
        << "frame-1000x500.jpg"
        << "photo.jpg" << QSize(300, 150) << true
        << FileFormats{{"trvo_res/Images/0-300-photo.jpg", "300 150 JPEG"},
                       {"trvo_res/Images/0-300-x2-photo.jpg", "600 300 JPEG"}};
    // The name keeps the asked width 400 even though the file stays 200 wide, so a width in a name
    // says nothing certain about the pixels.
    QTest::newRow("a picture is never enlarged")
        << "small-200x100.jpg"
        << "small.jpg" << QSize(400, 200) << false
        << FileFormats{{"trvo_res/Images/0-400-small.jpg", "200 100 JPEG"}};
    QTest::newRow("a transparent PNG stays a PNG with its transparency")
        << "alpha-100x80.png"
        << "alpha.png" << QSize(50, 40) << false
        << FileFormats{{"trvo_res/Images/0-50-alpha.png", "50 40 PNG"}};
    // The width -1 goes into the name unchanged, which explains the two dashes in 0--1-photo.jpg.
    QTest::newRow("a usage without size publishes the picture at its own size")
        << "frame-1000x500.jpg"
        << "photo.jpg" << QSize(-1, -1) << false
        << FileFormats{{"trvo_res/Images/0--1-photo.jpg", "1000 500 JPEG"}};
}

void TestPictureGeneration::publishedNamesAndSizes()
{
    QFETCH(QString, fixture);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, doubleDensity);
    QFETCH(FileFormats, files);
    PictureSite s;
    QVERIFY(s.project);
    const QString uid = s.import(fixture, name);
    QVERIFY(!uid.isEmpty());
    PictureComponent *component = s.show(uid, size, 0, doubleDensity);

    SynchronizationProjectContext context;
    QVERIFY2(s.run(context), qPrintable(context.errorMessage()));
    // One object whatever the density: the row with two files still counts one.
    QCOMPARE(GenerationTestBench::typeNames(context).count(IMAGE_OBJECT), 1);
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QCOMPARE(s.identify(it.key()), it.value());
    // A QMap returns its keys sorted, so the log has to list the files in that order too:
    // 0-300-photo.jpg comes before 0-300-x2-photo.jpg.
    QCOMPARE(QStringList(s.log()->releasedFiles(component->usage.generationKey())), files.keys());
    // Size and format alone would not show a lost transparency, so the alpha channel is asked for
    // separately.
    if (fixture.endsWith(".png"))
        QCOMPARE(s.identify(files.firstKey(), "%A"), QStringLiteral("True"));
}

void TestPictureGeneration::aStoredPictureKeepingItsOrientationIsTurnedUpright()
{
    PictureSite s;
    QVERIFY(s.project);
    const QString uid = s.import("oriented-6.jpg", "oriented.jpg");
    QVERIFY(!uid.isEmpty());
    // A stored copy with its orientation still to apply, as projects of
    // earlier versions keep them: 300 x 200 as stored, shown 200 x 300.
    QVERIFY(QFile::remove(s.storedPath(uid)));
    // The stored file was removed first because QFile::copy() refuses to replace an existing one.
    // Copying it in directly leaves out whatever the import does to a picture.
    QVERIFY(QFile::copy(picturePath("oriented-6.jpg"), s.storedPath(uid)));
    s.show(uid, QSize(200, 300));

    SynchronizationProjectContext context;
    QVERIFY2(s.run(context), qPrintable(context.errorMessage()));
    // The measured size is that of the written pixels, so 200 x 300 shows that the turn was
    // carried out and not just noted in the file.
    QCOMPARE(s.identify("trvo_res/Images/0-200-oriented.jpg"), QStringLiteral("200 300 JPEG"));
}

void TestPictureGeneration::jpegQuality_data()
{
    QTest::addColumn<int>("preference");
    QTest::addColumn<int>("usageQuality");
    QTest::addColumn<int>("written");
    // The rows fix the order of choice: the usage's own quality if it has one, then the user's
    // preference, then 85. In both places -1 means that nothing is set.
    QTest::newRow("-1 uses 85 when the user never set a default") << -1 << -1 << 85;
    QTest::newRow("-1 uses the user's generation quality") << 60 << -1 << 60;
    QTest::newRow("the usage's own quality") << -1 << 40 << 40;
    QTest::newRow("the usage's own quality before the user's") << 60 << 40 << 40;
}

void TestPictureGeneration::jpegQuality()
{
    QFETCH(int, preference);
    QFETCH(int, usageQuality);
    QFETCH(int, written);
    // The record the preferences' image sheet writes.
    ImageParametersAppSettings &parameters = AppSettings::instance()->imageParameters();
    parameters.setJpegCompressionGeneration(preference);
    // The settings object is shared by the whole process and a failing check returns early, so the
    // value is put back by a guard and not by a last line. Otherwise a row with 60 could leak into
    // the tests that follow.
    const auto restore = qScopeGuard([&parameters] { parameters.setJpegCompressionGeneration(-1); });
    PictureSite s;
    QVERIFY(s.project);
    const QString uid = s.import("frame-1000x500.jpg", "photo.jpg");
    // The quality is set on the component after show() has marked the page, and before the run
    // that saves it.
    s.show(uid, QSize(300, 150))->quality = usageQuality;

    SynchronizationProjectContext context;
    QVERIFY2(s.run(context), qPrintable(context.errorMessage()));
    QCOMPARE(s.identify("trvo_res/Images/0-300-photo.jpg", "%Q").toInt(), written);
}

void TestPictureGeneration::twoComponentsAtOneWidthShareOneFile()
{
    PictureSite s;
    QVERIFY(s.project);
    const QString uid = s.import("frame-1000x500.jpg", "photo.jpg");
    const QList<Page *> pages = s.project->pages();
    QVERIFY(pages.size() >= 2);
    // The two components sit on different pages, so sharing has to work across the whole run and
    // not just within a page.
    s.show(uid, QSize(300, 150), 0, true, pages.at(0));
    // Another height at the same width: the name holds no height, the
    // first usage met gives the picture its height.
    s.show(uid, QSize(300, 40), 0, true, pages.at(1));

    SynchronizationProjectContext context;
    QVERIFY2(s.run(context), qPrintable(context.errorMessage()));
    QCOMPARE(GenerationTestBench::typeNames(context).count(IMAGE_OBJECT), 1);
    QStringList written = FileUtils::listFilesInFileSystem(s.site + "trvo_res/Images", true);
    // Sorted so that the comparison does not depend on the order in which the folder is listed.
    written.sort();
    QCOMPARE(written, (QStringList{"0-300-photo.jpg", "0-300-x2-photo.jpg"}));
    // Twice the 300 x 150 of the first usage; the height 40 of the second one plays no part.
    QCOMPARE(s.identify("trvo_res/Images/0-300-x2-photo.jpg"), QStringLiteral("600 300 JPEG"));
}

void TestPictureGeneration::turningDoubleDensityOnWritesBothDensitiesAgain()
{
    PictureSite s;
    QVERIFY(s.project);
    const QString uid = s.import("frame-1000x500.jpg", "photo.jpg");
    PictureComponent *component = s.show(uid, QSize(300, 150));
    {
        // The inner block ends the first context before the second run starts, so nothing is
        // carried over except the project, the files and the log.
        SynchronizationProjectContext first;
        QVERIFY2(s.run(first), qPrintable(first.errorMessage()));
    }
    // Copied now, because the component's usage gives another key once the density has changed and
    // the page is saved again.
    const QString singleKey = component->usage.generationKey();
    QVERIFY(s.log()->hasKey(singleKey));

    component->doubleDensity = true;
    // Without this the changed density would stay in memory: the page counts as modified only
    // until it is saved.
    s.project->homePage()->setModified();
    SynchronizationProjectContext second;
    QVERIFY2(s.run(second), qPrintable(second.errorMessage()));
    const QString doubleKey = component->usage.generationKey();
    QVERIFY(doubleKey.startsWith("2x"));
    QCOMPARE(GenerationTestBench::typeNames(second).count(IMAGE_OBJECT), 1);
    // The old key has to leave the log, yet the file 0-300-photo.jpg belongs to both keys.
    // Dropping the old entry must therefore not take away the file the new entry lists, which the
    // size checks below confirm.
    QVERIFY(!s.log()->hasKey(singleKey));
    QCOMPARE(s.log()->releasedFiles(doubleKey),
             (QStringList{"trvo_res/Images/0-300-photo.jpg", "trvo_res/Images/0-300-x2-photo.jpg"}));
    QCOMPARE(s.identify("trvo_res/Images/0-300-photo.jpg"), QStringLiteral("300 150 JPEG"));
    QCOMPARE(s.identify("trvo_res/Images/0-300-x2-photo.jpg"), QStringLiteral("600 300 JPEG"));
}

void TestPictureGeneration::sourcesPublishedAsTheyAre_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("published");
    QTest::addColumn<bool>("sameBytes");
    // The source of 1000 x 500 lies within the asked 1200 x 600, so no resizing is needed. Type 1
    // then copies the source, while type 0 in the next row encodes it again at the same
    // dimensions.
    QTest::newRow("type 1 whose source already fits: the source as it is")
        << "frame-1000x500.jpg" << 1 << QSize(1200, 600) << "trvo_res/Images/1-1200-frame-1000x500.jpg"
        << true;
    QTest::newRow("type 0 whose source already fits: encoded again")
        << "frame-1000x500.jpg" << 0 << QSize(1200, 600) << "trvo_res/Images/0-1200-frame-1000x500.jpg"
        << false;
    QTest::newRow("an SVG picture: the source as it is, whatever its size")
        << "drawing.svg" << 0 << QSize(32, 24) << "trvo_res/Images/0-32-drawing.svg" << true;
}

void TestPictureGeneration::sourcesPublishedAsTheyAre()
{
    QFETCH(QString, fixture);
    QFETCH(int, type);
    QFETCH(QSize, size);
    QFETCH(QString, published);
    QFETCH(bool, sameBytes);
    PictureSite s;
    QVERIFY(s.project);
    const QString uid = s.import(fixture, fixture);
    QVERIFY(!uid.isEmpty());
    s.show(uid, size, type);

    SynchronizationProjectContext context;
    QVERIFY2(s.run(context), qPrintable(context.errorMessage()));
    QVERIFY2(QFileInfo::exists(s.site + published), qPrintable(published));
    // Compared with the expected flag in both directions: a type 0 picture that came out as a
    // plain copy fails just like a type 1 picture that was encoded again.
    QCOMPARE(sameFileBytes(s.storedPath(uid), s.site + published), sameBytes);
    // Never enlarged either way.
    if (fixture.endsWith(".jpg"))
        QCOMPARE(s.identify(published), QStringLiteral("1000 500 JPEG"));
}

void TestPictureGeneration::twoTypesOfOnePictureAndWidthAreBothWritten()
{
    PictureSite s;
    QVERIFY(s.project);
    const QString uid = s.import("frame-1000x500.jpg", "photo.jpg");
    s.show(uid, QSize(300, 150), 0);
    // Same picture and same size, so only the type sets the two usages apart, and it has to appear
    // in both the key and the name. Otherwise one file would replace the other.
    s.show(uid, QSize(300, 150), 1);

    SynchronizationProjectContext context;
    QVERIFY2(s.run(context), qPrintable(context.errorMessage()));
    QCOMPARE(GenerationTestBench::typeNames(context).count(IMAGE_OBJECT), 2);
    QCOMPARE(s.identify("trvo_res/Images/0-300-photo.jpg"), QStringLiteral("300 150 JPEG"));
    QCOMPARE(s.identify("trvo_res/Images/1-300-photo.jpg"), QStringLiteral("300 150 JPEG"));
}

void TestPictureGeneration::aPictureThatLeftTheProject_data()
{
    QTest::addColumn<bool>("generatedBefore");
    QTest::newRow("generated before: its files stay") << true;
    QTest::newRow("never generated: nothing is written") << false;
}

void TestPictureGeneration::aPictureThatLeftTheProject()
{
    QFETCH(bool, generatedBefore);
    PictureSite s;
    QVERIFY(s.project);
    const QString uid = s.import("frame-1000x500.jpg", "photo.jpg");
    PictureComponent *component = s.show(uid, QSize(300, 150));
    // Saving fills in the usage, so the key can be read even in the row that has no earlier run.
    QVERIFY(s.project->homePage()->save());
    const QString key = component->usage.generationKey();
    if (generatedBefore) {
        SynchronizationProjectContext first;
        QVERIFY2(s.run(first), qPrintable(first.errorMessage()));
    }
    // The usage still names the picture until its page is saved again.
    s.resources()->removeFiles({uid});

    SynchronizationProjectContext context;
    QVERIFY2(s.run(context), qPrintable(context.errorMessage()));
    // The picture is gone from the project, so no image object is made in either row. What differs
    // is the past: after an earlier run both the log entry and the file remain, without one
    // neither exists.
    QVERIFY(!GenerationTestBench::typeNames(context).contains(IMAGE_OBJECT));
    QCOMPARE(s.log()->hasKey(key), generatedBefore);
    QCOMPARE(QFileInfo::exists(s.site + "trvo_res/Images/0-300-photo.jpg"), generatedBefore);
}

void TestPictureGeneration::aStoredPictureThatCannotBeReadIsNamedAndRetried_data()
{
    QTest::addColumn<QByteArray>("damage");
    QTest::newRow("a stored file that is no picture any more") << QByteArray("not a picture any more");
    // The intact header still gives a size, so reading only the header would accept this file; the
    // damage shows when the pixels are decoded.
    QTest::newRow("a stored JPEG with a sound header and a damaged body")
        << fileContent(picturePath("damaged-body.jpg"));
}

// Such a picture is no fault of the site's folder: the run goes on, names
// the picture to the user, and the next run tries it again.
void TestPictureGeneration::aStoredPictureThatCannotBeReadIsNamedAndRetried()
{
    QFETCH(QByteArray, damage);
    PictureSite s;
    QVERIFY(s.project);
    const QString uid = s.import("frame-1000x500.jpg", "photo.jpg");
    PictureComponent *component = s.show(uid, QSize(300, 150));
    // A second usage of the same picture at another width, there to show that the warning is given
    // once for the picture and not once for each usage.
    s.show(uid, QSize(200, 100));
    // Kept to repair the stored file later, byte for byte.
    const QByteArray stored = fileContent(s.storedPath(uid));
    QVERIFY(writeFile(s.storedPath(uid), damage));
    // The second pass changes nothing in between. It shows that a failed picture is not logged as
    // done: it is tried and reported again.
    for (int run = 0; run < 2; ++run) {
        SynchronizationProjectContext warned;
        QVERIFY2(s.run(warned), qPrintable(warned.errorMessage()));
        // Once for the picture, however many places show it.
        QCOMPARE(warned.warnings(), QStringList{QStringLiteral(
                                        "The picture \"photo.jpg\" of the project is missing or cannot be "
                                        "read: it was not published. Import it again or choose another "
                                        "picture.")});
        QVERIFY(!warned.errorMessage().contains(QLatin1String("could not be written")));
        QVERIFY(s.log()->initLogs());
        QVERIFY(!s.log()->hasKey(component->usage.generationKey()));
        QVERIFY(!QFileInfo::exists(s.site + "trvo_res/Images/0-300-photo.jpg"));
    }

    // Only the stored file is repaired; the page is not marked as modified. The new attempt must
    // come from the keys missing in the log.
    QVERIFY(writeFile(s.storedPath(uid), stored));
    SynchronizationProjectContext retried;
    QVERIFY2(s.run(retried), qPrintable(retried.errorMessage()));
    QVERIFY(retried.warnings().isEmpty());
    // Both widths, 300 and 200, had failed and are now generated.
    QCOMPARE(GenerationTestBench::typeNames(retried).count(IMAGE_OBJECT), 2);
    QCOMPARE(s.identify("trvo_res/Images/0-300-photo.jpg"), QStringLiteral("300 150 JPEG"));
}

void TestPictureGeneration::hostilePublicationNamesStayInsideTheSite()
{
    // Names that would climb out of the site or hold a backslash.
    const QStringList hostile = {"../../../../../x.jpg", "a/../../../../../y.jpg", "b\\..\\z.jpg"};
    // Created before the site, because the messages counted below are written while the project is
    // being opened.
    LogCapture log;
    // The entries are written straight into the project's folder before it is opened, so the names
    // reach the project without passing through the import.
    PictureSite s([&hostile](const QString &folder) {
        return addIndexEntriesByHand(folder, RefResourceFileEntry::TYPE_IMAGE, hostile,
                                     fileContent(picturePath("small-200x100.jpg")));
    });
    QVERIFY(s.project);
    // Each is named in the log and published under a name of its own.
    QCOMPARE(log.count(2, "resource publication name made safe: "), hostile.size());
    // Shows the uids bad0, bad1 and bad2, one for each name, all as type 0 at width 100.
    for (int i = 0; i < hostile.size(); ++i)
        s.show(QStringLiteral("bad%1").arg(i), QSize(100, 50));
    SynchronizationProjectContext context;
    QVERIFY2(s.run(context), qPrintable(context.errorMessage()));

    // Looks where the raw name would lead. With "../../../../../x.jpg" the prefix joins the first
    // "..", and the four left climb over "0-100-..", Images, trvo_res and the site's own folder,
    // so the file would land beside the site.
    for (const QString &name : hostile)
        QVERIFY2(!QFileInfo::exists(QDir::cleanPath(s.site + "trvo_res/Images/0-100-" + name)),
                 qPrintable(name));
    // Everything written lies in the site.
    for (const QString &file : FileUtils::listFilesInFileSystem(s.bench.localFolder(), true))
        QVERIFY2(file.startsWith("trvo_local/"), qPrintable(file));
    // As many files as names means that no two of them were given the same published name. The
    // loop then checks that each lies directly in the folder and keeps the usual prefix of type
    // and width.
    const QStringList written = FileUtils::listFilesInFileSystem(s.site + "trvo_res/Images", true);
    QCOMPARE(written.size(), hostile.size());
    for (const QString &file : written)
        QVERIFY2(!file.contains('/') && !file.contains('\\') && file.startsWith("0-100-"), qPrintable(file));
}

void TestPictureGeneration::addresses_data()
{
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<int>("density");
    QTest::addColumn<QString>("url");
    // The space becomes %20 and the comma %2C in the address, while the import name itself keeps
    // both characters.
    QTest::newRow("at the site's root") << false << 1 << "./trvo_res/Images/0-300-my%20photo%2C1.jpg";
    // With several languages the page lies one folder deeper, so the address first goes up one
    // level.
    QTest::newRow("in a language folder") << true << 1 << "../trvo_res/Images/0-300-my%20photo%2C1.jpg";
    QTest::newRow("double density") << false << 2 << "./trvo_res/Images/0-300-x2-my%20photo%2C1.jpg";
}

void TestPictureGeneration::addresses()
{
    QFETCH(bool, multilingual);
    QFETCH(int, density);
    QFETCH(QString, url);
    PictureSite s;
    QVERIFY(s.project);
    const QString uid = s.import("frame-1000x500.jpg", "my photo,1.jpg");
    PictureComponent *component = s.show(uid, QSize(300, 150));
    // Saved so that the usage is filled in before an address is asked for it.
    QVERIFY(s.project->homePage()->save());
    // Has to come before the languages are handed to the run below, which takes them from these
    // settings.
    s.project->langSettings().setMultilangEnabled(multilingual);

    // The context is set up by hand and nothing is published: the address is worked out without
    // the file existing. The page context is given the address of this object, so it has to be
    // declared first and outlive it.
    SynchronizationProjectContext run;
    run.setGenerationType(Project::GENERATION_LOCAL);
    run.setProject(s.project.get());
    run.setLanguages(s.project->langSettings(), s.project->langSettings().activeLanguageCodes());
    ComponentGenerationContext page(&run, s.project->homePage(), run.languages().first());
    // The density is an argument of its own: the row with 2 gets the x2 name although the
    // component was shown without double density.
    QCOMPARE(s.resources()->findFile(uid)->generationUrl(component->usage, &page, density), url);
}

APP_TEST_MAIN(TestPictureGeneration)
#include "tst_picturegeneration.moc"
