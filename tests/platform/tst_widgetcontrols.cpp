/*
 * Drives the application's own controls and some plain Qt ones as a user or caller would, and
 * checks the signals, bound values, texts and geometry that result. Tests with a companion ending
 * in _data run once per row; ControlCase and BinderCase rows carry functions, so one short test
 * body can serve controls of different classes. Widgets are built inside the test that uses them,
 * so no widget state passes from one test or row to the next. Where the result depends on the
 * window system, as with focus, exposure and scroll bars, the tests poll up to TEST_WAIT_MS
 * instead of checking at once.
 */
#include "Button.h"
#include "CheckBox.h"
#include "CheckBoxSwitch.h"
#include "ControlBinder.h"
#include "FocusedWheelFilter.h"
#include "GroupBoxExpandable.h"
#include "Label.h"
#include "LineEdit.h"
#include "PlainTextEdit.h"
#include "PopupMenu.h"
#include "SearchLineEdit.h"
#include "Slider.h"
#include "SliderSpinBox.h"
#include "SpinBox.h"
#include "ViewButtonBox.h"
#include "WidgetTestMain.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <functional>
#include <memory>

// One control, the signal a change of it sends, a muted change and an
// ordinary one.
struct ControlCase
{
    // Returns a new widget without a parent; the test that calls it becomes the owner.
    std::function<QWidget *()> make;
    // The string form made by SIGNAL() lets one spy watch widgets of different classes through a
    // plain QWidget pointer. It is looked up at run time, so a misspelt signature compiles but
    // gives a spy that records nothing.
    const char *signal;
    // Has to move the control away from its starting state, otherwise silence would prove nothing
    // about muting.
    std::function<void(QWidget *)> mutedChange;
    // Runs after the muted change on the same widget, so it needs yet another value, such as 41
    // after 40. Setting the value already held would send no signal.
    std::function<void(QWidget *)> ordinaryChange;
};
// Makes the struct usable as a QVariant type, which addColumn and QFETCH rely on.
Q_DECLARE_METATYPE(ControlCase)

class TestWidgetControls : public QObject
{
    Q_OBJECT

private slots:
    void mutedSettersDoNotEmit_data();
    void mutedSettersDoNotEmit();
    void mutedSetterKeepsFormerBlockingState();
    void sliderSpinBoxWritesBoundValueBeforeModified();
    void sliderSpinBoxSetupIsSilent();
    void controlBinderShowsAndWrites_data();
    void controlBinderShowsAndWrites();
    void controlBinderRebindingReleasesTheFormerValue();
    void checkBoxSwitchTextFollowsState();
    void groupBoxContentFollowsHeader();
    void lineEditModifiedOnlyOnUserEdits();
    void plainTextEditCutsToMaxLength();
    void labelReportsClicks();
    void buttonStyleSheetAndPicture();
    void viewButtonBoxFollowsSelection();
    void searchFieldKeepsReturnFromTheDialog();
    void popupBuiltToBeDeletedGoesAwayWhenHidden();
    void popupFitsTheScreenOrScrolls_data();
    void popupFitsTheScreenOrScrolls();
    void wheelOverAControlScrollsTheFormUntilTheControlHasTheFocus_data();
    void wheelOverAControlScrollsTheFormUntilTheControlHasTheFocus();
};

