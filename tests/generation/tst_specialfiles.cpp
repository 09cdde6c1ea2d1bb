/*
 * Runs the publication job over a fixture project and reads back the files it leaves in the
 * generation folder: .htaccess, the language index, the sitemap and the form scripts. Tests change
 * the project through data(), call runType() and look at the result with siteFile() or siteHas().
 * Outputs are tracked by sync keys in the site's log, so a test that changes a setting between two
 * runs renews the key of the output concerned, as the application does. Tests interested in
 * warnings or errors pass their own context, because the shorter runType() drops it.
 */
#include "AppTestMain.h"
#include "FormComponents.h"
#include "FormScriptFields.h"
#include "LocalSite.h"
#include "PhpCodeHelpers.h"
#include "Project/Page.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"

namespace {

// Plain int constants, so that they fit the int columns of the data tables, whose types QTest
// checks.
const int PREVIEW = Project::GENERATION_PREVIEW;
const int LOCAL = Project::GENERATION_LOCAL;

// Written out rather than taken from the component, so that a change of the block shows up here
// too. It ends with an empty line, which the expected files below build on.
const QString CLEAN_URL_BLOCK = QStringLiteral("# Url rewriting for ECWID and Trevandi\n"
                                               "RewriteEngine On\n"
                                               "RewriteCond %{REQUEST_URI} (.*)\\/store\\/(.*)$ [NC]\n"
                                               "RewriteRule ^ %1/.shop_content\n"
                                               "\n");

// One run of the type over the site's project; false with the run's error.
bool runType(LocalSite &site, int type, SynchronizationProjectContext &context)
{
    // The context is filled by the run, and the caller keeps it to read the error message and the
    // warnings afterwards.
    return GenerationTestBench::run(site.project.get(), type, context);
}

bool runType(LocalSite &site, int type)
{
    SynchronizationProjectContext context;
    const bool done = runType(site, type, context);
    // The context ends with this call, so the reason of a failure is printed here; the caller sees
    // only false.
    if (!done)
        qWarning("%s", qPrintable(context.errorMessage()));
    return done;
}

QString siteFile(LocalSite &site, int type, const QString &relative)
{
    // The path is joined without a separator, so it relies on generationFolderPath() ending with a
    // slash.
    return QString::fromUtf8(fileContent(site.project->generationFolderPath(type) + relative));
}

bool siteHas(LocalSite &site, int type, const QString &relative)
{
    // Also true for a folder of that name, not just for a file.
    return QFileInfo::exists(site.project->generationFolderPath(type) + relative);
}

// The form's script; the page gives the send button's uid as its folder when
// it is saved.
QString formScript(EntityLinkSendForm *link)
{
    // The path is relative to the generation folder, which makes it fit for siteFile() and
    // siteHas() with either type of run.
    return link->formSyncInstance().formPhpPath();
}

ProjectData &data(LocalSite &site)
{
    // A reference into the project, so that what a test sets through it is what the next run
    // reads.
    return site.project->projectData();
}

} // namespace

// The special files of the generated site: the .htaccess, the root language
// index of a multilingual site and the classic forms' scripts, written by
// the runs of the publication job over the fixture project.
class TestSpecialFiles : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this once, before the first test function, so the form components are registered
    // by the time a test adds inputs or buttons.
    void initTestCase() { registerFormComponents(); }

    void htaccessFile_data();
    void htaccessFile();
    void htaccessSwitchedOffLeavesTheSite();

    void indexPageOnlyForLanguageFolders_data();
    void indexPageOnlyForLanguageFolders();
    void indexPageOfAFormerRunIsRemoved();
    void indexPageListsTheLanguages_data();
    void indexPageListsTheLanguages();

    void sitemapEntries_data();
    void sitemapEntries();
    void sitemapLeavesOutHiddenPages();
    void sitemapSwitchedOffLeavesTheSite();
    void sitemapNeedsThePublicAddress();
    void unwritableFileIsNotRecorded_data();
    void unwritableFileIsNotRecorded();

    void formScriptTakesDefaultsForEmptyFields_data();
    void formScriptTakesDefaultsForEmptyFields();
    void laterInputOfANameDecides_data();
    void laterInputOfANameDecides();
    void formScriptOfEachSendType_data();
    void formScriptOfEachSendType();
    void formWithoutSendLinkAnswersAnError();
    void mailSettingsOnlyInAPublication();
    void formAddressFromALanguageFolder();
};

