/*
 * Exercises the number field, the rotation wheel, the wheel with its spin box, the page container
 * and the search for the inspector among a widget's parents. Most tests build the control unshown
 * on the stack, drive it with simulated keys, clicks or focus events, then compare its value,
 * text, colour and recorded signals. Typed text is announced by the inner line edit's textEdit
 * from the event loop, not during the key press, so field tests wait on a spy before they look at
 * the outcome. Signal spies are set up after the preparing calls, which keeps those calls out of
 * the counts.
 */
#include "Controls/FindParentInspectorEditor.h"
#include "Controls/NumberLineEdit.h"
#include "Controls/NumberLineEditInternal.h"
#include "Controls/StackedWidget/StackedWidget.h"
#include "Controls/Wheel.h"
#include "Controls/WheelSpinBox.h"
#include "EditorTestMain.h"
#include "Inspector/InspectorEditor.h"
#include "LogCapture.h"
#include "LogRecord.h"
#include "SpinBox.h"

#include <QShortcut>
#include <QSignalSpy>
#include <QToolButton>

namespace {

// Reads the colour of the Active group explicitly, so the answer does not depend on whether the
// field's window is active. The tests compare it with a translucent red, alpha 51, for a refused
// text and with plain white for an accepted one.
QColor fieldBase(const NumberLineEdit &field)
{
    return field.lineEdit()->palette().color(QPalette::Active, QPalette::Base);
}

// Delivers the focus event directly and synchronously, so a field that was never shown can be told
// it lost the focus. No real focus moves.
void sendFocus(QWidget *widget, QEvent::Type type)
{
    QFocusEvent event(type, Qt::OtherFocusReason);
    QApplication::sendEvent(widget, &event);
}

// Replaces the field's text as the user does: select all, then type.
void typeInto(NumberLineEdit &field, const QString &text)
{
    QTest::keyClick(field.lineEdit(), Qt::Key_A, Qt::ControlModifier);
    // Typing an empty string would send no key at all and leave the selected text in place, so
    // Backspace is what removes the selection.
    if (text.isEmpty())
        QTest::keyClick(field.lineEdit(), Qt::Key_Backspace);
    else
        QTest::keyClicks(field.lineEdit(), text);
}

} // namespace

// The inspector's number field, rotation wheel and page container.
class TestNumericControls : public QObject
{
    Q_OBJECT

private slots:
    void newFieldAcceptsOnlyZero();
    void restoreGivesTheFirstRangeBottom();
    // Runs after each test and each data row. The separator test sets a French default locale,
    // which would otherwise carry over into later tests in the same process.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void typedTextIsChecked_data();
    void typedTextIsChecked();
    void digitsTypedBeforeASeparatorAreNotKept_data();
    void digitsTypedBeforeASeparatorAreNotKept();
    void emptiedFieldShowsItsValueOnLeaving();
    void setValueOutsideTheRangeIsRefused();
    void undoKeysAreSwallowed_data();
    void undoKeysAreSwallowed();
    void editsOfOnePassAreAnnouncedOnce();
    void pendingEditIsAnnouncedOnDestruction();
    void wheelPointsAtTheClick_data();
    void wheelPointsAtTheClick();
    void wheelValuesWrapSilently_data();
    void wheelValuesWrapSilently();
    void wheelSpinBoxKeepsItsPartsInStep_data();
    void wheelSpinBoxKeepsItsPartsInStep();
    void stackedWidgetShowsOnePage();
    void stackedWidgetRefusesAnUnknownIndex();
    void inspectorIsFoundAmongTheParents();
};

// Without a call to setRange() the field takes 0 and refuses 5. The refused number still produces
// textEdit from the inner editor, but no edited from the field, and the background turns red.
void TestNumericControls::newFieldAcceptsOnlyZero()
{
    NumberLineEdit field;
    QSignalSpy announced(field.lineEdit(), &NumberLineEditInternal::textEdit);
    QSignalSpy edited(&field, &NumberLineEdit::edited);
    typeInto(field, QStringLiteral("5"));
    // wait() returns true when a further signal arrives, so the checks below see the field after
    // it has judged the text.
    QVERIFY(announced.wait(TEST_WAIT_MS));
    QCOMPARE(edited.size(), 0);
    QCOMPARE(fieldBase(field), QColor(255, 0, 0, 51));
    typeInto(field, QStringLiteral("0"));
    QVERIFY(announced.wait(TEST_WAIT_MS));
    QCOMPARE(edited.size(), 1);
    QCOMPARE(fieldBase(field), QColor(Qt::white));
}

