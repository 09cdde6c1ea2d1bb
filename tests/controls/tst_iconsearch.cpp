#include "EditorTestMain.h"
#include "FontAwesome/FontAwesomePanelResultWidget.h"
#include "FontAwesome/FontAwesomePanelStylesResultWidget.h"
#include "FontAwesome/FontAwesomeSelectDialog.h"
#include "FontAwesome/Search/FontAwesomeResultBrige.h"
#include "FontAwesome/Search/FontAwesomeResultThread.h"
#include "FontAwesomePackage.h"
#include "SearchLineEdit.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QSemaphore>

namespace {

QStringList resultNames(const FontAwesomePanelResultWidget *results)
{
    QStringList names;
    for (int row = 0; row < results->count(); ++row)
        names << results->item(row)->data(FontAwesomePanelResultWidget::NameRole).toString();
    return names;
}

// An icon search that may hold its first item until released, and reports
// at most a few more matches than its limit.
class HeldThread : public FontAwesomeResultThread
{
public:
    HeldThread(QSemaphore *entered, QSemaphore *release, int limit) : mEntered(entered), mRelease(release)
    {
        if (limit > 0)
            setLimit(limit);
    }

protected:
    void processItem(const NamedItemList &item) override
    {
        if (mRelease) {
            mEntered->release();
            mRelease->acquire();
            mRelease = nullptr;
        }
        FontAwesomeResultThread::processItem(item);
    }

private:
    QSemaphore *mEntered;
    QSemaphore *mRelease;
};

// The dialog's search bridge as the dialog builds it, recording the query of
// every search it launches; the next search it launches may be held.
class RecordingBridge : public FontAwesomeResultBrige
{
public:
    using FontAwesomeResultBrige::FontAwesomeResultBrige;

    QStringList queries;
    QSemaphore *holdEntered = nullptr;
    QSemaphore *holdRelease = nullptr;
    QPointer<GenericAutoSuggestThread> lastThread;

protected:
    GenericAutoSuggestThread *createThread() override
    {
        auto *thread = new HeldThread(holdEntered, holdRelease, 0);
        holdEntered = nullptr;
        holdRelease = nullptr;
        lastThread = thread;
        return thread;
    }
    void prepareThread(GenericAutoSuggestThread *thread) override
    {
        FontAwesomeResultBrige::prepareThread(thread);
        connect(thread, &GenericAutoSuggestThread::started, this,
                [this, thread] { queries << thread->query(); });
    }
};

// A search field and a result list with a recording bridge, searching the
// items the icon dialog built for all categories.
struct SearchFixture
{
    SearchFixture() : dialog(nullptr, &icon), bridge(new RecordingBridge(&edit, &results))
    {
        QTRY_VERIFY_WITH_TIMEOUT(dialog.stylesList()->currentItem(), TEST_WAIT_MS);
        bridge->setItems(dialog.bridge()->items());
    }
    // Types the text and waits for the search that follows.
    bool type(const QString &text)
    {
        QSignalSpy finished(bridge, &FontAwesomeResultBrige::searchFinished);
        QTest::keyClicks(&edit, text);
        return finished.wait(TEST_WAIT_MS);
    }
    QStringList names() const { return resultNames(&results); }

    FontAwesomeIconData icon;
    FontAwesomeSelectDialog dialog;
    QLineEdit edit;
    FontAwesomePanelResultWidget results;
    RecordingBridge *bridge;
};

} // namespace

// The icon search as the icon dialog runs it: after a pause in typing, on a
// thread of its own, matches ordered by how well they match, each with its
// preview; a later search drops whatever the earlier one still reports.
class TestIconSearch : public QObject
{
    Q_OBJECT

private slots:
    void oneSearchAfterThePauseInTyping();
    void theQueryIsSimplified();
    void exactMatchesFirstThenStartsThenContains();
    void aCategoryLabelFindsItsIcons();
    void anEmptyQueryListsTheCategoryInItsOrder();
    void itemsCarryNameStylesAndTooltip();
    void aSupersededSearchAddsNothingToTheNewList();
    void theLimitStopsOneMatchLater();
};

void TestIconSearch::oneSearchAfterThePauseInTyping()
{
    SearchFixture f;
    QSignalSpy finished(f.bridge, &FontAwesomeResultBrige::searchFinished);
    QTest::keyClicks(&f.edit, QStringLiteral("arr"));
    QTest::keyClicks(&f.edit, QStringLiteral("ow"));
    QVERIFY(finished.wait(TEST_WAIT_MS));
    QCOMPARE(f.bridge->queries, QStringList{QStringLiteral("arrow")});
    QVERIFY(f.names().contains(QStringLiteral("arrow-right")));
}

void TestIconSearch::theQueryIsSimplified()
{
    SearchFixture f;
    QVERIFY(f.type(QStringLiteral("  Arrow   right ")));
    QCOMPARE(f.bridge->queries, QStringList{QStringLiteral("Arrow right")});
}

