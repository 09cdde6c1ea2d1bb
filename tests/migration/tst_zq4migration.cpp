/*
 * Runs the ZQ4 migration job on small sites built in a temporary folder and checks the project it
 * writes. A test fills site() with the fixture or with hand-written XML, alters some files, runs
 * the job, then reads "success", "warnings" and "error_message" from the map that came back. After
 * that it reloads the result from destination(), so the checks see what reached the disk and not
 * what the job held in memory. Some tests go on to publish the new project and look at the style
 * sheets or pictures produced. The folder mDir is the state the helpers share, and it is replaced
 * before each test.
 */
#include "AppTestMain.h"
#include "ComponentItems/Color/DataItemColor.h"
#include "DatasMultiPart/PageResponsiveData.h"
#include "LocalPublicationFixture.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationXmlDocument.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationZq4Worker.h"
#include "NamedPipes.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/VirtualFolderItem.h"
#include "ProjectTestHelpers.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "Zq4TestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>

namespace {

// A button of 1 x 1 showing the site's picture, 16 x 8.
const QByteArray ONE_PIXEL_BUTTON = R"(<OBJECT type="VrelkDataButtonV4"><geometry><pos x="100" y="100"/>
<size width="1" height="1"/></geometry><graphic_props><state_normal><picto><ref val="bg.jpg"/></picto>
</state_normal></graphic_props></OBJECT>)";

} // namespace

// The migration job on hand-made ZQ4 sites: what the new project holds, what
// is left out of untrusted files, and that the old site is only read.
class TestZq4Migration : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> mDir;

    // The trailing slash matters: callers append relative paths such as "web_pages/about.wpml"
    // directly.
    QString site() const { return mDir->path() + "/Site/"; }
    // Nothing here creates this folder beforehand, so a refused run can be checked by the folder's
    // absence.
    QString destination() const { return mDir->path() + "/New/"; }

    // Runs the job as the worker dialog does; its result map.
    QVariantMap migrate(const QString &source)
    {
        InfoMigrationZq4WorkerDialog infos;
        infos.sourceFolder = source;
        infos.destinationFolder = destination();
        // The same map carries the request in and the answer out: the job finds its settings under
        // "infos" and leaves its results beside them.
        QVariantMap map{{QStringLiteral("infos"), QVariant::fromValue(infos)}};
        migrationZq4Worker(map);
        return map;
    }
    // QVERIFY returns from this helper, not from the test that called it. After a failed copy the
    // test is already marked as failed but still goes on to its next line, so later messages may
    // be mere consequences.
    void copySite(const QString &target) { QVERIFY(FileUtils::copyDir(zq4FixtureSite(), target)); }
    // The site with the page "about.wpml" holding only the component,
    // migrated, then opened to publish into the local folder; null (with a
    // warning) when a step fails.
    std::unique_ptr<Project> migrateForLocalPublication(const QByteArray &component,
                                                        const QTemporaryDir &projectDir,
                                                        const QString &local);
    void writePage(const QString &name, const QByteArray &content)
    {
        QVERIFY(writeFile(site() + "web_pages/" + name, content));
    }
    // Gives the first page with that label, or null when there is none or when its data is not a
    // PageData. Labels are compared exactly. The caller must keep the project alive while it uses
    // the result.
    static PageData *pageLabelled(Project &project, const QString &label)
    {
        for (Page *page : project.pages())
            if (page->pageData()->label() == label)
                return dynamic_cast<PageData *>(page->pageData());
        return nullptr;
    }

private slots:
    // Qt Test calls init before each test function and again before each data row, so no row sees
    // files of the one before. Assigning the new pointer destroys the previous QTemporaryDir,
    // which removes its folder.
    void init() { mDir = std::make_unique<QTemporaryDir>(); }
    void migratesTheSite();
    void siteInASubFolder_data();
    void siteInASubFolder();
    void pageTexts_data();
    void pageTexts();
    void untrustedFiles_data();
    void untrustedFiles();
    void refusedProjectFileStopsTheRun();
    void unknownTemplateGivesOneEmptyUid();
    void unsafeLanguageIsRefusedWithAWarning();
    void aLongPageNameIsCutWithAWarning();
    void hugeGeometryStaysOnThePage();
    void numbersBeyondTheirFieldsAreFitted_data();
    void numbersBeyondTheirFieldsAreFitted();
    void picturesOfAnySizeArePublished_data();
    void picturesOfAnySizeArePublished();
    void aPictureThatCannotBeWrittenIsNamedWithItsPlace();
    void aDeepFolderPathIsCutWithAWarning();
    void nonRegularFilesAreNamed_data();
    void nonRegularFilesAreNamed();
};