void TestSpecialFiles::htaccessFile_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("cleanUrls");
    QTest::addColumn<bool>("debug");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected"); // null: no file

    // The block already ends with an empty line and the added line break makes the second. It is
    // written even though no directives follow.
    QTest::newRow("clean urls and an empty code give the block and two empty lines")
        << LOCAL << true << true << false << QString() << CLEAN_URL_BLOCK + "\n";
    QTest::newRow("the directives follow the block") << LOCAL << true << true << false << "Options -Indexes\n"
                                                     << CLEAN_URL_BLOCK + "\nOptions -Indexes\n";
    // Without the block the separating empty line goes too: the file starts with the first
    // directive.
    QTest::newRow("directives alone") << LOCAL << true << false << false << "Options -Indexes\n"
                                      << QStringLiteral("Options -Indexes\n");
    QTest::newRow("debug mode keeps the directives, which may be access rules")
        << LOCAL << true << true << true << "Require all denied\n"
        << CLEAN_URL_BLOCK + "\nRequire all denied\n";
    QTest::newRow("switched off: no file") << LOCAL << false << true << false << "Options -Indexes\n"
                                           << QString();
    // The same settings that give a file in a local run give none here, so the type of the run
    // alone decides.
    QTest::newRow("never in a preview") << PREVIEW << true << true << false << "Options -Indexes\n"
                                        << QString();
}

void TestSpecialFiles::htaccessFile()
{
    QFETCH(int, type);
    QFETCH(bool, enabled);
    QFETCH(bool, cleanUrls);
    QFETCH(bool, debug);
    QFETCH(QString, code);
    QFETCH(QString, expected);
    LocalSite site;
    QVERIFY(site.project);
    HtaccessProjectProperty &htaccess = data(site).htaccess();
    htaccess.content().setEnabled(enabled);
    htaccess.content().setCode(QString(), code);
    htaccess.setEcwidCleanUrlActivated(cleanUrls);
    data(site).debugSettings().setEnabled(debug);
    QVERIFY(runType(site, type));
    // Tests for null and not for empty: a null text stands for "no file", while an empty one would
    // mean an empty file.
    QCOMPARE(siteHas(site, type, ".htaccess"), !expected.isNull());
    if (!expected.isNull())
        QCOMPARE(siteFile(site, type, ".htaccess"), expected);
}

void TestSpecialFiles::htaccessSwitchedOffLeavesTheSite()
{
    LocalSite site;
    QVERIFY(site.project);
    HtaccessProjectProperty &htaccess = data(site).htaccess();
    htaccess.content().setEnabled(true);
    htaccess.content().setCode(QString(), "Options -Indexes\n");
    // The new key marks the file as changed for the coming run.
    setNewUpdateUuid(&data(site).htaccessSyncInstance());
    QVERIFY(runType(site, LOCAL));
    // Makes sure that there is a file to remove; otherwise the last check would pass without
    // proving anything.
    QVERIFY(siteHas(site, LOCAL, ".htaccess"));

    // What the .htaccess sheet does when the user switches the file off.
    htaccess.content().setEnabled(false);
    setNewUpdateUuid(&data(site).htaccessSyncInstance());
    QVERIFY(runType(site, LOCAL));
    QVERIFY(!siteHas(site, LOCAL, ".htaccess"));
}

void TestSpecialFiles::indexPageOnlyForLanguageFolders_data()
{
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<int>("folders");
    QTest::addColumn<bool>("written");
    // In the folders column 0 puts each language into its own folder, and 1 leaves the reference
    // language at the root.
    QTest::newRow("every language in a folder") << true << 0 << true;
    QTest::newRow("reference language at the root") << true << 1 << false;
    QTest::newRow("one language") << false << 0 << false;
}

