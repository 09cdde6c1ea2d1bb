/*
 * Checks how a project document is written to XML and read back, what a new one holds before a
 * read, and how documents in the older format are converted. Several tests turn a ProjectData into
 * text, read that into a second one, and then compare values or look into the XML itself through
 * the helpers above the class. Documents are built inside the test that uses them, so the tests do
 * not depend on each other's order. The older documents come from fixture files, looked up
 * relative to the test.
 */
#include "AppTestMain.h"
#include "CoreApplicationUtils.h"
#include "LinkModel/EntityUrl_www.h"
#include "Project/ProjectData.h"
#include "TestComponent.h"
#include "WebFont_GFont_Datas.h"
#include "WebSynchronization/GenerationPage/GenerationPageLangContext.h"

#include <QTemporaryDir>

namespace {

// Top-level keys of a project document, in the order they are written. Comparing the lists checks
// order as well as content, so a key that is added, dropped or moved in the written document has
// to change at the same place here, or keyOrderWrittenAndReadBack() and legacyMessages() fail.
const QStringList PROJECT_KEYS = {"ProjectTypeLayout",
                                  "UsageInformation",
                                  "styles",
                                  "lng_settings",
                                  "resp_screen_settings",
                                  "homepage",
                                  "master",
                                  "master_bottom",
                                  "generation_settings",
                                  "publication_settings",
                                  "html_head",
                                  "html_body_end",
                                  "php_page_beginning",
                                  "cookie_banner",
                                  "favicon",
                                  "third_party_api_settings",
                                  "mail_settings",
                                  "debug",
                                  "virtual_folders",
                                  "multilang_page_index",
                                  "control_working_folders",
                                  "htaccess",
                                  "htaccess_sync_instance",
                                  "restricted_access",
                                  "page_common_php_sync_instance",
                                  "full_text_sync_instance_by_lang",
                                  "sitemap_props",
                                  "sitemap_sync_instance",
                                  "pageview_settings",
                                  "smt_styles",
                                  "smt_webfonts",
                                  "CustomPaletteDatas",
                                  "FtDatas",
                                  "FtRuleVersion",
                                  "loc_messages",
                                  "auto_tr_project",
                                  "SocialToolbarSettings"};

// Loads a fixture into data and returns false when it is missing or cannot be read. The result
// goes back to the caller because a failing QVERIFY leaves just the function it stands in; the
// test itself has to make the check in order to stop.
bool readFixture(ProjectData *data, const QString &name)
{
    const QString path = QFINDTESTDATA(QStringLiteral("../data/documents/") + name);
    QString error;
    // QFINDTESTDATA gives an empty string for a file it cannot find. read() is then not called,
    // and the warning shows the name with an empty error.
    const bool ok = !path.isEmpty() && data->read(path, &error);
    if (!ok)
        qWarning() << "cannot read" << name << error;
    return ok;
}

// Returns the named child of the root element. A key that is absent gives a null element, whose
// children are null and whose text() is empty, so callers can chain lookups without checking each
// step and see a missing element as an empty string.
QDomElement member(const QString &xml, const QString &key)
{
    QDomDocument document;
    document.setContent(xml);
    return document.documentElement().firstChildElement(key);
}

} // namespace

// The project document: its keys, their defaults, and the conversions of
// older documents.
class TestProjectDocument : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests in the order declared here. A slot whose name ends
    // in _data is not a test: it fills the rows for the slot of the same name, which then runs
    // once per row.
    void keyOrderWrittenAndReadBack();
    void writingStampsTheFileNotTheDocument();
    void newDocumentDefaults();
    void legacyMessages_data();
    void legacyMessages();
    void legacyFontsWhenNoWebFonts();
    void webFontsKeptOverLegacyFonts();
    void unmodelledMembersKept();
    void sampleTextStylesOnRead();
    void completeTextStyleScreens();
    void relativeRootPrefix_data();
    void relativeRootPrefix();
    void syncRecordsRenewed();
    void virtualFoldersNest();
};

