/*
 * Tests the classic text component on its own, as HTML with links and formats, and inside pages
 * written to disk. HTML handed to setHtmlFromEditor() is cleaned and split: font styles move into
 * a format kept per screen under generated classes, and links into a list, while htmlForScreen()
 * puts the styles back. The helpers build links in their encoded form and texts with one language.
 * Tests of whole projects work in a temporary folder and read the files again, so that a loss on
 * the way to disk is not hidden by objects still in memory.
 */
#include "AppTestMain.h"
#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ComponentItems/ClassicComponents/Text/TextComponentClasses/TextFormatHelper.h"
#include "ComponentItems/WebAnchor/SExplorerLinksAndAnchors.h"
#include "LinkModel/EntityLinkFile.h"
#include "LinkModel/EntityRefPage.h"
#include "LogCapture.h"
#include "LogRecord.h"
#include "OpenTestProject.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Page.h"
#include "Project/Screens/ScreenLayoutExtrapolator.h"
#include "ProjectTestHelpers.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "ScreenRecordsOnDisk.h"
#include "WebSynchronization/GenerationImages/WebFileSource.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QColor>
#include <QDomDocument>

namespace {

// 960 is half of 1920, so a size carried from the one to the other is halved;
// addingScreenScalesTheSizes() relies on this.
const ScreenResponsive S960(QStringLiteral("960"));
const ScreenResponsive S1024(QStringLiteral("1024"));
const ScreenResponsive S1920(QStringLiteral("1920"));

// Gives the form a link has inside an href: its text as UTF-8, then base64. Base64 is plain ASCII,
// so fromLatin1() loses nothing, and it has no quote that could end the attribute.
QString encoded(EntityLink link)
{
    return QString::fromLatin1(link.toString().toUtf8().toBase64());
}

// The uid is stored without being looked up, so tests can use invented ones such as "p1" without a
// project.
EntityLink pageLink(const QString &pageUid)
{
    EntityLink link;
    link.setType(LINK_PAGE);
    auto *target = new EntityRefPage();
    target->setPageUid(pageUid);
    link.setTarget(target);
    return link;
}

// Built like pageLink(), but the target names a resource, which collectResources() can later
// report.
EntityLink fileLink(const QString &resource)
{
    EntityLink link;
    link.setType(LINK_FILE);
    auto *target = new EntityLinkFile();
    target->file().setUuidRes(resource);
    link.setTarget(target);
    return link;
}

// A missing key gives a null element, whose text is empty and whose children are null in turn.
// Lookups can therefore be chained, and a wrong name fails in the comparison instead of crashing.
QDomElement member(const QDomElement &parent, const QString &key)
{
    return parent.firstChildElement(key);
}

// A classic text on 1024 whose language code holds the HTML as the web editor gave it.
DataItemText *textWith(const QString &code, const QString &editedHtml)
{
    // The caller has to take charge of the new item: the tests either wrap it in a unique_ptr or
    // append it to the items of a page.
    auto *text = new DataItemText();
    text->responsiveComp(ScreenKey(S1024))->geometry().setSize(QSize(300, 100));
    // Asking for a language creates its record when there is none. Lookups that must not create
    // one pass false to LangKey and get null for a missing language.
    text->multilingualText(LangKey(code))->setHtmlFromEditor(S1024, editedHtml);
    return text;
}

} // namespace

// The classic text component: its data, its links and its life in a page document.
class TestClassicText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newTextWritesItsDefaults();
    void contentState();
    void rebuildLinksSkipsUnreadableLinks();
    void extractEncodedLinks_data();
    void extractEncodedLinks();
    void resolveLinks_data();
    void resolveLinks();
    void copiesAreDeep();
    void removeScreenKeepsTheHtml();
    void removeLanguageOfEmptyText();
    void htmlForScreenRestoresTheStyles();
    void linkExplorerVisitsTheListedLanguages();
    void everyLanguagesFilesAreCollected();
    void pageWithTextsReadsBackUnchanged();
    void addingScreenScalesTheSizes();
    void familyThatWouldLeaveItsCssIsKeptButNotWritten();
    void malformedFormatLeavesThePageUnread();
    void receivedPageIsCleanedOnRead();
    void editedHtmlIsStoredClean();
};

