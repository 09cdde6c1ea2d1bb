/*
 * Builds one page holding the texts under test, publishes it, and inspects what the browser made
 * of it. initTestCase does the costly work once: it adds texts and pictures under probe names,
 * generates the site, serves it and loads the home page in a wide and a narrow window. The
 * script's JSON, the generated HTML and a few addresses are kept in members, which the test
 * functions just read, so they do not depend on one another's order. The probe name is the link
 * between them: it marks the element on the page and is its key in the results.
 */
#include "AppTestMain.h"
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/ScreenKey.h"
#include "FileUtils.h"
#include "LinkModel/EntityLink.h"
#include "LinkModel/EntityRefPage.h"
#include "LinkModel/LinkHtmlBuilder.h"
#include "LocalPublicationFixture.h"
#include "PhpServer.h"
#include "ProbedSmartText.h"
#include "Project/AppSettings.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/ProjectData.h"
#include "SmtStyleText.h"
#include "SmtWebfontContainer.h"
#include "WebFont_GFont_Datas.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/GenerationPageLangContext.h"
#include "WebSynchronization/GenerationPage/PageFileLocation.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

const QString LANG = QStringLiteral("fr");
// The catalogue's style sheet of the web font the texts use, as the page links it.
const QString FONT_SHEET = QStringLiteral("https://fonts.googleapis.com/css?family=Roboto:regular%2C700");
// A font file of the published site's libraries, standing in for the web font's.
const QString FONT_FILE = QStringLiteral("trvo_res/libs/fontawesome/webfonts/fa-regular-400.woff2");

// A smart text with the probe class, the same box on every work screen.
DataItemSmartText *addText(Project *project, BasePageData *page, const QString &probe, const QRect &box,
                           const QString &html, const QList<QByteArray> &links = {})
{
    return addProbedSmartText(project, page, probe, box, LANG, html, links);
}

// An image with the probe class that text wraps around, 5 px away.
DataItemImage *addWrappingImage(Project *project, BasePageData *page, const QString &probe, const QRect &box)
{
    auto *image = new DataItemImage();
    image->textWrapping().setTypeWrap(1);
    for (const ScreenResponsive &screen : project->projectData().respScreenSettings().workScreens()) {
        auto *record = dynamic_cast<DataResponsiveComp *>(image->responsiveData(ScreenKey(screen)));
        record->geometry().setSize(box.size());
        // The position is the centre of the box. Converting to QRectF first matters: for
        // QRect(120, 520, 80, 80) it gives (160, 560), while QRect::center() would give (159,
        // 559).
        record->geometry().setPos(QRectF(box).center());
        // The flow tests widen the picture by the same 5 px; change both together.
        record->textWrap().setMargin(5);
    }
    image->extraHtml().devOptions().setEnabled(true);
    image->extraHtml().devOptions().setCssClass(QStringLiteral("probe-") + probe);
    page->items().append(image);
    return image;
}

// Texts beside a wrapping picture laid out as in reports of text missing
// from the page, in a column that fits every work screen.
enum class Lead {
    ReadMore,
    MiddleAligned,
    PictureInLayer,
    TextInLayer,
    // The image keeps its record on screens under 960 but is made invisible there.
    PictureHiddenOnNarrow,
    // The image is taken off screens under 960 altogether.
    PictureOnWideOnly
};
struct Suspect
{
    QString name;
    Lead lead;
};
const Suspect SUSPECTS[] = {
    {QStringLiteral("suspect-read-more"), Lead::ReadMore},
    {QStringLiteral("suspect-middle"), Lead::MiddleAligned},
    {QStringLiteral("suspect-picture-in-layer"), Lead::PictureInLayer},
    {QStringLiteral("suspect-text-in-layer"), Lead::TextInLayer},
    {QStringLiteral("suspect-picture-hidden-on-narrow"), Lead::PictureHiddenOnNarrow},
    {QStringLiteral("suspect-picture-on-wide-only"), Lead::PictureOnWideOnly},
};
// Starts below the last wrapped text, which ends at 1000. Boxes 160 high every 200 leave 40 px
// between them, and the sixth ends at 1100 + 5 * 200 + 160 = 2260.
const int SUSPECT_TOP = 1100;
const int SUSPECT_STEP = 200;