void TestZq4Migration::migratesTheSite()
{
    copySite(site());
    // Taken after the copy and before the run, so that a difference afterwards can only come from
    // the migration.
    const QMap<QString, QString> before = folderFingerprint(site());
    const QVariantMap result = migrate(site());
    QVERIFY2(result.value("success").toBool(), qPrintable(result.value("error_message").toString()));
    // The plain fixture must migrate without a warning. Other tests rely on this when they expect
    // an exact list of warnings after changing one file.
    QCOMPARE(result.value("warnings").toStringList(), QStringList());
    QCOMPARE(folderFingerprint(site()), before);

    std::unique_ptr<Project> project = loadProject(destination());
    QVERIFY(project);
    QCOMPARE(project->langSettings().activeLanguageCodes(), QStringList({"en", "fr"}));
    QVERIFY(project->langSettings().isMultilangEnabled());
    QCOMPARE(project->homePage()->pageData()->label(), QStringLiteral("Home"));

    PageData *home = pageLabelled(*project, "Home");
    PageData *about = pageLabelled(*project, "About us");
    QVERIFY(home && about);
    PageTemplate *model = nullptr;
    for (PageTemplate *layer : project->templates())
        if (layer->pageData()->label() == "Main model")
            model = layer;
    QVERIFY(model);
    // A page that names a template holds exactly that template's uid. The other page is compared
    // with a default-built PageData, so the test does not depend on what the default list
    // contains.
    QCOMPARE(home->templateUuids(), QStringList{model->uid()});
    QCOMPARE(about->templateUuids(), PageData().templateUuids());

    // The template's background on the page that uses it, its own on the other.
    QCOMPARE(home->properties().backgroundColor().color().rgba(), QColor(0, 0, 255, 128).rgba());
    QCOMPARE(about->properties().backgroundColor().color().rgba(), QColor(0, 255, 0).rgba());
    QVERIFY(!home->properties().backgroundImage().uuidRes().isEmpty());
    // Both pages show the same picture, and equal ids mean that they share one resource. The id
    // must also appear in the project's resources file, otherwise the pages would point at a
    // resource which that file does not list.
    QCOMPARE(about->properties().backgroundImage().uuidRes(), home->properties().backgroundImage().uuidRes());
    QVERIFY(fileContent(project->resourcesHandler()->resourcesXmlPath())
                .contains(home->properties().backgroundImage().uuidRes().toUtf8()));

    QCOMPARE(home->properties().metaTitle().toPlainText("en"), QStringLiteral("Welcome"));
    QCOMPARE(home->properties().metaTitle().toPlainText("fr"), QStringLiteral("Bienvenue"));
    // The line break is expected as the character reference "&#10;", still encoded in the text
    // that is read back.
    QCOMPARE(home->properties().metaDescription().toPlainText("en"),
             QStringLiteral("First line&#10;second line"));
    QCOMPARE(about->properties().metaTitle().toPlainText("en"), QStringLiteral("About"));
    // A language without a title has no entry at all, which differs from an entry with an empty
    // text.
    QVERIFY(!about->properties().metaTitle().contains("fr"));
    QCOMPARE(home->properties().customPageName(), QStringLiteral("start"));
    QCOMPARE(home->properties().htmlHead().sharedCode(),
             QStringLiteral("<meta name=\"robots\" content=\"index\">"));
    QVERIFY(home->properties().isRepeatHorizontal());
    QVERIFY(!home->properties().isRepeatVertical());

    // The lowest component's bottom, the template's included, and at least
    // the lowest page height (100).
    const QList<ScreenResponsive> screens = project->projectData().respScreenSettings().workScreens();
    QCOMPARE(screens.size(), 1);
    const ScreenResponsive lg = screens.first();
    QCOMPARE(project->projectData().respScreenSettings().mix().formats(), QStringList{"lg"});
    // Checked before the heights are read, since the lines below use both results without testing
    // them for null.
    QVERIFY(home->pageResponsiveData(ScreenKey(lg, false)) &&
            about->pageResponsiveData(ScreenKey(lg, false)));
    QCOMPARE(home->pageResponsiveData(ScreenKey(lg, false))->pageHeight(), 400);
    QCOMPARE(about->pageResponsiveData(ScreenKey(lg, false))->pageHeight(), 100);
    QCOMPARE(home->items().size(), 1);

    // "Company/Team" holds the page; the home page stays at the root.
    VirtualFolderItem &root = project->projectData().virtualFolders();
    QCOMPARE(root.folders().size(), 1);
    QCOMPARE(root.folders().first().label(), QStringLiteral("Company"));
    QCOMPARE(root.folders().first().folders().size(), 1);
    QCOMPARE(root.folders().first().folders().first().label(), QStringLiteral("Team"));
    QCOMPARE(root.folders().first().folders().first().pages(), QStringList{about->getUID()});
    // A page put into a folder must not also stay listed at the root, or it would appear in two
    // places.
    QVERIFY(!root.pages().contains(about->getUID()));
}

void TestZq4Migration::siteInASubFolder_data()
{
    QTest::addColumn<QString>("subFolder");
    QTest::newRow("site_1") << "site_1/";
    QTest::newRow("web_sites/site_1") << "web_sites/site_1/";
}

void TestZq4Migration::siteInASubFolder()
{
    QFETCH(QString, subFolder);
    // The copy goes one or two folders below the path given to the job, so the job has to find the
    // site beneath its source folder by itself.
    copySite(site() + subFolder);
    const QVariantMap result = migrate(site());
    QVERIFY2(result.value("success").toBool(), qPrintable(result.value("error_message").toString()));
    std::unique_ptr<Project> project = loadProject(destination());
    QVERIFY(project);
    QVERIFY(pageLabelled(*project, "About us"));
}

