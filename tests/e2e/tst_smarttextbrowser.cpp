#include "AppTestMain.h"
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "DatasMultiPart/PageData.h"
#include "LinkModel/EntityLink.h"
#include "LinkModel/EntityRefPage.h"
#include "LocalPublicationFixture.h"
#include "PhpServer.h"
#include "Project/AppSettings.h"
#include "Project/Page.h"
#include "WebSynchronization/GenerationPage/GenerationPageLangContext.h"
#include "WebSynchronization/GenerationPage/PageFileLocation.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

const QString LANG = QStringLiteral("fr");

// A smart text with the probe class, the same box on every work screen.
DataItemSmartText *addText(Project *project, BasePageData *page, const QString &probe, const QRect &box,
                           const QString &html, const QList<QByteArray> &links = {})
{
    auto *text = new DataItemSmartText();
    for (const ScreenResponsive &screen : project->projectData().respScreenSettings().workScreens()) {
        DataResponsiveComp *record = text->responsiveComp(ScreenKey(screen));
        record->geometry().setSize(box.size());
        record->geometry().setPos(QRectF(box).center());
    }
    text->extraHtml().devOptions().setEnabled(true);
    text->extraHtml().devOptions().setCssClass(QStringLiteral("probe-") + probe);
    SmtTextBlockData block;
    block.getForceLangDatas(LANG).setHtml(html, links);
    text->textContainer().appendBlock(block);
    page->items().append(text);
    return text;
}

} // namespace

// A published page with smart texts loaded in headless Chromium: a folded
// read-more text unfolds, a middle-aligned text is a flex row, the text
// element is as wide as the box less its margins, links lead to their page,
// and the page reports no script error.
class TestSmartTextBrowser : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    QTemporaryDir mProjectDir;
    QTemporaryDir mLocal;
    std::unique_ptr<Project> mProject;
    QJsonObject mResult;
    QString mLinkedPage;

private slots:
    void initTestCase();
    void noScriptError();
    void readMoreTextUnfolds();
    void middleTextIsAFlexRow();
    void textWidthIsTheBoxLessItsMargins_data();
    void textWidthIsTheBoxLessItsMargins();
    void linkLeadsToThePage();
};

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

    BasePageData *data = home->pageData();
    QString lines;
    for (int i = 0; i < 30; ++i)
        lines += QStringLiteral("<p>line %1</p>").arg(i);
    addText(mProject.get(), data, QStringLiteral("top"), QRect(100, 100, 300, 60), lines)
        ->textContainer()
        .setReadMore(true);
    DataItemSmartText *middle =
        addText(mProject.get(), data, QStringLiteral("middle"), QRect(500, 100, 300, 100),
                QStringLiteral("<p>go <a data-link=\"0\">there</a></p>"), {link.toString().toUtf8()});
    middle->textContainer().setReadMore(true);
    middle->textContainer().paragraphStyleWrapper().paragraphStyle().setVerticalAlign(
        SmtParagraphStyle::VAlign::Middle);
    addText(mProject.get(), data, QStringLiteral("narrow"), QRect(100, 300, 15, 100),
            QStringLiteral("<p>n</p>"));
    home->setModified();

    SynchronizationProjectContext run;
    run.setGenerationType(3);
    run.setLanguages(mProject->langSettings(), {LANG});
    QVERIFY2(run.exec(mProject.get(), AppSettings::instance(), nullptr), qPrintable(run.errorMessage()));
    const QString site = mProject->generationFolderPath(3);
    const GenerationPageLangContext language(mProject->langSettings(), LANG);
    const QString homePath = PageFileLocation(mProject.get(), home->pageData(), &language, 3).pagePath();
    mLinkedPage =
        QFileInfo(PageFileLocation(mProject.get(), other->pageData(), &language, 3).pagePath()).fileName();

    PhpServer server(site);
    QVERIFY(server.isStarted());
    QTemporaryDir profile;
    QProcess node;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("NODE_PATH", QStringLiteral(E2E_NODE_MODULES));
    node.setProcessEnvironment(environment);
    node.start("node", {QFINDTESTDATA("smarttext_page.js"), server.url(QDir(site).relativeFilePath(homePath)),
                        profile.path(), QStringLiteral("1000")});
    QVERIFY(node.waitForFinished(180000));
    const QByteArray output = node.readAllStandardOutput();
    QVERIFY2(node.exitCode() == 0, output.constData());
    mResult = QJsonDocument::fromJson(output).object();
    QVERIFY2(mResult.value("texts").toObject().size() == 3, output.constData());
}

void TestSmartTextBrowser::noScriptError()
{
    const QJsonArray errors = mResult.value("errors").toArray();
    QVERIFY2(errors.isEmpty(), QJsonDocument(errors).toJson().constData());
}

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
    const QJsonArray links =
        mResult.value("texts").toObject().value("middle").toObject().value("links").toArray();
    QCOMPARE(links.size(), 1);
    QVERIFY2(links.first().toString().endsWith(mLinkedPage), qPrintable(links.first().toString()));
}

APP_TEST_MAIN(TestSmartTextBrowser)
#include "tst_smarttextbrowser.moc"
