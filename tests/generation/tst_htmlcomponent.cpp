/*
 * Checks an HTML code zone from its stored form to the pages a site run writes. Most tests of the
 * output go through HtmlSite, which generates the zone's block in memory for a run type and a
 * language, and blockContent, which cuts the zone's own content out of that text. The last test
 * instead saves the project, runs a local generation and reads the page files of both languages.
 * The tests of storage, screens, languages and features need no site and work on a bare zone.
 */
#include "AppTestMain.h"
#include "ComponentItems/HtmlCode/DataItemHtml.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "FileUtils.h"
#include "MediaSite.h"
#include "Project/ProjectDebugSettings.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// The placeholder stands once in the markup and once inside a script string, so a page is right
// only when both places are replaced.
const QString LANG_CODE =
    QStringLiteral("<p id=\"z\">{{lang}}</p><script>document.title='ran-{{lang}}'</script>");

// A code zone on the single screen "960" of the fixture site (languages
// "fr" and "en").
struct HtmlSite
{
    // The site is built in the initializer list because the zone is placed into its project, which
    // must exist first. The struct keeps a plain pointer to the zone and never deletes it.
    HtmlSite() : site({"960"})
    {
        zone = placeComponent<DataItemHtml>(site.project.get(), {{"960", QRect(0, 0, 300, 100)}});
    }
    // The zone's block as the page writer gets it, for the run type and language.
    QString written(int type, const QString &lang)
    {
        // A new generation for each call keeps the text of an earlier call, perhaps in another
        // language, out of the result.
        ImageSite::Generation generation(site.project.get(), type, lang);
        zone->generateHtml(&generation.item());
        return generation.item().html();
    }
    void setDebug(bool on) { site.project->projectData().debugSettings().setEnabled(on); }

    ImageSite site;
    DataItemHtml *zone = nullptr;
};

// The content of the zone's block in the written HTML; "no block" when there is none.
QString blockContent(const QString &html)
{
    // Inverted greediness makes each * stop as early as it can, so the capture ends at the first
    // closing div: from "<div  class='comp_1'><b>x</b></div></div>" it takes "<b>x</b>". A test
    // code holding a closing div of its own would be cut there. The two spaces and the single
    // quotes must match the written tag exactly.
    static const QRegularExpression block(QStringLiteral("<div  class='[^']*comp_[^']*'>(.*)</div>"),
                                          QRegularExpression::DotMatchesEverythingOption |
                                              QRegularExpression::InvertedGreedinessOption);
    const QRegularExpressionMatch match = block.match(html);
    // An empty result means that the block was written with nothing in it, which the tests must
    // tell apart from a block that is missing.
    return match.hasMatch() ? match.captured(1) : QStringLiteral("no block");
}

} // namespace

// The HTML code component: its stored form, what it writes into the site's
// pages and into the editor's view, and what the editor paints of it.
class TestHtmlComponent : public QObject
{
    Q_OBJECT

private slots:
    void keysInOrder();
    void aCopyCarriesEverything();
    void writtenBlock_data();
    void writtenBlock();
    void perLanguageCode();
    void removingAScreenDropsOnlyItsGeometry();
    void removingALanguageKeepsTheRecords();
    void bannerModeIsOffered();
    void descriptorTabs();
    void publishedPagesCarryTheCodeOfTheirLanguage();
};

// Compares only the tail of the key list: the zone's four keys must come last and in this order,
// after at least one other key whose name is left open here.
void TestHtmlComponent::keysInOrder()
{
    DataItemHtml zone;
    const QStringList keys = rootElementNames(zone.toString());
    const QStringList own{"resp", "mlng", "html", "HtmlCodeIsLanDependant"};
    QVERIFY2(keys.size() > own.size(), qPrintable(keys.join(',')));
    QCOMPARE(keys.mid(keys.size() - own.size()), own);
    for (const QString id : {"DataItemHtml", "DataResponsiveHtml", "DataMultiLingualHtml"}) {
        // Objects are made from their class name alone, so each name must create an object that
        // reports the same name. The null check comes first because className() is called on the
        // result.
        std::unique_ptr<Serializable> created(Serializable::newInstance(id));
        QVERIFY2(created && created->className() == id, qPrintable(id));
    }
}