void TestZq4Migration::pageTexts_data()
{
    QTest::addColumn<bool>("siteMultilingual");
    QTest::addColumn<bool>("pageMultilingual");
    // Expected titles as "code=text", in the order in which the title's keys are listed.
    QTest::addColumn<QStringList>("titles");
    // The page written by the test has three titles: "Titel" for de, "No language" without a lang,
    // and "Titre" for fr. Elements with a lang count only if both the site and the page are
    // multilingual; otherwise the one without a lang is taken and stored under de, the first
    // language of the site.
    QTest::newRow("single language: lang fr ignored, none under the first language")
        << false << true << QStringList{"de=No language"};
    QTest::newRow("multilingual site, page without languages: only elements without lang")
        << true << false << QStringList{"de=No language"};
    QTest::newRow("multilingual page: only elements with lang")
        << true << true << QStringList{"de=Titel", "fr=Titre"};
}

void TestZq4Migration::pageTexts()
{
    QFETCH(bool, siteMultilingual);
    QFETCH(bool, pageMultilingual);
    QFETCH(QStringList, titles);
    const QByteArray flag(siteMultilingual ? "true" : "false");
    QVERIFY(QDir().mkpath(site() + "web_pages"));
    // The site is written by hand instead of copied, so it holds one project file and one page.
    // The page count below can then be exactly 1, and the two flags are the only difference
    // between rows.
    QVERIFY(writeFile(site() + "web_project.xml", R"(<web_project><multilanguage>
<support_multilanguage val=")" + flag + R"("/>
<languages><OBJECT val="de"/><OBJECT val="fr"/></languages></multilanguage></web_project>)"));
    writePage("page.wpml", R"(<web_page><multilanguage><multilanguage_support val=")" +
                               QByteArray(pageMultilingual ? "true" : "false") + R"("/></multilanguage>
<lang_dependant_data>
<OBJECT><lang val="de"/><web_title val="Titel"/></OBJECT>
<OBJECT><web_title val="No language"/></OBJECT>
<OBJECT><lang val="fr"/><web_title val="Titre"/></OBJECT>
</lang_dependant_data></web_page>)");
    const QVariantMap result = migrate(site());
    QVERIFY2(result.value("success").toBool(), qPrintable(result.value("error_message").toString()));
    std::unique_ptr<Project> project = loadProject(destination());
    QVERIFY(project);
    // Both languages are kept in the project even in the row where the site says it is not
    // multilingual; that flag changes which texts are read, not the list of languages.
    QCOMPARE(project->langSettings().entries().size(), 2);
    QCOMPARE(project->pages().size(), 1);
    auto *page = dynamic_cast<PageData *>(project->pages().first()->pageData());
    QVERIFY(page);
    // A page without components keeps its height.
    const ScreenResponsive screen = project->projectData().respScreenSettings().workScreens().first();
    QCOMPARE(page->pageResponsiveData(ScreenKey(screen, false))->pageHeight(), 1000);
    QStringList read;
    // Going through the keys, rather than asking for de and fr, makes a language that should have
    // been left out show up as an extra entry.
    for (const QString &code : page->properties().metaTitle().keys())
        read << code + "=" + page->properties().metaTitle().toPlainText(code);
    QCOMPARE(read, titles);
}

void TestZq4Migration::untrustedFiles_data()
{
    // What to change in the fixture's "about.wpml": empty leaves it alone, "START" replaces the
    // custom page name, and another value replaces the reference to its background picture.
    QTest::addColumn<QString>("aboutReference");
    // Content that takes the place of the page. Empty keeps the fixture's page with the change
    // above applied, and "oversized" is a marker for a file made by resizing, not content to be
    // written.
    QTest::addColumn<QByteArray>("aboutContent");
    QTest::addColumn<bool>("aboutMigrated");
    QTest::addColumn<QString>("warning");
    QByteArray nested;
    for (int i = 0; i < 300; ++i)
        nested += "<a>";
    QTest::newRow("truncated page skipped")
        << "" << QByteArray("<web_page><components>") << false << "about.wpml line";
    // The body does not use the entity x, so the declaration of a document type is enough for the
    // page to be refused.
    QTest::newRow("entity expansion page skipped")
        << "" << QByteArray("<!DOCTYPE a [<!ENTITY x \"xx\">]><web_page/>") << false << "document type";
    QTest::newRow("300 levels page skipped") << "" << nested << false << "about.wpml";
    QTest::newRow("oversized page skipped") << "" << QByteArray("oversized") << false << "larger than";
    QTest::newRow("picture above the site not imported")
        << "../../x.jpg" << QByteArray() << true << "../../x.jpg";
    QTest::newRow("absolute picture path not imported")
        << "/etc/passwd" << QByteArray() << true << "/etc/passwd";
    QTest::newRow("picture in a sub-folder not imported")
        << "sub/x.jpg" << QByteArray() << true << "sub/x.jpg";
    QTest::newRow("link to a picture outside not imported")
        << "outside.jpg" << QByteArray() << true << "outside.jpg";
    QTest::newRow("custom name of another page, case ignored: dropped")
        << "START" << QByteArray() << true << "is used by another page";
}