void TestClassicText::initTestCase() {}

void TestClassicText::newTextWritesItsDefaults()
{
    // Created by class name rather than with new, so the test also fails if the factory does not
    // know the class under this name.
    std::unique_ptr<Serializable> created(Serializable::newInstance(QStringLiteral("DataItemText")));
    auto *text = dynamic_cast<DataItemText *>(created.get());
    QVERIFY(text);
    QCOMPARE(text->classNameForInstMap(), QStringLiteral("DataItemText"));
    QVERIFY(text->isPolyUse());
    QVERIFY(text->supportsFeature(DataItemBase::FEATURE_ROTATE));
    QVERIFY(!text->supportsFeature(DataItemBase::FEATURE_BANNER_MODE));

    QDomDocument document;
    QVERIFY(document.setContent(text->toString()));
    const QDomElement root = document.documentElement();
    QCOMPARE(member(root, QStringLiteral("inner_margin")).text(), QStringLiteral("5"));
    QCOMPARE(member(root, QStringLiteral("vertical_align")).text(), QStringLiteral("1"));
    // The colour is written with its alpha part; the form without alpha would turn transparent
    // into plain black.
    QCOMPARE(member(root, QStringLiteral("bg_col_editor")).text(),
             QColor(Qt::transparent).name(QColor::HexArgb));
    for (const QString &key : {QStringLiteral("resp"), QStringLiteral("mlng")}) {
        // Both maps are written even without entries: the objects element has to exist and have no
        // child element.
        const QDomElement objects = member(member(root, key), QStringLiteral("objects"));
        QVERIFY2(!objects.isNull(), qPrintable(key));
        QVERIFY(objects.firstChildElement().isNull());
    }
}

void TestClassicText::contentState()
{
    DataItemText text;
    // A language without a record counts as Normal; Empty needs a record that holds no text.
    QCOMPARE(text.contentState(LangKey(QStringLiteral("fr"))), ContentState::Normal);
    // Called only for its side effect, which is to create the French record.
    text.multilingualText(LangKey(QStringLiteral("fr")));
    QCOMPARE(text.contentState(LangKey(QStringLiteral("fr"))), ContentState::Empty);
    text.multilingualText(LangKey(QStringLiteral("fr")))
        ->setHtmlFromEditor(S1024, QStringLiteral("<p>a</p>"));
    QCOMPARE(text.contentState(LangKey(QStringLiteral("fr"))), ContentState::Normal);
    // The repeated lookups found the same record, so French is listed once.
    QCOMPARE(text.languages(), QStringList{QStringLiteral("fr")});
}

void TestClassicText::rebuildLinksSkipsUnreadableLinks()
{
    DataMultiLingualText record;
    // The second and third links fail in different ways: one href is not base64 at all, the other
    // decodes well but to "<nothing", which is no complete XML.
    const QString html = QStringLiteral("<p><a href=\"%1\">a</a> <a href=\"not base 64!\">b</a> <a "
                                        "href=\"%2\">c</a> <a href=\"%3\">d</a></p>")
                             .arg(encoded(pageLink(QStringLiteral("p1"))),
                                  QString::fromLatin1(QByteArray("<nothing").toBase64()),
                                  encoded(pageLink(QStringLiteral("p2"))));
    record.rebuildLinks(html);
    // Two of the four links remain, in the order of the text. The skipped ones leave no gap, so
    // "p2" moves up to index 1.
    QCOMPARE(record.links().size(), 2);
    QCOMPARE(dynamic_cast<EntityRefPage *>(record.links()[1].linkTarget())->pageUid(), QStringLiteral("p2"));
}

