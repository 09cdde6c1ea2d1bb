/*
 * Publishes a fixture project into a local folder and checks what becomes of its files: their
 * names and bytes in the site, their record in the change log and their addresses from a page.
 * FilesSite supplies the project and imports files from a temporary folder; a run is then driven
 * through a SynchronizationProjectContext, and the tests compare the generation objects it leaves
 * by type name. Tests with two runs use a new context for each, over the same project and log. The
 * reference tests publish nothing: they set up a ResourceUsageCollector first and then send it
 * through the project's components.
 */
#include "AppTestMain.h"
#include "LocalSite.h"
#include "LogCapture.h"
#include "Project/Page.h"
#include "ResourceComponents.h"
#include "WebSynchronization/GenerationImages/ResourceFilePath.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"

namespace {

const QString FILE_OBJECT = QStringLiteral("FileGenerationObject");

// The fixture project publishing into a local folder, with files imported
// as the resource import imports them.
class FilesSite : public LocalSite
{
public:
    using LocalSite::LocalSite;

    // Imports a file of that name and content (in a folder of its own, so
    // that names may repeat); its uid.
    QString import(const QString &name, const QByteArray &content, int type = RefResourceFileEntry::TYPE_FILE)
    {
        // The running number keeps the sources apart: the first import goes to "0/name" and the
        // next to "1/name", so a repeated name does not overwrite an earlier source file.
        const QString path = mSources.filePath(QString::number(mCount++) + QLatin1Char('/') + name);
        // The folder has to exist before the file is written into it. If either step fails the uid
        // is empty, which a test can check before it relies on the file.
        if (!QDir().mkpath(QFileInfo(path).path()) || !writeFile(path, content))
            return QString();
        return importResource(path, type);
    }

    QStringList publishedFiles() const
    {
        // The paths come back relative to the Files folder with subfolders included, so a file
        // published too deep would show a slash here. Sorting makes the list comparable with a
        // literal one, whatever order the file system gives.
        QStringList files = FileUtils::listFilesInFileSystem(site + "trvo_res/Files", true);
        files.sort();
        return files;
    }

private:
    QTemporaryDir mSources;
    int mCount = 0;
};

// Sorts a copy, so the caller's list keeps its order. asciiNames needs this because its first row
// is not in sorted order and the fixture's own file is appended last.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

// The files of the project in the site: every file entry published under
// its publication name, whether used or not, and its address from a page;
// and the collector that finds, renames or clears the references to them.
class TestProjectFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerResourceComponents(); }
    void everyFileIsPublishedUsedOrNot();
    void aRemovedFileLeavesTheSite();
    void asciiNames_data();
    void asciiNames();
    void aFileThatCannotBeCopiedIsRetried();
    void hostilePublicationNamesStayInsideTheSite();
    void addresses_data();
    void addresses();
    void collectorModes_data();
    void collectorModes();
    void aRenamingJoinsOnlyThePagesItTouches_data();
    void aRenamingJoinsOnlyThePagesItTouches();
};

void TestProjectFiles::everyFileIsPublishedUsedOrNot()
{
    FilesSite s;
    QVERIFY(s.project);
    const QString used = s.import("used.pdf", "used");
    const QString unused = s.import("unused.pdf", "unused");
    offerFile(used, s.project->homePage());

    SynchronizationProjectContext context;
    QVERIFY2(s.run(context), qPrintable(context.errorMessage()));
    // Three objects: the two imports and the fixture's "price list.txt". No page was offered
    // unused.pdf, so the count shows that publishing does not depend on a reference.
    QCOMPARE(GenerationTestBench::typeNames(context).count(FILE_OBJECT), 3);
    QCOMPARE(s.publishedFiles(), (QStringList{"price list.txt", "unused.pdf", "used.pdf"}));
    QCOMPARE(fileContent(s.site + "trvo_res/Files/used.pdf"), QByteArray("used"));
    QCOMPARE(fileContent(s.site + "trvo_res/Files/unused.pdf"), QByteArray("unused"));
    const QString key = s.resources()->findFile(unused)->updateKey();
    QCOMPARE(s.log()->releasedFiles(key), QStringList{"trvo_res/Files/unused.pdf"});

    // Nothing changed since the first run, so no file object may appear. The fresh context keeps
    // the first run's objects out of the comparison.
    SynchronizationProjectContext second;
    QVERIFY2(s.run(second), qPrintable(second.errorMessage()));
    QVERIFY(!GenerationTestBench::typeNames(second).contains(FILE_OBJECT));
}

