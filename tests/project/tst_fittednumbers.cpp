#include "AppTestMain.h"
#include "DatasMultiPart/PageResponsiveData.h"
#include "LocalPublicationFixture.h"
#include "Project/Page.h"

#include <QRegularExpression>

// A project received with numbers that the program never stores (huge,
// infinite or no number at all), opened and published as the application
// does: every number is fitted to the range of what the program may store
// there, the published style sheets hold only such numbers, and each
// document read with changes says so once.
class TestFittedNumbers : public QObject
{
    Q_OBJECT

    QTemporaryDir mProjectDir;
    QTemporaryDir mLocal;
    std::unique_ptr<Project> mProject;
    QString mSheets;

    PageData *pageLabelled(const QString &label) const
    {
        for (Page *page : mProject->pages())
            if (page->pageData()->label() == label)
                return dynamic_cast<PageData *>(page->pageData());
        return nullptr;
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void publishedSheetsHoldFittedNumbers_data();
    void publishedSheetsHoldFittedNumbers();
    void noPublishedNumberIsBeyondItsField();
    void pageHeightsAreFitted_data();
    void pageHeightsAreFitted();
    void eachDocumentReadWithChangesWarnsOnce();
};

void TestFittedNumbers::initTestCase()
{
    mProject =
        openForLocalPublication(QFINDTESTDATA("../data/projects/out_of_range"), mProjectDir, mLocal.path());
    QVERIFY(mProject);
    const QString preview = publishSite(mProject.get(), Project::GENERATION_PREVIEW);
    QVERIFY(!preview.isEmpty());
    mSheets = publishedStyleSheets(preview);
    QVERIFY(!mSheets.isEmpty());
}

void TestFittedNumbers::cleanupTestCase()
{
    if (mProject)
        mProject->clearGeneratedFiles();
}

// A geometry or a font size may be carried over to a screen up to eight
// times wider (320 to 2560) or narrower: the fields' ranges, left edge
// -999..9999, top edge -999..99999, width 1..9999, height 1..999999, font
// sizes 6..200, scaled by up to 8 either way and rounded (width 0..79992,
// font sizes 1..1600...). The other numbers keep their fields' ranges: turn
// 0..359, border and corner 0..99, opacity 0..100 (a number that is none
// keeps its default 50), shadow angle 0..359, distance and blur 0..20
// (default blur 8), button margin 0..200.
void TestFittedNumbers::publishedSheetsHoldFittedNumbers_data()
{
    QTest::addColumn<QString>("rule");
    QTest::newRow("a zone at x 1e12 stands at the farthest left edge") << "left:79992px;";
    QTest::newRow("a zone at y -1e12 stands at the highest top edge") << "top:-7992px;";
    QTest::newRow("an infinite size is the smallest a carry-over derives")
        << "height:0px;left:300px;top:400px;width:0px;";
    QTest::newRow("a width of 1e12 is the widest a carry-over derives") << "width:79992px;";
    QTest::newRow("a turn of 2000000000 degrees is the same turn of 200 degrees") << "rotate(200deg)";
    QTest::newRow("a border of 2000000000 pixels is the thickest the field accepts")
        << "border-top:99px solid";
    QTest::newRow("the border's outer margin follows it") << "margin-top:-99px";
    QTest::newRow("a border of -2000000000 pixels is none") << "border-right:0px solid";
    QTest::newRow("a corner of 1e12 pixels is the roundest the field accepts") << "border-radius:99px";
    QTest::newRow("an opacity that is no number keeps the default") << "opacity:0.5";
    // Turned 0 degrees (from -2000000000), 20 pixels away (from 1e12), its
    // blur kept at 8 (from inf).
    QTest::newRow("a shadow is fitted member by member") << "box-shadow:20px 0px 8px";
    QTest::newRow("a button's font of 2000000000 pixels is the largest a carry-over derives")
        << "font-size:1600px";
}

void TestFittedNumbers::publishedSheetsHoldFittedNumbers()
{
    QFETCH(QString, rule);
    QVERIFY2(mSheets.contains(rule), qPrintable(rule));
}

void TestFittedNumbers::noPublishedNumberIsBeyondItsField()
{
    const QRegularExpression beyond(
        QStringLiteral("2000000000|214748364[78]|1e\\+?12|\\binf\\b|\\bnan\\b|-\\d+px solid"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch found = beyond.match(mSheets);
    QVERIFY2(!found.hasMatch(), qPrintable(mSheets.mid(std::max(0, found.capturedStart() - 200), 400)));
}

void TestFittedNumbers::pageHeightsAreFitted_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("height");
    // Down to the lowest bottom of a component: top edge 799992, width
    // 79992 and height 7999992 when turned.
    QTest::newRow("a height of 2147483648 is the highest page") << "Home" << 8879976;
    QTest::newRow("a height beyond the height field stays") << "Contact" << 37500;
    QTest::newRow("a height that is no number keeps the default") << "Shop" << 1000;
}

void TestFittedNumbers::pageHeightsAreFitted()
{
    QFETCH(QString, page);
    QFETCH(int, height);
    PageData *document = pageLabelled(page);
    QVERIFY(document);
    const ScreenKey screen(mProject->projectData().respScreenSettings().workScreens().first(), false);
    QVERIFY(document->pageResponsiveData(screen));
    QCOMPARE(document->pageResponsiveData(screen)->pageHeight(), height);
}

// The project document and the two pages holding such numbers warn once
// each, naming their file; the page without any does not.
void TestFittedNumbers::eachDocumentReadWithChangesWarnsOnce()
{
    const QString fitted =
        QStringLiteral("Numbers beyond what this program can use were brought within range.");
    const QStringList warnings = mProject->loadWarnings().split(QLatin1Char('\n')).filter(fitted);
    QStringList files;
    for (const QString &warning : warnings)
        files << QFileInfo(warning.left(warning.indexOf(QStringLiteral(": ")))).fileName();
    files.sort();
    QCOMPARE(files, (QStringList{"5f0c1a2b3c4d4e5f8a9b0c1d2e3f4a5b.xml",
                                 "6e1d2c3b4a5948f7a6b5c4d3e2f1a0b9.xml", "trvoproject.xml"}));
}

APP_TEST_MAIN(TestFittedNumbers)
#include "tst_fittednumbers.moc"
