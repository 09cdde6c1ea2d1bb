/*
 * Checks the border and corner editors, which show four values in one field and open a popup with
 * a field for each side or corner. A property may store one entry for all four places or four
 * separate ones, and much of the checking is about moving between these forms: typing in the main
 * field collapses the widths to one entry, typing in a popup field expands them to four. Tests
 * bind a local property, edit through the fields and read the property back, and loading values
 * must write and signal nothing. The popup's layout and its place on the screen are checked in
 * pixels.
 */
#include "Button.h"
#include "Controls/Color/ColorPicker.h"
#include "Controls/FourValues/FourValuePopup.h"
#include "Controls/FourValues/LineEditBorder.h"
#include "Controls/FourValues/LineEditCorner.h"
#include "Controls/NumberLineEdit.h"
#include "EditorTestMain.h"
#include "Inspector/Effects/BorderWidget.h"
#include "Inspector/Effects/CornerWidget.h"
#include "Properties/BorderProperty.h"
#include "Properties/CornerProperty.h"
#include "TypeNumber.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

// The lists are taken as they come, without being filled up to four. One width stands for all four
// sides, and an empty colour list is allowed.
BorderProperty borderOf(const QList<int> &widths, const QList<WColorRGBA> &colors)
{
    BorderProperty border;
    border.widths() = widths;
    border.colors() = colors;
    return border;
}

} // namespace

// The border and corner editors: one field for all four values, a popup
// with one field per side or corner.
class TestFourValueEditors : public QObject
{
    Q_OBJECT

private slots:
    void defaultBorderShowsOneValue();
    void typingOneValueWritesEveryEntry_data();
    void typingOneValueWritesEveryEntry();
    void popupFieldWritesItsSide();
    void aStoredWidthBeyondTheRangeIsShownWhole();
    void cornerEditorHasNoPickersAndUsesCorners();
    void borderPopupSitsOnTheSides();
    void loadingEmitsNothing();
    void popupStaysInsideTheScreen_data();
    void popupStaysInsideTheScreen();
};

void TestFourValueEditors::defaultBorderShowsOneValue()
{
    BorderWidget widget;
    BorderProperty border;
    widget.bindProperty(&border);
    LineEditBorder *editor = widget.editor();
    QCOMPARE(editor->lineEdit()->lineEdit()->text(), QStringLiteral("1"));
    QVERIFY(editor->colorPicker());
    // A default border has no colour set: the picker is there, but its colour is invalid.
    QVERIFY(!editor->colorPicker()->wcolor().isValid());
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget, TEST_WAIT_MS));
    QTest::mouseClick(editor->settingsButton(), Qt::LeftButton);
    FourValuePopup *popup = editor->popup();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->size(), QSize(200, 120));
    // The single stored width is spread over the four popup fields.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(popup->field(i)->value(), 1);
        QVERIFY(popup->picker(i));
        QVERIFY(!popup->picker(i)->wcolor().isValid());
    }
    popup->close();
}

// The second column is the number of colours left in the property once one width has been typed
// for all sides.
void TestFourValueEditors::typingOneValueWritesEveryEntry_data()
{
    QTest::addColumn<QList<QColor>>("colors");
    QTest::addColumn<int>("storedColors");
    QTest::newRow("four equal colours are stored as one")
        << QList<QColor>{Qt::red, Qt::red, Qt::red, Qt::red} << 1;
    QTest::newRow("one colour for all sides stays one") << QList<QColor>{Qt::red} << 1;
    QTest::newRow("differing colours stay four") << QList<QColor>{Qt::red, Qt::green, Qt::red, Qt::red} << 4;
}

// Typing 3 over "(1,2,3,4)" leaves the single width 3. Colours are merged only if nothing is lost:
// four reds become one entry, but red, green, red, red stays four.
void TestFourValueEditors::typingOneValueWritesEveryEntry()
{
    QFETCH(QList<QColor>, colors);
    QFETCH(int, storedColors);
    BorderWidget widget;
    QList<WColorRGBA> wcolors;
    for (const QColor &color : colors)
        wcolors.append(WColorRGBA(color));
    BorderProperty border = borderOf({1, 2, 3, 4}, wcolors);
    widget.bindProperty(&border);
    LineEditBorder *editor = widget.editor();
    QCOMPARE(editor->lineEdit()->lineEdit()->text(), QStringLiteral("(1,2,3,4)"));
    QSignalSpy modified(&widget, &BorderWidget::modified);
    QVERIFY(typeNumber(editor->lineEdit(), QStringLiteral("3")));
    QCOMPARE(border.widths(), QList<int>{3});
    QCOMPARE(border.colors().size(), storedColors);
    // Compares per side whatever the stored form. For a list of one, the lookup falls back to the
    // first colour, so side 2 of a lone red is still expected to be red.
    for (int side = 0; side < 4; ++side)
        QCOMPARE(border.color(side).color(), colors.value(side, colors.first()));
    QCOMPARE(modified.count(), 1);
}