void TestWidgetControls::mutedSettersDoNotEmit_data()
{
    QTest::addColumn<ControlCase>("control");
    // A new check box is unchecked, so the muted step to true and the ordinary step back to false
    // are both real changes.
    QTest::newRow("check box") << ControlCase{
        [] { return new CheckBox; }, SIGNAL(toggled(bool)),
        [](QWidget *w) { static_cast<CheckBox *>(w)->setCheckedMuted(true); },
        [](QWidget *w) {
            static_cast<CheckBox *>(w)->setChecked(false);
        }};
    QTest::newRow("switch") << ControlCase{
        [] { return new CheckBoxSwitch; }, SIGNAL(toggled(bool)),
        [](QWidget *w) { static_cast<CheckBoxSwitch *>(w)->setCheckedMuted(true); },
        [](QWidget *w) {
            static_cast<CheckBoxSwitch *>(w)->setChecked(false);
        }};
    QTest::newRow("slider") << ControlCase{[] { return new Slider(Qt::Horizontal); },
                                           SIGNAL(valueChanged(int)),
                                           [](QWidget *w) { static_cast<Slider *>(w)->setValueMuted(40); },
                                           [](QWidget *w) {
                                               static_cast<Slider *>(w)->setValue(41);
                                           }};
    QTest::newRow("spin box") << ControlCase{[] { return new SpinBox; }, SIGNAL(valueChanged(int)),
                                             [](QWidget *w) { static_cast<SpinBox *>(w)->setValueMuted(40); },
                                             [](QWidget *w) {
                                                 static_cast<SpinBox *>(w)->setValue(41);
                                             }};
    // Watches modified() instead of valueChanged(int), since that is the signal this control sends
    // once its value is settled. The range is set in the factory, before the spy exists, and holds
    // both 40 and 41.
    QTest::newRow("slider spin box") << ControlCase{
        [] {
            auto *box = new SliderSpinBox;
            box->setRange(0, 100);
            return box;
        },
        SIGNAL(modified()), [](QWidget *w) { static_cast<SliderSpinBox *>(w)->setValueMuted(40); },
        [](QWidget *w) {
            static_cast<SliderSpinBox *>(w)->setValue(41);
        }};
    // The muted step leaves "a", so setting "b" is a change of text and has to be reported once.
    QTest::newRow("line edit") << ControlCase{
        [] { return new LineEdit; }, SIGNAL(textChanged(QString)),
        [](QWidget *w) { static_cast<LineEdit *>(w)->setTextMuted("a"); },
        [](QWidget *w) {
            static_cast<LineEdit *>(w)->setText("b");
        }};
    QTest::newRow("plain text edit") << ControlCase{
        [] { return new PlainTextEdit; }, SIGNAL(modified()),
        [](QWidget *w) { static_cast<PlainTextEdit *>(w)->setPlainTextMuted("a"); },
        [](QWidget *w) {
            static_cast<PlainTextEdit *>(w)->setPlainText("b");
        }};
}

void TestWidgetControls::mutedSettersDoNotEmit()
{
    QFETCH(ControlCase, control);
    // Owns the widget made by the row and deletes it even when a failed check returns early.
    std::unique_ptr<QWidget> widget(control.make());
    QSignalSpy spy(widget.get(), control.signal);
    control.mutedChange(widget.get());
    QCOMPARE(spy.count(), 0);
    // A setter that mutes by blocking signals has to lift the block again. If it stayed, the
    // ordinary change below would be silent as well.
    QVERIFY(!widget->signalsBlocked());
    control.ordinaryChange(widget.get());
    // Exactly one signal is expected: none would mean the control stayed muted, two that one
    // change is reported twice.
    QCOMPARE(spy.count(), 1);
}

// Guards the nested case: the caller has already blocked the box when it uses the muted setter. A
// setter ending in a plain blockSignals(false) would undo the caller's block, so the former state
// has to be put back.
void TestWidgetControls::mutedSetterKeepsFormerBlockingState()
{
    CheckBox box;
    box.blockSignals(true);
    box.setCheckedMuted(true);
    QVERIFY(box.signalsBlocked());
}

// Checks that the slider, the spin box and the bound integer stay in step whichever part is
// changed, and that the integer is written before modified goes out. A listener may therefore read
// the bound variable directly.
void TestWidgetControls::sliderSpinBoxWritesBoundValueBeforeModified()
{
    SliderSpinBox box;
    box.setRange(0, 20);
    int bound = 7;
    box.sync(&bound);
    QCOMPARE(box.value(), 7);
    QCOMPARE(box.slider()->value(), 7);
    QList<int> seenAtModified;
    // Records the bound value as it stands at the moment of the signal. Writing after the signal
    // would give 7 and 12 here instead of 12 and 3.
    connect(&box, &SliderSpinBox::modified, this, [&] { seenAtModified.append(bound); });
    box.slider()->setValue(12);
    QCOMPARE(bound, 12);
    QCOMPARE(box.spinBox()->value(), 12);
    // The second change comes from the other half of the control. The slider follows to 3, and
    // that follow-up must not send modified again, or the list would hold a third entry.
    box.spinBox()->setValue(3);
    QCOMPARE(box.slider()->value(), 3);
    QCOMPARE(seenAtModified, QList<int>({12, 3}));
    // Null ends the binding. The box may then go to 5 while the variable keeps the 3 last written
    // to it.
    box.sync(nullptr);
    box.setValue(5);
    QCOMPARE(bound, 3);
}

