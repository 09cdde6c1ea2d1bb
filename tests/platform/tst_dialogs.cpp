/*
 * Checks the dialog classes: geometry saved and restored through a replaceable store, standard
 * button boxes, the start-up dialog that decides whether the application quits, and the title of
 * the main window. The geometry tests install a store held in memory before they create a dialog.
 * The current store, the quit flag and the title manager are shared by the whole process, so they
 * outlast the slot that changes them unless something resets them.
 */
#include "Dialog.h"
#include "DialogGeometryStore.h"
#include "MainWindowTitleManager.h"
#include "ScriptedWindowSwitcher.h"
#include "WidgetTestMain.h"
#include "WindowSwitcherDialog.h"

#include <QDialogButtonBox>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

// Keeps geometries in a map that the tests can inspect. An unknown key yields an empty array,
// which stands for nothing saved.
class MemoryGeometryStore : public DialogGeometryStore
{
public:
    QByteArray dialogGeometry(const QString &key) const override { return geometries.value(key); }
    void setDialogGeometry(const QString &key, const QByteArray &geometry) override
    {
        geometries.insert(key, geometry);
    }
    QMap<QString, QByteArray> geometries;
};

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after each test function. The stores are local variables of the tests, so
    // the current store must not go on pointing at one that is gone.
    void cleanup() { DialogGeometryStore::setCurrent(nullptr); }
    void geometryIsRestoredUnderItsKey();
    void geometryIsNotSavedUnlessEnabled();
    void buttonBoxesAcceptRejectAndClose_data();
    void buttonBoxesAcceptRejectAndClose();
    void windowSwitcherTellsWhetherToQuit_data();
    void windowSwitcherTellsWhetherToQuit();
    void titleManagerWritesTheTitle();
};

void TestDialogs::geometryIsRestoredUnderItsKey()
{
    MemoryGeometryStore store;
    DialogGeometryStore::setCurrent(&store);
    {
        // The first dialog is closed and destroyed before the second one is created, so the size
        // can only travel through the store.
        Dialog first;
        first.enableAutoSaveGeometry();
        QCOMPARE(first.geometryKey(), QStringLiteral("Dialog"));
        first.show();
        // An odd size such as 321 by 234 is unlikely to be a default, so finding it in the second
        // dialog shows a restored geometry.
        first.setGeometry(40, 50, 321, 234);
        first.accept();
    }
    QVERIFY(store.geometries.contains(QStringLiteral("Dialog")));
    Dialog second;
    second.enableAutoSaveGeometry();
    second.show();
    QCOMPARE(second.size(), QSize(321, 234));
    Dialog other;
    // Nothing is stored under this key, so the dialog keeps the size it is given.
    other.enableAutoSaveGeometry(QStringLiteral("other key"));
    other.resize(200, 100);
    other.show();
    QCOMPARE(other.size(), QSize(200, 100));
}

void TestDialogs::geometryIsNotSavedUnlessEnabled()
{
    MemoryGeometryStore store;
    DialogGeometryStore::setCurrent(&store);
    Dialog dialog;
    dialog.show();
    dialog.reject();
    QVERIFY(store.geometries.isEmpty());
}

void TestDialogs::buttonBoxesAcceptRejectAndClose_data()
{
    QTest::addColumn<bool>("okCancel");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("OK accepts") << true << int(QDialogButtonBox::Ok) << int(QDialog::Accepted);
    QTest::newRow("Cancel rejects") << true << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
    // QDialogButtonBox gives Close the reject role, hence the same result as Cancel.
    QTest::newRow("Close closes") << false << int(QDialogButtonBox::Close) << int(QDialog::Rejected);
}

void TestDialogs::buttonBoxesAcceptRejectAndClose()
{
    QFETCH(bool, okCancel);
    QFETCH(int, button);
    QFETCH(int, result);
    DialogBase dialog;
    QDialogButtonBox *box = okCancel ? dialog.addDialogBox_OkCancel() : dialog.addDialogBox_Close();
    QVERIFY(dialog.layout());
    // The box is a child of the dialog, which deletes it; the returned pointer is only borrowed.
    QCOMPARE(box->parent(), &dialog);
    dialog.show();
    box->button(QDialogButtonBox::StandardButton(button))->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
}

void TestDialogs::windowSwitcherTellsWhetherToQuit_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("quit");
    QTest::newRow("accepted start-up dialog: the application runs") << true << false;
    QTest::newRow("refused start-up dialog: the application quits") << false << true;
}

void TestDialogs::windowSwitcherTellsWhetherToQuit()
{
    QFETCH(bool, accept);
    QFETCH(bool, quit);
    const ScriptedWindowSwitcher modalRuns({});
    WindowSwitcherDialog dialog;
    // The answer is queued before the modal run, which blocks until the dialog is closed; the
    // timer fires once the event loop turns.
    QTimer::singleShot(0, &dialog, [&] { accept ? dialog.accept() : dialog.reject(); });
    dialog.execFromContructor();
    QCOMPARE(WindowSwitcherDialog::forceQuitApp(), quit);
    // A later ordinary run does not change the start-up outcome.
    QTimer::singleShot(0, &dialog, [&] { dialog.accept(); });
    // In the refused row this second run is accepted, yet the flag must stay true.
    dialog.exec();
    QCOMPARE(WindowSwitcherDialog::forceQuitApp(), quit);
}

void TestDialogs::titleManagerWritesTheTitle()
{
    QCoreApplication::setApplicationName(QStringLiteral("Trevandi"));
    QMainWindow window;
    MainWindowTitleManager *manager = MainWindowTitleManager::instance();
    manager->setMainWindow(&window);
    // [*] is Qt's placeholder: it shows the modification mark while the window is flagged as
    // modified and nothing otherwise. Without a subtitle the application name stands alone.
    QCOMPARE(window.windowTitle(), QStringLiteral("Trevandi[*]"));
    manager->setSubTitle(QStringLiteral("MySite"));
    manager->setModificationPending(true);
    QCOMPARE(window.windowTitle(), QStringLiteral("MySite[*] - Trevandi"));
    QVERIFY(window.isWindowModified());
    manager->setModificationPending(false);
    QVERIFY(!window.isWindowModified());
}

WIDGET_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