void TestSpecialFiles::indexPageOnlyForLanguageFolders()
{
    QFETCH(bool, multilingual);
    QFETCH(int, folders);
    QFETCH(bool, written);
    LocalSite site;
    QVERIFY(site.project);
    site.project->langSettings().setMultilangEnabled(multilingual);
    site.project->langSettings().setTypeMultilangFolders(folders);
    // The index gets its new key after both language settings are in place, before the first run
    // reads them.
    setNewUpdateUuid(&data(site).multilangPageIndex());
    for (int type : {PREVIEW, LOCAL}) {
        QVERIFY(runType(site, type));
        // Without language folders the reference language's home page
        // takes the name.
        QCOMPARE(siteFile(site, type, "index.html").contains("Multilingual website index"), written);
    }
}

void TestSpecialFiles::indexPageOfAFormerRunIsRemoved()
{
    LocalSite site;
    QVERIFY(site.project);
    setNewUpdateUuid(&data(site).multilangPageIndex());
    QVERIFY(runType(site, LOCAL));
    QVERIFY(siteHas(site, LOCAL, "index.html"));

    // What the project settings do when the languages change.
    site.project->langSettings().setTypeMultilangFolders(1);
    setNewUpdateUuid(&data(site).multilangPageIndex());
    QVERIFY(runType(site, LOCAL));
    // The reference language's home page lies at the root now.
    QVERIFY(!siteFile(site, LOCAL, "index.html").contains("Multilingual website index"));
    // The other language stays in its folder, so only the reference language has moved.
    QVERIFY(siteHas(site, LOCAL, "en/index.html"));
}

void TestSpecialFiles::indexPageListsTheLanguages_data()
{
    QTest::addColumn<bool>("redirect");
    QTest::newRow("redirect on") << true;
    QTest::newRow("redirect off: only the links") << false;
}

void TestSpecialFiles::indexPageListsTheLanguages()
{
    QFETCH(bool, redirect);
    LocalSite site;
    QVERIFY(site.project);
    site.project->langSettings().setAutoLangRedirect(redirect);
    setNewUpdateUuid(&data(site).multilangPageIndex());
    QVERIFY(runType(site, LOCAL));
    const QString page = siteFile(site, LOCAL, "index.html");
    QVERIFY(page.contains("<title>Multilingual website index</title>"));
    // Search engines are asked to leave the index out of their results but to follow its links to
    // the language versions.
    QVERIFY(page.contains("<meta name=\"robots\" content=\"noindex, follow\">"));
    QVERIFY(page.contains("<h1>TRVO Multilingual website index</h1>"));
    QVERIFY(page.contains("<a href=\"fr/index.html\">French ( fr/index.html )</a>"));
    QVERIFY(page.contains("<a href=\"en/index.html\">English ( en/index.html )</a>"));
    // The links keep the order of the project's languages, with the reference language first.
    QVERIFY(page.indexOf("fr/index.html") < page.indexOf("en/index.html"));
    // The variable is written in both cases and only its value changes; the links above are
    // expected either way.
    QVERIFY(page.contains(redirect ? "var autoLangRedirect = true;" : "var autoLangRedirect = false;"));
}

void TestSpecialFiles::sitemapEntries_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("publicAddress");
    QTest::addColumn<QString>("expectedHome");

    // The first language gives the address itself, and the others follow as alternates in the
    // order of the project's languages.
    const QString home = QStringLiteral("<url>\n<loc>https://example.test/fr/index.html</loc>\n"
                                        "<xhtml:link rel=\"alternate\" hreflang=\"en\" "
                                        "href=\"https://example.test/en/index.html\" />\n"
                                        "<xhtml:link rel=\"alternate\" hreflang=\"de\" "
                                        "href=\"https://example.test/de/index.html\" />\n</url>\n");
    QTest::newRow("three languages: one address and two alternates")
        << QStringList{"fr", "en", "de"} << "https://example.test" << home;
    QTest::newRow("an address ending with a slash gets no second one")
        << QStringList{"fr", "en", "de"} << "https://example.test/" << home;
    // A site with one language has no language folder, so the address leads straight to index.html
    // and no alternate is written.
    QTest::newRow("one language: the address alone")
        << QStringList{"fr"} << "https://example.test"
        << "<url>\n<loc>https://example.test/index.html</loc>\n</url>\n";
    // An ampersand has to be written as an entity, otherwise the sitemap would not be well-formed
    // XML.
    QTest::newRow("addresses are escaped")
        << QStringList{"fr"} << "https://example.test/a&b"
        << "<url>\n<loc>https://example.test/a&amp;b/index.html</loc>\n</url>\n";
}