// Narrowing the range is setup, not an edit. The shown value is cut from 80 to 50, but modified
// stays silent and the bound variable keeps 80, so merely preparing the control does not alter the
// caller's data.
void TestWidgetControls::sliderSpinBoxSetupIsSilent()
{
    SliderSpinBox box;
    box.setRange(0, 100);
    int bound = 80;
    box.sync(&bound);
    QSignalSpy spy(&box, &SliderSpinBox::modified);
    box.setRange(0, 50);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(bound, 80);
    QCOMPARE(box.value(), 50);
}

// Holds a whole check as one function, because the rows pair different control classes with
// different value types and could not share typed columns.
struct BinderCase
{
    // The runner passes null and the rows ignore the argument, so a new row must not use it.
    std::function<void(QWidget *)> check;
};
Q_DECLARE_METATYPE(BinderCase)

void TestWidgetControls::controlBinderShowsAndWrites_data()
{
    QTest::addColumn<BinderCase>("binding");
    // The spy is in place before the binding, so it would catch a toggled sent while the initial
    // true is shown. The click then turns the box off and the variable follows.
    QTest::newRow("check box and bool") << BinderCase{[](QWidget *) {
        CheckBox box;
        bool value = true;
        QSignalSpy spy(&box, &QCheckBox::toggled);
        ControlBinder::bind(&box, &value);
        QVERIFY(box.isChecked());
        QCOMPARE(spy.count(), 0);
        box.click();
        QCOMPARE(value, false);
    }};
    QTest::newRow("group box and bool") << BinderCase{[](QWidget *) {
        QGroupBox box;
        box.setCheckable(true);
        // A group box made checkable starts out checked. Unchecking it first means that finding it
        // checked after the binding proves the variable's true was shown.
        box.setChecked(false);
        bool value = true;
        ControlBinder::bind(&box, &value);
        QVERIFY(box.isChecked());
        box.setChecked(false);
        QCOMPARE(value, false);
    }};
    QTest::newRow("line edit and text") << BinderCase{[](QWidget *) {
        QLineEdit edit;
        QString value = QStringLiteral("nofollow");
        QSignalSpy spy(&edit, &QLineEdit::textChanged);
        ControlBinder::bind(&edit, &value);
        QCOMPARE(edit.text(), value);
        QCOMPARE(spy.count(), 0);
        // Typed at the end of the shown text, so the variable grows to the same text plus one
        // character.
        QTest::keyClicks(&edit, "!");
        QCOMPARE(value, QStringLiteral("nofollow!"));
    }};
    // Covers both directions of the conversion: 2.5 is shown as "2.5", and "12.25" is written as
    // 12.25. Text that is no number leaves the last good value alone, so "x" does not turn it into
    // 0.
    QTest::newRow("line edit and number; garbage is not written") << BinderCase{[](QWidget *) {
        QLineEdit edit;
        double value = 2.5;
        ControlBinder::bind(&edit, &value);
        QCOMPARE(edit.text(), QStringLiteral("2.5"));
        edit.setText(QStringLiteral("12.25"));
        QCOMPARE(value, 12.25);
        edit.setText(QStringLiteral("x"));
        QCOMPARE(value, 12.25);
    }};
    QTest::newRow("spin box and integer") << BinderCase{[](QWidget *) {
        QSpinBox box;
        // A plain spin box stops at 99, so without this range the later 100 would be cut to 99 and
        // the comparison would fail.
        box.setRange(1, 7000);
        int value = 64;
        ControlBinder::bind(&box, &value);
        QCOMPARE(box.value(), 64);
        box.setValue(100);
        QCOMPARE(value, 100);
    }};
    // The variable is matched with the item data, not with the position: 7 selects the third item,
    // at index 2. In the other direction, picking index 1 writes that item's data, 1.
    QTest::newRow("combo box by item data") << BinderCase{[](QWidget *) {
        QComboBox box;
        box.addItem("HTML", 0);
        box.addItem("PHP", 1);
        box.addItem("Other", 7);
        int value = 7;
        ControlBinder::bind(&box, &value);
        QCOMPARE(box.currentIndex(), 2);
        box.setCurrentIndex(1);
        QCOMPARE(value, 1);
    }};
    // Items added as plain texts carry no data, so the index itself stands for the value: 1
    // selects "b", and choosing index 2 writes 2.
    QTest::newRow("combo box without data uses the index") << BinderCase{[](QWidget *) {
        QComboBox box;
        box.addItems({"a", "b", "c"});
        int value = 1;
        ControlBinder::bind(&box, &value);
        QCOMPARE(box.currentIndex(), 1);
        box.setCurrentIndex(2);
        QCOMPARE(value, 2);
    }};
}