void TestZq4Migration::untrustedFiles()
{
    QFETCH(QString, aboutReference);
    QFETCH(QByteArray, aboutContent);
    QFETCH(bool, aboutMigrated);
    QFETCH(QString, warning);
    copySite(site());
    const QString outside = mDir->path() + "/x.jpg";
    // The copy in the sub-folder and the target of the link are real pictures. Those two rows
    // therefore cannot pass merely because the file does not exist.
    QVERIFY(QFile::copy(site() + "resources/images/bg.jpg", outside));
    QVERIFY(QDir().mkpath(site() + "resources/images/sub"));
    QVERIFY(QFile::copy(outside, site() + "resources/images/sub/x.jpg"));
    QVERIFY(QFile::link(outside, site() + "resources/images/outside.jpg"));
    QByteArray about = fileContent(site() + "web_pages/about.wpml");
    // QByteArray::replace does nothing when the text is not found, so these literals must match
    // the fixture's page character for character. If the fixture changes, the row would run on an
    // unmodified page and its warning would be absent.
    if (aboutReference == "START")
        about.replace("<custom_page_name val=\"about-us\"/>", "<custom_page_name val=\"START\"/>");
    else if (!aboutReference.isEmpty())
        about.replace("<ref val=\"bg.jpg\"/>", "<ref val=\"" + aboutReference.toUtf8() + "\"/>");
    if (aboutContent == "oversized") {
        // Opening for writing empties the file, then resize extends it to one byte over the limit.
        // This avoids holding that much content in memory, and tests the first size that is too
        // large.
        QFile file(site() + "web_pages/about.wpml");
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(MigrationXmlDocument::MAX_FILE_SIZE + 1));
    } else {
        writePage("about.wpml", aboutContent.isEmpty() ? about : aboutContent);
    }

    const QVariantMap result = migrate(site());
    // Success is required in each row: a refused page or picture is left out with a warning and
    // does not stop the run.
    QVERIFY2(result.value("success").toBool(), qPrintable(result.value("error_message").toString()));
    const QStringList warnings = result.value("warnings").toStringList();
    QVERIFY2(warnings.join("\n").contains(warning), qPrintable(warnings.join("\n")));
    std::unique_ptr<Project> project = loadProject(destination());
    QVERIFY(project);
    PageData *home = pageLabelled(*project, "Home");
    QVERIFY(home);
    PageData *page = pageLabelled(*project, "About us");
    // The lookup gives null for a page that was skipped, so one comparison covers both the rows
    // that keep the page and those that lose it.
    QCOMPARE(page != nullptr, aboutMigrated);
    // The home page already has the custom name "start", so "START" differs from it by case alone.
    // The test accepts either page as the one that keeps the name; it counts the names that still
    // match and wants exactly one.
    if (aboutReference == "START") {
        // One page keeps the name, the other loses it: no page overwrites another.
        QCOMPARE(QStringList({home->properties().customPageName(), page->properties().customPageName()})
                     .filter(QRegularExpression("^(start|START)$"))
                     .size(),
                 1);
    } else if (page) {
        // The page itself survives with its label, but without a background resource, since the
        // picture it asked for was refused.
        QVERIFY(page->properties().backgroundImage().uuidRes().isEmpty());
    }
}

void TestZq4Migration::refusedProjectFileStopsTheRun()
{
    copySite(site());
    QVERIFY(writeFile(site() + "web_project.xml", "<web_project>\n<project_context>\n</web_project>"));
    const QVariantMap result = migrate(site());
    QVERIFY(!result.value("success").toBool());
    QVERIFY2(result.value("error_message").toString().startsWith("web_project.xml line 3"),
             qPrintable(result.value("error_message").toString()));
    // Unlike a refused page, a refused project file ends the run before the destination folder is
    // created.
    QVERIFY(!QFileInfo::exists(destination()));
}

void TestZq4Migration::unknownTemplateGivesOneEmptyUid()
{
    copySite(site());
    QByteArray index = fileContent(site() + "web_pages/index.wpml");
    index.replace("model.wtml", "missing.wtml");
    writePage("index.wpml", index);
    const QVariantMap result = migrate(site());
    QVERIFY2(result.value("success").toBool(), qPrintable(result.value("error_message").toString()));
    std::unique_ptr<Project> project = loadProject(destination());
    QVERIFY(project);
    PageData *home = pageLabelled(*project, "Home");
    QVERIFY(home);
    // A template that cannot be found leaves one empty uid in the list. The list is neither empty
    // nor equal to the default one.
    QCOMPARE(home->templateUuids(), QStringList{QString()});
}

void TestZq4Migration::unsafeLanguageIsRefusedWithAWarning()
{
    copySite(site());
    QByteArray project = fileContent(site() + "web_project.xml");
    // Adds two codes to refuse, "../x" and an empty one, after the valid "fr". This gives the two
    // warnings counted below, while en and fr must both remain active.
    project.replace("<OBJECT val=\"fr\"/>", "<OBJECT val=\"fr\"/><OBJECT val=\"../x\"/><OBJECT val=\"\"/>");
    QVERIFY(writeFile(site() + "web_project.xml", project));
    const QVariantMap result = migrate(site());
    QVERIFY2(result.value("success").toBool(), qPrintable(result.value("error_message").toString()));
    const QStringList warnings = result.value("warnings").toStringList();
    QCOMPARE(warnings.filter("is not imported").size(), 2);
    QVERIFY2(warnings.join("\n").contains("The language \"../x\" is not imported"),
             qPrintable(warnings.join("\n")));
    std::unique_ptr<Project> migrated = loadProject(destination());
    QVERIFY(migrated);
    QCOMPARE(migrated->langSettings().activeLanguageCodes(), (QStringList{"en", "fr"}));
}