void TestFourValueEditors::popupFieldWritesItsSide()
{
    BorderWidget widget;
    BorderProperty border;
    widget.bindProperty(&border);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget, TEST_WAIT_MS));
    LineEditBorder *editor = widget.editor();
    editor->editProperties();
    // Started after the popup has opened, so that only the typing is counted.
    QSignalSpy modified(&widget, &BorderWidget::modified);
    // Field 0 is the first entry. The stored single 1 has to be expanded before it can differ from
    // the rest, which gives 5, 1, 1, 1. The main field follows, and its update must not add a
    // second signal.
    QVERIFY(typeNumber(editor->popup()->field(0), QStringLiteral("5")));
    QCOMPARE(editor->lineEdit()->lineEdit()->text(), QStringLiteral("(5,1,1,1)"));
    QCOMPARE(border.widths(), QList<int>({5, 1, 1, 1}));
    QCOMPARE(modified.count(), 1);
    editor->popup()->close();
}

// A project may hold a width the field does not let one type: it is shown
// as it is, digits whole, in the editor and in its popup.
void TestFourValueEditors::aStoredWidthBeyondTheRangeIsShownWhole()
{
    BorderWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget, TEST_WAIT_MS));
    BorderProperty border = borderOf({150}, {});
    widget.bindProperty(&border);
    LineEditBorder *editor = widget.editor();
    editor->editProperties();
    // The main field and the four popup fields go through the same checks.
    QList<NumberLineEdit *> fields{editor->lineEdit()};
    for (int side = 0; side < 4; ++side)
        fields << editor->popup()->field(side);
    for (NumberLineEdit *field : fields) {
        // The right text can still be cut off on screen, so the field's width is measured against
        // the text as well.
        QLineEdit *shown = field->lineEdit();
        QCOMPARE(shown->text(), QStringLiteral("150"));
        QCOMPARE(field->value(), 150);
        // The frame and the text margins take a few pixels on each side.
        QVERIFY2(shown->width() >= shown->fontMetrics().horizontalAdvance(shown->text()) + 6,
                 qPrintable(QString::number(shown->width())));
    }
    editor->popup()->close();
    // Showing the value must neither clamp it nor spread it over four entries in the property.
    QCOMPARE(border.widths(), QList<int>{150});
}

void TestFourValueEditors::cornerEditorHasNoPickersAndUsesCorners()
{
    CornerWidget widget;
    CornerProperty corner;
    corner.radii() = {1, 2, 3, 4};
    widget.bindProperty(&corner);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget, TEST_WAIT_MS));
    LineEditCorner *editor = widget.editor();
    QVERIFY(!editor->colorPicker());
    editor->editProperties();
    FourValuePopup *popup = editor->popup();
    QCOMPARE(popup->size(), QSize(160, 100));
    const QRect inner = popup->innerRect();
    // The inner rectangle is in popup coordinates, with margins of 30 and 20: 160 - 2 * 30 = 100
    // wide and 100 - 2 * 20 = 60 high.
    QCOMPARE(inner, QRect(30, 20, 100, 60));
    // Clockwise from the top left, the order of the radii. QRect counts its last pixel as inside,
    // so the right corners lie at x 129 and the bottom ones at y 79.
    const QPoint corners[4] = {inner.topLeft(), inner.topRight(), inner.bottomRight(), inner.bottomLeft()};
    for (int i = 0; i < 4; ++i) {
        QVERIFY(!popup->picker(i));
        NumberLineEdit *field = popup->field(i);
        QCOMPARE(field->value(), i + 1);
        QCOMPARE(field->pos() + QPoint(20, qRound(field->height() / 2.0)), corners[i]);
    }
    // Index 3 is the bottom-left corner, so only the last radius changes.
    QVERIFY(typeNumber(popup->field(3), QStringLiteral("9")));
    QCOMPARE(corner.radii(), QList<int>({1, 2, 3, 9}));
    popup->close();
}