void TestWidgetControls::controlBinderShowsAndWrites()
{
    QFETCH(BinderCase, binding);
    // A failed check inside the function returns from that function, not from this slot. Nothing
    // follows the call, so no further step runs on a failed state.
    binding.check(nullptr);
}

// A control has one bound variable at a time: binding it again has to drop the former connection,
// as the former variable may be gone by the next edit.
void TestWidgetControls::controlBinderRebindingReleasesTheFormerValue()
{
    QLineEdit edit;
    auto first = std::make_unique<QString>("first");
    QString second = QStringLiteral("second");
    ControlBinder::bind(&edit, first.get());
    ControlBinder::bind(&edit, &second);
    first.reset(); // a write through the former binding would now be a crash
    edit.setText(QStringLiteral("changed"));
    QCOMPARE(second, QStringLiteral("changed"));
    // A bare nullptr would not say which value type is meant, hence the cast. Binding to null only
    // releases: the next edit leaves the second text at "changed".
    ControlBinder::bind(&edit, static_cast<QString *>(nullptr));
    edit.setText(QStringLiteral("again"));
    QCOMPARE(second, QStringLiteral("changed"));
}

void TestWidgetControls::checkBoxSwitchTextFollowsState()
{
    CheckBoxSwitch sw;
    // The first text belongs to the checked state and the second to the unchecked one, which is
    // the state a new switch is in.
    sw.setText(QStringLiteral("Lang dependant"), QStringLiteral("Same with all languages"));
    QCOMPARE(sw.text(), QStringLiteral("Same with all languages"));
    // Even a muted change has to swap the text, so the text cannot depend on toggled alone.
    sw.setCheckedMuted(true);
    QCOMPARE(sw.text(), QStringLiteral("Lang dependant"));
    QSignalSpy spy(&sw, &CheckBoxSwitch::toggled);
    // The simulated click lands in the middle of the widget, so its size decides what is hit. The
    // size hint gives the switch its natural size without showing it.
    sw.resize(sw.sizeHint());
    QTest::mouseClick(&sw, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QVERIFY(!sw.isChecked());
    QCOMPARE(sw.text(), QStringLiteral("Same with all languages"));
    // A single text replaces the pair and holds for both states. With the old pair still in force,
    // checking the switch would bring back "Lang dependant".
    sw.setText(QStringLiteral("Filter Modified items"));
    sw.setChecked(true);
    QCOMPARE(sw.text(), QStringLiteral("Filter Modified items"));
}

void TestWidgetControls::groupBoxContentFollowsHeader()
{
    GroupBoxExpandable box(QStringLiteral("Shadow"));
    // QPointer turns null when the widget is destroyed, which makes the replacement below
    // observable.
    QPointer<QWidget> first = new QWidget;
    box.setContent(first);
    QVERIFY(!box.isExpanded());
    box.checkBox()->setChecked(true);
    QVERIFY(box.isExpanded());
    box.checkBox()->setCheckedMuted(false);
    // The muted change just before sends no signal, so the handler is called by hand to bring the
    // content in line with the header.
    box.onInternalToggled(false);
    QVERIFY(!box.isExpanded());
    // Setting new content has to delete the former one at once. No event loop runs before the
    // check, so a deletion by deleteLater would still leave the pointer set.
    box.setContent(new QWidget);
    QVERIFY(first.isNull());
}

// Tells changes made by code from those made at the keyboard: setText is silent, while the two
// typed letters give two signals.
void TestWidgetControls::lineEditModifiedOnlyOnUserEdits()
{
    LineEdit edit;
    QSignalSpy spy(&edit, &LineEdit::modified);
    edit.setText(QStringLiteral("program"));
    QCOMPARE(spy.count(), 0);
    QTest::keyClicks(&edit, "ab");
    QCOMPARE(spy.count(), 2);
    edit.setSuffixe(QStringLiteral("px"));
    // The suffix is drawn beside the text, so room has to be reserved at the right through the
    // text margin.
    QVERIFY(edit.textMargins().right() > 0);
}

// Eight letters are cut to the first five. Cutting changes the text a second time, yet the
// listener must see a single modified for the one call.
void TestWidgetControls::plainTextEditCutsToMaxLength()
{
    PlainTextEdit edit;
    edit.setMaxLength(5);
    QSignalSpy spy(&edit, &PlainTextEdit::modified);
    edit.setPlainText(QStringLiteral("abcdefgh"));
    QCOMPARE(edit.toPlainText(), QStringLiteral("abcde"));
    QCOMPARE(spy.count(), 1);
}

// One click of each button is sent, and the count of 1 shows that the right button is not reported
// as a click.
void TestWidgetControls::labelReportsClicks()
{
    Label label(QStringLiteral("Layer"));
    label.resize(80, 20);
    QSignalSpy spy(&label, &Label::clicked);
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseClick(&label, Qt::RightButton);
    QCOMPARE(spy.count(), 1);
}

void TestWidgetControls::buttonStyleSheetAndPicture()
{
    QPixmap picture(8, 8);
    picture.fill(Qt::black);
    // The sheet checked below shows where the colours go: the first becomes the normal background
    // and the last the text colour. The two in the middle are the same grey, so this test cannot
    // tell which of them is used on hover.
    ButtonStyle style(Qt::transparent, Qt::lightGray, Qt::lightGray, Qt::red);
    style.setPixmap(picture);
    style.setPadding(6);
    Button button;
    button.applyStyle(style);
    const QString sheet = button.styleSheet();
    // Alpha is written on a scale from 0 to 1, not 0 to 255: transparent ends in 0 and the opaque
    // red below in 1.
    QVERIFY(sheet.contains(QStringLiteral("background-color:rgba(0,0,0,0);")));
    QVERIFY(sheet.startsWith(QStringLiteral("QAbstractButton{color:rgba(255,0,0,1);")));
    QVERIFY(sheet.contains(QStringLiteral("padding:6px")));
    QVERIFY(sheet.contains(QStringLiteral("QAbstractButton:hover{background-color:rgba(192,192,192,1);}")));
    // A pixel from the middle of the icon being black shows that the style's picture was handed to
    // the button.
    QCOMPARE(button.icon().pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::black));
}