// A page name read from the old site is cut to a length a user could type,
// and the run's warnings say so.
void TestZq4Migration::aLongPageNameIsCutWithAWarning()
{
    copySite(site());
    // The name has 6 + 200000 = 200006 characters, and the warning must give that full length. The
    // label kept is the first 1000 characters: "About " and 994 times "x".
    const QString name = "About " + QString(200000, QLatin1Char('x'));
    // A page's label comes from this listing of virtual folders, not from the page's own file, so
    // this is where the name has to be changed.
    const QString folders = site() + "web_pages/$virtual_dir_vdir_pages.xml";
    QByteArray listing = fileContent(folders);
    listing.replace("<v_name val=\"About us\"/>", "<v_name val=\"" + name.toUtf8() + "\"/>");
    QVERIFY(writeFile(folders, listing));

    const QVariantMap result = migrate(site());
    QVERIFY2(result.value("success").toBool(), qPrintable(result.value("error_message").toString()));
    const QString warnings = result.value("warnings").toStringList().join("\n");
    QVERIFY2(
        warnings.contains(
            QStringLiteral("about.wpml: A name of %1 characters was cut to its first 1000").arg(name.size())),
        qPrintable(warnings.left(2000)));
    std::unique_ptr<Project> project = loadProject(destination());
    QVERIFY(project);
    QVERIFY(pageLabelled(*project, name.left(1000)));
}

void TestZq4Migration::hugeGeometryStaysOnThePage()
{
    copySite(site());
    // The page the editor gives the "lg" screen is 1024 pixels wide, and a
    // page is at most 30000 pixels high.
    writePage("about.wpml", R"(<web_page><components>
<OBJECT type="VrelkDataColorZone"><geometry><pos x="3e9" y="0"/><size width="1e12" height="1e12"/></geometry></OBJECT>
<OBJECT type="VrelkDataColorZone"><geometry><pos x="-1e12" y="3e9"/><size width="50" height="40"/></geometry></OBJECT>
<OBJECT type="VrelkDataColorZone"><geometry><pos x="100" y="200"/><size width="60" height="30"/></geometry></OBJECT>
</components></web_page>)");
    const QVariantMap result = migrate(site());
    QVERIFY2(result.value("success").toBool(), qPrintable(result.value("error_message").toString()));
    const QStringList warnings = result.value("warnings").toStringList();
    // Two of the three zones lie outside the page or exceed it, yet the page gives a single
    // warning.
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith("about.wpml: "), qPrintable(warnings.first()));

    // Both folders are declared before the project, so they are destroyed after it and the project
    // does not outlive its files.
    QTemporaryDir projectDir;
    QTemporaryDir local;
    std::unique_ptr<Project> project = openForLocalPublication(destination(), projectDir, local.path());
    QVERIFY(project);
    PageData *about = pageLabelled(*project, "About us");
    QVERIFY(about);
    const ScreenKey lg(project->projectData().respScreenSettings().workScreens().first(), false);
    QStringList geometries;
    for (DataSerializableItem *item : about->items()) {
        auto *zone = dynamic_cast<DataItemColor *>(item);
        QVERIFY(zone && zone->responsiveComp(lg));
        const DataItemGeometry &geometry = zone->responsiveComp(lg)->geometry();
        geometries << QStringLiteral("%1,%2 %3x%4")
                          .arg(geometry.pos().x())
                          .arg(geometry.pos().y())
                          .arg(geometry.size().width())
                          .arg(geometry.size().height());
    }
    // Positions are those of the centre. The first zone is cut to the page, 1024 x 30000, with its
    // centre at 512,15000. The second keeps its 50 x 40 and is pushed against the left edge and
    // the bottom: 0 + 25 and 30000 - 20. The third already fits and is merely converted: 100 + 30
    // = 130 and 200 + 15 = 215.
    QCOMPARE(geometries, QStringList({"512,15000 1024x30000", "25,29980 50x40", "130,215 60x30"}));
    QCOMPARE(about->pageResponsiveData(lg)->pageHeight(), 30000);

    const QString preview = publishSite(project.get(), Project::GENERATION_PREVIEW);
    QVERIFY(!preview.isEmpty());
    const QRegularExpression negativeSize(QStringLiteral("(width|height)\\s*:\\s*-\\d"));
    QString sheets;
    QDirIterator it(preview, {"*.css"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sheet = it.next();
        // Each sheet is tested by itself so that a failure names the file, then added to one text
        // for the check after the loop.
        const QRegularExpressionMatch found = negativeSize.match(QString::fromUtf8(fileContent(sheet)));
        QVERIFY2(!found.hasMatch(), qPrintable(sheet + ": " + found.captured()));
        sheets += QString::fromUtf8(fileContent(sheet));
    }
    // The zone that filled the page is written as large as the page.
    QVERIFY(sheets.contains("{height:30000px;left:0px;top:0px;width:1024px;}"));
    project->clearGeneratedFiles();
}