void TestProjectFiles::aRemovedFileLeavesTheSite()
{
    FilesSite s;
    QVERIFY(s.project);
    const QString uid = s.import("gone.pdf", "gone");
    {
        SynchronizationProjectContext first;
        QVERIFY2(s.run(first), qPrintable(first.errorMessage()));
    }
    // Read while the entry still exists: once removeFiles has run there is no entry to ask for its
    // key, and the log check below needs it.
    const QString key = s.resources()->findFile(uid)->updateKey();
    QVERIFY(QFileInfo::exists(s.site + "trvo_res/Files/gone.pdf"));
    s.resources()->removeFiles({uid});

    SynchronizationProjectContext second;
    QVERIFY2(s.run(second), qPrintable(second.errorMessage()));
    QVERIFY(!QFileInfo::exists(s.site + "trvo_res/Files/gone.pdf"));
    QVERIFY(!s.log()->hasKey(key));
    QCOMPARE(s.publishedFiles(), QStringList{"price list.txt"});
}

void TestProjectFiles::asciiNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("published");
    // Bytes outside the plain set become an underscore and two hexadecimal digits: "é" is C3 A9 in
    // UTF-8, hence "_C3_A9", and a blank becomes "_20". An underscore in the name is doubled,
    // which keeps "a b.txt" ("a_20b.txt") apart from a name that already holds an escape.
    QTest::newRow("an accent, a blank and an underscore")
        << QStringList{"é.txt", "a b.txt", "a_b.txt"} << QStringList{"_C3_A9.txt", "a__b.txt", "a_20b.txt"};
    QTest::newRow("an escape written by hand and the character it stands for differ")
        << QStringList{"a_20", "a "} << QStringList{"a_20", "a__20"};
}

void TestProjectFiles::asciiNames()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, published);
    FilesSite s;
    QVERIFY(s.project);
    s.project->projectData().publicationSettings().options().setPublishNoUnicode(true);
    for (const QString &name : names)
        QVERIFY(!s.import(name, name.toUtf8()).isEmpty());

    SynchronizationProjectContext context;
    QVERIFY2(s.run(context), qPrintable(context.errorMessage()));
    // The fixture's file goes through the same escaping as the imports, so "price list.txt" is
    // expected as "price_20list.txt".
    QCOMPARE(s.publishedFiles(), sorted(published << "price_20list.txt"));
}

void TestProjectFiles::aFileThatCannotBeCopiedIsRetried()
{
    FilesSite s;
    QVERIFY(s.project);
    const QString uid = s.import("report.pdf", "report");
    // The entry stays in the project while its stored copy goes, so the run meets a file it has to
    // publish but cannot read.
    QVERIFY(QFile::remove(s.storedPath(uid)));
    {
        SynchronizationProjectContext failed;
        QVERIFY(!s.run(failed));
        QVERIFY2(failed.errorMessage().contains("trvo_res/Files/report.pdf"),
                 qPrintable(failed.errorMessage()));
    }
    QVERIFY(s.log()->initLogs());
    QVERIFY(!s.log()->hasKey(s.resources()->findFile(uid)->updateKey()));

    QVERIFY(writeFile(s.storedPath(uid), "report"));
    SynchronizationProjectContext retried;
    QVERIFY2(s.run(retried), qPrintable(retried.errorMessage()));
    // A single object: the failed run recorded the rest of the site, and the file left out of the
    // log is the one thing still to be done.
    QCOMPARE(GenerationTestBench::typeNames(retried), QStringList{FILE_OBJECT});
    QCOMPARE(fileContent(s.site + "trvo_res/Files/report.pdf"), QByteArray("report"));
}

void TestProjectFiles::hostilePublicationNamesStayInsideTheSite()
{
    // Names that would climb out of the site or hold a backslash.
    const QStringList hostile = {"../../../../../x.txt", "a/../../../../../y.txt", "b\\..\\z.txt"};
    LogCapture log;
    FilesSite s([&hostile](const QString &folder) {
        return addIndexEntriesByHand(folder, RefResourceFileEntry::TYPE_FILE, hostile, "hostile");
    });
    QVERIFY(s.project);
    // Each is named in the log and published under a name of its own.
    QCOMPARE(log.count(2, "resource publication name made safe: "), hostile.size());
    SynchronizationProjectContext context;
    QVERIFY2(s.run(context), qPrintable(context.errorMessage()));

    // cleanPath resolves the "..", giving the place where the raw name would have landed if it had
    // been joined to the Files folder unchanged.
    for (const QString &name : hostile)
        QVERIFY2(!QFileInfo::exists(QDir::cleanPath(s.site + "trvo_res/Files/" + name)), qPrintable(name));
    for (const QString &file : FileUtils::listFilesInFileSystem(s.bench.localFolder(), true))
        QVERIFY2(file.startsWith("trvo_local/"), qPrintable(file));
    const QStringList written = FileUtils::listFilesInFileSystem(s.site + "trvo_res/Files", true);
    // Three hostile names and the fixture's file make four. A smaller number would mean that two
    // names were made into the same one and overwrote each other.
    QCOMPARE(written.size(), hostile.size() + 1);
    for (const QString &file : written)
        QVERIFY2(!file.contains('/') && !file.contains('\\'), qPrintable(file));
}