void TestWidgetControls::viewButtonBoxFollowsSelection()
{
    QListWidget list;
    list.addItems({"a", "b"});
    ViewButtonBox box;
    box.addButton(ViewButtonBox::Remove);
    box.addButton(ViewButtonBox::Edit);
    QVERIFY(box.addButton(ViewButtonBox::Add));
    box.addButton(ViewButtonBox::Up);
    box.addButton(ViewButtonBox::Down);
    box.connectWidgetSelection(&list);
    box.connectDoubleClicForEdition(&list);
    // These act on a selected item and are disabled while there is none. Add is left out because
    // it stays usable with an empty selection.
    const QList<int> selectionButtons{ViewButtonBox::Remove, ViewButtonBox::Edit, ViewButtonBox::Up,
                                      ViewButtonBox::Down};
    for (int kind : selectionButtons)
        QVERIFY(!box.button(kind)->isEnabled());
    QVERIFY(box.button(ViewButtonBox::Add)->isEnabled());
    // Selects the last row, and the loop below still expects Down to be enabled: the buttons
    // follow whether something is selected, not where it lies.
    list.setCurrentRow(1);
    for (int kind : selectionButtons)
        QVERIFY(box.button(kind)->isEnabled());
    QSignalSpy removeSpy(&box, &ViewButtonBox::requestRemoveSelection);
    box.button(ViewButtonBox::Remove)->click();
    QCOMPARE(removeSpy.count(), 1);
    // Both directions are watched at once, so a click that sent the wrong request, or both, would
    // show in the counts.
    QSignalSpy upSpy(&box, &ViewButtonBox::requestMoveUpSelection);
    QSignalSpy downSpy(&box, &ViewButtonBox::requestMoveDownSelection);
    box.button(ViewButtonBox::Up)->click();
    QCOMPARE(upSpy.count(), 1);
    QCOMPARE(downSpy.count(), 0);
    box.button(ViewButtonBox::Down)->click();
    QCOMPARE(upSpy.count(), 1);
    QCOMPARE(downSpy.count(), 1);
    QSignalSpy editSpy(&box, &ViewButtonBox::requestEditSelection);
    // Emitting the view's own signal stands in for a double click, so the list needs neither to be
    // shown nor to be hit with the mouse.
    emit list.doubleClicked(list.model()->index(1, 0));
    QCOMPARE(editSpy.count(), 1);
    box.removeButton(ViewButtonBox::Edit);
    // Once a kind is removed, asking for its button gives null, so callers have to test the
    // result.
    QVERIFY(!box.button(ViewButtonBox::Edit));
    // An icon whose image cannot be loaded gives a null pixmap, so a wrong source for one of these
    // kinds fails here.
    for (int kind : {1, 2, 3, 6, 7, 8})
        QVERIFY(!QIcon(ViewButtonBox::imageSource(kind)).pixmap(16, 16).isNull());
}