void TestProjectDocument::keyOrderWrittenAndReadBack()
{
    // The directory and the file in it are deleted when dir goes out of scope, also when a failing
    // check returns early.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("trvoproject.xml"));
    ProjectData data;
    data.setHomepage(QStringLiteral("home-uid"));
    data.setMaster(QStringLiteral("master-uid"));
    data.setMasterBottom(QStringLiteral("bottom-uid"));
    // The index operator adds the record for "en". Its lang is set as well, because the check
    // after the read takes the language from the record and not from the key it is stored under.
    data.fullTextSyncInstances()[QStringLiteral("en")].setLang(QStringLiteral("en"));
    QString error;
    QVERIFY2(data.write(path, QString(), &error), qPrintable(error));

    ProjectData read;
    QVERIFY2(read.readForcingCreation(path, &error), qPrintable(error));
    QCOMPARE(read.homepage(), QStringLiteral("home-uid"));
    QCOMPARE(read.master(), QStringLiteral("master-uid"));
    QCOMPARE(read.masterBottom(), QStringLiteral("bottom-uid"));
    QCOMPARE(read.fullTextSyncInstances().value(QStringLiteral("en")).lang(), QStringLiteral("en"));
    // data was given no modification time, so this one comes from the stamp made while writing;
    // writingStampsTheFileNotTheDocument() looks at that more closely.
    QVERIFY(!read.usageInformation().modification().isNull());
    // The keys are taken from the document that was read, written once more, so it must give the
    // full list in the right order after a round trip and not just when new.
    QCOMPARE(memberNames(read.toString()), PROJECT_KEYS);
}

// Writes the same untouched document twice, then compares the two texts with each other and with
// the document. Version and modification time must appear in the text alone, while the creation
// time must be the same in both texts.
void TestProjectDocument::writingStampsTheFileNotTheDocument()
{
    ProjectData data;
    const QString first = data.toString();
    const QString second = data.toString();
    const QDomElement usage = member(first, QStringLiteral("UsageInformation"));
    QCOMPARE(usage.firstChildElement(QStringLiteral("version")).text(),
             CoreApplicationUtils::applicationVersion());
    QVERIFY(!usage.firstChildElement(QStringLiteral("modification")).text().isEmpty());
    // The creation time stays the same from write to write.
    const QString creation = usage.firstChildElement(QStringLiteral("creation")).text();
    // Two missing elements would compare equal as empty strings, so the first creation time must
    // be shown to exist before the second is compared with it.
    QVERIFY(!creation.isEmpty());
    QCOMPARE(member(second, QStringLiteral("UsageInformation"))
                 .firstChildElement(QStringLiteral("creation"))
                 .text(),
             creation);
    // Writing leaves the document as it is.
    QVERIFY(data.usageInformation().version().isEmpty());
    QVERIFY(data.usageInformation().modification().isNull());
}

// Looks at a ProjectData straight after construction, with no read in between. A default that
// changes there has to change here too.
void TestProjectDocument::newDocumentDefaults()
{
    ProjectData data;
    QVERIFY(data.htmlHead().isEnabled());
    QVERIFY(data.htmlBodyEnd().isEnabled());
    QVERIFY(!data.phpPageBeginning().isEnabled());
    QVERIFY(!data.cookieBanner().isEnabled());
    QCOMPARE(data.cookieBanner().colorBanner(), QColor(QStringLiteral("#000000")));
    QCOMPARE(data.cookieBanner().colorButton(), QColor(QStringLiteral("#f1d600")));
    // The cast brings the enumerator to the int that position() gives, as QCOMPARE is strict about
    // both sides having the same type.
    QCOMPARE(data.cookieBanner().position(), int(CookieBannerSettings::POSITION_BOTTOM));
    QVERIFY(data.textStyles().styles().isEmpty());
    // The languages and the work screen that a read gives a document without them.
    QStringList languages;
    for (const ProjectLangSettingsEntry &entry : data.langSettings().entries())
        languages << entry.code();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // Order counts as well: "fr" has to be the first entry.
    QCOMPARE(languages, (QStringList{"fr", "en"}));
    const QList<ScreenResponsive> screens = data.respScreenSettings().workScreens();
    QCOMPARE(screens.size(), 1);
    QCOMPARE(screens.first().key(), QStringLiteral("1024"));
    QVERIFY(!data.virtualFolders().folderId().isEmpty());
    // Seven is also the number of texts in each row of legacyMessages_data().
    QCOMPARE(data.localizedMessages().items().size(), 7);
}