void TestClassicText::extractEncodedLinks_data()
{
    // Packs the element and the attribute into one column; the test splits them at the blank, "A
    // HREF" into "A" and "HREF".
    QTest::addColumn<QString>("tag");
    QTest::newRow("lower case") << "a href";
    QTest::newRow("upper-case A and HREF") << "A HREF";
}

void TestClassicText::extractEncodedLinks()
{
    QFETCH(QString, tag);
    const QString first = encoded(pageLink(QStringLiteral("p1")));
    const QString second = encoded(pageLink(QStringLiteral("p2")));
    const QString element = tag.section(QLatin1Char(' '), 0, 0);
    const QString attribute = tag.section(QLatin1Char(' '), 1);
    // Three anchors: an empty href, then two filled ones with other attributes after or before the
    // href, so the match cannot depend on its position.
    QString html = QStringLiteral("<%1 class=\"x\" %2=\"\">e</%1><%1 %2=\"%3\" target=\"t\">f</%1><%1 "
                                  "id=\"k\" %2=\"%4\">g</%1>")
                       .arg(element, attribute, first, second);
    QList<QByteArray> links;
    ::extractEncodedLinks(html, links);
    // The matched attribute is rewritten in the program's own case.
    QCOMPARE(html, QStringLiteral("<%1 class=\"x\" href=\"\">e</%1><%1 href=\"0\" target=\"t\">f</%1><%1 "
                                  "id=\"k\" href=\"1\">g</%1>")
                       .arg(element));
    // The hrefs 0 and 1 in the rewritten HTML are indexes into this list, which holds the decoded
    // bytes. The empty href was left alone and took no number.
    QCOMPARE(links, QList<QByteArray>({QByteArray::fromBase64(first.toLatin1()),
                                       QByteArray::fromBase64(second.toLatin1())}));
}

void TestClassicText::resolveLinks_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("attributes");
    EntityLink scripted;
    scripted.actionJs().setScript(QStringLiteral("go(1)"));
    EntityLink escaped;
    escaped.actionJs().setScript(QStringLiteral("a<b && say(\"x\")"));
    escaped.setNoFollow(true);
    // The onclick value is itself enclosed in double quotes, so those of the script become single
    // ones, written as &#39;. The characters < and & become entities, and setNoFollow() adds the
    // rel attribute.
    QTest::newRow("the script's text is escaped, its double quotes single")
        << encoded(escaped)
        << "href=\"javascript:void(0)\" onclick=\"a&lt;b &amp;&amp; say(&#39;x&#39;)\" rel=\"nofollow\" ";
    QTest::newRow("a link that does not read") << "bm90IGEgbGluaw=="
                                               << "href=\"#\"";
    QTest::newRow("a link with a script runs it")
        << encoded(scripted) << "href=\"javascript:void(0)\" onclick=\"go(1)\" ";
    QTest::newRow("a link without address in the editor has no attribute") << encoded(pageLink("p")) << "";
}

void TestClassicText::resolveLinks()
{
    QFETCH(QString, href);
    QFETCH(QString, attributes);
    OpenTestProject open;
    SynchronizationProjectContext sync;
    sync.setProject(open.project.get());
    sync.setGenerationType(4);
    // The contexts build on each other: the item context points to this one, which points to sync.
    // They are declared in that order so that each outlives the one that uses it.
    ComponentGenerationContext components(&sync, nullptr, GenerationPageLangContext());
    ItemGenerationContext item(&components);
    QString html = QStringLiteral("<p><a class=\"l\" href=\"%1\" title=\"t\">x</a></p>").arg(href);
    DataMultiLingualText::resolveLinks(&item, html);
    // The whole href attribute is replaced while the blanks around it stay. An empty replacement
    // therefore leaves two blanks between class and title, as does one that ends in a blank of its
    // own.
    QCOMPARE(html, QStringLiteral("<p><a class=\"l\" %1 title=\"t\">x</a></p>").arg(attributes));
}