void TestSpecialFiles::sitemapEntries()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, publicAddress);
    QFETCH(QString, expectedHome);
    LocalSite site;
    QVERIFY(site.project);
    ProjectLangSettings &settings = site.project->langSettings();
    if (languages.size() == 1) {
        // The second language is not removed from the fixture; switching the multilingual site off
        // is enough to leave one active.
        settings.setMultilangEnabled(false);
    } else {
        // The fixture already has the first two languages, so only those after them are added: for
        // fr, en, de that is "de" alone.
        for (const QString &code : languages.mid(2)) {
            ProjectLangSettingsEntry entry(code);
            entry.setIsoCode(code);
            QVERIFY(settings.addEntry(entry));
        }
    }
    // Checks the preparation, so that a wrong language list fails here and not as a puzzling
    // difference in the sitemap.
    QCOMPARE(settings.activeLanguageCodes(), languages);
    data(site).publicationSettings().serverSettings().setPublicAddress(publicAddress);
    data(site).sitemapProperties().setEnabled(true);
    QVERIFY(runType(site, LOCAL));
    const QString sitemap = siteFile(site, LOCAL, "sitemap.xml");
    QVERIFY2(sitemap.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\" "
                                "xmlns:xhtml=\"http://www.w3.org/1999/xhtml\">\n"),
             qPrintable(sitemap));
    QVERIFY2(sitemap.contains(expectedHome), qPrintable(sitemap));
    QVERIFY(sitemap.endsWith("</urlset>\n"));
    // The fixture's three pages.
    QCOMPARE(sitemap.count("<url>"), 3);
    QCOMPARE(sitemap.count("<loc>"), 3);
    // Each page has one alternate per further language: 3 pages in 3 languages give 6, in one
    // language 0.
    QCOMPARE(sitemap.count("<xhtml:link "), 3 * (languages.size() - 1));
}

void TestSpecialFiles::sitemapLeavesOutHiddenPages()
{
    LocalSite site;
    QVERIFY(site.project);
    data(site).publicationSettings().serverSettings().setPublicAddress("https://example.test");
    data(site).sitemapProperties().setEnabled(true);
    // A copy of the list, so removing the home page from it does not take the page out of the
    // project.
    QList<Page *> others = site.project->pages();
    others.removeOne(site.project->homePage());
    // Guards the at(0) and at(1) below, which need both pages.
    QCOMPARE(others.size(), 2);
    // Each of the two pages gets a different reason to be left out, so one entry too many shows
    // that one of the two rules failed.
    others.at(0)->pageData()->properties().setSeoIgnored(true);
    others.at(0)->setModified();
    others.at(1)->pageData()->properties().restrictedAccess().setEnabled(true);
    others.at(1)->setModified();
    QVERIFY(runType(site, LOCAL));
    const QString sitemap = siteFile(site, LOCAL, "sitemap.xml");
    // The home page alone remains.
    QCOMPARE(sitemap.count("<url>"), 1);
    QVERIFY(sitemap.contains("<loc>https://example.test/fr/index.html</loc>"));
}