// Each row pairs a language code with the texts expected from legacy_project.xml, in the order of
// localizedMessages().items(). A plain literal such as "en" is stored as a QString, so it fits the
// column's type.
void TestProjectDocument::legacyMessages_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("english") << "en" << QStringList{"We use cookies", "OK",       "More",          "Welcome",
                                                    "Login",          "Password", "Wrong password"};
    QTest::newRow("french") << "fr" << QStringList{"Nous utilisons des cookies",
                                                   "D'accord",
                                                   "Plus",
                                                   "Bienvenue",
                                                   "Identifiant",
                                                   "Mot de passe",
                                                   "Mot de passe incorrect"};
    // The expected list holds seven empty strings and is not itself empty: the test collects one
    // text per message, and a message without German still takes its place.
    QTest::newRow("a language without a record stays empty")
        << "de" << QStringList{QString(), QString(), QString(), QString(), QString(), QString(), QString()};
}

// Compares the texts of one language as a whole list, so a text that ends up on the wrong message
// fails even when all seven are present. The fixture is read anew for each row.
void TestProjectDocument::legacyMessages()
{
    QFETCH(QString, code);
    QFETCH(QStringList, texts);
    ProjectData data;
    QVERIFY(readFixture(&data, QStringLiteral("legacy_project.xml")));
    QStringList read;
    for (SmtMultiLangTextItem *item : data.localizedMessages().items())
        read.append(item->toPlainText(code));
    QCOMPARE(read, texts);
    // Once written again, the converted document must have exactly the current keys, so nothing of
    // the older format may stay at the top level.
    QCOMPARE(memberNames(data.toString()), PROJECT_KEYS);
}

// Fonts kept in the older form turn into web font entries on reading, with their order and
// variants. The size is checked first because a failing QCOMPARE returns, so at(0) and at(1) are
// reached only when there are two entries.
void TestProjectDocument::legacyFontsWhenNoWebFonts()
{
    ProjectData data;
    QVERIFY(readFixture(&data, QStringLiteral("legacy_project.xml")));
    QCOMPARE(data.smtWebfonts().fonts().size(), 2);
    auto *first = dynamic_cast<WebFont_GFont_Datas *>(data.smtWebfonts().fonts().at(0));
    auto *second = dynamic_cast<WebFont_GFont_Datas *>(data.smtWebfonts().fonts().at(1));
    // The casts give null for another kind of font, so both pointers are checked before they are
    // used.
    QVERIFY(first && second);
    QCOMPARE(first->name(), QStringLiteral("Open Sans"));
    QCOMPARE(first->variantFonts(), QStringList({"regular", "700"}));
    QCOMPARE(second->name(), QStringLiteral("Lobster"));

    // In the second pass the fonts must be kept and not converted again on top of themselves: the
    // count stays at two and does not grow to four.
    ProjectData again;
    QVERIFY(again.fromString(data.toString()));
    QCOMPARE(again.smtWebfonts().fonts().size(), 2);
}

// Counterpart of legacyFontsWhenNoWebFonts(): when the document has both lists, the older fonts
// are not merged in, and the single web font is all that remains.
void TestProjectDocument::webFontsKeptOverLegacyFonts()
{
    ProjectData data;
    QVERIFY(readFixture(&data, QStringLiteral("project_with_both_fonts.xml")));
    QCOMPARE(data.smtWebfonts().fonts().size(), 1);
    QCOMPARE(data.smtWebfonts().fonts().first()->name(), QStringLiteral("Roboto"));
}

// Sends the fixture through read, write, read and write, then checks the last text as well as the
// last object. A member that is read but not written, or written in a form that cannot be read, is
// lost on the way and fails here.
void TestProjectDocument::unmodelledMembersKept()
{
    ProjectData data;
    QVERIFY(readFixture(&data, QStringLiteral("legacy_project.xml")));
    QVERIFY(data.cookieBanner().isEnabled());
    QCOMPARE(data.mailSettings().defaultTo(), QStringLiteral("owner@example.org"));

    ProjectData again;
    QVERIFY(again.fromString(data.toString()));
    const QString xml = again.toString();
    // The banner's link is read and written back as a link.
    const QDomElement link =
        member(xml, QStringLiteral("cookie_banner")).firstChildElement(QStringLiteral("link"));
    QCOMPARE(link.firstChildElement(QStringLiteral("type")).text(), QStringLiteral("8"));
    // Without a name, firstChildElement() takes the target whatever its tag is; the class
    // attribute tells its type.
    const QDomElement target = link.firstChildElement(QStringLiteral("ptr")).firstChildElement();
    QCOMPARE(target.attribute(QStringLiteral("class")), QStringLiteral("EntityUrl_www"));
    // The ampersand must be escaped in the XML and come back as a single character. Escaping it
    // once too often in one of the passes would change this text.
    QCOMPARE(target.firstChildElement(QStringLiteral("url")).text(),
             QStringLiteral("https://example.org/privacy?a=1&b=2"));
    const QDomElement smtp = member(xml, QStringLiteral("mail_settings"))
                                 .firstChildElement(QStringLiteral("email_settings"))
                                 .firstChildElement(QStringLiteral("smtp"));
    QCOMPARE(smtp.firstChildElement(QStringLiteral("host")).text(), QStringLiteral("smtp.example.org"));
    // The same link seen through the object: the cast gives null unless reading built a target of
    // this very type.
    const auto *url = dynamic_cast<const EntityUrl_www *>(again.cookieBanner().link().linkTargetConst());
    QVERIFY(url);
    QCOMPARE(url->url(), QStringLiteral("https://example.org/privacy?a=1&b=2"));
}