void TestClassicText::copiesAreDeep()
{
    std::unique_ptr<DataItemText> text(
        textWith(QStringLiteral("fr"),
                 QStringLiteral("<a href=\"%1\">a</a>").arg(encoded(pageLink(QStringLiteral("p1"))))));
    text->setInnerMargin(9);
    DataItemText copy;
    copy.copy(*text);
    QCOMPARE(copy.toString(), text->toString());
    // With false the lookup does not create anything, so a copy that missed French gives null here
    // instead of a new, empty record.
    DataMultiLingualText *copied = copy.multilingualText(LangKey(QStringLiteral("fr"), false));
    QVERIFY(copied);
    QCOMPARE(copied->links().size(), 1);
    // Changes the target in the copy and then reads the original: if both shared one target
    // object, the original would now say "other" instead of "p1".
    dynamic_cast<EntityRefPage *>(copied->links()[0].linkTarget())->setPageUid(QStringLiteral("other"));
    const DataMultiLingualText *original = text->multilingualText(LangKey(QStringLiteral("fr"), false));
    QCOMPARE(dynamic_cast<const EntityRefPage *>(original->links().at(0).linkTargetConst())->pageUid(),
             QStringLiteral("p1"));
    QCOMPARE(copy.innerMarginValue(), 9);
}

void TestClassicText::removeScreenKeepsTheHtml()
{
    const QString edited = QStringLiteral("<span style=\"font-size: 20px\">a</span>");
    std::unique_ptr<DataItemText> text(textWith(QStringLiteral("fr"), edited));
    text->multilingualText(LangKey(QStringLiteral("en")))->setHtmlFromEditor(S1024, edited);
    // Taken before the screen is removed, to be compared with the HTML afterwards.
    const QString html = text->multilingualText(LangKey(QStringLiteral("en")))->html();
    text->removeScreen(S1024);
    QVERIFY(!text->hasResponsiveData(S1024));
    for (const QString &code : {QStringLiteral("fr"), QStringLiteral("en")}) {
        DataMultiLingualText *record = text->multilingualText(LangKey(code, false));
        // Only the styles of the screen go, in each language: the format no longer knows 1024, but
        // the text itself stays.
        QVERIFY(!record->format().hasScreen(S1024));
        QVERIFY(!record->isEmpty());
    }
    QCOMPARE(text->multilingualText(LangKey(QStringLiteral("en")))->html(), html);
}

void TestClassicText::removeLanguageOfEmptyText()
{
    DataItemText text;
    // The serialized text is compared, because removing a language that is not there must not
    // create its record on the way.
    const QString before = text.toString();
    text.removeLanguage(QStringLiteral("fr"));
    QCOMPARE(text.toString(), before);
}

void TestClassicText::htmlForScreenRestoresTheStyles()
{
    std::unique_ptr<DataItemText> text(
        textWith(QStringLiteral("fr"),
                 QStringLiteral("<p><span style=\"font-weight: bold; font-size: 14px\">a</span></p>")));
    DataMultiLingualText *record = text->multilingualText(LangKey(QStringLiteral("fr"), false));
    // The stored HTML has no inline font style left; bold and 14px now sit in the format for 1024.
    QVERIFY(!record->html().contains(QLatin1String("style")));
    // On the way back the generated class is taken out, which leaves an empty class attribute, and
    // "bold" returns in its numeric form, 700.
    QCOMPARE(record->htmlForScreen(S1024),
             QStringLiteral("<p><span class=\"\" style=\"font-weight:700;font-size:14px;\">a</span></p>"));
}