void TestWidgetControls::searchFieldKeepsReturnFromTheDialog()
{
    QDialog dialog;
    // The dialog is the parent and deletes the field when it goes out of scope.
    auto *search = new SearchLineEdit(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(search);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy typed(search, &SearchLineEdit::searchTextChanged);
    dialog.show();
    QTest::keyClicks(search->lineEdit(), "icon");
    QTest::keyClick(search->lineEdit(), Qt::Key_Return);
    // One signal per typed character, four for "icon"; Return changes no text and adds none.
    QCOMPARE(typed.count(), 4);
    QCOMPARE(accepted.count(), 0);
    QVERIFY(dialog.isVisible());
}

void TestWidgetControls::popupBuiltToBeDeletedGoesAwayWhenHidden()
{
    QWidget opener;
    opener.resize(100, 30);
    opener.show();
    struct Panel : PopupMenu
    {
        using PopupMenu::PopupMenu;
        // Counts how often the content is built. Two shows of the kept popup must give 1, so the
        // content is built once and reused.
        int built = 0;
        void initializeContent() override { ++built; }
    };
    QPointer<Panel> kept = new Panel(&opener, false);
    kept->show();
    kept->hide();
    kept->show();
    QCOMPARE(kept->built, 1);
    // The second argument decides the popup's fate: with true it is deleted once hidden, with
    // false it can be shown again.
    QPointer<Panel> deleted = new Panel(&opener, true);
    deleted->show();
    QVERIFY(deleted->isVisible());
    deleted->hide();
    // Waiting runs the event loop, so a deletion that is put off until control returns to it
    // counts as well.
    QTRY_VERIFY_WITH_TIMEOUT(deleted.isNull(), TEST_WAIT_MS);
    QVERIFY(!kept.isNull());
}

void TestWidgetControls::popupFitsTheScreenOrScrolls_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("fixedWidth");
    // A width of 0 stands for no fixed width; the panel then sizes itself from its entries.
    QTest::newRow("a short panel") << 3 << 0;
    QTest::newRow("a short panel of fixed width") << 3 << 300;
    QTest::newRow("a panel taller than the screen") << 80 << 0;
    QTest::newRow("a panel of fixed width taller than the screen") << 80 << 300;
}