// A new ProjectData has no text styles, as newDocumentDefaults() shows, while this document has
// two after reading: "Corps", which is the default, and "Title 1".
void TestProjectDocument::sampleTextStylesOnRead()
{
    ProjectData data;
    QVERIFY(readFixture(&data, QStringLiteral("project_with_both_fonts.xml")));
    const QList<FormatBlocStyle> styles = data.textStyles().styles();
    QCOMPARE(styles.size(), 2);
    QCOMPARE(styles.at(0).label(), QStringLiteral("Corps"));
    QVERIFY(styles.at(0).isDefault());
    QCOMPARE(styles.at(1).label(), QStringLiteral("Title 1"));
    QVERIFY(!styles.at(1).isDefault());
    // The class name identifies a style here, so this shows that the default style is the entry at
    // index 0.
    QCOMPARE(data.textStyles().defaultStyle().cssClassName(), styles.at(0).cssClassName());
    QVERIFY(styles.at(0).cssClassName().startsWith(QStringLiteral("zqStyle-")));
    for (const FormatBlocStyle &style : styles)
        QCOMPARE(style.textFormat().screens().size(), 11);
    const FormatTextProperties body =
        styles.at(0).textFormat().value(ScreenResponsive(QStringLiteral("320")));
    QCOMPARE(body.value(FormatTextProperties::FONT_SIZE).toInt(), 14);
    QCOMPARE(body.value(FormatTextProperties::FONT_FAMILY).toString(), QStringLiteral("Arial"));
    QCOMPARE(body.value(FormatTextProperties::FONT_COLOR).value<QColor>(), QColor(Qt::black));
    const FormatTextProperties title =
        styles.at(1).textFormat().value(ScreenResponsive(QStringLiteral("2560")));
    QCOMPARE(title.value(FormatTextProperties::FONT_SIZE).toInt(), 20);
    // contains() tells a colour that is not set from one that is set to black: the body has black,
    // the title leaves the colour out.
    QVERIFY(!title.contains(FormatTextProperties::FONT_COLOR));

    // The styles read back as they were written, with their class names.
    ProjectData again;
    QVERIFY(again.fromString(data.toString()));
    QCOMPARE(again.textStyles().styles().at(1).cssClassName(), styles.at(1).cssClassName());
    QCOMPARE(again.textStyles().styles().at(1).textFormat().value(ScreenResponsive(QStringLiteral("1024"))),
             styles.at(1).textFormat().value(ScreenResponsive(QStringLiteral("1024"))));
}

// Takes one screen away from the sample styles and has it filled in again, then repeats the call
// to see that it does nothing the second time.
void TestProjectDocument::completeTextStyleScreens()
{
    ProjectTextStyles styles;
    styles.initSampleStyles();
    styles.removeScreen(ScreenResponsive(QStringLiteral("320")));
    QVERIFY(!styles.styles().at(0).textFormat().hasScreen(ScreenResponsive(QStringLiteral("320"))));
    // The second argument is the screen to complete: 320 was just removed and has a format again
    // afterwards. The result tells whether something was added.
    QVERIFY(styles.completeScreenFormats(ScreenResponsive(QStringLiteral("1024")),
                                         ScreenResponsive(QStringLiteral("320"))));
    const FormatTextProperties derived =
        styles.styles().at(0).textFormat().value(ScreenResponsive(QStringLiteral("320")));
    // The same size that sampleTextStylesOnRead() finds for the first style at 320.
    QCOMPARE(derived.value(FormatTextProperties::FONT_SIZE).toInt(), 14);
    // Only the size differs between screens: the family and colour come along.
    QCOMPARE(derived.value(FormatTextProperties::FONT_FAMILY).toString(), QStringLiteral("Arial"));
    QCOMPARE(derived.value(FormatTextProperties::FONT_COLOR).value<QColor>(), QColor(Qt::black));
    // The format for 320 exists by now, so the same call has nothing to add and returns false.
    QVERIFY(!styles.completeScreenFormats(ScreenResponsive(QStringLiteral("1024")),
                                          ScreenResponsive(QStringLiteral("320"))));
}