void TestClassicText::linkExplorerVisitsTheListedLanguages()
{
    QTemporaryDir dir;
    auto project = loadProject(projectFolder(dir));
    QVERIFY(project);
    Page *target = project->homePage();
    // Only the English text links to the target page; the French one added below has no link.
    std::unique_ptr<DataItemText> text(textWith(
        QStringLiteral("en"), QStringLiteral("<a href=\"%1\">a</a>").arg(encoded(pageLink(target->uid())))));
    text->multilingualText(LangKey(QStringLiteral("fr")))
        ->setHtmlFromEditor(S1024, QStringLiteral("<p>b</p>"));

    // The link is in a language this explorer was not given, so it must stay unseen.
    SExplorerLinksAndAnchors onlyFrench(target);
    onlyFrench.addLangKey(LangKey(QStringLiteral("fr")));
    onlyFrench.setExploredPageUid(QStringLiteral("explored"));
    text->exploreChildren(&onlyFrench);
    QVERIFY(onlyFrench.linkingPages().isEmpty());

    SExplorerLinksAndAnchors both(target);
    both.addLangKey(LangKey(QStringLiteral("fr")));
    both.addLangKey(LangKey(QStringLiteral("en")));
    // German is listed but the text has none. The last check makes sure that the visit did not
    // create a record for it.
    both.addLangKey(LangKey(QStringLiteral("de")));
    both.setExploredPageUid(QStringLiteral("explored"));
    text->exploreChildren(&both);
    // The result names the page set with setExploredPageUid(), the one that holds the text, and
    // not the target of the link.
    QCOMPARE(both.linkingPages(), QSet<QString>{QStringLiteral("explored")});
    QVERIFY(!text->multilingualText(LangKey(QStringLiteral("de"), false)));
}

void TestClassicText::everyLanguagesFilesAreCollected()
{
    // The French text links to a file and to a page; only the file counts as a resource.
    std::unique_ptr<DataItemText> text(
        textWith(QStringLiteral("fr"), QStringLiteral("<a href=\"%1\">a</a> <a href=\"%2\">b</a>")
                                           .arg(encoded(fileLink(QStringLiteral("file-fr"))),
                                                encoded(pageLink(QStringLiteral("p"))))));
    text->multilingualText(LangKey(QStringLiteral("xx")))
        ->setHtmlFromEditor(S1024, QStringLiteral("<a href=\"%1\">c</a>").arg(encoded(fileLink("file-xx"))));
    // A collector that knows no language at all still hears of both files.
    ResourceUsageCollector collector(nullptr);
    text->collectResources(&collector);
    QCOMPARE(collector.usedUuids(), QStringList({QStringLiteral("file-fr"), QStringLiteral("file-xx")}));
}

void TestClassicText::pageWithTextsReadsBackUnchanged()
{
    QTemporaryDir dir;
    QStringList written;
    // Serializes each item, so that texts from different documents can be compared as strings.
    auto itemsOf = [](BasePageData *document) {
        QStringList texts;
        for (DataSerializableItem *item : document->items())
            texts << item->toString();
        return texts;
    };
    {
        // The project lives only in this block, so the rounds below start from the files and not
        // from objects still in memory.
        auto project = loadProject(projectFolder(dir));
        QVERIFY(project);
        Page *page = project->homePage();
        DataItemText *first = textWith(
            QStringLiteral("fr"),
            QStringLiteral("<p><span style=\"font-size: 18px; color: rgb(255, 0, 0)\">Bonjour</span> <a "
                           "href=\"%1\">lien</a></p>")
                .arg(encoded(pageLink(page->uid()))));
        DataItemText *second =
            textWith(QStringLiteral("en"), QStringLiteral("<h1 class=\"zqStyle-x\">Hello</h1>"));
        // The second text has two languages, and its French span has both a class of its own and
        // an inline style.
        second->multilingualText(LangKey(QStringLiteral("fr")))
            ->setHtmlFromEditor(S1024, QStringLiteral("<p><span class=\"zqStyle-y\" style=\"font-style: "
                                                      "italic\">Salut</span></p>"));
        page->pageData()->items().append(first);
        page->pageData()->items().append(second);
        QVERIFY(page->save());
        // The reference is taken from the file, not from the items in memory, so it already
        // contains what saving does to them.
        written = itemsOf(documentOnDisk(page).get());
    }
    QCOMPARE(written.size(), 2);
    QVERIFY(written.at(0).contains(QLatin1String("<DataItemText")));

    // Opened, saved and opened again: the same two texts.
    for (int round = 0; round < 2; ++round) {
        // The second round reads what the save of the first one wrote, which catches a text that
        // changes only when it is saved again.
        auto project = loadProject(projectFolder(dir));
        QVERIFY(project);
        QVERIFY(project->unreadFiles().isEmpty());
        Page *page = project->homePage();
        QCOMPARE(itemsOf(page->pageData()), written);
        auto *first = dynamic_cast<DataItemText *>(page->pageData()->items().at(0));
        QVERIFY(first);
        // The links are rebuilt as objects as well, not just carried along inside the text.
        QCOMPARE(first->multilingualText(LangKey(QStringLiteral("fr"), false))->links().size(), 1);
        QVERIFY(page->save());
        QCOMPARE(itemsOf(documentOnDisk(page).get()), written);
    }
}