void TestHtmlComponent::aCopyCarriesEverything()
{
    HtmlSite f;
    f.zone->htmlCode().setLangDependant(true);
    f.zone->htmlCode().setCode(QStringLiteral("fr"), QStringLiteral("<b>fr</b>"));
    f.zone->htmlCode().setSyntax(5);
    f.zone->htmlCode().setEnabled(false);
    // A LangKey without a second argument creates the record when there is none. The check on the
    // copy passes false, which only looks it up, so it succeeds only if the record was really
    // copied.
    QVERIFY(f.zone->multilingualData(LangKey(QStringLiteral("en"))));
    DataItemHtml copy;
    copy.copy(*f.zone);
    QCOMPARE(copy.toString(), f.zone->toString());
    QCOMPARE(copy.htmlCode().code(QStringLiteral("fr")), QStringLiteral("<b>fr</b>"));
    QVERIFY(!copy.htmlCode().isEnabled());
    QVERIFY(copy.multilingualData(LangKey(QStringLiteral("en"), false)));
}

void TestHtmlComponent::writtenBlock_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("debug");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("content");
    // The state is the number contentState() returns: in these rows 1 goes with a zone painted
    // empty and 4 with one painted filled.
    QTest::addColumn<int>("state");
    // QTest checks each value against its column's type, so the run type goes in as a plain int.
    const int local = Project::GENERATION_LOCAL;
    QTest::newRow("no code: an empty block, painted empty") << "" << true << false << local << "" << 1;
    QTest::newRow("disabled code: an empty block, painted empty")
        << "<b>x</b>" << false << false << local << "" << 1;
    QTest::newRow("code: the code unchanged, painted filled")
        << "<b>x</b><?php echo 1; ?>" << true << false << local << "<b>x</b><?php echo 1; ?>" << 4;
    QTest::newRow("the language placeholder becomes the language's code")
        << "{{lang}}/{{lang}}" << true << false << local << "fr/fr" << 4;
    // Debug mode changes what is written but not the state: the zone still holds code, so 4 is
    // expected as without debug.
    QTest::newRow("debug mode: the notice instead, still painted filled")
        << "<b>x</b>" << true << true << local << ProjectDebugSettings::activeMessage() << 4;
    // The first 4 is the run type of the editor's view, the second the painted state; the two are
    // unrelated. The block is still written, only empty.
    QTest::newRow("the editor's view never gets the code")
        << "<script>alert(1)</script>" << true << false << 4 << "" << 4;
    QTest::newRow("the preview gets the code")
        << "<i>p</i>" << true << false << int(Project::GENERATION_PREVIEW) << "<i>p</i>" << 4;
}

void TestHtmlComponent::writtenBlock()
{
    QFETCH(QString, code);
    QFETCH(bool, enabled);
    QFETCH(bool, debug);
    QFETCH(int, type);
    QFETCH(QString, content);
    QFETCH(int, state);
    HtmlSite f;
    // The code is stored under the empty language, the one used while the zone is not language
    // dependent.
    f.zone->htmlCode().setCode(QString(), code);
    f.zone->htmlCode().setEnabled(enabled);
    f.setDebug(debug);
    const QString html = f.written(type, QStringLiteral("fr"));
    QCOMPARE(blockContent(html), content);
    // Inside the screen visibility wrapper.
    QVERIFY2(html.indexOf(QLatin1String("trvo-vis-")) < html.indexOf(QLatin1String("<div  class=")),
             qPrintable(html));
    QCOMPARE(int(f.zone->contentState(LangKey(QStringLiteral("fr")))), state);
}

// Once the zone is language dependent, the shared code is no fallback: "en" has no code of its
// own, so its block is empty and its state 1, while "fr" writes its own code with state 4.
void TestHtmlComponent::perLanguageCode()
{
    HtmlSite f;
    f.zone->htmlCode().setCode(QString(), QStringLiteral("shared"));
    f.zone->htmlCode().setLangDependant(true);
    f.zone->htmlCode().setCode(QStringLiteral("fr"), QStringLiteral("<p>bonjour</p>"));
    QCOMPARE(blockContent(f.written(Project::GENERATION_LOCAL, QStringLiteral("fr"))),
             QStringLiteral("<p>bonjour</p>"));
    QCOMPARE(blockContent(f.written(Project::GENERATION_LOCAL, QStringLiteral("en"))), QString(""));
    QCOMPARE(int(f.zone->contentState(LangKey(QStringLiteral("en")))), 1);
    QCOMPARE(int(f.zone->contentState(LangKey(QStringLiteral("fr")))), 4);
}