void TestSpecialFiles::sitemapSwitchedOffLeavesTheSite()
{
    LocalSite site;
    QVERIFY(site.project);
    data(site).publicationSettings().serverSettings().setPublicAddress("https://example.test");
    data(site).sitemapProperties().setEnabled(true);
    QVERIFY(runType(site, PREVIEW));
    // Shows that a preview writes the sitemap too, and that there is one to remove in the second
    // run.
    QVERIFY(siteHas(site, PREVIEW, "sitemap.xml"));
    // What the project settings do when the sitemap settings change.
    data(site).sitemapProperties().setEnabled(false);
    setNewUpdateUuid(&data(site).sitemapSyncInstance());
    QVERIFY(runType(site, PREVIEW));
    QVERIFY(!siteHas(site, PREVIEW, "sitemap.xml"));
}

// Search engines refuse the relative addresses of a site without a public
// address: no sitemap, and a publication says why at each run until the
// site has one. The one written before the address was removed goes.
void TestSpecialFiles::sitemapNeedsThePublicAddress()
{
    LocalSite site;
    QVERIFY(site.project);
    ServerSettings &server = data(site).publicationSettings().serverSettings();
    server.setPublicAddress("https://example.test");
    data(site).sitemapProperties().setEnabled(true);
    // Both types write their sitemap first, since each has a folder of its own and the removal is
    // checked in both.
    QVERIFY(runType(site, LOCAL));
    QVERIFY(runType(site, PREVIEW));
    QVERIFY(siteHas(site, LOCAL, "sitemap.xml"));
    QVERIFY(siteHas(site, PREVIEW, "sitemap.xml"));
    // What the project settings do when the address changes.
    server.setPublicAddress(QString());
    data(site).renewSitemapSyncKey();
    // Nothing changes between the two runs, yet the second has to warn again: the message must not
    // depend on a changed key.
    for (int run = 0; run < 2; ++run) {
        // A fresh context for each run, so that the warnings of the first are not counted with
        // those of the second.
        SynchronizationProjectContext publication;
        QVERIFY2(runType(site, LOCAL, publication), qPrintable(publication.errorMessage()));
        QVERIFY(!siteHas(site, LOCAL, "sitemap.xml"));
        // Counts the matching warnings only, so other messages of the run would not disturb this
        // check.
        QCOMPARE(
            publication.warnings().filter("No sitemap was written: the site has no public address").size(),
            1);
    }
    // The preview, run again and again while editing, says nothing of it.
    SynchronizationProjectContext preview;
    // The preview has the same missing address: its file has to go as well, but without a word.
    QVERIFY2(runType(site, PREVIEW, preview), qPrintable(preview.errorMessage()));
    QVERIFY(!siteHas(site, PREVIEW, "sitemap.xml"));
    QCOMPARE(preview.warnings(), QStringList());
}

void TestSpecialFiles::unwritableFileIsNotRecorded_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("index page") << "index.html";
    QTest::newRow(".htaccess") << ".htaccess";
    QTest::newRow("sitemap") << "sitemap.xml";
}

void TestSpecialFiles::unwritableFileIsNotRecorded()
{
    QFETCH(QString, file);
    LocalSite site;
    QVERIFY(site.project);
    // All three outputs are switched on for each row, so that the two that are not blocked can be
    // checked along with the one that is.
    data(site).htaccess().content().setEnabled(true);
    data(site).htaccess().content().setCode(QString(), "Options -Indexes\n");
    data(site).publicationSettings().serverSettings().setPublicAddress("https://example.test");
    data(site).sitemapProperties().setEnabled(true);
    setNewUpdateUuid(&data(site).multilangPageIndex());
    // A folder where the file should go: it cannot be written.
    QVERIFY(QDir().mkpath(site.site + file + "/blocked"));
    SynchronizationProjectContext run;
    QVERIFY(!runType(site, LOCAL, run));
    QVERIFY2(run.errorMessage().contains(file), qPrintable(run.errorMessage()));
    // Read after the run, and each key is paired with the file whose output it records.
    const QMap<QString, QString> keys{{"index.html", data(site).multilangPageIndex().syncKey()},
                                      {".htaccess", data(site).htaccessSyncInstance().syncKey()},
                                      {"sitemap.xml", data(site).sitemapSyncInstance().syncKey()}};
    // The blocked file must be missing from the log, so that it is not taken as done. The other
    // two have to be recorded although the run failed, which shows that one failure does not stop
    // the rest.
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        QCOMPARE(site.log()->hasKey(it.value()), it.key() != file);
}