void TestClassicText::addingScreenScalesTheSizes()
{
    QTemporaryDir dir;
    auto project = loadProject(projectFolder(dir));
    QVERIFY(project);
    // Uses a language the project really has instead of a fixed code.
    const QString code = project->langSettings().activeLanguageCodes().value(0);
    Page *page = project->homePage();
    auto *text = new DataItemText();
    text->responsiveComp(ScreenKey(S1920))->geometry().setSize(QSize(600, 200));
    text->multilingualText(LangKey(code))
        ->setHtmlFromEditor(S1920,
                            QStringLiteral("<span style=\"font-size: 14px; font-family: Arial\">a</span>"));
    page->pageData()->items().append(text);

    QString error;
    // The page is not saved by the test: addScreenToProject() has to write it, and the checks
    // below read the file.
    QVERIFY2(ScreenLayoutExtrapolator::addScreenToProject(project.get(), S1920, S960, &error),
             qPrintable(error));
    std::unique_ptr<Serializable> object(
        Serializable::newInstanceFromString(QString::fromUtf8(fileContent(page->pageData()->getFilepath()))));
    auto *document = dynamic_cast<BasePageData *>(object.get());
    QVERIFY(document);
    QCOMPARE(document->items().size(), 1);
    auto *written = dynamic_cast<DataItemText *>(document->items().at(0));
    QVERIFY(written);
    const TextFormat &format = written->multilingualText(LangKey(code, false))->format();
    // Size and family share one class, and the new screen adds an entry under that class instead
    // of a second class.
    QCOMPARE(format.classes().size(), 1);
    const FormatTextProperties derived = format.value(format.classes().first()).value(S960);
    // 960 / 1920 = 0.5, and 14 × 0.5 = 7. The family is no length and is taken over as it is, and
    // 1920 keeps its 14.
    QCOMPARE(derived.value(FormatTextProperties::FONT_SIZE).toInt(), 7);
    QCOMPARE(derived.value(FormatTextProperties::FONT_FAMILY).toString(), QStringLiteral("Arial"));
    QCOMPARE(
        format.value(format.classes().first()).value(S1920).value(FormatTextProperties::FONT_SIZE).toInt(),
        14);
}

