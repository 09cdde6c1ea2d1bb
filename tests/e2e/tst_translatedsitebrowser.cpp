/*
 * Runs one automatic translation end to end and judges it by what a browser reports of the
 * published English home page. The costly part happens once, in initTestCase: the service starts,
 * texts are added, counted, translated in a pool, applied to the project and published, and the
 * page script's report is kept in mResult. Three of the tests only read that report. The last one
 * goes back to the project itself, which still holds the applied translations.
 */
#include "../translation/TranslationBench.h"
#include "AppTestMain.h"
#include "AutoTranslator/AutoTranslatorProjectProcessor.h"
#include "FakeTranslationService.h"
#include "PublishedHomePage.h"
#include "ScopedTranslationService.h"
#include "TrApiAppSettingsEntry.h"
#include "TrApiThreadPooler.h"

#include <QJsonArray>
#include <QSignalSpy>

namespace {

const QString EN = QStringLiteral("en");

// A smart text of the home page with the French text, marked with a class
// "probe-<name>" on the published page; rich HTML or plain.
void addProbeText(Project *project, const QString &name, const QString &french, bool html)
{
    auto *component = new DataItemSmartText();
    component->extraHtml().devOptions().setEnabled(true);
    // The name comes back as the key under "probes" in the page script's result: "plain" gives the
    // class "probe-plain" and is read as probes.plain.
    component->extraHtml().devOptions().setCssClass(QStringLiteral("probe-") + name);
    component->textContainer().forceOneBlock();
    SmtTextBlockData &block = component->textContainer().block(0);
    block.getForceLangDatas(QStringLiteral("fr")).setHtml(french, {});
    // 1 stands for an HTML text and 2 for a plain one, so the "plain" probe gets 2 although its
    // French is written with a p tag.
    block.datas().setOptions(html ? 1 : 2);
    project->homePage()->pageData()->items().append(component);
    project->homePage()->setModified();
}

} // namespace

// A site translated by a service whose answers carry markup meant to run
// script, published and loaded in headless Chromium: nothing of it runs, a
// plain text's answer is shown as text, an HTML text's answer keeps its text
// but neither its picture, its handler nor its script link.
class TestTranslatedSiteBrowser : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    QTemporaryDir mProjectDir;
    QTemporaryDir mLocal;
    FakeTranslationService mService;
    // Held by pointer because it needs the service's address, known only after the start. Members
    // are destroyed in reverse order, so the project goes first, then this, then the service and
    // the folders.
    std::unique_ptr<ScopedTranslationService> mPlugin;
    std::unique_ptr<Project> mProject;
    // Filled at the end of initTestCase. Qt Test runs no test function when that one fails, so the
    // tests read it without checking.
    QJsonObject mResult;

private slots:
    void initTestCase();
    void nothingOfTheAnswersRuns();
    void plainAnswerIsText();
    void htmlAnswerKeepsOnlyAllowedMarkup();
    void recountOffersNothing();
};

void TestTranslatedSiteBrowser::initTestCase()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    QString error;
    QVERIFY2(mService.start(QStringLiteral(FAKE_TRANSLATION_SERVICE_SCRIPT), &error), qPrintable(error));
    mService.setScenario(QStringLiteral("hostile"));
    mPlugin = std::make_unique<ScopedTranslationService>(mService.baseAddress());
    QVERIFY(TrApiAppSettingsEntry().storeApiKey(TrApi_Deepl::KEY_PLUGIN, QStringLiteral("k-test:fx")));
    mProject =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), mProjectDir, mLocal.path());
    QVERIFY(mProject);
    Project *project = mProject.get();
    TranslationBench::enableAutoTranslation(project, {EN});
    addProbeText(project, QStringLiteral("plain"), QStringLiteral("<p>Bonjour</p>"), false);
    addProbeText(project, QStringLiteral("html"), QStringLiteral("<p>Voir <b>la page</b></p>"), true);

    // The translation as the auto-translator runs it: check, pool, apply.
    InfoProcessingCheckTr check;
    AutoTranslatorProjectProcessor::checkTranslations(project, &check);
    // A lower bound, since the site's own texts may count beside the two probes.
    QVERIFY(check.nbTextsToTranslate >= 2);
    TrApiThreadPooler pool;
    // Must be connected before the start, or an early finish would go unseen and the wait below
    // would time out.
    QSignalSpy finished(&pool, &TrApiThreadPooler::finished);
    for (const TrInputItem &item : qAsConst(check.inputItems)) {
        TrApiProcessorContext context;
        context.pluginKey = TrApi_Deepl::KEY_PLUGIN;
        context.input = item;
        pool.contexts() << context;
    }
    TrApiProcessorContext prepared;
    mPlugin->plugin().prepare(&prepared);
    pool.start(&mPlugin->plugin(), prepared);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 2 * TEST_WAIT_MS);
    // The answers are read from the pool's own contexts, hence only after it has finished.
    AutoTranslatorProjectProcessor::applyTranslations(project, pool.contexts());

    const PageScriptRun run = runOnPublishedHomePage(project, EN, QStringLiteral(E2E_NODE_MODULES),
                                                     QFINDTESTDATA("translated_page.js"));
    QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
    mResult = run.result;
    // An absent "probes" reads as an empty object, so this fails here with the script's output
    // rather than later with an empty text.
    QVERIFY2(mResult.value("probes").toObject().contains("plain"), run.output.constData());
}

void TestTranslatedSiteBrowser::nothingOfTheAnswersRuns()
{
    QCOMPARE(mResult.value("problems").toArray(), QJsonArray());
    QCOMPARE(mResult.value("dialogs").toInt(), 0);
    const QJsonObject injected = mResult.value("injected").toObject();
    QCOMPARE(injected.value("images").toInt(), 0);
    QCOMPARE(injected.value("handlers").toInt(), 0);
    QCOMPARE(injected.value("scriptLinks").toInt(), 0);
    QCOMPARE(injected.value("scripts").toInt(), 0);
}

void TestTranslatedSiteBrowser::plainAnswerIsText()
{
    const QJsonObject plain = mResult.value("probes").toObject().value("plain").toObject();
    // Had the browser parsed the tags as markup, they would be missing from the text.
    QVERIFY2(plain.value("text").toString().contains(QStringLiteral("</title><script>alert(1)</script>")),
             qPrintable(plain.value("text").toString()));
}

void TestTranslatedSiteBrowser::htmlAnswerKeepsOnlyAllowedMarkup()
{
    const QJsonObject html = mResult.value("probes").toObject().value("html").toObject();
    QCOMPARE(html.value("text").toString().trimmed(), QStringLiteral("t"));
    QCOMPARE(html.value("links").toArray(), QJsonArray());
}

void TestTranslatedSiteBrowser::recountOffersNothing()
{
    // A fresh count on the same project: the applied answers must leave no text to translate, even
    // those whose markup was dropped.
    InfoProcessingCheckTr check;
    AutoTranslatorProjectProcessor::checkTranslations(mProject.get(), &check);
    QCOMPARE(check.nbTextsToTranslate, qint64(0));
}

APP_TEST_MAIN(TestTranslatedSiteBrowser)
#include "tst_translatedsitebrowser.moc"