void TestZq4Migration::numbersBeyondTheirFieldsAreFitted_data()
{
    QTest::addColumn<QByteArray>("component");
    // Text that must appear somewhere in the published style sheets.
    QTest::addColumn<QString>("rule");
    // Whether the page warns of fitted numbers: a corner is a share of the
    // button's height, converted within the field's range without a word;
    // a stacking value is placed within its range as it is set.
    QTest::addColumn<bool>("warned");
    // The geometry element is deliberately left open: some rows add a turn or a stacking value
    // inside it before closing it.
    const QByteArray geometry = R"(<geometry><pos x="100" y="100"/><size width="60" height="40"/>)";
    // A border field accepts 0 to 99 pixels, a corner field 0 to 99, the
    // turn is taken modulo 360; a font size may be carried over to a screen
    // eight times wider than the field's largest, 200; a stacking value
    // stays within a billion either way, so that the page's own base of
    // 50000 added to it never overflows.
    QTest::newRow("a border of 2000000000 pixels is the thickest")
        << "<OBJECT type=\"VrelkDataColorZone\">" + geometry +
               R"(</geometry><background><border_color><col val="FF0000"/></border_color>
<border_size val="2000000000;-2000000000;1;1"/></background></OBJECT>)"
        << "border-top:99px solid" << true;
    // Same component as the row above, looked at from its second side: -2000000000 is raised to 0,
    // the lower end of the field, as 2000000000 was lowered to 99 for the top.
    QTest::newRow("a border of -2000000000 pixels leaves no margin")
        << "<OBJECT type=\"VrelkDataColorZone\">" + geometry +
               R"(</geometry><background><border_color><col val="FF0000"/></border_color>
<border_size val="2000000000;-2000000000;1;1"/></background></OBJECT>)"
        << "margin-right:-0px" << true;
    // 360 x 5555555 = 1999999800, which leaves 200. The turn is equivalent, not cut, so no warning
    // is expected.
    QTest::newRow("a turn of 2000000000 degrees is a turn of 200")
        << "<OBJECT type=\"VrelkDataColorZone\">" + geometry +
               R"(<rot val="2000000000"/></geometry></OBJECT>)"
        << "rotate(200deg)" << false;
    // The limit is 200 x 8 = 1600 pixels, the field's largest value carried to a screen eight
    // times wider.
    QTest::newRow("a button font of 2000000000 pixels is the largest a carry-over derives")
        << "<OBJECT type=\"VrelkDataButtonV4\">" + geometry +
               R"(</geometry><graphic_props><text-style><size val="2000000000"/></text-style></graphic_props></OBJECT>)"
        << "font-size:1600px" << true;
    // 2147483647 is the largest 32-bit signed integer, so adding the page's base to it would
    // overflow. Brought down to 1000000000 first, it gives 1000000000 + 50000 = 1000050000.
    QTest::newRow("a stacking value of 2147483647 stays the highest without overflowing")
        << "<OBJECT type=\"VrelkDataColorZone\">" + geometry + R"(<z val="2147483647"/></geometry></OBJECT>)"
        << "z-index:1000050000" << false;
    QTest::newRow("a corner of 2000000000 percent is the roundest")
        << "<OBJECT type=\"VrelkDataButtonV4\">" + geometry +
               R"(</geometry><graphic_props><corner val="2000000000"/></graphic_props></OBJECT>)"
        << "border-radius:99px" << false;
}

// The old page is migrated and the new project published as the tool bar
// publishes it.
void TestZq4Migration::numbersBeyondTheirFieldsAreFitted()
{
    QFETCH(QByteArray, component);
    QFETCH(QString, rule);
    QFETCH(bool, warned);
    copySite(site());
    writePage("about.wpml", "<web_page><components>" + component + "</components></web_page>");
    const QVariantMap result = migrate(site());
    QVERIFY2(result.value("success").toBool(), qPrintable(result.value("error_message").toString()));
    const QStringList fitted =
        QStringList{"about.wpml: Numbers beyond what this program can use were brought within range."};
    // The whole list is compared, so a row without the expected warning must not produce some
    // other warning either.
    QCOMPARE(result.value("warnings").toStringList(), warned ? fitted : QStringList());

    QTemporaryDir projectDir;
    QTemporaryDir local;
    std::unique_ptr<Project> project = openForLocalPublication(destination(), projectDir, local.path());
    QVERIFY(project);
    // The migrated project reads without a change.
    QVERIFY2(project->loadWarnings().isEmpty(), qPrintable(project->loadWarnings()));
    const QString preview = publishSite(project.get(), Project::GENERATION_PREVIEW);
    QVERIFY(!preview.isEmpty());
    const QString sheets = publishedStyleSheets(preview);
    // The sheets are already in memory, so the generated files are cleared before the last checks,
    // which would leave the function early on failure.
    project->clearGeneratedFiles();
    QVERIFY2(sheets.contains(rule), qPrintable(rule));
    QVERIFY(!sheets.contains("2000000000"));
}