// The restore button goes back to the bottom of the first range ever set, 10, although the second
// call made the range 20 to 60. The value restored therefore lies outside the present range, which
// setValue() would refuse.
void TestNumericControls::restoreGivesTheFirstRangeBottom()
{
    NumberLineEdit field;
    field.setRange(10, 50);
    field.setRange(20, 60);
    QVERIFY(field.setValue(40));
    // Both spies start after setValue(40), so the single edited and the single modified counted
    // below belong to the button click.
    QSignalSpy edited(&field, &NumberLineEdit::edited);
    QSignalSpy modified(&field, &NumberLineEdit::modified);
    field.findChild<QToolButton *>()->click();
    QCOMPARE(field.value(), 10);
    QCOMPARE(field.lineEdit()->text(), QStringLiteral("10"));
    QCOMPARE(edited.size(), 1);
    QCOMPARE(edited.first().first().toInt(), 10);
    QCOMPARE(modified.size(), 1);
}

// The test starts each row with the range -50 to 100 and the value 40. The value and red columns
// describe the field while it is still being edited; shown is the text after it loses the focus. A
// refused row therefore expects red first, then 40 on white.
void TestNumericControls::typedTextIsChecked_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("red");
    QTest::newRow("a number of the range is taken") << "75"
                                                    << "75" << 75 << false;
    // A text that is no whole number of the range stays in sight, refused,
    // rather than lose a character and become another number; leaving the
    // field shows the value kept.
    QTest::newRow("above the range: red, the value kept") << "150"
                                                          << "40" << 40 << true;
    // The range reaches below zero, so a minus sign is a legitimate beginning of a number; alone
    // it is still refused.
    QTest::newRow("a lone minus sign: red, the value kept") << "-"
                                                            << "40" << 40 << true;
    // Read as a floating-point number, 1e2 would be 100, the top of the range. It is refused
    // because of its form, not its size.
    QTest::newRow("an exponent: red, the value kept") << "1e2"
                                                      << "40" << 40 << true;
    QTest::newRow("a comma: red, the value kept") << "1,5"
                                                  << "40" << 40 << true;
    QTest::newRow("a decimal point: red, the value kept") << "2.5"
                                                          << "40" << 40 << true;
}

// Both separators are tried under both locales because they swap roles: in French the comma is the
// decimal sign, in the C locale the point is. Neither may make 2,5 or 2.5 pass as 2, 3 or 25.
void TestNumericControls::digitsTypedBeforeASeparatorAreNotKept_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    const QLocale french(QLocale::French, QLocale::France);
    QTest::newRow("a comma") << QLocale::c() << "2,5";
    QTest::newRow("a decimal point") << QLocale::c() << "2.5";
    QTest::newRow("in French, a comma") << french << "2,5";
    QTest::newRow("in French, a decimal point") << french << "2.5";
}

// Typed as a user types, the digit reaches the field before the separator
// does, and the field takes it; the separator makes the text refused and
// puts back the value held before the typing, and leaving the field shows it.
void TestNumericControls::digitsTypedBeforeASeparatorAreNotKept()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    // Set before the field is built, so that a locale read during construction is already the one
    // of the row.
    QLocale::setDefault(locale);
    NumberLineEdit field;
    field.setRange(-50, 100);
    QVERIFY(field.setValue(40));
    QSignalSpy edited(&field, &NumberLineEdit::edited);
    QSignalSpy announced(field.lineEdit(), &NumberLineEditInternal::textEdit);
    // The first character goes in alone and is waited for, which lets the field accept 2 as a
    // complete number before the separator follows.
    typeInto(field, typed.left(1));
    QVERIFY(announced.wait(TEST_WAIT_MS));
    QCOMPARE(field.value(), 2);

    QTest::keyClicks(field.lineEdit(), typed.mid(1));
    // Checked before the event loop runs again: the value returns to 40 while the keys are being
    // handled, ahead of the deferred textEdit. Listeners hear of it too, since the last edited
    // carries 40 and would otherwise leave them holding 2.
    QCOMPARE(field.value(), 40);
    QCOMPARE(edited.last().first().toInt(), 40);
    QCOMPARE(field.lineEdit()->text(), typed);
    QVERIFY(announced.wait(TEST_WAIT_MS));
    QCOMPARE(field.value(), 40);
    QCOMPARE(fieldBase(field), QColor(255, 0, 0, 51));
    // Losing the focus replaces the refused text with the kept value and clears the red, without
    // announcing a value other than 40.
    sendFocus(field.lineEdit(), QEvent::FocusOut);
    QCOMPARE(field.lineEdit()->text(), QStringLiteral("40"));
    QCOMPARE(fieldBase(field), QColor(Qt::white));
    QCOMPARE(edited.last().first().toInt(), 40);
}