struct WrappedText
{
    QString name;
    QRect text;
    QRect picture;
};
// The side with more room is where lines should pass: in wrapped-left the picture spans 120 to 200
// in a text from 100 to 400, leaving 20 px on its left and 200 on its right. The picture of
// wrapped-top starts 30 px above its text.
const WrappedText WRAPPED[] = {
    {QStringLiteral("wrapped-left"), QRect(100, 500, 300, 200), QRect(120, 520, 80, 80)},
    {QStringLiteral("wrapped-right"), QRect(450, 500, 300, 200), QRect(640, 540, 70, 50)},
    {QStringLiteral("wrapped-top"), QRect(100, 800, 300, 200), QRect(150, 770, 80, 70)},
    {QStringLiteral("wrapped-centre"), QRect(450, 800, 300, 200), QRect(560, 810, 80, 100)},
};

// Needs a text with at least one block; the family is set on the first block alone.
void setFontFamily(DataItemSmartText *text, const QString &family)
{
    SmtStyleText style;
    style.setFontFamily(family);
    text->textContainer().blocks().first().styleWrapper().setLocalStyle(style);
}

// Takes a copy because remove() edits in place. A browser may report a family with or without
// quotes, and both forms compare equal after this.
QString unquoted(QString family)
{
    return family.remove(QLatin1Char('"')).remove(QLatin1Char('\''));
}

// The array holds left, top, right and bottom, not a size: [100, 500, 400, 700] is 300 wide and
// 200 high. A missing value reads as four zeros and gives an empty rectangle.
QRectF rectOf(const QJsonValue &value)
{
    const QJsonArray rect = value.toArray();
    return QRectF(QPointF(rect.at(0).toDouble(), rect.at(1).toDouble()),
                  QPointF(rect.at(2).toDouble(), rect.at(3).toDouble()));
}

} // namespace

// A published page with smart texts loaded in headless Chromium: a folded
// read-more text unfolds, a middle-aligned text is a flex row, the text
// element is as wide as the box less its margins, links lead to their page,
// a text beside a wrapping image flows around it and stays visible, and the
// page reports no script error.
class TestSmartTextBrowser : public QObject
{
    Q_OBJECT

    // The page as Chromium shows it at the widths of the wide and narrow screens.
    QJsonObject runPage(const QString &url, int width, const QString &fontCss);
    void addSuspects(Page *home);

    ScopedHome mHome;
    QTemporaryDir mProjectDir;
    QTemporaryDir mLocal;
    std::unique_ptr<Project> mProject;
    // Script output for the 1000 px window; the tests read this one unless they ask for the narrow
    // screen.
    QJsonObject mResult;
    QJsonObject mNarrowResult;
    int mNarrowWidth = 0;
    QString mLinkedPage;
    QString mHomeHtml;
    QString mFontFileUrl;
    // Whether the link writer resolves page links to an address.
    bool mPageLinksResolved = false;

private slots:
    void initTestCase();
    void noScriptError();
    void readMoreTextUnfolds();
    void middleTextIsAFlexRow();
    void textWidthIsTheBoxLessItsMargins_data();
    void textWidthIsTheBoxLessItsMargins();
    void linkLeadsToThePage();
    void wrappedTextFlowsAroundTheImage_data();
    void wrappedTextFlowsAroundTheImage();
    void pageLinksTheWebFontsItsTextsUseOnce();
    void textShowsInTheWebFontLoadedFromTheSite();
    void textBesideAPictureStaysOnThePage_data();
    void textBesideAPictureStaysOnThePage();
};