void TestWidgetControls::popupFitsTheScreenOrScrolls()
{
    QFETCH(int, rows);
    QFETCH(int, fixedWidth);
    QWidget opener;
    opener.resize(100, 30);
    opener.show();
    struct Panel : PopupMenu
    {
        // Stores the parameters for initializeContent, which runs after construction, when the
        // members are set.
        Panel(QWidget *parent, int rows, int fixedWidth)
            : PopupMenu(parent), rows(rows), fixedWidth(fixedWidth)
        {}
        void initializeContent() override
        {
            if (fixedWidth > 0)
                setFixedWidth(fixedWidth);
            for (int row = 0; row < rows; ++row) {
                auto *entry = new QPushButton(QStringLiteral("Entry %1").arg(row), this);
                // Fixed sizes make the expected geometry computable and independent of the style
                // and font.
                entry->setFixedSize(200, 30);
                mainLayout()->addWidget(entry);
                // Ends up as the bottom entry, the one hardest to reach by scrolling. It stays
                // null if there are no rows, so a data row needs at least one.
                last = entry;
            }
        }
        int rows;
        int fixedWidth;
        QPushButton *last = nullptr;
    } panel(&opener, rows, fixedWidth);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel, TEST_WAIT_MS));
    const QRect available = opener.screen()->availableGeometry();
    // The panel may still be moved or resized after it is first shown, so its frame is polled. On
    // failure the message gives its position and size.
    QTRY_VERIFY2_WITH_TIMEOUT(available.contains(panel.frameGeometry()),
                              qPrintable(QStringLiteral("%1,%2 %3x%4")
                                             .arg(panel.x())
                                             .arg(panel.y())
                                             .arg(panel.width())
                                             .arg(panel.height())),
                              TEST_WAIT_MS);
    // The scroll bar is shown a moment after the panel is laid out.
    QScrollBar *scrollBar = panel.scrollArea()->verticalScrollBar();
    // Counts 36 pixels a row, the 30 of an entry and 6 for the gap: 3 rows make 108 and 80 rows
    // 2880. Comparing with the real screen keeps the expectation right even where 2880 pixels
    // would fit.
    const bool taller = rows * 36 > available.height();
    QTRY_COMPARE_WITH_TIMEOUT(scrollBar->isVisible(), taller, TEST_WAIT_MS);
    // A panel too tall for the screen uses the full available height before it resorts to
    // scrolling.
    if (taller)
        QTRY_COMPARE_WITH_TIMEOUT(panel.height(), available.height(), TEST_WAIT_MS);
    // The entries keep their width beside the scroll bar, none is cut.
    for (QPushButton *entry : panel.findChildren<QPushButton *>())
        QCOMPARE(entry->width(), 200);
    QVERIFY(panel.scrollArea()->viewport()->width() >= 200);
    // The scroll bar is added to the fixed width and does not eat into it: with a bar of 14
    // pixels, 300 becomes 314.
    if (fixedWidth > 0)
        QCOMPARE(panel.width(), fixedWidth + (taller ? scrollBar->width() : 0));
    // The last entry can be scrolled into sight.
    panel.scrollArea()->ensureWidgetVisible(panel.last);
    // Translates the entry into viewport coordinates, so that lying within the viewport's
    // rectangle means being visible in full.
    const QRect lastShown(panel.last->mapTo(panel.scrollArea()->viewport(), QPoint()), panel.last->size());
    QVERIFY(panel.scrollArea()->viewport()->rect().contains(lastShown));
}

void TestWidgetControls::wheelOverAControlScrollsTheFormUntilTheControlHasTheFocus_data()
{
    // Three kinds times five places give 15 rows. Both strings are compared literally in the test,
    // and an unknown kind would be run as a slider.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("place");
    for (const QString &kind :
         {QStringLiteral("combo box"), QStringLiteral("spin box"), QStringLiteral("slider")})
        for (const QString &place : {QStringLiteral("a form that scrolls"), QStringLiteral("a dialog"),
                                     QStringLiteral("a tool window"), QStringLiteral("a window of its own"),
                                     QStringLiteral("a tool bar")})
            QTest::newRow(qPrintable(kind + QStringLiteral(" of ") + place)) << kind << place;
}