// Types the whole text in one pass of the event loop, so the field judges it once, unlike the test
// above where the first digit is taken on its own.
void TestNumericControls::typedTextIsChecked()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, value);
    QFETCH(bool, red);
    NumberLineEdit field;
    field.setRange(-50, 100);
    QVERIFY(field.setValue(40));
    QSignalSpy announced(field.lineEdit(), &NumberLineEditInternal::textEdit);
    typeInto(field, typed);
    QVERIFY(announced.wait(TEST_WAIT_MS));
    QCOMPARE(field.value(), value);
    QCOMPARE(fieldBase(field), red ? QColor(255, 0, 0, 51) : QColor(Qt::white));
    sendFocus(field.lineEdit(), QEvent::FocusOut);
    QCOMPARE(field.lineEdit()->text(), shown);
    QCOMPARE(fieldBase(field), QColor(Qt::white));
}

// An empty text is left alone while the user is in the field, so that a new number can be typed;
// the value 7 is kept meanwhile and written back as text when the focus goes.
void TestNumericControls::emptiedFieldShowsItsValueOnLeaving()
{
    NumberLineEdit field;
    field.setRange(0, 100);
    QVERIFY(field.setValue(7));
    QSignalSpy announced(field.lineEdit(), &NumberLineEditInternal::textEdit);
    typeInto(field, QString());
    QVERIFY(announced.wait(TEST_WAIT_MS));
    QVERIFY(field.lineEdit()->text().isEmpty());
    sendFocus(field.lineEdit(), QEvent::FocusOut);
    QCOMPARE(field.lineEdit()->text(), QStringLiteral("7"));
    QCOMPARE(field.value(), 7);
}

// Tries 101 and -1, one step beyond each end of 0 to 100. A refused call returns false and leaves
// value, text and signals untouched.
void TestNumericControls::setValueOutsideTheRangeIsRefused()
{
    NumberLineEdit field;
    field.setRange(0, 100);
    QVERIFY(field.setValue(30));
    QSignalSpy modified(&field, &NumberLineEdit::modified);
    QVERIFY(!field.setValue(101));
    QVERIFY(!field.setValue(-1));
    QCOMPARE(field.value(), 30);
    QCOMPARE(field.lineEdit()->text(), QStringLiteral("30"));
    QCOMPARE(modified.size(), 0);
    // The slot of the user's edits takes what it is given.
    field.onModify(250);
    // 250 is above the range's top of 100, so onModify() skips the check that setValue() makes. A
    // caller that needs the range respected has to go through setValue().
    QCOMPARE(field.value(), 250);
    QCOMPARE(modified.size(), 1);
}

void TestNumericControls::undoKeysAreSwallowed_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("undo") << QKeySequence(QKeySequence::Undo);
    QTest::newRow("redo") << QKeySequence(QKeySequence::Redo);
}

// The field must consume the undo and redo keys itself: its own text stays as typed, and a
// shortcut for the same keys on the window around it does not fire.
void TestNumericControls::undoKeysAreSwallowed()
{
    QFETCH(QKeySequence, keys);
    QWidget window;
    int reached = 0;
    auto *shortcut = new QShortcut(keys, &window);
    connect(shortcut, &QShortcut::activated, [&reached] { ++reached; });
    auto *field = new NumberLineEdit(&window);
    field->setRange(0, 100);
    window.show();
    // A shortcut needs its window on screen to be matched. Without this the count of zero would
    // say nothing about the field.
    QVERIFY(QTest::qWaitForWindowExposed(&window, TEST_WAIT_MS));
    field->lineEdit()->setFocus();
    typeInto(*field, QStringLiteral("12"));
    // Turns 12 into 1, which gives the line edit a step it could undo. Had the undo key worked,
    // the text would no longer be 1.
    QTest::keyClick(field->lineEdit(), Qt::Key_Backspace);
    QTest::keySequence(field->lineEdit(), keys);
    QCOMPARE(field->lineEdit()->text(), QStringLiteral("1"));
    QCOMPARE(reached, 0);
}

