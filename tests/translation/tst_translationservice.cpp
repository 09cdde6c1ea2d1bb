/*
 * Runs the DeepL plug-in and its job pool against a local fake service started from a script, and
 * checks both the result of a job and the requests the service recorded. Before each test function
 * and data row, init() starts a new service and stores a key, so neither recorded requests nor a
 * chosen scenario pass from one row to the next. A test sets the scenario first, then builds the
 * plug-in on the service's base address, hands it a job together with a prepared context, and
 * reads the job's output. The pool tests do the same through a queue of jobs and wait for the
 * finished signal.
 */
#include "FakeTranslationService.h"
#include "TestMain.h"
#include "TrApiAppSettingsEntry.h"
#include "TrApiProcessorContext.h"
#include "TrApiThreadPooler.h"
#include "TrApi_Deepl.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The same key is spelled out again in the authorization header expected by
// translationRequestCarriesKeyAndCodes(), so the two have to change together.
const QString KEY = QStringLiteral("k-test:fx");

// Builds one translation job. The source language is fixed to "fr", which is why the request tests
// expect "FR" as source_lang whatever the target is.
TrApiProcessorContext job(const QString &text, const QString &target, bool html,
                          int mode = TrApiProcessorContext::MODE_TRANSLATE)
{
    TrApiProcessorContext context;
    context.mode = mode;
    context.pluginKey = TrApi_Deepl::KEY_PLUGIN;
    context.input.setIsoLangSource(QStringLiteral("fr"));
    context.input.setIsoLangTarget(target);
    context.input.setHtml(html);
    context.input.setText(text);
    return context;
}

// QVERIFY returns from the function it stands in without a value, so a helper that uses it has to
// return void.
void storeKey(const QString &key)
{
    TrApiAppSettingsEntry entry;
    QVERIFY(entry.storeApiKey(TrApi_Deepl::KEY_PLUGIN, key));
}

} // namespace

// Lets the enum travel through a QVariant, which the "found" column of keyTest_data() and its
// QFETCH need. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(TrApiModule_Base::KeyTest)

// The DeepL plug-in against a fake service on the loopback: what it sends,
// how it reads the answers, its key test, its cost estimate and the pool
// that runs its jobs.
class TestTranslationService : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void translationRequestCarriesKeyAndCodes_data();
    void translationRequestCarriesKeyAndCodes();
    void serviceFailuresAreErrorsOfTheItem_data();
    void serviceFailuresAreErrorsOfTheItem();
    void keyTest_data();
    void keyTest();
    void addressOtherThanHttpsOrLoopbackIsRefused();
    void simulationSendsNothing();
    void costEstimate_data();
    void costEstimate();
    void poolProcessesEveryJob();
    void emptyPoolFinishes();
    void cancelStopsASlowAnswer();

private:
    // Lets the plug-in fill a blank context through prepare(). process() takes the result beside
    // the job itself, and the pool gets one such context for the whole batch.
    TrApiProcessorContext prepared(const TrApi_Deepl &plugin) const
    {
        TrApiProcessorContext context;
        plugin.prepare(&context);
        return context;
    }
    // Passed by address as the cancel question of process(): it answers no each time, so a job run
    // directly goes on to its end.
    static bool notCancelled() { return false; }

    // Replaced in init() and destroyed in cleanup(), so the list of recorded requests starts empty
    // for each row. The exact request counts in the tests depend on that.
    std::unique_ptr<FakeTranslationService> mService;
};

// QtTest calls this before each data row too, so a row that stored another key, as keyTest() does,
// has no effect on the next one.
void TestTranslationService::init()
{
    mService = std::make_unique<FakeTranslationService>();
    QString error;
    // When the script can't be started this fails init(), and QtTest then doesn't run the test
    // function for that row.
    QVERIFY2(mService->start(QStringLiteral(FAKE_TRANSLATION_SERVICE_SCRIPT), &error), qPrintable(error));
    storeKey(KEY);
}

void TestTranslationService::cleanup()
{
    mService.reset();
}