void TestHtmlComponent::removingAScreenDropsOnlyItsGeometry()
{
    DataItemHtml zone;
    for (const QString screen : {"960", "320"})
        zone.responsiveComp(ScreenKey(ScreenResponsive(screen)))->geometry().setSize(QSize(100, 50));
    zone.removeScreen(ScreenResponsive(QStringLiteral("320")));
    // The false in the key asks for a lookup only; a key that creates records would bring the
    // removed screen back and hide the result.
    QVERIFY(!zone.responsiveData(ScreenKey(ScreenResponsive(QStringLiteral("320")), false)));
    QVERIFY(zone.responsiveData(ScreenKey(ScreenResponsive(QStringLiteral("960")), false)));
}

void TestHtmlComponent::removingALanguageKeepsTheRecords()
{
    DataItemHtml zone;
    QVERIFY(zone.multilingualData(LangKey(QStringLiteral("en"))));
    zone.removeLanguage(QStringLiteral("en"));
    QVERIFY(zone.multilingualData(LangKey(QStringLiteral("en"), false)));
    // A language never asked for gives null, which shows that a lookup with false creates nothing,
    // and so that the "en" record found above is the one that outlived the removal.
    QVERIFY(!zone.multilingualData(LangKey(QStringLiteral("de"), false)));
}

void TestHtmlComponent::bannerModeIsOffered()
{
    DataItemHtml zone;
    QVERIFY(zone.supportsFeature(DataItemBase::FEATURE_BANNER_MODE));
    QVERIFY(!zone.supportsFeature(DataItemBase::FEATURE_ROTATE));
    QVERIFY(zone.supportsFeature(DataItemBase::FEATURE_RESIZE));
}

void TestHtmlComponent::descriptorTabs()
{
    DataItemHtml zone;
    const ComponentDescriptor descriptor = zone.descriptor();
    QCOMPARE(descriptor.name, QStringLiteral("Html zone"));
    QCOMPARE(descriptor.icon, QStringLiteral(":/components/html.png"));
    // The first of the two tabs carries the component's own icon and an empty label.
    QCOMPARE(descriptor.sheets.size(), 2);
    QCOMPARE(descriptor.sheets.first().icon, QStringLiteral(":/components/html.png"));
    QVERIFY(descriptor.sheets.first().label.isEmpty());
}

void TestHtmlComponent::publishedPagesCarryTheCodeOfTheirLanguage()
{
    HtmlSite f;
    f.zone->htmlCode().setCode(QString(), LANG_CODE);
    // The project is saved before the run, and the pages are then read back from the site folder,
    // one subfolder per language.
    QVERIFY(f.site.project->save());
    SynchronizationProjectContext run;
    QVERIFY(GenerationTestBench::run(f.site.project.get(), Project::GENERATION_LOCAL, run));
    for (const QString lang : {"fr", "en"}) {
        const QDir folder(QDir(f.site.site).filePath(lang));
        const QStringList pages = folder.entryList({"index.html", "index.php"}, QDir::Files);
        // The page may be named index.html or index.php, but exactly one of them must exist. This
        // check also protects first() below from an empty list.
        QVERIFY2(pages.size() == 1, qPrintable(pages.join(',')));
        QString error;
        const QString html =
            QString::fromUtf8(FileUtils::readFileContent(folder.filePath(pages.first()), &error));
        // arg() replaces both %1 at once, so for "en" the page must hold "en" in the paragraph and
        // "ran-en" in the script.
        QVERIFY2(html.contains(
                     QStringLiteral("<p id=\"z\">%1</p><script>document.title='ran-%1'</script>").arg(lang)),
                 qPrintable(lang + ": " + error));
    }
}

APP_TEST_MAIN(TestHtmlComponent)
#include "tst_htmlcomponent.moc"