void TestFourValueEditors::borderPopupSitsOnTheSides()
{
    BorderWidget widget;
    BorderProperty border;
    widget.bindProperty(&border);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget, TEST_WAIT_MS));
    widget.editor()->editProperties();
    FourValuePopup *popup = widget.editor()->popup();
    const QRect inner = popup->innerRect();
    QCOMPARE(inner, QRect(40, 20, 120, 80));
    // Clockwise from the top, the order of the widths. With right at 159 and bottom at 99 the
    // halves are 99.5 and 59.5, which round up to 100 and 60, so the top field belongs at (100,
    // 20).
    const QPoint middles[4] = {QPoint(qRound((inner.left() + inner.right()) * 0.5), inner.top()),
                               QPoint(inner.right(), qRound((inner.top() + inner.bottom()) * 0.5)),
                               QPoint(qRound((inner.left() + inner.right()) * 0.5), inner.bottom()),
                               QPoint(inner.left(), qRound((inner.top() + inner.bottom()) * 0.5))};
    for (int i = 0; i < 4; ++i) {
        NumberLineEdit *field = popup->field(i);
        ColorPicker *picker = popup->picker(i);
        // The picker sits directly to the right of its field, so half its width is added to the 20
        // used in the corner popup, and field and picker are centred as a pair.
        const QPoint half(20 + picker->width() / 2, qRound(field->height() / 2.0));
        QCOMPARE(field->pos() + half, middles[i]);
        // The right edge of a QRect is its last pixel; one further is the first free column.
        QCOMPARE(picker->pos(), QPoint(field->geometry().right() + 1, field->y()));
    }
    popup->close();
}

void TestFourValueEditors::loadingEmitsNothing()
{
    LineEditBorder editor;
    BorderProperty border;
    editor.bindProperty(&border);
    QSignalSpy modified(&editor, &LineEditFourValue::modified);
    FourValueEntries entries;
    for (int i = 0; i < 4; ++i)
        entries[i] = {i, WColorRGBA(Qt::red)};
    // Loads the display alone: the field shows the four new values while the bound border keeps
    // its single 1. Equal colours on the four sides show as one in the picker.
    editor.setValues(entries);
    QCOMPARE(modified.count(), 0);
    QCOMPARE(border.widths(), QList<int>{1});
    QCOMPARE(editor.lineEdit()->lineEdit()->text(), QStringLiteral("(0,1,2,3)"));
    QCOMPARE(editor.colorPicker()->wcolor().color(), QColor(Qt::red));
}

// A popup with at least 5 pixels to spare stays put. One that fits with less moves 5 to the left,
// whatever the gap. One that overflows moves by the overflow plus 5, so 20 too far gives -25.
void TestFourValueEditors::popupStaysInsideTheScreen_data()
{
    QTest::addColumn<int>("spaceLeft");
    QTest::addColumn<int>("shift");
    QTest::newRow("well inside: where placed") << 50 << 0;
    QTest::newRow("exactly 5 inside: where placed") << 5 << 0;
    QTest::newRow("less than 5 inside: 5 to the left") << 3 << -5;
    QTest::newRow("ending on the edge: 5 to the left") << 0 << -5;
    QTest::newRow("overflowing: ends 5 inside") << -20 << -25;
}

void TestFourValueEditors::popupStaysInsideTheScreen()
{
    QFETCH(int, spaceLeft);
    QFETCH(int, shift);
    QWidget window;
    auto *editor = new LineEditBorder(&window);
    window.resize(200, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, TEST_WAIT_MS));
    const QRect screen = window.screen()->geometry();
    // Moves the window so that the popup, as first placed, leaves spaceLeft
    // pixels to the screen's right edge.
    const auto anchor = [editor] {
        return editor->settingsButton()->mapToGlobal(editor->settingsButton()->rect().topRight());
    };
    // The popup starts 5 to the left of the button's top-right corner. Its size is known before it
    // opens, so its end can be worked out in advance.
    const int placedEnd = anchor().x() - 5 + editor->popupSize().width();
    // Moves by the distance between the wanted and the present end. On a screen 1920 wide starting
    // at 0, with 3 to leave and an end at 700, that is 1217, and the popup would end at 1917.
    window.move(window.pos() + QPoint(screen.x() + screen.width() - spaceLeft - placedEnd, 0));
    // The window system places the window a moment later.
    QTRY_COMPARE_WITH_TIMEOUT(anchor().x() - 5 + editor->popupSize().width(),
                              screen.x() + screen.width() - spaceLeft, TEST_WAIT_MS);
    // Read again after the move, as the popup is placed from the button's new position.
    const QPoint moved = anchor();
    editor->editProperties();
    const QPoint popupPos = editor->popup()->pos();
    QCOMPARE(popupPos.x(), moved.x() - 5 + shift);
    // Only x is corrected for the screen's right edge; the popup's lower end stays 5 below the
    // button's top.
    QCOMPARE(popupPos.y(), moved.y() - editor->popupSize().height() + 5);
    editor->popup()->close();
}

EDITOR_TEST_MAIN(TestFourValueEditors)
#include "tst_fourvalueeditors.moc"