// Qt Test runs this before the other functions and skips them if it fails, so they can take filled
// members for granted. Adding a probe here means changing the expected count near the end.
void TestSmartTextBrowser::initTestCase()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    mProject =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), mProjectDir, mLocal.path());
    QVERIFY(mProject);
    Page *home = mProject->homePage();
    Page *other = nullptr;
    for (Page *page : mProject->pages()) {
        if (page != home)
            other = page;
    }
    QVERIFY(other);
    EntityLink link;
    link.setType(LINK_PAGE);
    auto *target = new EntityRefPage();
    target->setPageUid(other->uid());
    link.setTarget(target);

    {
        // Asks the link writer for the attributes of a page link before anything is generated; an
        // empty answer makes linkLeadsToThePage skip. The block ends this context before the real
        // run creates its own.
        SynchronizationProjectContext probe;
        probe.setGenerationType(3);
        probe.setProject(mProject.get());
        ComponentGenerationContext components(&probe, home,
                                              GenerationPageLangContext(mProject->langSettings(), LANG));
        mPageLinksResolved = !LinkHtmlBuilder(&components).attributes(link).isEmpty();
    }

    BasePageData *data = home->pageData();
    // Thirty paragraphs cannot fit in a box 60 px high, so the text has to be folded.
    QString lines;
    for (int i = 0; i < 30; ++i)
        lines += QStringLiteral("<p>line %1</p>").arg(i);
    addText(mProject.get(), data, QStringLiteral("top"), QRect(100, 100, 300, 60), lines)
        ->textContainer()
        .setReadMore(true);
    DataItemSmartText *middle =
        addText(mProject.get(), data, QStringLiteral("middle"), QRect(500, 100, 300, 100),
                QStringLiteral("<p>go <a data-link=\"0\">there</a></p>"), {link.toString().toUtf8()});
    // Read-more is on here too, but a single line fits in 100 px, so this text must not be folded.
    middle->textContainer().setReadMore(true);
    middle->textContainer().paragraphStyleWrapper().paragraphStyle().setVerticalAlign(
        SmtParagraphStyle::VAlign::Middle);
    // Narrower than the 20 px taken by the margins: 15 - 20 = -5, a width the browser drops.
    addText(mProject.get(), data, QStringLiteral("narrow"), QRect(100, 300, 15, 100),
            QStringLiteral("<p>n</p>"));
    QString words;
    for (int i = 0; i < 30; ++i)
        words += QStringLiteral("Lorem ipsum dolor sit amet ");
    for (const auto &[name, text, picture] : WRAPPED) {
        addText(mProject.get(), data, name, text, QStringLiteral("<p>%1</p>").arg(words));
        addWrappingImage(mProject.get(), data, name + QStringLiteral("-picture"), picture);
    }
    SmtWebfontContainer &fonts = mProject->projectData().smtWebfonts();
    fonts.insert(new WebFont_GFont_Datas(QStringLiteral("Roboto"),
                                         {QStringLiteral("regular"), QStringLiteral("700")}));
    // Registered but used by no text, so the page must not link it. Roboto is used by two texts
    // and must be linked once.
    fonts.insert(new WebFont_GFont_Datas(QStringLiteral("Lobster"), {QStringLiteral("regular")}));
    setFontFamily(addText(mProject.get(), data, QStringLiteral("font"), QRect(500, 300, 300, 100),
                          QStringLiteral("<p>Some words</p>")),
                  QStringLiteral("Roboto"));
    setFontFamily(addText(mProject.get(), data, QStringLiteral("font-again"), QRect(500, 420, 300, 60),
                          QStringLiteral("<p>More words</p>")),
                  QStringLiteral("Roboto"));
    addSuspects(home);
    for (const ScreenResponsive &screen : mProject->projectData().respScreenSettings().workScreens()) {
        if (!mNarrowWidth || screen.width() < mNarrowWidth)
            mNarrowWidth = screen.width();
    }
    home->setModified();

    SynchronizationProjectContext run;
    // Type 3 is repeated in the folder and page paths below; they have to agree, or the test could
    // look for files where this run did not write them.
    run.setGenerationType(3);
    run.setLanguages(mProject->langSettings(), {LANG});
    QVERIFY2(run.exec(mProject.get(), AppSettings::instance(), nullptr), qPrintable(run.errorMessage()));
    const QString site = mProject->generationFolderPath(3);
    const GenerationPageLangContext language(mProject->langSettings(), LANG);
    const QString homePath = PageFileLocation(mProject.get(), home->pageData(), &language, 3).pagePath();
    mLinkedPage =
        QFileInfo(PageFileLocation(mProject.get(), other->pageData(), &language, 3).pagePath()).fileName();

    mHomeHtml = QString::fromUtf8(FileUtils::readFileContent(QDir(site).filePath(homePath)));
    QVERIFY(QFileInfo::exists(QDir(site).filePath(FONT_FILE)));

    // Lives until the function returns, which covers both page loads. Later tests work from the
    // stored results and need no server.
    PhpServer server(site);
    QVERIFY(server.isStarted());
    QTemporaryDir sheets;
    mFontFileUrl = server.url(FONT_FILE);
    const QString fontCss = sheets.filePath(QStringLiteral("font.css"));
    // Declares the icon font file as Roboto, with its address on the local server, so that a test
    // can look for that address among the page's requests.
    QVERIFY(FileUtils::writeFileContent(
        fontCss, QStringLiteral("@font-face{font-family:'Roboto';src:url('%1') format('woff2');}")
                     .arg(mFontFileUrl)
                     .toUtf8()));
    const QString url = server.url(QDir(site).relativeFilePath(homePath));
    mResult = runPage(url, 1000, fontCss);
    // Five single probes (top, middle, narrow, font, font-again), then a text and a picture per
    // table entry: 5 + 2 * 4 + 2 * 6 = 25. A failed script run yields an empty object, so it is
    // caught here as well.
    const int texts = 5 + 2 * int(std::size(WRAPPED)) + 2 * int(std::size(SUSPECTS));
    QVERIFY2(mResult.value("texts").toObject().size() == texts, QJsonDocument(mResult).toJson().constData());
    // The same 25 are expected in the narrow window, so a picture hidden there still has to be
    // reported.
    mNarrowResult = runPage(url, mNarrowWidth + 10, fontCss);
    QVERIFY2(mNarrowResult.value("texts").toObject().size() == texts,
             QJsonDocument(mNarrowResult).toJson().constData());
}

