#include "AppTestMain.h"
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "FileUtils.h"
#include "OpenTestProject.h"
#include "Registry/GlobalConstants.h"
#include "ScreenLists.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QUrl>

#include <functional>

namespace {

// The page of the fixture: the generated style sheet and one element of the
// component's class, measured as the probe "comp".
const QByteArray PAGE = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                        "<link rel=\"stylesheet\" href=\"page.css\"></head>"
                        "<body><div class=\"comp_0\" data-probe=\"comp\"></div></body></html>\n";

// The style sheet a publication writes for one component of a project with
// these work screens: the component is 20 x 20 px, at "left" 10 px on the
// first screen, 20 px on the second, and so on, unless prepare (when given)
// places it otherwise before it is written; rules (when given) adds what a
// writer puts into its per-screen rules.
QString publishedCss(const QStringList &screens, const std::function<void(DataItemSmartText &)> &prepare = {},
                     const std::function<void(ItemGenerationContext &)> &rules = {})
{
    OpenTestProject open;
    WorkScreensSettings &work = open.data().respScreenSettings().mix();
    work.setFormats({GlobalConstants::CUSTOM_SCREEN_FORMAT});
    work.setCustomScreens(screensOf(screens));
    SynchronizationProjectContext sync;
    sync.setGenerationType(SynchronizationProjectContext::FTP_PUBLICATION);
    sync.setProject(open.project.get());
    ComponentGenerationContext context(&sync, nullptr, GenerationPageLangContext());
    context.css()
        .globalBlocks(QStringLiteral("body"))
        .block(0)
        ->setProperty(QStringLiteral("margin"), QStringLiteral("0px"));
    DataItemSmartText text;
    QList<ScreenResponsive> ascending = screensOf(screens);
    std::sort(ascending.begin(), ascending.end());
    for (int i = 0; i < ascending.size(); ++i) {
        DataItemGeometry &geometry = text.responsiveComp(ScreenKey(ascending.at(i)))->geometry();
        const QRectF rect(10 * (i + 1), 100, 20, 20);
        geometry.setSize(rect.size().toSize());
        geometry.setPos(rect.center());
    }
    if (prepare)
        prepare(text);
    ItemGenerationContext item(&context);
    text.generateHtml(&item);
    if (rules)
        rules(item);
    return context.css().cssText(&sync);
}

// Measures the fixture page with the style sheet in headless Chromium at
// each width; the JSON of measure_page.js, or a test failure.
QJsonObject measured(const QString &css, const QList<int> &widths)
{
    const QString modules = QStringLiteral(E2E_NODE_MODULES);
    if (!QFileInfo::exists(modules + "/puppeteer-core")) {
        qWarning("puppeteer-core is missing: run ./scripts/fetch-test-tools");
        return QJsonObject();
    }
    QTemporaryDir site;
    QTemporaryDir profile;
    if (!FileUtils::writeFileContent(site.filePath("page.css"), css.toUtf8()) ||
        !FileUtils::writeFileContent(site.filePath("page.html"), PAGE))
        return QJsonObject();
    QStringList widthTexts;
    for (int width : widths)
        widthTexts.append(QString::number(width));
    QProcess node;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("NODE_PATH", modules);
    node.setProcessEnvironment(environment);
    node.start("node",
               {QFINDTESTDATA("measure_page.js"), QUrl::fromLocalFile(site.filePath("page.html")).toString(),
                profile.path(), widthTexts.join(QLatin1Char(','))});
    if (!node.waitForFinished(TEST_PAGE_SCRIPT_MS) || node.exitStatus() != QProcess::NormalExit ||
        node.exitCode() != 0) {
        qWarning("measure_page.js failed: %s %s", node.readAllStandardOutput().constData(),
                 node.readAllStandardError().constData());
        return QJsonObject();
    }
    return QJsonDocument::fromJson(node.readAllStandardOutput()).object();
}

QJsonObject probe(const QJsonObject &measures, int width)
{
    return measures.value(QString::number(width)).toObject().value(QStringLiteral("comp")).toObject();
}

} // namespace

// The generated style sheet in a real browser: which screen's rules apply
// at each viewport width, that a rule of one screen holds nowhere else, and
// where a rotated component stands.
class TestResponsiveCss : public QObject
{
    Q_OBJECT

private slots:
    void breakpoints_data();
    void breakpoints();
    void rotatedBoxStandsWhereTheEditorShowsIt();
    void aRuleOfOneScreenHoldsOnItsRangeOnly_data();
    void aRuleOfOneScreenHoldsOnItsRangeOnly();
    void floatingPlaceOfOneScreenStaysOnIt();
};

void TestResponsiveCss::breakpoints_data()
{
    QTest::addColumn<QStringList>("screens");
    QTest::addColumn<QList<int>>("widths");
    // The screen (index in ascending order) whose rules apply at each width.
    QTest::addColumn<QList<int>>("applied");
    QTest::newRow("320 and 960: 960 px still takes the 320 rules")
        << QStringList{"320", "960"} << QList<int>{319, 320, 959, 960, 961} << QList<int>{0, 0, 0, 0, 1};
    QTest::newRow("320, 768 and 1920: 768 from its own width, 1920 beyond it")
        << QStringList{"320", "768", "1920"} << QList<int>{767, 768, 1919, 1920, 1921}
        << QList<int>{0, 1, 1, 1, 2};
}