// The service code is not just the iso code in capitals: "pt_br" has to become "PT-BR", with a
// hyphen in place of the underscore.
void TestTranslationService::translationRequestCarriesKeyAndCodes_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("html");
    QTest::addColumn<QString>("serviceCode");
    QTest::newRow("plain text: no tag handling") << "de" << false << "DE";
    QTest::newRow("HTML text: tag handling html") << "de" << true << "DE";
    QTest::newRow("regional iso code: the service's code") << "pt_br" << false << "PT-BR";
}

void TestTranslationService::translationRequestCarriesKeyAndCodes()
{
    QFETCH(QString, target);
    QFETCH(bool, html);
    QFETCH(QString, serviceCode);
    const TrApi_Deepl plugin(mService->baseAddress());
    TrApiProcessorContext context = job(QStringLiteral("Bonjour"), target, html);
    QVERIFY(plugin.process(&context, prepared(plugin), &notCancelled));

    QVERIFY2(!context.output.errorOccured(), qPrintable(context.output.errorMessage()));
    // The fake service answers with the code it was sent, a colon and the text, for example
    // "PT-BR:Bonjour". A match shows that the output was taken from the answer and that the right
    // code reached the service.
    QCOMPARE(context.output.translatedText(), serviceCode + QStringLiteral(":Bonjour"));
    const QList<FakeTranslationService::Request> requests =
        mService->requestsTo(QStringLiteral("/v2/translate"));
    // One job makes one request. The check also guards the first() calls below, since QCOMPARE
    // leaves the function when the list is empty.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().method, QStringLiteral("POST"));
    QCOMPARE(requests.first().authorization, QStringLiteral("DeepL-Auth-Key k-test:fx"));
    QCOMPARE(requests.first().body.value("target_lang").toString(), serviceCode);
    QCOMPARE(requests.first().body.value("source_lang").toString(), QStringLiteral("FR"));
    QCOMPARE(requests.first().body.value("text").toArray(), QJsonArray{QStringLiteral("Bonjour")});
    // For plain text the field has to be absent from the body, not merely empty or false.
    QCOMPARE(requests.first().body.contains("tag_handling"), html);
    if (html)
        QCOMPARE(requests.first().body.value("tag_handling").toString(), QStringLiteral("html"));
}

// The messages are fragments looked for inside the full error text, so the wording around them may
// change freely. Two rows expect the same fragment: an answer that isn't JSON and one with another
// number of translations are reported alike.
void TestTranslationService::serviceFailuresAreErrorsOfTheItem_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("message");
    QTest::newRow("456: quota exceeded") << "quota"
                                         << "quota exceeded";
    QTest::newRow("403: key refused") << "forbidden"
                                      << "the service refused the key";
    QTest::newRow("500: the server's status") << "failure"
                                              << "The server answered 500";
    QTest::newRow("not JSON") << "notjson"
                              << "could not be read";
    QTest::newRow("another count than sent") << "wrongcount"
                                             << "could not be read";
    QTest::newRow("over the size cap") << "oversized"
                                       << "larger than the limit";
}

void TestTranslationService::serviceFailuresAreErrorsOfTheItem()
{
    QFETCH(QString, scenario);
    QFETCH(QString, message);
    // Set before the job runs, because the scenario decides how the service answers the request
    // that process() sends.
    mService->setScenario(scenario);
    const TrApi_Deepl plugin(mService->baseAddress());
    TrApiProcessorContext context = job(QStringLiteral("Bonjour"), QStringLiteral("de"), false);
    // process() returns true here although the service failed: the failure is carried by the job's
    // output, not by the return value.
    QVERIFY(plugin.process(&context, prepared(plugin), &notCancelled));

    QVERIFY(context.output.errorOccured());
    QVERIFY2(context.output.errorMessage().contains(message), qPrintable(context.output.errorMessage()));
    // An error message can end up in front of the user, so the key must not be part of it, even
    // when the service refused that very key.
    QVERIFY(!context.output.errorMessage().contains(KEY));
    // A failed job leaves no text behind, so nothing partial can be taken for a translation.
    QVERIFY(context.output.translatedText().isEmpty());
}