// Runs the script once in a throwaway browser profile and parses its standard output as JSON. A
// timeout, a failed start, a non-zero exit and unparsable output all end in an empty object; the
// first three also log what the script wrote.
QJsonObject TestSmartTextBrowser::runPage(const QString &url, int width, const QString &fontCss)
{
    QTemporaryDir profile;
    QProcess node;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("NODE_PATH", QStringLiteral(E2E_NODE_MODULES));
    node.setProcessEnvironment(environment);
    node.start("node",
               {QFINDTESTDATA("smarttext_page.js"), url, profile.path(), QString::number(width), fontCss});
    if (!node.waitForFinished(TEST_PAGE_SCRIPT_MS) || node.exitCode() != 0) {
        qWarning("%s", node.readAllStandardOutput().constData());
        return QJsonObject();
    }
    return QJsonDocument::fromJson(node.readAllStandardOutput()).object();
}

// Adds one text and one picture per suspect, stacked in a column 300 px wide from x = 10, so it
// ends at 310. In the two layer cases one of the pair goes to the master template's data and the
// other stays on the page; the remaining cases put both on the page.
void TestSmartTextBrowser::addSuspects(Page *home)
{
    BasePageData *page = home->pageData();
    BasePageData *layer = home->masterTemplate()->pageData();
    QString words;
    for (int i = 0; i < 30; ++i)
        words += QStringLiteral("Lorem ipsum dolor sit amet ");
    const QList<ScreenResponsive> screens = mProject->projectData().respScreenSettings().workScreens();
    int top = SUSPECT_TOP;
    for (const auto &[name, lead] : SUSPECTS) {
        const QRect box(10, top, 300, 160);
        const QRect picture(20, top + 20, 80, 80);
        top += SUSPECT_STEP;
        DataItemSmartText *text = addText(mProject.get(), lead == Lead::TextInLayer ? layer : page, name, box,
                                          QStringLiteral("<p>%1</p>").arg(words));
        if (lead == Lead::ReadMore)
            text->textContainer().setReadMore(true);
        if (lead == Lead::MiddleAligned)
            text->textContainer().paragraphStyleWrapper().paragraphStyle().setVerticalAlign(
                SmtParagraphStyle::VAlign::Middle);
        DataItemImage *image = addWrappingImage(mProject.get(), lead == Lead::PictureInLayer ? layer : page,
                                                name + QStringLiteral("-picture"), picture);
        // Screens of 960 and wider keep the picture as it is; the last two cases change it on the
        // others.
        for (const ScreenResponsive &screen : screens) {
            if (screen.width() >= 960)
                continue;
            if (lead == Lead::PictureHiddenOnNarrow)
                dynamic_cast<DataResponsiveComp *>(image->responsiveData(ScreenKey(screen)))
                    ->setVisible(false);
            if (lead == Lead::PictureOnWideOnly)
                image->removeScreen(screen);
        }
    }
    // The template was changed as well; the home page is marked by the caller.
    home->masterTemplate()->setModified();
}