void TestResponsiveCss::breakpoints()
{
    QFETCH(QStringList, screens);
    QFETCH(QList<int>, widths);
    QFETCH(QList<int>, applied);
    const QString css = publishedCss(screens);
    QVERIFY2(css.contains(QLatin1String("@media")), qPrintable(css));
    const QJsonObject measures = measured(css, widths);
    QVERIFY2(!measures.isEmpty(), "the page was not measured");
    for (int i = 0; i < widths.size(); ++i) {
        const QString left = QStringLiteral("%1px").arg(10 * (applied.at(i) + 1));
        QVERIFY2(probe(measures, widths.at(i)).value(QStringLiteral("left")).toString() == left,
                 qPrintable(QStringLiteral("at %1 px: %2 instead of %3\n%4")
                                .arg(widths.at(i))
                                .arg(probe(measures, widths.at(i)).value(QStringLiteral("left")).toString(),
                                     left, css)));
    }
}

// A 100 x 50 box at (0, 0) turned by 90 degrees about its centre covers
// x 25 to 75 and y -25 to 75.
void TestResponsiveCss::rotatedBoxStandsWhereTheEditorShowsIt()
{
    const QString css = publishedCss({QStringLiteral("960")}, [](DataItemSmartText &text) {
        DataItemGeometry &geometry =
            text.responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("960"))))->geometry();
        geometry.setSize(QSize(100, 50));
        geometry.setPos(QPointF(50, 25));
        geometry.setRotation(90);
    });
    QVERIFY2(!css.contains(QLatin1String("@media")), qPrintable(css));
    const QJsonObject measures = measured(css, {960});
    QVERIFY2(!measures.isEmpty(), "the page was not measured");
    const QJsonArray rect = probe(measures, 960).value(QStringLiteral("rect")).toArray();
    QCOMPARE(rect.size(), 4);
    QCOMPARE(rect.at(0).toDouble(), 25.0);
    QCOMPARE(rect.at(1).toDouble(), -25.0);
    QCOMPARE(rect.at(0).toDouble() + rect.at(2).toDouble(), 75.0);
    QCOMPARE(rect.at(1).toDouble() + rect.at(3).toDouble(), 75.0);
}

void TestResponsiveCss::aRuleOfOneScreenHoldsOnItsRangeOnly_data()
{
    QTest::addColumn<QStringList>("screens");
    // The screen (index in ascending order) whose rules alone add 7 px of
    // top padding to the 20 px high component.
    QTest::addColumn<int>("screen");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QList<bool>>("padded");
    QTest::newRow("the narrowest of three: up to the second screen's start")
        << QStringList{"320", "768", "1920"} << 0 << QList<int>{375, 767, 768, 1920, 1921}
        << QList<bool>{true, true, false, false, false};
    QTest::newRow("the middle of three: not beyond the widest screen's width")
        << QStringList{"320", "768", "1920"} << 1 << QList<int>{767, 768, 1920, 1921, 2400}
        << QList<bool>{false, true, true, false, false};
    QTest::newRow("the second of four: not on the wider middle screen")
        << QStringList{"320", "768", "1024", "1440"} << 1
        << QList<int>{767, 768, 1023, 1024, 1280, 1440, 1441}
        << QList<bool>{false, true, true, false, false, false, false};
}

void TestResponsiveCss::aRuleOfOneScreenHoldsOnItsRangeOnly()
{
    QFETCH(QStringList, screens);
    QFETCH(int, screen);
    QFETCH(QList<int>, widths);
    QFETCH(QList<bool>, padded);
    const QString css = publishedCss(screens, {}, [screen](ItemGenerationContext &item) {
        blockForScreen(item.screenCss(), item.screenList().at(screen), 0)
            ->setProperty(QStringLiteral("padding-top"), QStringLiteral("7px"));
    });
    const QJsonObject measures = measured(css, widths);
    QVERIFY2(!measures.isEmpty(), "the page was not measured");
    for (int i = 0; i < widths.size(); ++i) {
        const double height =
            probe(measures, widths.at(i)).value(QStringLiteral("rect")).toArray().at(3).toDouble();
        QVERIFY2(
            height == (padded.at(i) ? 27.0 : 20.0),
            qPrintable(QStringLiteral("at %1 px: %2 px high\n%3").arg(widths.at(i)).arg(height).arg(css)));
    }
}

// Floating at the top left on the middle screen and at the top right on the
// widest: on the widest screen the component keeps its distance to the
// window's right edge (1920 - 50 = 1870 px), whatever the middle screen says.
void TestResponsiveCss::floatingPlaceOfOneScreenStaysOnIt()
{
    const QString css = publishedCss({"320", "768", "1920"}, [](DataItemSmartText &text) {
        text.extraHtml().setFloat(true);
        for (const QString screen : {"320", "768", "1920"})
            text.responsiveComp(ScreenKey(ScreenResponsive(screen)))
                ->floatProperties()
                .setLockPoint(screen == QLatin1String("1920") ? 2 : 0);
    });
    const QJsonObject measures = measured(css, {1000, 2000});
    QVERIFY2(!measures.isEmpty(), "the page was not measured");
    // On the middle screen: 20 px from the left edge.
    QCOMPARE(probe(measures, 1000).value(QStringLiteral("rect")).toArray().at(0).toDouble(), 20.0);
    const QJsonArray wide = probe(measures, 2000).value(QStringLiteral("rect")).toArray();
    QVERIFY2(wide.at(0).toDouble() + wide.at(2).toDouble() == 2000.0 - 1870.0, qPrintable(css));
}

APP_TEST_MAIN(TestResponsiveCss)
#include "tst_responsivecss.moc"