// The last column counts the requests the service should have recorded. It is 0 in two different
// cases: the plug-in asks nothing when it has no key, and a stopped service records nothing.
void TestTranslationService::keyTest_data()
{
    using KeyTest = TrApiModule_Base::KeyTest;
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<bool>("running");
    QTest::addColumn<KeyTest>("found");
    QTest::addColumn<int>("requests");
    QTest::newRow("accepted key") << KEY << "normal" << true << KeyTest::Accepted << 1;
    QTest::newRow("403: refused") << KEY << "forbidden" << true << KeyTest::Refused << 1;
    QTest::newRow("no key: refused, nothing asked") << ""
                                                    << "normal" << true << KeyTest::Refused << 0;
    // An answer of 503 counts as unreachable rather than refused, because it says nothing about
    // the key. The request did arrive, hence the count of 1.
    QTest::newRow("503: the service cannot be reached")
        << KEY << "unavailable" << true << KeyTest::Unreachable << 1;
    QTest::newRow("nothing listening: the service cannot be reached")
        << KEY << "normal" << false << KeyTest::Unreachable << 0;
}

void TestTranslationService::keyTest()
{
    QFETCH(QString, key);
    QFETCH(QString, scenario);
    QFETCH(bool, running);
    QFETCH(TrApiModule_Base::KeyTest, found);
    QFETCH(int, requests);
    // Overrides the key that init() stored a moment before.
    storeKey(key);
    mService->setScenario(scenario);
    // Stopped before the plug-in is used, so its connection finds nobody listening. The service
    // object itself stays alive and its request list can still be read below.
    if (!running)
        mService->stop();
    const TrApi_Deepl plugin(mService->baseAddress());
    QCOMPARE(plugin.testApiKey(), found);
    const QList<FakeTranslationService::Request> asked = mService->requests();
    QCOMPARE(asked.size(), requests);
    // For the rows that expect no request this loop has nothing to check, and the size comparison
    // above carries them alone.
    for (const FakeTranslationService::Request &request : asked) {
        QCOMPARE(request.method, QStringLiteral("GET"));
        QCOMPARE(request.path, QStringLiteral("/v2/usage"));
        QCOMPARE(request.authorization, QStringLiteral("DeepL-Auth-Key ") + key);
    }
}

void TestTranslationService::addressOtherThanHttpsOrLoopbackIsRefused()
{
    // The fake service's port on another name of the loopback: refused
    // before anything is sent.
    QString address = mService->baseAddress();
    address.replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"));
    const TrApi_Deepl plugin(address);
    QCOMPARE(plugin.testApiKey(), TrApiModule_Base::KeyTest::Unreachable);
    TrApiProcessorContext context = job(QStringLiteral("Bonjour"), QStringLiteral("de"), false);
    // The refusal takes the same path as a failure of the service: process() returns true and the
    // job carries the error.
    QVERIFY(plugin.process(&context, prepared(plugin), &notCancelled));
    QVERIFY(context.output.errorOccured());
    QVERIFY(mService->requests().isEmpty());
}

void TestTranslationService::simulationSendsNothing()
{
    storeKey(QString());
    const TrApi_Deepl plugin(mService->baseAddress());
    TrApiProcessorContext context =
        job(QStringLiteral("Bonjour"), QStringLiteral("de"), false, TrApiProcessorContext::MODE_SIMULATE);
    // A simulated job gets a blank context instead of a prepared one, so this mode must not depend
    // on what prepare() fills in.
    QVERIFY(plugin.process(&context, TrApiProcessorContext(), &notCancelled));
    QVERIFY(!context.output.errorOccured());
    // The prefix is the iso target as the job gave it, "de", and not the service's code "DE" that
    // a real request would carry.
    QCOMPARE(context.output.translatedText(), QStringLiteral("[de] Bonjour"));
    QVERIFY(mService->requests().isEmpty());
}