void TestIconSearch::exactMatchesFirstThenStartsThenContains()
{
    SearchFixture f;
    QVERIFY(f.type(QStringLiteral("car")));
    const QStringList names = f.names();
    // Those with "car" as name or word, by name; then a name or word
    // starting with it; then containing it.
    QCOMPARE(names.mid(0, 5), (QStringList{"air-freshener", "car", "gas-pump", "parking", "taxi"}));
    QVERIFY(names.indexOf("caravan") > 4);
    QVERIFY(names.indexOf("car-battery") > 4);
    QVERIFY(names.indexOf("caravan") < names.indexOf("id-card"));
    QVERIFY(names.indexOf("car-battery") < names.indexOf("credit-card"));
    QCOMPARE(names.size(), QSet<QString>(names.begin(), names.end()).size());
}

void TestIconSearch::aCategoryLabelFindsItsIcons()
{
    const QJsonObject animals =
        FontAwesomePackage::metadata().value("categories").toObject().value("animals").toObject();
    QVERIFY(!animals.isEmpty());
    SearchFixture f;
    QVERIFY(f.type(QStringLiteral("Animals")));
    QStringList expected;
    for (const QJsonValue &name : animals.value("icons").toArray())
        expected << name.toString();
    expected.sort();
    // No other icon has "animals" as a word: its icons come first, by name.
    QCOMPARE(f.names().mid(0, expected.size()), expected);
}

void TestIconSearch::anEmptyQueryListsTheCategoryInItsOrder()
{
    const QJsonObject animals =
        FontAwesomePackage::metadata().value("categories").toObject().value("animals").toObject();
    QVERIFY(!animals.isEmpty());
    FontAwesomeIconData icon;
    FontAwesomeSelectDialog dialog(nullptr, &icon);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.stylesList()->currentItem(), TEST_WAIT_MS);
    const int index = dialog.categoryCombo()->findData(QStringLiteral("animals"));
    QVERIFY(index > 0);
    QCOMPARE(dialog.categoryCombo()->itemText(index), animals.value("label").toString());
    QSignalSpy finished(dialog.bridge(), &FontAwesomeResultBrige::searchFinished);
    dialog.categoryCombo()->setCurrentIndex(index);
    emit dialog.categoryCombo()->activated(index);
    QVERIFY(finished.wait(TEST_WAIT_MS));
    QStringList expected;
    for (const QJsonValue &name : animals.value("icons").toArray())
        expected << name.toString();
    QCOMPARE(resultNames(dialog.resultList()), expected);
}

void TestIconSearch::itemsCarryNameStylesAndTooltip()
{
    SearchFixture f;
    QVERIFY(f.type(QStringLiteral("smile")));
    const QList<QListWidgetItem *> found = f.results.findItems(QStringLiteral("smile"), Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    QListWidgetItem *smile = found.first();
    QCOMPARE(smile->data(256).toString(), QStringLiteral("smile"));
    QCOMPARE(smile->data(257).toStringList(), (QStringList{"solid", "regular"}));
    QCOMPARE(smile->toolTip(), QStringLiteral("Smiling Face\nsmile:solid"));
    const QImage preview = smile->icon().pixmap(QSize(50, 50)).toImage();
    QVERIFY(!preview.isNull());
    // Drawn in the list's text colour.
    const QColor text = f.results.palette().color(QPalette::Active, QPalette::Text);
    bool drawn = false;
    for (int y = 0; y < preview.height() && !drawn; ++y) {
        for (int x = 0; x < preview.width() && !drawn; ++x) {
            const QColor pixel = preview.pixelColor(x, y);
            drawn = pixel.alpha() == 255 && pixel.rgb() == text.rgb();
        }
    }
    QVERIFY(drawn);
}

void TestIconSearch::aSupersededSearchAddsNothingToTheNewList()
{
    SearchFixture f;
    QSemaphore entered;
    QSemaphore release;
    f.bridge->holdEntered = &entered;
    f.bridge->holdRelease = &release;
    // Every icon: the first one is held back until the next search is done.
    f.bridge->launchSearch();
    QPointer<GenericAutoSuggestThread> held = f.bridge->lastThread;
    QVERIFY(entered.tryAcquire(1, TEST_WAIT_MS));
    QVERIFY(f.type(QStringLiteral("camera")));
    const QStringList found = f.names();
    QVERIFY(found.contains(QStringLiteral("camera")));
    release.release();
    QTRY_VERIFY_WITH_TIMEOUT(!held, TEST_WAIT_MS);
    QCOMPARE(f.names(), found);
    QVERIFY(!found.contains(QStringLiteral("500px")));
}

void TestIconSearch::theLimitStopsOneMatchLater()
{
    SearchFixture f;
    auto *thread = new HeldThread(nullptr, nullptr, 3);
    thread->setItems(f.bridge->items());
    // Queued to this thread, in the order the search sends them.
    QObject receiver;
    int found = 0;
    bool finished = false;
    connect(thread, &FontAwesomeResultThread::suggestionFound, &receiver, [&found] { ++found; });
    connect(thread, &GenericAutoSuggestThread::searchFinished, &receiver, [&finished] { finished = true; });
    thread->startSearch(QString());
    QTRY_VERIFY_WITH_TIMEOUT(finished, TEST_WAIT_MS);
    QCOMPARE(found, 4);
}

EDITOR_TEST_MAIN(TestIconSearch)
#include "tst_iconsearch.moc"