void TestSmartTextBrowser::noScriptError()
{
    const QJsonArray errors = mResult.value("errors").toArray();
    QVERIFY2(errors.isEmpty(), QJsonDocument(errors).toJson().constData());
}

// 60 is the height of the box given to this probe. Folded, the content is taller than the element;
// unfolded, it must fit, with 1 px allowed for rounding.
void TestSmartTextBrowser::readMoreTextUnfolds()
{
    const QJsonObject top = mResult.value("texts").toObject().value("top").toObject();
    QVERIFY(top.value("folded").toBool());
    QCOMPARE(top.value("clientHeight").toInt(), 60);
    QVERIFY(top.value("scrollHeight").toInt() > 60);
    const QJsonObject unfolded = top.value("unfolded").toObject();
    QVERIFY(!unfolded.value("folded").toBool());
    QVERIFY(unfolded.value("scrollHeight").toInt() <= unfolded.value("clientHeight").toInt() + 1);
}

void TestSmartTextBrowser::middleTextIsAFlexRow()
{
    const QJsonObject middle = mResult.value("texts").toObject().value("middle").toObject();
    QCOMPARE(middle.value("display").toString(), QStringLiteral("flex"));
    QCOMPARE(middle.value("flexDirection").toString(), QStringLiteral("row"));
    QVERIFY(!middle.value("folded").toBool());
}

// Boxes 300 px wide lose 20 px to margins, hence 280. A width of -1 tells the test that no exact
// figure is expected.
void TestSmartTextBrowser::textWidthIsTheBoxLessItsMargins_data()
{
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QString>("cssWidth");
    QTest::addColumn<int>("width");
    QTest::newRow("top") << "top"
                         << "280px" << 280;
    QTest::newRow("middle") << "middle"
                            << "280px" << 280;
    // A negative width is no width for the browser.
    QTest::newRow("narrow") << "narrow" << QString() << -1;
}

void TestSmartTextBrowser::textWidthIsTheBoxLessItsMargins()
{
    QFETCH(QString, probe);
    QFETCH(QString, cssWidth);
    QFETCH(int, width);
    const QJsonObject text = mResult.value("texts").toObject().value(probe).toObject();
    QCOMPARE(text.value("wrapCssWidth").toString(), cssWidth);
    if (width >= 0)
        QCOMPARE(qRound(text.value("wrapWidth").toDouble()), width);
    else
        QVERIFY(text.value("wrapWidth").toDouble() >= 0);
}