// The rate is a price per million characters: 20 x 500,000 / 1,000,000 gives 10, shown with two
// decimals and the currency. A rate without a currency is treated like no rate at all.
void TestTranslationService::costEstimate_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<qint64>("characters");
    QTest::addColumn<QString>("cost");
    QTest::newRow("no rate") << ""
                             << "" << qint64(500000) << "No rate set";
    QTest::newRow("rate without currency") << "20"
                                           << "" << qint64(500000) << "No rate set";
    QTest::newRow("20 EUR per million, 500,000 characters") << "20"
                                                            << "EUR" << qint64(500000) << "10.00 EUR";
}

void TestTranslationService::costEstimate()
{
    QFETCH(QString, rate);
    QFETCH(QString, currency);
    QFETCH(qint64, characters);
    QFETCH(QString, cost);
    TrApiAppSettingsEntry entry;
    entry.setRatePerMillion(rate);
    entry.setCurrency(currency);
    // The rate and currency come from the entry passed in, which is never stored, and the plug-in
    // needs no service address for this.
    QCOMPARE(TrApi_Deepl().costText(characters, &entry), cost);
}

void TestTranslationService::poolProcessesEveryJob()
{
    // Declared before the pool and therefore destroyed after it. The pool is given a bare pointer
    // to the plug-in and uses it while jobs run.
    const TrApi_Deepl plugin(mService->baseAddress());
    TrApiThreadPooler pool;
    // Both spies are connected before start(), so that no early signal is missed.
    QSignalSpy finished(&pool, &TrApiThreadPooler::finished);
    QSignalSpy progress(&pool, &TrApiThreadPooler::progressValueChanged);
    for (int i = 0; i < 7; ++i)
        pool.contexts() << job(QStringLiteral("Texte %1").arg(i), QStringLiteral("de"), false);
    pool.start(&plugin, prepared(plugin));
    // Asked straight after start(), before the wait below lets the event loop run.
    QVERIFY(pool.isBusy());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, TEST_WAIT_MS);
    QVERIFY(!pool.isBusy());
    // The progress value counts finished jobs, so its last report equals the number of jobs
    // queued.
    QCOMPARE(progress.last().first().toInt(), 7);
    // Each result has to sit in the context of its own job: entry 3 holds "DE:Texte 3", in
    // whatever order the answers came back.
    for (int i = 0; i < 7; ++i) {
        QVERIFY(pool.contexts().at(i).done);
        QCOMPARE(pool.contexts().at(i).output.translatedText(), QStringLiteral("DE:Texte %1").arg(i));
    }
}

void TestTranslationService::emptyPoolFinishes()
{
    TrApiThreadPooler pool;
    QSignalSpy finished(&pool, &TrApiThreadPooler::finished);
    // With no jobs queued the plug-in isn't needed, so a null pointer is allowed here. The
    // finished signal must still come, or a caller waiting for it would wait for ever.
    pool.start(nullptr, TrApiProcessorContext());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, TEST_WAIT_MS);
    QVERIFY(!pool.isBusy());
}

void TestTranslationService::cancelStopsASlowAnswer()
{
    mService->setScenario(QStringLiteral("slow"));
    const TrApi_Deepl plugin(mService->baseAddress());
    auto pool = std::make_unique<TrApiThreadPooler>();
    QSignalSpy finished(pool.get(), &TrApiThreadPooler::finished);
    pool->contexts() << job(QStringLiteral("Bonjour"), QStringLiteral("de"), false);
    pool->start(&plugin, prepared(plugin));
    // Waits until the service has recorded the request, so that cancel() meets one already under
    // way and not a job still in the queue.
    QTRY_VERIFY_WITH_TIMEOUT(!mService->requests().isEmpty(), TEST_WAIT_MS);
    pool->cancel();
    // The service answers after a minute: the request stops well before.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, TEST_WAIT_MS);
    // A cancelled job is not marked done, which tells it apart from one that ended with an error
    // or a text.
    QVERIFY(!pool->contexts().first().done);
    // Destroys the pool while the plug-in and the service still exist, so its teardown after a
    // cancelled job is covered too.
    pool.reset();
}

// The class with Q_OBJECT is defined in a .cpp file, so the generated moc source has to be
// included after it, as below.
PLATFORM_TEST_MAIN(TestTranslationService)
#include "tst_translationservice.moc"