// Each row gives the language settings of a site, the language of a page, and the path from that
// page back to the site's root: "./" at the root, "../" one folder down. With typeFolders 1, for
// example, "en" gets "./" and "fr" gets "../".
void TestProjectDocument::relativeRootPrefix_data()
{
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<int>("typeFolders");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("single language site") << false << 0 << "fr"
                                          << "./";
    QTest::newRow("language in its folder") << true << 0 << "fr"
                                            << "../";
    QTest::newRow("reference language at the root") << true << 1 << "en"
                                                    << "./";
    QTest::newRow("other language with the reference at the root") << true << 1 << "fr"
                                                                   << "../";
    // A code that is not among the entries is no error; it gets the same prefix as a language in
    // its own folder.
    QTest::newRow("unknown language of a multilingual site") << true << 0 << "xx"
                                                             << "../";
}

void TestProjectDocument::relativeRootPrefix()
{
    QFETCH(bool, multilingual);
    QFETCH(int, typeFolders);
    QFETCH(QString, code);
    QFETCH(QString, prefix);
    ProjectData data;
    // In place of the languages of a new document ("fr", then "en").
    data.langSettings().entries() = {ProjectLangSettingsEntry(QStringLiteral("en")),
                                     ProjectLangSettingsEntry(QStringLiteral("fr"))};
    // "en" now stands first, and the rows with typeFolders 1 count on it, since they expect "en"
    // at the root and "fr" in a folder. The language context is built only after these settings
    // are made.
    data.langSettings().setMultilangEnabled(multilingual);
    data.langSettings().setTypeMultilangFolders(typeFolders);
    QCOMPARE(data.relativeRootPrefix(GenerationPageLangContext(data.langSettings(), code)), prefix);
}

void TestProjectDocument::syncRecordsRenewed()
{
    ProjectData data;
    // The index operator alone adds an empty record, which gives the clearing something to remove.
    data.fullTextSyncInstances()[QStringLiteral("en")];
    data.clearFullTextSyncInstances();
    QVERIFY(data.fullTextSyncInstances().isEmpty());
    // A copy of the key from before the renewal. Both checks below are needed: an empty key could
    // also differ from this one, so being different is not enough.
    const QString before = data.sitemapSyncInstance().uuidUpdate();
    data.renewSitemapSyncKey();
    QVERIFY(!data.sitemapSyncInstance().uuidUpdate().isEmpty());
    QVERIFY(data.sitemapSyncInstance().uuidUpdate() != before);
}

void TestProjectDocument::virtualFoldersNest()
{
    ProjectData data;
    VirtualFolderItem folder;
    folder.setLabel(QStringLiteral("Products"));
    VirtualFolderItem sub;
    sub.setLabel(QStringLiteral("Shoes"));
    // The inner folder goes in before the outer one is appended to data. append() stores a copy,
    // so a later change to folder would not reach the document.
    folder.folders().append(sub);
    data.virtualFolders().folders().append(folder);

    ProjectData read;
    QVERIFY(read.fromString(data.toString()));
    QCOMPARE(read.virtualFolders().folderId(), data.virtualFolders().folderId());
    QCOMPARE(read.virtualFolders().folders().size(), 1);
    const VirtualFolderItem &readFolder = read.virtualFolders().folders().first();
    QCOMPARE(readFolder.label(), QStringLiteral("Products"));
    // The id goes with the item through the copy and the text, so the local folder still has the
    // value to compare with.
    QCOMPARE(readFolder.folderId(), folder.folderId());
    QCOMPARE(readFolder.folders().first().label(), QStringLiteral("Shoes"));
    // The outermost record is written with these four keys in this order, label and pages
    // included, although the test sets neither.
    QCOMPARE(memberNames(read.virtualFolders().toString()),
             QStringList({"folder_id", "label", "pages", "folders"}));
}

// A Q_OBJECT class declared in a .cpp file needs its moc output included in that same file, after
// the class.
APP_TEST_MAIN(TestProjectDocument)
#include "tst_projectdocument.moc"
