// Waits with QtTest's default deadline, each of which the wait deadline check reports.
void waits(QWidget *window, QSignalSpy &spy)
{
    QTRY_VERIFY(window->isVisible());
    QTRY_COMPARE(spy.count(), 1);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(QTest::qWaitFor([window] { return window->hasFocus() && qMax(1, 2) > 0; }));
}

// Waits with a deadline, which it leaves alone.
void deadlines(QWidget *window, QSignalSpy &spy)
{
    QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), TEST_WAIT_MS);
    QVERIFY(QTest::qWaitForWindowActive(window, TEST_WAIT_MS));
    QVERIFY(QTest::qWaitFor([window] { return window->hasFocus(); }, TEST_WAIT_MS));
}
