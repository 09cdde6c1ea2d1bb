/*
 * Checks three helpers of WidgetUtils: the mask that rounds a widget's corners, the tool tip that
 * shows a text literally, and applyEditUnderWay, which commits what is being typed. The last one
 * works through the focus, so its tests first activate a window, focus a field and type, and then
 * call it. A FocusChanges object counts how often the field lost the focus during the call, which
 * tells a committed edit from one left alone.
 */
#include "ShownToolTip.h"
#include "TestMain.h"
#include "WidgetUtils.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Counts the times the widget loses the focus while it lives.
class FocusChanges : public QObject
{
public:
    // Watches through an event filter, so the widget needs no subclass. Qt drops the filter when
    // this object is destroyed.
    explicit FocusChanges(QWidget *widget) { widget->installEventFilter(this); }
    int outs = 0;

protected:
    // Passes on the base result, which is false, so the widget still receives the event.
    // Swallowing it would keep the field from committing its text.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            ++outs;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestWidgetUtils : public QObject
{
    Q_OBJECT

private slots:
    // For a widget of 100 by 60 the corner pixels (0,0) and (99,59) are masked out, while the
    // centre and the middles of the top and left edges stay. The cut is thus limited to the
    // corners.
    void roundedMaskCutsTheCorners()
    {
        QWidget widget;
        widget.resize(100, 60);
        WidgetUtils::createWidgetRoundedMask(&widget, 6);
        const QRegion mask = widget.mask();
        QVERIFY(!mask.contains(QPoint(0, 0)));
        QVERIFY(!mask.contains(QPoint(99, 59)));
        QVERIFY(mask.contains(QPoint(50, 30)));
        QVERIFY(mask.contains(QPoint(50, 0)));
        QVERIFY(mask.contains(QPoint(0, 30)));
        // Allows the mask to be one pixel narrower than the widget, as rounding at the curved edge
        // may cost one.
        QVERIFY(mask.boundingRect().width() >= 99);
    }

    // Has no check of its own: it passes if the call returns without touching the null pointer.
    void nullWidgetIsIgnored() { WidgetUtils::createWidgetRoundedMask(nullptr, 6); }

    void plainToolTipShowsTheTextAsItStands_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("unchanged");
        // An ampersand and a lone "<" do not make Qt treat a text as rich, so it needs no
        // conversion.
        QTest::newRow("a plain name is given unchanged") << "Home & News <3" << true;
        QTest::newRow("a name that looks like markup") << "<h1>Big</h1> & <i>" << false;
        // The entity has to be escaped itself, or the tool tip would show a bare ampersand in its
        // place.
        QTest::newRow("an entity stays as typed") << "<b>a&amp;b</b>" << false;
        // Rich text folds line breaks and runs of spaces together, so the conversion has to
        // preserve the break and the two leading spaces.
        QTest::newRow("lines and spaces are kept") << "<b>one</b>\n  two" << false;
    }

    void plainToolTipShowsTheTextAsItStands()
    {
        QFETCH(QString, text);
        QFETCH(bool, unchanged);
        const QString tip = WidgetUtils::plainToolTip(text);
        QCOMPARE(tip == text, unchanged);
        // Compares what the user gets to read, so the form of the converted tip is free as long as
        // it displays as the original.
        QCOMPARE(shownToolTip(tip), text);
    }

    void theEditUnderWayIsTakenAsAChangeOfFocusTakesIt_data()
    {
        // field: what the focused widget is; place: where it lies, the
        // window, a popup or a tool window of it, another window; focused:
        // whether the application has the focus there.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("taken");
        // The test matches these strings literally. An unknown field would be built as an ordinary
        // line edit, and an unknown place would leave it in the main window.
        QTest::newRow("a spin box") << "spin box"
                                    << "window" << true << true;
        QTest::newRow("a line edit") << "line edit"
                                     << "window" << true << true;
        QTest::newRow("an editable combo box, the focus of its line edit") << "editable combo"
                                                                           << "window" << true << true;
        QTest::newRow("a text editor") << "text editor"
                                       << "window" << true << true;
        QTest::newRow("a line edit in a popup of the window") << "line edit"
                                                              << "popup" << true << true;
        QTest::newRow("a spin box in a tool window of the window") << "spin box"
                                                                   << "tool window" << true << true;
        QTest::newRow("a line edit in a window of its own: not the window's")
            << "line edit"
            << "other window" << true << false;
        QTest::newRow("a spin box of a window without the focus: its edit was taken when it lost it")
            << "spin box"
            << "window" << false << false;
        QTest::newRow("a read-only line edit holds no typed text") << "read-only line edit"
                                                                   << "window" << true << false;
        QTest::newRow("a combo box that takes no typed text") << "combo"
                                                              << "window" << true << false;
        QTest::newRow("a button") << "button"
                                  << "window" << true << false;
    }

