/*
 * Checks which key events count as a request to delete: the Delete key, from the main keys or the
 * keypad, but not with Shift or Ctrl.
 */
#include "EventUtils.h"
#include "TestMain.h"

class TestEventUtils : public QObject
{
    Q_OBJECT

private slots:
    void matchKeyDelete_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("matches");
        QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << true;
        // The keypad flag tells where the key sits, not that a modifier is held, so it must not
        // prevent the match.
        QTest::newRow("keypad Delete") << int(Qt::Key_Delete) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Shift+Delete cuts") << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << false;
        QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete) << int(Qt::ControlModifier) << false;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << false;
        QTest::newRow("a letter") << int(Qt::Key_D) << int(Qt::NoModifier) << false;
    }

    void matchKeyDelete()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, matches);
        const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(EventUtils::match_KeyDelete(&event), matches);
    }

    // A null event is an accepted argument and matches nothing.
    void noEventNoMatch() { QVERIFY(!EventUtils::match_KeyDelete(nullptr)); }
};

PLATFORM_TEST_MAIN(TestEventUtils)

#include "tst_eventutils.moc"