void TestProjectFiles::addresses_data()
{
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("url");
    QTest::newRow("at the site's root: blanks and commas stay") << false << "trvo_res/Files/my file,1.pdf"
                                                                << "./trvo_res/Files/my file,1.pdf";
    QTest::newRow("in a language folder") << true << "trvo_res/Files/my file,1.pdf"
                                          << "../trvo_res/Files/my file,1.pdf";
}

void TestProjectFiles::addresses()
{
    QFETCH(bool, multilingual);
    QFETCH(QString, path);
    QFETCH(QString, url);
    FilesSite s;
    QVERIFY(s.project);
    const QString uid = s.import("my file,1.pdf", "pdf");
    s.project->langSettings().setMultilangEnabled(multilingual);

    SynchronizationProjectContext run;
    // The context is filled by hand because no run is made. The languages are set before the page
    // context is built, since that takes the first of them.
    run.setGenerationType(Project::GENERATION_LOCAL);
    run.setProject(s.project.get());
    run.setLanguages(s.project->langSettings(), s.project->langSettings().activeLanguageCodes());
    ComponentGenerationContext page(&run, s.project->homePage(), run.languages().first());
    const ResourceFilePath file(s.resources()->findFile(uid));
    // The path inside the site is the same in both rows; the address depends on where the page
    // lies. A page at the root starts from "./", one in a language folder has to climb with "../"
    // first.
    QCOMPARE(file.relativePath(s.project.get()), path);
    QCOMPARE(file.url(&page), url);
}

void TestProjectFiles::collectorModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<bool>("files");
    QTest::newRow("mode 0: pictures and files") << 0 << true << true;
    QTest::newRow("mode 2: files only") << 2 << false << true;
    QTest::newRow("another mode: nothing") << 1 << false << false;
}

void TestProjectFiles::collectorModes()
{
    QFETCH(int, mode);
    QFETCH(bool, pictures);
    QFETCH(bool, files);
    FilesSite s;
    QVERIFY(s.project);
    const QString file = s.import("doc.pdf", "doc");
    const QString picture =
        s.import("pixel.png", fileContent(QFINDTESTDATA("../data/pictures/alpha-100x80.png")),
                 RefResourceFileEntry::TYPE_IMAGE);
    QVERIFY(!picture.isEmpty());
    offerFile(file, s.project->homePage());
    auto *component = new PictureComponent;
    component->picture.setUuidRes(picture);
    s.project->homePage()->pageData()->items().append(component);

    ResourceUsageCollector collector(s.project.get());
    // The mode is chosen before the visit, because the uids are gathered while the components are
    // visited.
    collector.setMode(mode);
    s.project->visitResourceUsages(&collector);
    const QStringList used = collector.usedUuids();
    QCOMPARE(used.contains(picture), pictures);
    QCOMPARE(used.contains(file), files);
    // The fixture's image component shows its own picture.
    QCOMPARE(used.contains("69697a9216204c1fb99055cd4c987d4f"), pictures);
}

void TestProjectFiles::aRenamingJoinsOnlyThePagesItTouches_data()
{
    QTest::addColumn<bool>("apply");
    QTest::newRow("applied: the reference takes the new uid") << true;
    QTest::newRow("not applied: the reference is only found") << false;
}

void TestProjectFiles::aRenamingJoinsOnlyThePagesItTouches()
{
    QFETCH(bool, apply);
    FilesSite s;
    QVERIFY(s.project);
    const QString renamed = s.import("old.pdf", "old");
    const QString other = s.import("other.pdf", "other");
    const QList<Page *> pages = s.project->pages();
    QCOMPARE(pages.size(), 3);
    // The page met first and the page met last hold another file.
    FileComponent *first = offerFile(other, pages.at(0));
    FileComponent *touched = offerFile(renamed, pages.at(1));
    FileComponent *last = offerFile(other, pages.at(2));

    ResourceUsageCollector collector(s.project.get());
    collector.setMode(ResourceUsageCollector::MODE_FILES);
    // The map leads from the old uid to the new one. With apply false the same visit reports the
    // match without writing to the component.
    collector.setRenaming(apply, {{renamed, "new"}});
    s.project->visitResourceUsages(&collector);
    QVERIFY(collector.isFound());
    QCOMPARE(collector.hasChanged(), apply);
    // The page counts as touched in both rows, so touchedPages tells where a reference was met,
    // while hasChanged tells whether one was rewritten.
    QCOMPARE(collector.touchedPages(), (QList<BasePage *>{pages.at(1)}));
    QCOMPARE(touched->file.uuidRes(), apply ? QStringLiteral("new") : renamed);
    QCOMPARE(first->file.uuidRes(), other);
    QCOMPARE(last->file.uuidRes(), other);
    QCOMPARE(collector.languages(), (QList<QPair<QString, QString>>{{"fr", "fr"}, {"en", "en"}}));
}

// The test class is declared in a source file, so its moc output has to be included here, after
// the class.
APP_TEST_MAIN(TestProjectFiles)
#include "tst_projectfiles.moc"