std::unique_ptr<Project> TestZq4Migration::migrateForLocalPublication(const QByteArray &component,
                                                                      const QTemporaryDir &projectDir,
                                                                      const QString &local)
{
    // Plain tests and qWarning replace QVERIFY here, because QVERIFY returns without a value and
    // this function must return a pointer. The caller checks for null.
    if (!FileUtils::copyDir(zq4FixtureSite(), site()) ||
        !writeFile(site() + "web_pages/about.wpml",
                   "<web_page><components>" + component + "</components></web_page>")) {
        qWarning("cannot prepare the site");
        return nullptr;
    }
    const QVariantMap result = migrate(site());
    if (!result.value("success").toBool()) {
        qWarning("%s", qPrintable(result.value("error_message").toString()));
        return nullptr;
    }
    return openForLocalPublication(destination(), projectDir, local);
}

void TestZq4Migration::picturesOfAnySizeArePublished_data()
{
    QTest::addColumn<QByteArray>("component");
    // The site's picture is 16 x 8.
    QTest::newRow("a button picture of 1 x 1") << ONE_PIXEL_BUTTON;
    // Fitting 16 x 8 into a width of 1 gives a height of 0.5, which must not end up as a picture
    // of zero pixels.
    QTest::newRow("a picture shown 1 px wide")
        << QByteArray(R"(<OBJECT type="VrelkDataImage"><geometry><pos x="100" y="100"/>
<size width="1" height="50"/></geometry><roll_over><img><ref val="bg.jpg"/></img></roll_over></OBJECT>)");
    // The zone asks for 60000 x 30000 = 1800000000 pixels, while the largest picture holds 8192 x
    // 8192 = 67108864, so the picture has to be made smaller than its zone.
    QTest::newRow("a gallery picture of 60000 x 30000")
        << QByteArray(R"(<OBJECT type="VrelkDataPhotoAlbum"><geometry><pos x="0" y="0"/>
<size width="60000" height="30000"/></geometry><design><gallery_type val="2"/>
<fit_image_to_slideshow val="true"/></design><img_collection><images>
<OBJECT><img_name val="bg.jpg"/></OBJECT></images></img_collection></OBJECT>)");
}