void TestSpecialFiles::formScriptTakesDefaultsForEmptyFields_data()
{
    QTest::addColumn<QString>("linkValue");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<QString>("written");
    QTest::newRow("empty field takes the default") << QString() << "d@example.test"
                                                   << "d@example.test";
    QTest::newRow("a set field wins over the default") << "l@example.test"
                                                       << "d@example.test"
                                                       << "l@example.test";
    // A value missing in both places gives an empty PHP string, so the variable is still defined
    // in the script.
    QTest::newRow("neither: empty") << QString() << QString() << QString();
}

void TestSpecialFiles::formScriptTakesDefaultsForEmptyFields()
{
    QFETCH(QString, linkValue);
    QFETCH(QString, defaultValue);
    QFETCH(QString, written);
    LocalSite site;
    QVERIFY(site.project);
    EntityLinkSendForm *link = addSendButton(site.project->homePage(), "btn", {"name"});
    LinkSendFormProps &props = link->sendProperties();
    // One value serves for sender, recipient and subject alike, since the same rule is expected of
    // all three.
    props.setFieldFrom(linkValue);
    props.setFieldTo(linkValue);
    props.setFieldMailObject(linkValue);
    ProjectSendFormSettings &defaults = data(site).mailSettings();
    defaults.setDefaultFrom(defaultValue);
    defaults.setDefaultTo(defaultValue);
    defaults.setDefaultSubject(defaultValue);
    QVERIFY(runType(site, LOCAL));
    const QString script = siteFile(site, LOCAL, formScript(link));
    // The expected literal comes from the PHP formatting helper, so the test does not depend on
    // how strings are quoted.
    const QString literal = PhpCodeHelpers::formatPhpString(written);
    QVERIFY2(script.contains("$FROM = " + literal + ";\n"), qPrintable(script));
    QVERIFY(script.contains("$TO = " + literal + ";\n"));
    QVERIFY(script.contains("$MAIL_OBJECT = " + literal + ";\n"));
}

void TestSpecialFiles::laterInputOfANameDecides_data()
{
    QTest::addColumn<bool>("firstIsMail");
    QTest::addColumn<bool>("secondIsMail");
    QTest::addColumn<bool>("firstIsMandatory");
    QTest::addColumn<bool>("secondIsMandatory");
    // Two rules are at work: the later input decides whether the name is an e-mail, but one
    // mandatory input is enough to make the name mandatory.
    QTest::newRow("the later input is an e-mail and mandatory") << false << true << false << true;
    // Gives is_mail false, from the second input, and is_mandatory true.
    QTest::newRow("the earlier input only is an e-mail") << true << false << false << true;
    // As the browser has it: one element of the name that is required makes
    // the field required.
    QTest::newRow("the earlier input only is mandatory: the name is") << false << true << true << false;
    QTest::newRow("no input of the name is mandatory") << false << true << false << false;
}

void TestSpecialFiles::laterInputOfANameDecides()
{
    QFETCH(bool, firstIsMail);
    QFETCH(bool, secondIsMail);
    QFETCH(bool, firstIsMandatory);
    QFETCH(bool, secondIsMandatory);
    LocalSite site;
    QVERIFY(site.project);
    Page *home = site.project->homePage();
    // The order of these two calls is what makes one input the earlier and the other the later
    // one.
    addInput(home, "contact", firstIsMail, firstIsMandatory);
    addInput(home, "contact", secondIsMail, secondIsMandatory);
    // The button sends two names, the second of which has no input on the page.
    EntityLinkSendForm *link = addSendButton(home, "btn", {"contact", "missing"});
    QVERIFY(runType(site, LOCAL));
    const QString script = siteFile(site, LOCAL, formScript(link));
    const QString contact = scriptField(script, "contact");
    QVERIFY2(contact.contains(secondIsMail ? "'is_mail'=>true" : "'is_mail'=>false"), qPrintable(script));
    // The conditional operator binds weaker than "||", so the text is chosen by the combined
    // condition.
    QVERIFY(contact.contains(firstIsMandatory || secondIsMandatory ? "'is_mandatory'=>true"
                                                                   : "'is_mandatory'=>false"));
    // A name without input is neither a mail nor mandatory.
    const QString missing = scriptField(script, "missing");
    QVERIFY(missing.contains("'is_mail'=>false"));
    QVERIFY(missing.contains("'is_mandatory'=>false"));
}