void TestSmartTextBrowser::linkLeadsToThePage()
{
    if (!mPageLinksResolved)
        QSKIP("the link writer gives page links no address yet");
    const QJsonArray links =
        mResult.value("texts").toObject().value("middle").toObject().value("links").toArray();
    QCOMPARE(links.size(), 1);
    QVERIFY2(links.first().toString().endsWith(mLinkedPage), qPrintable(links.first().toString()));
}

void TestSmartTextBrowser::wrappedTextFlowsAroundTheImage_data()
{
    QTest::addColumn<QString>("probe");
    QTest::addColumn<bool>("textOnTheRight");
    QTest::newRow("image on the left part: lines pass on its right") << "wrapped-left" << true;
    QTest::newRow("image on the right part: lines pass on its left") << "wrapped-right" << false;
    QTest::newRow("image across the top edge") << "wrapped-top" << true;
    QTest::newRow("image across the middle, left of centre: lines pass on its left")
        << "wrapped-centre" << false;
}

// Compares each line's rectangle with the picture's, both as measured in the browser. Lines level
// with the picture must also lie wholly on the expected side. The two counters make sure that
// there were lines to judge, since the loop alone would pass with none.
void TestSmartTextBrowser::wrappedTextFlowsAroundTheImage()
{
    QFETCH(QString, probe);
    QFETCH(bool, textOnTheRight);
    const QJsonObject texts = mResult.value("texts").toObject();
    const QJsonObject wrapped = texts.value(probe).toObject();
    const QRectF box = rectOf(wrapped.value("rect"));
    const QRectF picture = rectOf(texts.value(probe + QStringLiteral("-picture")).toObject().value("rect"));
    QVERIFY2(!picture.isEmpty() && box.intersects(picture), QJsonDocument(texts).toJson().constData());
    // Lines that just touch this widened rectangle pass, because QRectF::intersects() ignores
    // shared edges: a picture ending at x = 200 allows a line to start at 205.
    const QRectF avoided = picture.adjusted(-5, -5, 5, 5);
    const QJsonArray lines = wrapped.value("lines").toArray();
    QVERIFY2(lines.size() > 5, QJsonDocument(wrapped).toJson().constData());
    int visible = 0;
    int besideThePicture = 0;
    for (const QJsonValue &value : lines) {
        const QRectF line = rectOf(value);
        if (line.isEmpty())
            continue;
        QVERIFY2(!line.intersects(avoided), qPrintable(QStringLiteral("line %1,%2 to %3,%4")
                                                           .arg(line.left())
                                                           .arg(line.top())
                                                           .arg(line.right())
                                                           .arg(line.bottom())));
        if (box.contains(line))
            ++visible;
        if (line.top() < avoided.bottom() && line.bottom() > avoided.top()) {
            ++besideThePicture;
            if (textOnTheRight)
                QVERIFY(line.left() >= avoided.right());
            else
                QVERIFY(line.right() <= avoided.left());
        }
    }
    QVERIFY2(visible > 5, QJsonDocument(wrapped).toJson().constData());
    QVERIFY(besideThePicture > 0);
}

void TestSmartTextBrowser::pageLinksTheWebFontsItsTextsUseOnce()
{
    const QString link =
        QStringLiteral("<link id=\"zqCssLink0\" rel=\"stylesheet\" href=\"%1\" />").arg(FONT_SHEET);
    const int at = mHomeHtml.indexOf(QStringLiteral("zqCssLink"));
    QVERIFY2(mHomeHtml.count(link) == 1, qPrintable(mHomeHtml.mid(qMax(0, at - 20), 300)));
    // Counting the bare id prefix as well rules out a second link with another number or address.
    QCOMPARE(mHomeHtml.count(QStringLiteral("zqCssLink")), 1);
    QVERIFY(!mHomeHtml.contains(QStringLiteral("Lobster")));
}