// Three key presses in one pass of the event loop are gathered into one textEdit carrying the
// final text. Announcing each key would give 1, 12 and 123, and three edited signals for one
// entry.
void TestNumericControls::editsOfOnePassAreAnnouncedOnce()
{
    NumberLineEdit field;
    field.setRange(0, 1000);
    QSignalSpy announced(field.lineEdit(), &NumberLineEditInternal::textEdit);
    QSignalSpy edited(&field, &NumberLineEdit::edited);
    typeInto(field, QStringLiteral("123"));
    // Zero here shows that the announcement is deferred: the keys have been handled, but the event
    // loop has not run since.
    QCOMPARE(announced.size(), 0);
    QVERIFY(announced.wait(TEST_WAIT_MS));
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.first().first().toString(), QStringLiteral("123"));
    QCOMPARE(edited.size(), 1);
    QCOMPARE(field.value(), 123);
}

// Deleting a field whose edit is still waiting must send that edit at once, or the last typed text
// would be lost. The spy keeps its recorded arguments after the sender is gone, so they can be
// read below.
void TestNumericControls::pendingEditIsAnnouncedOnDestruction()
{
    auto *field = new NumberLineEdit;
    field->setRange(0, 100);
    QSignalSpy announced(field->lineEdit(), &NumberLineEditInternal::textEdit);
    typeInto(*field, QStringLiteral("42"));
    QCOMPARE(announced.size(), 0);
    delete field;
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.first().first().toString(), QStringLiteral("42"));
}

void TestNumericControls::wheelPointsAtTheClick_data()
{
    // A 40 x 40 wheel turns about (20, 20).
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<int>("angle");
    QTest::newRow("three o'clock") << QPoint(35, 20) << 0;
    QTest::newRow("six o'clock") << QPoint(20, 35) << 90;
    QTest::newRow("nine o'clock") << QPoint(5, 20) << 180;
    QTest::newRow("twelve o'clock") << QPoint(20, 5) << 270;
    QTest::newRow("the centre") << QPoint(20, 20) << 0;
    // From the centre the click is 10 to the right and 9 down: atan2(9, 10) is about 41.99
    // degrees, cut to 41 where rounding would give 42. Angles grow clockwise because y grows
    // downwards.
    QTest::newRow("down and right, truncated") << QPoint(30, 29) << 41;
}

void TestNumericControls::wheelPointsAtTheClick()
{
    QFETCH(QPoint, click);
    QFETCH(int, angle);
    Wheel wheel;
    wheel.setFixedSize(40, 40);
    // 200 is not the angle of any row, so the first click always changes the value and one signal
    // can be expected, even in the rows that give 0.
    wheel.setValue(200);
    QSignalSpy changed(&wheel, &Wheel::valueChanged);
    QSignalSpy modified(&wheel, &Wheel::modified);
    QTest::mouseClick(&wheel, Qt::LeftButton, Qt::NoModifier, click);
    QCOMPARE(wheel.value(), angle);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toInt(), angle);
    QCOMPARE(modified.size(), 1);
    // The same angle again changes nothing.
    QTest::mouseClick(&wheel, Qt::LeftButton, Qt::NoModifier, click);
    QCOMPARE(changed.size(), 1);
}

// Values are brought into 0 to 359 by whole turns: -30 + 360 is 330, 725 - 720 is 5, and 360
// itself becomes 0.
void TestNumericControls::wheelValuesWrapSilently_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("shown");
    QTest::newRow("-30 shows 330") << -30 << 330;
    QTest::newRow("725 shows 5") << 725 << 5;
    QTest::newRow("360 shows 0") << 360 << 0;
}

// Setting the value from code emits no valueChanged, in contrast to the mouse click above, so code
// can load a wheel without it looking like a user's change.
void TestNumericControls::wheelValuesWrapSilently()
{
    QFETCH(int, set);
    QFETCH(int, shown);
    Wheel wheel;
    QSignalSpy changed(&wheel, &Wheel::valueChanged);
    wheel.setValue(set);
    QCOMPARE(wheel.value(), shown);
    QCOMPARE(changed.size(), 0);
}