void TestClassicText::familyThatWouldLeaveItsCssIsKeptButNotWritten()
{
    // Written out as it stands, the quote would end the CSS string, and the tag after it would end
    // the style element.
    const QString family = QStringLiteral("x'}</style><script>");
    QTemporaryDir dir;
    QString path;
    {
        auto project = loadProject(projectFolder(dir));
        QVERIFY(project);
        Page *page = project->homePage();
        auto *text = new DataItemText();
        text->responsiveComp(ScreenKey(S1024))->geometry().setSize(QSize(300, 100));
        // The format is filled directly, without setHtmlFromEditor(), so the family gets into the
        // file exactly as given.
        TextFormat &format = text->multilingualText(LangKey(QStringLiteral("fr")))->format();
        FormatTextProperties properties;
        properties.setValue(FormatTextProperties::FONT_FAMILY, family);
        properties.setValue(FormatTextProperties::FONT_SIZE, 12);
        format.setProperties(TextFormatClass(QStringLiteral("zqis-f")), S1024, properties);
        page->pageData()->items().append(text);
        QVERIFY(page->save());
        path = page->pageData()->getFilepath();
    }
    // Set up before the project is loaded, because the message is expected while the page is read.
    LogCapture log;
    auto project = loadProject(projectFolder(dir));
    QVERIFY(project);
    QVERIFY(log.count(LogRecord::Invariant, QStringLiteral("Font family")) >= 1);
    QCOMPARE(project->homePage()->pageData()->items().size(), 1);
    auto *text = dynamic_cast<DataItemText *>(project->homePage()->pageData()->items().at(0));
    QVERIFY(text);
    DataMultiLingualText *record = text->multilingualText(LangKey(QStringLiteral("fr"), false));
    const FormatTextProperties read =
        record->format().value(TextFormatClass(QStringLiteral("zqis-f"))).value(S1024);
    // The same record seen in two ways: value() returns the family unchanged, while toCssString()
    // leaves it out and writes the size alone.
    QCOMPARE(read.value(FormatTextProperties::FONT_FAMILY).toString(), family);
    QCOMPARE(read.toCssString(), QStringLiteral("font-size:12px;"));

    // Shown in the editor: the style attribute holds the size alone.
    QString html = QStringLiteral("<span class=\"zqis-f\">a</span>");
    // The string is both input and result: the class zqis-f is replaced in place by the styles it
    // stands for on 1024.
    TextFormatHelper::insertFormat(record->format(), S1024, html);
    QCOMPARE(html, QStringLiteral("<span class=\"\" style=\"font-size:12px;\">a</span>"));

    // Saved again, the family is still in the file.
    QVERIFY(project->homePage()->save());
    // Reads the file itself, since the project in memory would still have the family even if the
    // save had dropped it.
    std::unique_ptr<Serializable> object(
        Serializable::newInstanceFromString(QString::fromUtf8(fileContent(path))));
    auto *document = dynamic_cast<BasePageData *>(object.get());
    QVERIFY(document);
    QCOMPARE(document->items().size(), 1);
    auto *again = dynamic_cast<DataItemText *>(document->items().at(0));
    QVERIFY(again);
    QCOMPARE(again->multilingualText(LangKey(QStringLiteral("fr"), false))
                 ->format()
                 .value(TextFormatClass(QStringLiteral("zqis-f")))
                 .value(S1024)
                 .value(FormatTextProperties::FONT_FAMILY)
                 .toString(),
             family);
}

void TestClassicText::malformedFormatLeavesThePageUnread()
{
    QTemporaryDir dir;
    QString path;
    {
        auto project = loadProject(projectFolder(dir));
        QVERIFY(project);
        Page *page = project->homePage();
        page->pageData()->items().append(
            textWith(QStringLiteral("fr"), QStringLiteral("<span style=\"font-size: 9px\">a</span>")));
        QVERIFY(page->save());
        path = page->pageData()->getFilepath();
    }
    QByteArray content = fileContent(path);
    // indexOf() gives -1 when the tag is missing, and the check stops the test before anything is
    // inserted at a wrong place.
    const int format = content.indexOf("<Format>");
    QVERIFY(format > 0);
    // Puts two opening tags right after <Format>. They are never closed, so the closing tag that
    // follows no longer matches and the XML cannot be read.
    content.insert(format + int(qstrlen("<Format>")), "<map><ITEM>");
    QVERIFY(writeFile(path, content));

    auto project = loadProject(projectFolder(dir));
    // One bad page does not stop the project from loading; it is listed with a reason, which has
    // to name the file and the line.
    QVERIFY(project);
    const QMap<QString, QString> unread = project->unreadFiles();
    QCOMPARE(unread.size(), 1);
    const QString reason = unread.first();
    QVERIFY2(reason.contains(QFileInfo(path).fileName()) && reason.contains(QLatin1String("line")),
             qPrintable(reason));
    QVERIFY(project->save());
    // Saving the project must leave the file of an unread page byte for byte as it was, or its
    // content would be lost with no copy in memory.
    QCOMPARE(fileContent(path), content);
}