void TestSmartTextBrowser::textShowsInTheWebFontLoadedFromTheSite()
{
    const QJsonArray requests = mResult.value("requests").toArray();
    // Two texts use the font, yet the sheet is requested once.
    QCOMPARE(requests.toVariantList().count(FONT_SHEET), 1);
    QVERIFY2(requests.contains(mFontFileUrl), QJsonDocument(requests).toJson().constData());
    const QJsonObject text = mResult.value("texts").toObject().value("font").toObject();
    QCOMPARE(unquoted(text.value("blockFontFamily").toString()), QStringLiteral("Roboto"));
    bool loaded = false;
    for (const QJsonValue &font : mResult.value("fonts").toArray()) {
        const QJsonObject face = font.toObject();
        if (unquoted(face.value("family").toString()) == QLatin1String("Roboto"))
            loaded = face.value("status").toString() == QLatin1String("loaded");
    }
    QVERIFY2(loaded, QJsonDocument(mResult.value("fonts").toArray()).toJson().constData());
}

void TestSmartTextBrowser::textBesideAPictureStaysOnThePage_data()
{
    QTest::addColumn<QString>("probe");
    QTest::addColumn<bool>("narrow");
    // Whether the text flows around the picture there; one that does not
    // passes under or over it where the picture is on the text.
    QTest::addColumn<bool>("wraps");
    for (const auto &[name, lead] : SUSPECTS) {
        const bool sameDocument = lead != Lead::PictureInLayer && lead != Lead::TextInLayer;
        // A text flows around a picture when both are in the same page data, unless it is
        // middle-aligned and so a flex row. On the wide screen that leaves read-more and the two
        // cases that change the picture on narrow screens.
        const bool wraps = sameDocument && lead != Lead::MiddleAligned;
        QTest::newRow(qPrintable(name + QStringLiteral(", wide screen"))) << name << false << wraps;
        // On the narrow screen the read-more text alone still wraps, as the picture of the other
        // two is hidden or gone.
        QTest::newRow(qPrintable(name + QStringLiteral(", narrow screen")))
            << name << true << (wraps && lead == Lead::ReadMore);
    }
}

// Counts, among lines wholly inside the box, those shown and those crossing the picture with its
// margin. Wrapping texts must have no crossing; the others must have some where the picture lies
// on them, which shows that their lines were not pushed aside.
void TestSmartTextBrowser::textBesideAPictureStaysOnThePage()
{
    QFETCH(QString, probe);
    QFETCH(bool, narrow);
    QFETCH(bool, wraps);
    const QJsonObject texts = (narrow ? mNarrowResult : mResult).value("texts").toObject();
    const QJsonObject text = texts.value(probe).toObject();
    const QRectF box = rectOf(text.value("rect"));
    const QRectF avoided = rectOf(texts.value(probe + QStringLiteral("-picture")).toObject().value("rect"))
                               .adjusted(-5, -5, 5, 5);
    int shown = 0;
    int crossing = 0;
    for (const QJsonValue &value : text.value("lines").toArray()) {
        const QRectF line = rectOf(value);
        if (line.isEmpty() || !box.contains(line))
            continue;
        if (!value.toArray().at(4).toBool())
            ++shown;
        if (line.intersects(avoided))
            ++crossing;
    }
    // The box holds about seven lines.
    QVERIFY2(shown >= 6, QJsonDocument(text).toJson().constData());
    // Undoes the margin to get the picture's own rectangle. A picture without area intersects
    // nothing, so for a text that should not wrap the count of shown lines is then the whole test.
    const bool pictureOnTheText = avoided.adjusted(5, 5, -5, -5).intersects(box);
    if (wraps)
        QVERIFY2(pictureOnTheText && crossing == 0, QJsonDocument(text).toJson().constData());
    else if (pictureOnTheText)
        QVERIFY2(crossing > 0, QJsonDocument(text).toJson().constData());
}

APP_TEST_MAIN(TestSmartTextBrowser)
#include "tst_smarttextbrowser.moc"