void TestNumericControls::wheelSpinBoxKeepsItsPartsInStep_data()
{
    QTest::addColumn<bool>("muted");
    QTest::addColumn<int>("announcements");
    QTest::newRow("set: announced") << false << 1;
    QTest::newRow("set muted: silent") << true << 0;
}

void TestNumericControls::wheelSpinBoxKeepsItsPartsInStep()
{
    QFETCH(bool, muted);
    QFETCH(int, announcements);
    // The box keeps the address and writes to it later, so the integer has to outlive the box;
    // declaring it first ensures that.
    int bound = 45;
    WheelSpinBox box;
    box.bindValue(&bound);
    QCOMPARE(box.spinBox()->value(), 45);
    QCOMPARE(box.wheel()->value(), 45);
    QSignalSpy changed(&box, &WheelSpinBox::valueChanged);
    QSignalSpy modified(&box, &WheelSpinBox::modified);
    if (muted)
        box.setValueMuted(360);
    else
        box.setValue(360);
    // 360 is a full turn and becomes 0 in the spin box, the wheel and the bound integer alike.
    // Muting silences the signals only; the write to the integer still happens.
    QCOMPARE(box.spinBox()->value(), 0);
    QCOMPARE(box.wheel()->value(), 0);
    QCOMPARE(bound, 0);
    QCOMPARE(changed.size(), announcements);
    QCOMPARE(modified.size(), announcements);
    if (announcements)
        QCOMPARE(changed.first().first().toInt(), 0);
    // A turn of the wheel by the user reaches the spin box and the integer.
    if (!muted) {
        // Fixes the centre at (20, 20), so the click at (20, 35) is straight below it and means
        // 90.
        box.wheel()->setFixedSize(40, 40);
        QTest::mouseClick(box.wheel(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 35));
        QCOMPARE(box.spinBox()->value(), 90);
        QCOMPARE(bound, 90);
        QCOMPARE(changed.last().first().toInt(), 90);
    }
}

// Adding a page returns its index and makes the stack its parent. The first page stays shown and
// later ones are hidden. The stack itself is never shown, hence isHidden(), which reports a page's
// own state, instead of isVisible().
void TestNumericControls::stackedWidgetShowsOnePage()
{
    StackedWidget stack;
    auto *first = new QWidget;
    auto *second = new QWidget;
    QCOMPARE(stack.addWidget(first), 0);
    QCOMPARE(stack.addWidget(second), 1);
    QVERIFY(!first->isHidden());
    QVERIFY(second->isHidden());
    QCOMPARE(second->parentWidget(), &stack);
    stack.setCurrentWidget(second);
    QVERIFY(first->isHidden());
    QVERIFY(!second->isHidden());
    // setCurrentWidget() has exchanged the visible page but not the current index, so index and
    // widget still name the first page until setCurrentIndex(1) moves them.
    QCOMPARE(stack.currentIndex(), 0);
    QCOMPARE(stack.currentWidget(), first);
    stack.setCurrentIndex(1);
    QCOMPARE(stack.currentIndex(), 1);
    QCOMPARE(stack.currentWidget(), second);
}

void TestNumericControls::stackedWidgetRefusesAnUnknownIndex()
{
    StackedWidget stack;
    auto *first = new QWidget;
    auto *second = new QWidget;
    stack.addWidget(first);
    stack.addWidget(second);
    // Must exist before the call, so that the record it provokes is captured. An index with no
    // page leaves one Invariant record naming it and keeps the shown page.
    LogCapture log;
    stack.setCurrentIndex(5);
    QCOMPARE(log.count(LogRecord::Invariant, QStringLiteral("index=5")), 1);
    QCOMPARE(stack.currentIndex(), 0);
    QVERIFY(!first->isHidden());
    QVERIFY(second->isHidden());
}

void TestNumericControls::inspectorIsFoundAmongTheParents()
{
    InspectorEditor inspector;
    auto *panel = new QWidget(&inspector);
    auto *control = new QWidget(panel);
    QCOMPARE(findParentInspectorEditor(control), &inspector);
    // The search begins at the parent, so an inspector does not find itself. A chain of parents
    // that ends without one gives null, as the last check shows.
    QCOMPARE(findParentInspectorEditor(&inspector), nullptr);
    QWidget alone;
    QCOMPARE(findParentInspectorEditor(new QWidget(&alone)), nullptr);
}

EDITOR_TEST_MAIN(TestNumericControls)
#include "tst_numericcontrols.moc"