void TestSpecialFiles::formScriptOfEachSendType_data()
{
    QTest::addColumn<int>("typeSend");
    QTest::addColumn<bool>("codeEnabled");
    QTest::addColumn<QString>("expectedPart");
    QTest::addColumn<bool>("warned");
    const QString mailer = QStringLiteral("zqSendMail($TO, $FROM");
    const QString custom = QStringLiteral("<?php echo 'custom';");
    const QString refused = QStringLiteral("'success' => false, 'message' => 'This form cannot be sent.'");
    // -1 stands for a type that was not chosen and is treated like 0.
    QTest::newRow("never set: the built-in mailer, as the link editor shows")
        << -1 << true << mailer << false;
    QTest::newRow("standard") << 0 << true << mailer << false;
    QTest::newRow("custom") << 1 << true << custom << false;
    QTest::newRow("an unknown type: the built-in mailer") << 7 << true << mailer << false;
    // The script is still written, but it answers with an error instead of sending. The first
    // column is 1 as in the row of the custom code, so the switch alone makes the difference.
    QTest::newRow("custom switched off: an error answer and a warning") << 1 << false << refused << true;
}

void TestSpecialFiles::formScriptOfEachSendType()
{
    QFETCH(int, typeSend);
    QFETCH(bool, codeEnabled);
    QFETCH(QString, expectedPart);
    QFETCH(bool, warned);
    LocalSite site;
    QVERIFY(site.project);
    Page *home = site.project->homePage();
    EntityLinkSendForm *link = addSendButton(home, "btn", {"name"});
    // The type as a file holds it.
    QString text = link->sendProperties().toString();
    // replace() changes nothing when it finds nothing, so a different spelling in the stored text
    // would leave the type unset without notice.
    QVERIFY(text.contains("<type_send>0</type_send>"));
    text.replace("<type_send>0</type_send>", QStringLiteral("<type_send>%1</type_send>").arg(typeSend));
    QVERIFY(link->sendProperties().fromString(text));
    // An unusual value such as 7 or -1 is kept as read; the choice of a mailer for it is made when
    // the script is written.
    QCOMPARE(link->sendProperties().typeSend(), typeSend);
    // Set after fromString(), because the text was taken before there was any code and reading it
    // back could undo the setting.
    link->sendProperties().customPhp().setCode(QString(), "<?php echo 'custom';");
    link->sendProperties().customPhp().setEnabled(codeEnabled);

    SynchronizationProjectContext run;
    QVERIFY2(runType(site, LOCAL, run), qPrintable(run.errorMessage()));
    const QString script = siteFile(site, LOCAL, formScript(link));
    QVERIFY2(script.contains(expectedPart), qPrintable(script));
    // Counts all warnings of the run, so the rows that send normally must produce none.
    QCOMPARE(run.warnings().size(), warned ? 1 : 0);
    // The warning has to name the page, so that the user can find the form.
    if (warned)
        QVERIFY(run.warnings().first().contains(home->displayName()));
    // Recorded like any output, so that it reaches the server.
    QVERIFY(site.log()->hasKey(link->formSyncInstance().syncKey()));
}