void TestWidgetControls::wheelOverAControlScrollsTheFormUntilTheControlHasTheFocus()
{
    QFETCH(QString, kind);
    QFETCH(QString, place);
    // Called for each row within one process, so install has to bear being repeated.
    FocusedWheelFilter::install();
    const bool scrolls = place == QLatin1String("a form that scrolls");
    // The dialog and the tool window need their own window type; the three other places start from
    // a plain widget and differ in what is laid out inside.
    std::unique_ptr<QWidget> window(place == QLatin1String("a dialog")        ? new QDialog
                                    : place == QLatin1String("a tool window") ? new QWidget(nullptr, Qt::Tool)
                                                                              : new QWidget);
    // Has no parent yet. The scroll area, the tool bar or the window's layout takes it over below,
    // so it is deleted with the window.
    auto *form = new QWidget;
    auto *layout = new QVBoxLayout(form);
    // Takes the focus at the start, so that the control under the wheel is without it.
    auto *other = new QLineEdit(form);
    layout->addWidget(other);
    QWidget *control = nullptr;
    // Reads the current value whatever the control's class. The function holds a bare pointer and
    // is valid as long as the window lives.
    std::function<int()> value;
    if (kind == QLatin1String("combo box")) {
        auto *combo = new QComboBox(form);
        // The first item is current, so a downward turn has a next item to go to and can change
        // the value.
        combo->addItems({"on", "off", "auto"});
        control = combo;
        value = [combo] {
            return combo->currentIndex();
        };
    } else if (kind == QLatin1String("spin box")) {
        auto *spin = new QSpinBox(form);
        spin->setValue(10);
        control = spin;
        value = [spin] {
            return spin->value();
        };
    } else {
        auto *slider = new QSlider(Qt::Horizontal, form);
        slider->setRange(0, 100);
        slider->setValue(50);
        control = slider;
        value = [slider] {
            return slider->value();
        };
    }
    layout->addWidget(control);
    auto *area = new QScrollArea;
    if (scrolls) {
        // Makes the form far taller than the 200 pixel window, so there is something to scroll.
        layout->addSpacing(2000);
        // The area sizes the form from its size hint at this point, so the layout has to be
        // complete before.
        area->setWidget(form);
        (new QVBoxLayout(window.get()))->addWidget(area);
    } else if (place == QLatin1String("a tool bar")) {
        // In this and the next branch the area is not used. It has no parent, so it is deleted
        // here, and the pointer is cleared.
        delete area;
        area = nullptr;
        auto *toolBar = new QToolBar;
        toolBar->addWidget(form);
        (new QVBoxLayout(window.get()))->addWidget(toolBar);
    } else {
        delete area;
        area = nullptr;
        (new QVBoxLayout(window.get()))->addWidget(form);
    }
    window->resize(300, 200);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), TEST_WAIT_MS));
    other->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(other->hasFocus(), TEST_WAIT_MS);
    const int before = value();
    const auto turnWheel = [&] {
        // Turned by the user: the event comes from the window system, so
        // the application may give the focus and hands it on to parents.
        const QPoint at = control->rect().center();
        // An angle of -120 is one notch downwards, which moves a scroll bar towards higher values.
        QWheelEvent event(at, control->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        // Called directly because sendEvent would mark the event as not spontaneous again and so
        // undo the line above.
        qApp->notify(control, &event);
    };
    turnWheel();
    // Combo boxes and spin boxes accept the focus from the wheel by default. If they got it here,
    // the next notch would change the value unnoticed.
    QVERIFY(!control->hasFocus());
    if (place == QLatin1String("a tool bar")) {
        // The controls of a tool bar keep taking the wheel.
        QVERIFY(value() != before);
        // The remaining steps expect an unfocused control to ignore the wheel, which does not hold
        // in a tool bar.
        return;
    }
    // Holds in windows that cannot scroll too: there the turn simply has no effect.
    QCOMPARE(value(), before);
    if (scrolls)
        QVERIFY(area->verticalScrollBar()->value() > 0);
    // Once the user gave it the focus, the wheel changes the value.
    control->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY_WITH_TIMEOUT(control->hasFocus(), TEST_WAIT_MS);
    // The first turn may have moved the control out of sight, so it is brought back before the
    // wheel is turned over it.
    if (scrolls)
        area->ensureWidgetVisible(control);
    turnWheel();
    QVERIFY(value() != before);
}

WIDGET_TEST_MAIN(TestWidgetControls)
#include "tst_widgetcontrols.moc"