    // A field in a window, or in a window of its own: what is typed without
    // Enter is taken, as a change of focus takes it, when the field takes
    // typed text and lies in the window or a window it owns; the field
    // keeps the focus. Any other focused widget sees no change of focus.
    void theEditUnderWayIsTakenAsAChangeOfFocusTakesIt()
    {
        QFETCH(QString, field);
        QFETCH(QString, place);
        QFETCH(bool, focused);
        QFETCH(bool, taken);
        QWidget window;
        window.resize(300, 200);
        // Has no parent, so the main window does not own it, unlike the popup and the tool window
        // created below.
        QWidget other;
        QWidget *container = &window;
        // The main window is the parent and deletes the container, though it appears as a window
        // of its own.
        if (place == QLatin1String("popup"))
            container = new QWidget(&window, Qt::Popup);
        else if (place == QLatin1String("tool window"))
            container = new QWidget(&window, Qt::Tool);
        else if (place == QLatin1String("other window"))
            container = &other;
        auto *layout = new QVBoxLayout(container);
        QWidget *keys = nullptr;
        QSpinBox *spinBox = nullptr;
        if (field == QLatin1String("spin box")) {
            spinBox = new QSpinBox(container);
            // With tracking on, typing would set the value at once and finding 44 later would
            // prove nothing. With it off, the value waits until the edit is finished.
            spinBox->setKeyboardTracking(false);
            keys = spinBox;
        } else if (field.endsWith(QLatin1String("combo"))) {
            auto *combo = new QComboBox(container);
            // Both combo rows come through here; they differ just in whether text can be typed.
            combo->setEditable(field == QLatin1String("editable combo"));
            keys = combo;
        } else if (field == QLatin1String("text editor")) {
            keys = new QPlainTextEdit(container);
        } else if (field == QLatin1String("button")) {
            keys = new QPushButton(QStringLiteral("OK"), container);
        } else {
            auto *edit = new QLineEdit(container);
            edit->setReadOnly(field == QLatin1String("read-only line edit"));
            keys = edit;
        }
        // Lets the focus be set the same way for all kinds, whatever their default policy is.
        keys->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(keys);
        window.show();
        QApplication::setActiveWindow(&window);
        // A widget gets the keyboard focus only in the active window, so activation has to be
        // complete before setFocus.
        QVERIFY(QTest::qWaitForWindowActive(&window, TEST_WAIT_MS));
        if (container != &window) {
            container->show();
            QApplication::setActiveWindow(container);
            QVERIFY(QTest::qWaitForWindowActive(container, TEST_WAIT_MS));
        }
        keys->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(keys->hasFocus(), TEST_WAIT_MS);
        // Selects what is there, so that "44" replaces it; in the spin box the digits would
        // otherwise join the 0 it starts with.
        QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(keys, QStringLiteral("44"));
        // Declared outside the condition so that it stays open, and keeps the focus, until the
        // checks are done.
        QWidget elsewhere;
        if (!focused) {
            // Another window holds the focus: typing went to the field before.
            elsewhere.show();
            QApplication::setActiveWindow(&elsewhere);
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere, TEST_WAIT_MS));
        }
        // Created after the focus may have gone elsewhere, so the loss that caused is not counted,
        // just those during the call below.
        FocusChanges changes(keys);
        WidgetUtils::applyEditUnderWay(&window);
        // The focus may be taken away once, not repeatedly; fields that are left alone must not
        // notice the call at all.
        QCOMPARE(changes.outs, taken ? 1 : 0);
        if (spinBox && taken)
            QCOMPARE(spinBox->value(), 44);
        // Where the edit was taken, the focus has to be back on the field. A field that had no
        // focus before must not gain it.
        QCOMPARE(keys->hasFocus(), focused);
    }

    // A tree's item editor ends its edit when it loses the focus: the text
    // typed is the item's, and the editor it closed does not get the focus
    // back.
    void anItemEditorsEditIsTakenAndTheEditorCloses()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *tree = new QTreeWidget(&window);
        auto *item = new QTreeWidgetItem(tree, {QStringLiteral("Home")});
        // Items of a tree widget are not editable by default, and editItem would open no editor.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        layout->addWidget(tree);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window, TEST_WAIT_MS));
        tree->editItem(item);
        QLineEdit *editor = nullptr;
        // The view creates the editor itself, so it is found as the widget with the focus. The
        // assignment sits inside the polled condition and is repeated until a line edit has it.
        QTRY_VERIFY_WITH_TIMEOUT((editor = qobject_cast<QLineEdit *>(QApplication::focusWidget())),
                                 TEST_WAIT_MS);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("News"));
        // The view may delete the editor during the call or later from the event loop, so the
        // plain pointer must not be used afterwards. Gone and merely hidden both count as closed.
        const QPointer<QLineEdit> closing = editor;
        WidgetUtils::applyEditUnderWay(&window);
        QCOMPARE(item->text(0), QStringLiteral("News"));
        QVERIFY(!closing || !closing->isVisible());
        // If the editor is already deleted, the pointer is null and this asks that some other
        // widget has the focus.
        QVERIFY(QApplication::focusWidget() != closing.data());
    }

    // Passes if the call returns for a null window; there is nothing else to observe.
    void noWindowIsIgnored() { WidgetUtils::applyEditUnderWay(nullptr); }
};

PLATFORM_TEST_MAIN(TestWidgetUtils)

#include "tst_widgetutils.moc"