void TestSpecialFiles::formWithoutSendLinkAnswersAnError()
{
    LocalSite site;
    QVERIFY(site.project);
    SynchronizationProjectContext run;
    // This run gives the context its project and type, which generate() below needs, and it has to
    // end without warnings for the count of one to hold.
    QVERIFY(runType(site, LOCAL, run));
    // A form instance the project walk did not meet.
    FormSyncInstance orphan;
    orphan.setUuidSendButton("orphan");
    // The update uuid serves as the basis of the key that is looked up in the log at the end.
    orphan.setUuidUpdate("orphan-update");
    std::unique_ptr<BaseGenerableObject> object(orphan.createGenerationObject());
    QCOMPARE(object->typeName(), QStringLiteral("FormGenerationObject"));
    // Answers true although there is no link: the script with the error answer counts as a proper
    // output and is recorded as such.
    QVERIFY(object->generate(&run));
    QVERIFY(siteFile(site, LOCAL, "trvo_res/generated/php/orphan/form.php").contains("'success' => false"));
    QCOMPARE(run.warnings().size(), 1);
    QVERIFY(site.log()->hasKey(orphan.syncKey()));
}

void TestSpecialFiles::mailSettingsOnlyInAPublication()
{
    LocalSite site;
    QVERIFY(site.project);
    EntityLinkSendForm *link = addSendButton(site.project->homePage(), "btn", {"name"});
    SmtpEmailSettings &smtp = data(site).mailSettings().emailSettings().smtp();
    smtp.setEnabled(true);
    smtp.setHost("smtp.example.test");
    smtp.setUser("site");
    smtp.setPendingPassword("smtp-pass");
    // The password is only pending until it is written, and the run has to find it stored.
    QVERIFY(smtp.writePendingPassword());
    QVERIFY(runType(site, LOCAL));
    const QString script = formScript(link);
    // Keeps the slash: "trvo_res/generated/php/btn/form.php" gives "trvo_res/generated/php/btn/".
    const QString folder = script.left(script.lastIndexOf('/') + 1);
    const QString settings = folder + "private/mail_settings.php";
    const QString guard = folder + "private/.htaccess";
    // The script refers to its settings by its own folder, so it works wherever the site is
    // installed.
    QVERIFY(siteFile(site, LOCAL, script).contains("require __DIR__ . '/private/mail_settings.php';"));
    QVERIFY(siteFile(site, LOCAL, settings).startsWith("<?php\nreturn "));
    QVERIFY(siteFile(site, LOCAL, settings).contains("'pwd'=>'smtp-pass'"));
    // The password belongs in the separate settings file, whose folder has an .htaccess that
    // denies access, and not in the script that visitors call.
    QVERIFY(!siteFile(site, LOCAL, script).contains("smtp-pass"));
    QVERIFY(siteFile(site, LOCAL, guard).contains("Require all denied"));

    // The same project and settings as above, so what is missing here is due to the type of the
    // run.
    QVERIFY(runType(site, PREVIEW));
    QVERIFY(siteHas(site, PREVIEW, formScript(link)));
    QVERIFY(!siteFile(site, PREVIEW, formScript(link)).contains("/private/"));
    QVERIFY(!siteFile(site, PREVIEW, formScript(link)).contains("smtp-pass"));
    QVERIFY(!siteHas(site, PREVIEW, settings));
    QVERIFY(!siteHas(site, PREVIEW, guard));
}

void TestSpecialFiles::formAddressFromALanguageFolder()
{
    LocalSite site;
    QVERIFY(site.project);
    EntityLinkSendForm *link = addSendButton(site.project->homePage(), "btn", {"name"});
    SynchronizationProjectContext run;
    // The context is filled by hand, because nothing is written here: an address needs just the
    // type, the project and the languages.
    run.setGenerationType(LOCAL);
    run.setProject(site.project.get());
    run.setLanguages(site.project->langSettings(), {"fr"});
    // The page context holds the run's address and takes its first language, so the run has to be
    // set up before it and outlive it.
    const ComponentGenerationContext page(&run, site.project->homePage(), run.languages().first());
    QCOMPARE(link->formSyncInstance().formPhpPath(), QStringLiteral("trvo_res/generated/php/btn/form.php"));
    // The page lies in the folder "fr", one level below the root, hence the "../" in front of the
    // path checked above.
    QCOMPARE(link->formSyncInstance().formPhpUrl(&page),
             QStringLiteral("../trvo_res/generated/php/btn/form.php"));
}

APP_TEST_MAIN(TestSpecialFiles)
#include "tst_specialfiles.moc"
