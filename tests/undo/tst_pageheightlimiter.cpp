#include "AppTestMain.h"
#include "EditorPixel/PageHeightLimiterItem.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorPixel/Undo/HeightPageModifyCommand.h"

class TestPageHeightLimiter : public QObject
{
    Q_OBJECT
private slots:
    void lowestAllowedY_data();
    void lowestAllowedY();
    void barStopsAtTheLimit_data();
    void barStopsAtTheLimit();
    void heightLabel_data();
    void heightLabel();
    void releaseWithoutComponentsPushesOneCommand();
};

void TestPageHeightLimiter::lowestAllowedY_data()
{
    QTest::addColumn<QRectF>("items");
    QTest::addColumn<bool>("bottomLayer");
    QTest::addColumn<double>("limit");
    QTest::newRow("components reaching y 800") << QRectF(10, 300, 200, 500) << false << 800.0;
    QTest::newRow("bottom template spanning 120 pixels") << QRectF(0, 880, 100, 120) << true << 120.0;
    QTest::newRow("no editable component") << QRectF() << false << 0.0;
}

void TestPageHeightLimiter::lowestAllowedY()
{
    QFETCH(QRectF, items);
    QFETCH(bool, bottomLayer);
    QFETCH(double, limit);
    QCOMPARE(PageHeightLimiterItem::limitFor(items, bottomLayer), limit);
}

void TestPageHeightLimiter::barStopsAtTheLimit_data()
{
    QTest::addColumn<double>("minimumY");
    QTest::addColumn<double>("proposed");
    QTest::addColumn<double>("result");
    QTest::newRow("dragged above the lowest component stops there") << 800.0 << 650.0 << 800.0;
    QTest::newRow("dragged below it moves freely") << 800.0 << 1200.0 << 1200.0;
    QTest::newRow("no limit") << -1.0 << 0.0 << 0.0;
}

void TestPageHeightLimiter::barStopsAtTheLimit()
{
    QFETCH(double, minimumY);
    QFETCH(double, proposed);
    QFETCH(double, result);
    QCOMPARE(PageHeightLimiterItem::clampedY(minimumY, proposed), result);
}

void TestPageHeightLimiter::heightLabel_data()
{
    QTest::addColumn<double>("pageY");
    QTest::addColumn<QString>("label");
    QTest::newRow("999.6 shows 1000") << 999.6 << "1000px";
    QTest::newRow("half rounds up") << 800.5 << "801px";
    QTest::newRow("below half rounds down") << 800.4 << "800px";
}

void TestPageHeightLimiter::heightLabel()
{
    QFETCH(double, pageY);
    QFETCH(QString, label);
    QCOMPARE(PageHeightLimiterItem::heightLabel(pageY), label);
}

void TestPageHeightLimiter::releaseWithoutComponentsPushesOneCommand()
{
    Scene scene(nullptr);
    PageHeightLimiterItem *limiter = scene.pageHeightLimiter();
    limiter->setPos(0, 1000);
    limiter->beginHeightChange();
    QCOMPARE(limiter->minimumY(), 0.0);
    limiter->setPos(0, 850);
    limiter->commitHeight(false);
    QCOMPARE(scene.undoStack()->count(), 1);
    const auto *command = dynamic_cast<const HeightPageModifyCommand *>(scene.undoStack()->command(0));
    QVERIFY(command);
    QCOMPARE(command->oldHeight(), 1000);
    QCOMPARE(command->newHeight(), 850);
}

APP_TEST_MAIN(TestPageHeightLimiter)
#include "tst_pageheightlimiter.moc"