// A page file from anyone: its classic text loses every script, handler,
// picture, form field, outside address and out-of-flow style as it is read;
// its animation name, refused by the writers, stays as stored.
void TestClassicText::receivedPageIsCleanedOnRead()
{
    PageData page;
    QString error;
    // QFINDTESTDATA looks the file up for the running test, so the result does not depend on the
    // working directory alone.
    QVERIFY2(page.read(QFINDTESTDATA("../data/documents/hostile_texts_page.xml"), &error), qPrintable(error));
    auto *text =
        dynamic_cast<DataItemText *>(page.itemByUid(QStringLiteral("c0ffee00000000000000000000000001")));
    QVERIFY(text);
    const QString html = text->multilingualText(LangKey(QStringLiteral("fr"), false))->html();
    // Each fragment is searched in the stored HTML as plain text, and a failure message begins
    // with the one that was left over.
    for (const char *gone : {"<script", "onerror", "onmouseover", "<img", "<iframe", "<input",
                             "javascript:", "position", "z-index", "url(", "trvoInjected"})
        QVERIFY2(!html.contains(QLatin1String(gone)), qPrintable(QLatin1String(gone) + html));
    // The ordinary text has to remain; without this check an empty result would pass the loop
    // above.
    QVERIFY2(html.contains(QLatin1String("Welcome")), qPrintable(html));
    // Cleaning is stable: a second pass over cleaned HTML changes nothing.
    QCOMPARE(DataMultiLingualText::sanitized(html), html);
    const QString name = QStringLiteral("fadeIn' onmouseover='window.trvoInjected=\"animation\"' x='");
    QCOMPARE(text->animation().effect(), name);

    PageData again;
    // Writes the page to text and reads it again: the quotes in the name must survive the escaping
    // of the file format unchanged.
    QVERIFY(again.fromString(page.toString()));
    auto *read = dynamic_cast<DataItemText *>(again.itemByUid(text->getUID()));
    QVERIFY(read);
    QCOMPARE(read->animation().effect(), name);
}

void TestClassicText::editedHtmlIsStoredClean()
{
    std::unique_ptr<DataItemText> text(textWith(
        QStringLiteral("fr"),
        QStringLiteral("<p style=\"position: fixed; z-index: 9; text-align: right\" onclick=\"x()\">a"
                       "<input value=\"b\"><span style=\"background: url(https://outside.invalid/c.png); "
                       "font-size: 14px\">c</span></p>")));
    const DataMultiLingualText *record = text->multilingualText(LangKey(QStringLiteral("fr"), false));
    // The paragraph keeps only its alignment, still inline. The handler, the position, the z-index
    // and the input are gone, and the span has a generated class in place of its style.
    QVERIFY2(record->html().startsWith(QLatin1String("<p style=\"text-align: right;\">a<span class=\"zqis-")),
             qPrintable(record->html()));
    // Cutting at ">" and keeping everything from the third part on skips the two opening tags, so
    // the end of the text is compared whatever their attributes are.
    QCOMPARE(record->htmlForScreen(S1024).section(QLatin1Char('>'), 2), QStringLiteral("c</span></p>"));
    // The attribute holds the size and nothing else, so the background with its outside address
    // did not come back.
    QVERIFY2(record->htmlForScreen(S1024).contains(QLatin1String("style=\"font-size:14px;\"")),
             qPrintable(record->htmlForScreen(S1024)));
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
APP_TEST_MAIN(TestClassicText)
#include "tst_classictext.moc"