// The old page is migrated and the new project published locally as the
// tool bar publishes it: the run succeeds, and every picture it writes for
// the component has at least a pixel on each side and no more pixels than
// the largest picture, 8192 x 8192.
void TestZq4Migration::picturesOfAnySizeArePublished()
{
    QFETCH(QByteArray, component);
    QTemporaryDir projectDir;
    QTemporaryDir local;
    std::unique_ptr<Project> project = migrateForLocalPublication(component, projectDir, local.path());
    QVERIFY(project);
    QString error;
    const QString published = publishLocalSite(project.get(), &error);
    QVERIFY2(!published.isEmpty(), qPrintable(error));
    // Beside the page background's picture, published as it is.
    QStringList pictures;
    QDirIterator it(published, {"*.jpg"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // Leaves the path relative to the published folder. The name compared below has no leading
        // slash, so the published path has to end with one.
        const QString picture = it.next().mid(published.size());
        if (picture == "trvo_res/Images/0--1-bg.jpg")
            continue;
        // QImageReader gives an invalid size of -1 x -1 for a file it cannot read, so the check
        // for at least one pixel also catches a broken picture.
        const QSize size = QImageReader(published + picture).size();
        pictures << QStringLiteral("%1 %2x%3").arg(picture).arg(size.width()).arg(size.height());
        QVERIFY2(size.width() >= 1 && size.height() >= 1, qPrintable(pictures.last()));
        // The conversion to 64 bits comes before the multiplication, as two large sides could
        // overflow an int.
        QVERIFY2(qint64(size.width()) * size.height() <= qint64(8192) * 8192, qPrintable(pictures.last()));
    }
    // Without this count the loop would pass on a site with no picture at all.
    QCOMPARE(pictures.size(), 1);
}

// A picture that cannot be written for another reason (here a folder lies
// where its file goes) still fails the run, which tries again the next
// time; the message says which component of which page shows it, and why.
void TestZq4Migration::aPictureThatCannotBeWrittenIsNamedWithItsPlace()
{
    QTemporaryDir projectDir;
    QTemporaryDir local;
    std::unique_ptr<Project> project = migrateForLocalPublication(ONE_PIXEL_BUTTON, projectDir, local.path());
    QVERIFY(project);
    const QString picture = "trvo_res/Images/0-1-bg.jpg";
    const QString folder = project->generationFolderPath(Project::GENERATION_LOCAL);
    // The folder takes the exact path of the picture to come, and the file inside keeps it from
    // being removed as an empty folder would be.
    QVERIFY(QDir(folder).mkpath(picture) && writeFile(folder + picture + "/kept.txt", "kept"));
    QString error;
    QVERIFY(publishLocalSite(project.get(), &error).isEmpty());
    // The processor's reason, naming the file it could not replace.
    const QString named = picture +
                          ": the picture \"bg.jpg\" of the component \"Button zone\" of the page "
                          "\"About us\" could not be made: copyImageFile : can't remove " +
                          folder + picture;
    QVERIFY2(error.contains(named), qPrintable(error));
}

// A page 2000 folders deep lands in the folder 100 levels deep, so that the
// project opens; the run says so.
void TestZq4Migration::aDeepFolderPathIsCutWithAWarning()
{
    copySite(site());
    const QString folders = site() + "web_pages/$virtual_dir_vdir_pages.xml";
    QByteArray listing = fileContent(folders);
    QByteArray deep;
    for (int level = 1; level <= 2000; ++level)
        deep += "F" + QByteArray::number(level) + "/";
    // The path becomes "F1/F2/" and so on to "F2000/", each label carrying its level, which lets
    // the test tell where the chain was cut.
    listing.replace("<v_path val=\"Company/Team\"/>", "<v_path val=\"" + deep + "\"/>");
    QVERIFY(writeFile(folders, listing));

    const QVariantMap result = migrate(site());
    QVERIFY2(result.value("success").toBool(), qPrintable(result.value("error_message").toString()));
    QCOMPARE(result.value("warnings").toStringList(),
             QStringList{"$virtual_dir_vdir_pages.xml: folders nested deeper than 100 levels are merged into "
                         "their folder of level 100."});
    std::unique_ptr<Project> project = loadProject(destination());
    QVERIFY(project);
    // Beside the start page's "Company", the chain of folders from "F1".
    const VirtualFolderItem *folder = nullptr;
    for (const VirtualFolderItem &top : project->projectData().virtualFolders().folders())
        if (top.label() == "F1")
            folder = &top;
    QVERIFY(folder);
    // F1 counts as level 1 and each step down adds one, so a chain ending at F100 gives 100.
    int depth = 1;
    for (; !folder->folders().isEmpty(); ++depth)
        folder = &folder->folders().first();
    QCOMPARE(depth, 100);
    QCOMPARE(folder->label(), QStringLiteral("F100"));
    PageData *about = pageLabelled(*project, "About us");
    QVERIFY(about);
    // The page belonged to level 2000 and must be found in the deepest folder kept, not lost with
    // the levels that were merged.
    QCOMPARE(folder->pages(), QStringList{about->getUID()});
}

void TestZq4Migration::nonRegularFilesAreNamed_data()
{
    QTest::addColumn<QString>("pipe");
    // Text looked for in the warnings when the run succeeds, and in the error message when it
    // fails.
    QTest::addColumn<QString>("reported");
    // The labels of the pages, then of the site's template; none without a
    // new project.
    QTest::addColumn<QStringList>("labels");
    const QString refused = QStringLiteral(" is not a regular file.");
    QTest::newRow("pipe named like a page: left out")
        << "web_pages/pipe.wpml"
        << "pipe.wpml" + refused << QStringList{"About us", "Home", "Main model"};
    // The labels of the pages come from this file, so without it both pages are migrated with an
    // empty label. Empty texts sort first, which gives the order expected here.
    QTest::newRow("pipe named like the pages' virtual-folder file: pages unnamed")
        << "web_pages/$virtual_dir_vdir_pages.xml"
        << "$virtual_dir_vdir_pages.xml" + refused << QStringList{"", "", "Main model"};
    // The template is still expected to lose nothing but its label, and the filter on "Main model"
    // at the end of the test then finds no entry for it.
    QTest::newRow("pipe named like the templates' virtual-folder file: template unnamed")
        << "web_pages/$virtual_dir_vdir_templates.xml"
        << "$virtual_dir_vdir_templates.xml" + refused << QStringList{"About us", "Home"};
    QTest::newRow("pipe named like a picture: not imported")
        << "resources/images/bg.jpg"
        << "bg.jpg" + refused << QStringList{"About us", "Home", "Main model"};
    // An empty list of labels marks the row where the run must fail.
    QTest::newRow("pipe named like the project file: no ZQ4 site")
        << "web_project.xml"
        << "Can't found web_project.xml !" << QStringList();
}

void TestZq4Migration::nonRegularFilesAreNamed()
{
    QFETCH(QString, pipe);
    QFETCH(QString, reported);
    QFETCH(QStringList, labels);
    copySite(site());
    QVERIFY(makeNamedPipe(site() + pipe));
    const QMap<QString, QString> before = folderFingerprint(site());
    InfoMigrationZq4WorkerDialog infos{site(), destination(), false};
    QVariantMap result{{QStringLiteral("infos"), QVariant::fromValue(infos)}};
    // Opening a named pipe for reading blocks until something opens it for writing, so a job that
    // tried to read one could hang the whole test program. That is why this test uses a run with a
    // deadline instead of migrate().
    QVERIFY2(runJobBeforeDeadline(result, &migrationZq4Worker, {site() + pipe}),
             "the migration waited on a pipe");
    QCOMPARE(folderFingerprint(site()), before);
    const bool success = result.value("success").toBool();
    QCOMPARE(success, !labels.isEmpty());
    const QString texts = success ? result.value("warnings").toStringList().join('\n')
                                  : result.value("error_message").toString();
    QVERIFY2(texts.contains(reported), qPrintable(texts));
    if (!success) {
        QVERIFY(!QFileInfo::exists(destination()));
        return;
    }
    std::unique_ptr<Project> project = loadProject(destination());
    QVERIFY(project);
    QStringList pages = labelsOf(project->pages());
    pages.sort();
    // The pages are sorted because their order in the project is not what is tested. The filter
    // keeps the template labels containing "Main model", so other templates of the new project do
    // not disturb the comparison.
    QCOMPARE(pages + labelsOf(project->templates()).filter("Main model"), labels);
}

// The class uses Q_OBJECT inside a .cpp, so its moc code has to be included after the class for
// the program to link.
APP_TEST_MAIN(TestZq4Migration)
#include "tst_zq4migration.moc"
