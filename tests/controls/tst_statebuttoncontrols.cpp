/*
 * Tests the editor of a button state and the checkable box that wraps it. The widget is bound with
 * setState() to a rendering type and a state, both by address; its controls write into that state
 * and then emit modified. While the state is linked, its two borders and gradient are computed
 * from the background according to the rendering type, and choosing a different colour by hand
 * ends the link. The box adds a switch for the state's enabled flag and passes on the editor's
 * modified signal.
 */
#include "CheckBox.h"
#include "ComponentItems/Button/StateButtonProperty.h"
#include "ComponentItems/Forms/ResponsiveTrVoIntWidget.h"
#include "Controls/Color/ColorPicker.h"
#include "Controls/Image/Core/ImagePicker.h"
#include "Controls/Image/Core/SvgImageRefButton.h"
#include "Controls/StackedWidget/StackedWidget.h"
#include "Controls/StateButton/StateButtonBox.h"
#include "Controls/StateButton/StateButtonWidget.h"
#include "EditorTestMain.h"
#include "LineEdit.h"
#include "NextModalDialog.h"
#include "Project/Screens/ScreenRespManager.h"

#include <QColorDialog>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

namespace {

const QColor BLUE(0x1f, 0x5f, 0xb2);

// Chooses the colour in the picker's chooser, as the user does.
void choose(ColorPicker *picker, const QColor &color)
{
    // The handler has to be registered before the chooser opens, because a modal dialog holds up
    // the caller until it is closed.
    onNextModalDialog<QColorDialog>([color](QColorDialog *dialog) {
        dialog->setCurrentColor(color);
        dialog->accept();
    });
    picker->openChooser();
}

// The colours a linked state computes from its background, gathered so that a test can compare
// them by name.
struct Colours
{
    QColor firstBorder;
    QColor secondBorder;
    QColor gradient;
};

Colours derivedOf(const StateButtonProperty &state)
{
    return {state.firstBorderColor().color(), state.secondBorderColor().color(), state.gradientColor().color()};
}

} // namespace

// The inspector's editor of a button state and its collapsible box.
class TestStateButtonControls : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The picture size is stored per screen, and the
    // tests read it back for screen 960, so that screen must be current.
    void init() { ScreenRespManager::instance()->changeScreen(ScreenResponsive(QStringLiteral("960"))); }
    void flagsBuildTheirRows_data();
    void flagsBuildTheirRows();
    void linkedColoursFollowTheBackground_data();
    void linkedColoursFollowTheBackground();
    void handChosenColourUnlinks_data();
    void handChosenColourUnlinks();
    void renderingTypeChangeFollowedWhileLinked();
    void controlsWriteBeforeTheyAnnounce();
    void pictureKindShowsItsPage();
    void pictureSizeModes();
    void overBoxSwitchesTheState();
};

void TestStateButtonControls::flagsBuildTheirRows_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("picture");
    QTest::newRow("0: colours only (menus)") << 0 << false << false;
    QTest::newRow("2: with the underline row (hover box)") << 2 << true << false;
    QTest::newRow("3: underline and picture (normal state)") << 3 << true << true;
}

// The flags given at construction decide which rows are built. The accessor of a control in a row
// left out returns null, so callers have to test it before use.
void TestStateButtonControls::flagsBuildTheirRows()
{
    QFETCH(int, flags);
    QFETCH(bool, underline);
    QFETCH(bool, picture);
    StateButtonWidget widget(nullptr, flags);
    int type = 2;
    StateButtonProperty state;
    widget.setState(&type, &state);
    QCOMPARE(widget.underlineCheckBox() != nullptr, underline);
    QCOMPARE(widget.pictoTypeCombo() != nullptr, picture);
    QCOMPARE(widget.backgroundPicker()->size(), QSize(45, 45));
    QCOMPARE(widget.backgroundPicker()->toolTip(), QStringLiteral("Background"));
    QCOMPARE(widget.borderPicker()->size(), QSize(20, 20));
    QCOMPARE(widget.gradientPicker()->size(), QSize(25, 25));
    QVERIFY(widget.backgroundPicker()->hasAlpha());
    QVERIFY(widget.linkedCheckBox()->isChecked());
    // The picture controls do not exist in these rows, and the checks below would go through null
    // pointers.
    if (!picture)
        return;
    QComboBox *kinds = widget.pictoTypeCombo();
    QCOMPARE(kinds->count(), 2);
    QCOMPARE(kinds->itemText(0), QStringLiteral("Fichier image"));
    QCOMPARE(kinds->itemData(1).toInt(), 1);
    QCOMPARE(widget.pictoPages()->currentWidget(), widget.imagePicker());
    QComboBox *percents = widget.pictoPercentCombo();
    // Steps of five from 5% to 100%: the entry at index i holds (i + 1) * 5, so index 19 holds 100
    // and the default of 80 is at index 15.
    QCOMPARE(percents->count(), 20);
    QCOMPARE(percents->itemText(0), QStringLiteral("5%"));
    QCOMPARE(percents->itemData(19).toInt(), 100);
    QCOMPARE(percents->currentData().toInt(), 80);
    // A new state's per-screen picture size reads 30.
    QCOMPARE(widget.pictoSizeControl()->lineEdit()->text(), QStringLiteral("30"));
}

// The inner border is the lighter background for each known type. The outer border is the darker
// one, except for type 0, which takes the background itself. The gradient differs by type: lighter
// for 0, darker for 1, the plain background for 2.
void TestStateButtonControls::linkedColoursFollowTheBackground_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("tickLinked");
    QTest::addColumn<QColor>("firstBorder");
    QTest::addColumn<QColor>("secondBorder");
    QTest::addColumn<QColor>("gradient");
    QTest::newRow("uniform, ticking linked: the gradient is the background")
        << 2 << true << BLUE.darker(150) << BLUE.lighter(150) << BLUE;
    QTest::newRow("uniform, a new background while linked")
        << 2 << false << BLUE.darker(150) << BLUE.lighter(150) << BLUE;
    QTest::newRow("glossy: the outer border is the background")
        << 0 << false << BLUE << BLUE.lighter(150) << BLUE.lighter(150);
    QTest::newRow("gradient rendering") << 1 << true << BLUE.darker(150) << BLUE.lighter(150) << BLUE.darker(150);
    // An unknown type does not keep the old colours: the red set by the test is replaced by
    // invalid colours.
    QTest::newRow("an unknown rendering type: unset colours") << 7 << true << QColor() << QColor() << QColor();
}

void TestStateButtonControls::linkedColoursFollowTheBackground()
{
    QFETCH(int, type);
    QFETCH(bool, tickLinked);
    QFETCH(QColor, firstBorder);
    QFETCH(QColor, secondBorder);
    QFETCH(QColor, gradient);
    StateButtonWidget widget(nullptr, 3);
    StateButtonProperty state;
    // Red is none of the expected results, so a colour that was not recomputed shows up.
    state.firstBorderColor() = WColorRGBA(Qt::red);
    state.secondBorderColor() = WColorRGBA(Qt::red);
    state.gradientColor() = WColorRGBA(Qt::red);
    // When the test is to tick the box, the link starts off; otherwise it starts on and the
    // background choice alone must recompute the colours.
    state.linked() = !tickLinked;
    widget.setState(&type, &state);
    QSignalSpy modified(&widget, &StateButtonWidget::modified);
    if (tickLinked) {
        // Writing to the state directly does not tell the widget, so it is bound again before the
        // click that turns the link on.
        state.backgroundColor() = WColorRGBA(BLUE);
        widget.setState(&type, &state);
        widget.linkedCheckBox()->click();
    } else {
        choose(widget.backgroundPicker(), BLUE);
    }
    QVERIFY(state.isLinked());
    const Colours derived = derivedOf(state);
    QCOMPARE(derived.firstBorder, firstBorder);
    QCOMPARE(derived.secondBorder, secondBorder);
    QCOMPARE(derived.gradient, gradient);
    // The picker has to show the computed colour too, not just the state hold it.
    QCOMPARE(widget.gradientPicker()->color(), gradient);
    QVERIFY(!modified.isEmpty());
}

void TestStateButtonControls::handChosenColourUnlinks_data()
{
    QTest::addColumn<int>("picker");
    QTest::addColumn<QColor>("chosen");
    QTest::addColumn<bool>("linked");
    QColor almost = BLUE.darker(150);
    // Differs from the computed outer border by one step of alpha, 254 against 255, which is
    // enough to end the link.
    almost.setAlpha(254);
    QTest::newRow("the outer border differing only in alpha") << 0 << almost << false;
    QTest::newRow("the outer border's own derived colour keeps it") << 0 << BLUE.darker(150) << true;
    QTest::newRow("another inner border") << 1 << QColor(Qt::red) << false;
    QTest::newRow("another gradient colour") << 2 << QColor(Qt::red) << false;
    // For type 2 the gradient's computed colour is the background itself, so choosing BLUE there
    // changes nothing and the link stays.
    QTest::newRow("the gradient's derived colour keeps it") << 2 << BLUE << true;
}

void TestStateButtonControls::handChosenColourUnlinks()
{
    QFETCH(int, picker);
    QFETCH(QColor, chosen);
    QFETCH(bool, linked);
    StateButtonWidget widget(nullptr, 3);
    int type = 2;
    StateButtonProperty state;
    widget.setState(&type, &state);
    // Choosing the background first puts the computed colours in place; the colour chosen next is
    // judged against them.
    choose(widget.backgroundPicker(), BLUE);
    QVERIFY(state.isLinked());
    // The row's picker number indexes this array and the one of stored colours below, so both must
    // keep the same order: outer border, inner border, gradient.
    ColorPicker *pickers[] = {widget.borderPicker(), widget.secondaryBorderPicker(), widget.gradientPicker()};
    choose(pickers[picker], chosen);
    QCOMPARE(state.isLinked(), linked);
    QCOMPARE(widget.linkedCheckBox()->isChecked(), linked);
    const WColorRGBA stored[] = {state.firstBorderColor(), state.secondBorderColor(), state.gradientColor()};
    // rgba() includes the alpha channel, so the row that differs by alpha alone is really told
    // apart.
    QCOMPARE(stored[picker].color().rgba(), chosen.rgba());
}

void TestStateButtonControls::renderingTypeChangeFollowedWhileLinked()
{
    StateButtonWidget widget(nullptr, 3);
    int type = 2;
    StateButtonProperty state;
    widget.setState(&type, &state);
    choose(widget.backgroundPicker(), BLUE);
    // The widget holds the address of this integer but cannot notice the change, so
    // onMainColorChange() must be called for the colours to follow. For type 0 the outer border
    // becomes BLUE and the gradient the lighter blue.
    type = 0;
    widget.onMainColorChange();
    QCOMPARE(state.firstBorderColor().color(), BLUE);
    QCOMPARE(state.gradientColor().color(), BLUE.lighter(150));

    // Unlinked colours stay.
    widget.linkedCheckBox()->click();
    QVERIFY(!state.isLinked());
    type = 1;
    widget.onMainColorChange();
    // Had type 1 been followed, the outer border would now be BLUE.darker(150).
    QCOMPARE(state.firstBorderColor().color(), BLUE);
}

// Each control has written its value into the state when the widget
// announces the change, also after the widget was bound a second time.
void TestStateButtonControls::controlsWriteBeforeTheyAnnounce()
{
    StateButtonWidget widget(nullptr, 3);
    int type = 2;
    StateButtonProperty first;
    StateButtonProperty state;
    widget.setState(&type, &first);
    // Binding again must move the controls over to the new state. The last check compares the
    // first state with a fresh one, which would reveal a control still writing to it.
    widget.setState(&type, &state);
    QString seen;
    // Takes a copy of the state at the moment of the signal. If a control announced before
    // writing, the copy would lack the change and differ from the state compared after each step.
    connect(&widget, &StateButtonWidget::modified, this, [&] { seen = state.toString(); });

    widget.underlineCheckBox()->click();
    QVERIFY(state.isTextUnderlined());
    QCOMPARE(seen, state.toString());

    widget.linkedCheckBox()->click();
    QVERIFY(!state.isLinked());
    QCOMPARE(seen, state.toString());

    widget.pictoPercentCombo()->setCurrentIndex(widget.pictoPercentCombo()->findData(50));
    QCOMPARE(state.pictoSize(), 50);
    QCOMPARE(seen, state.toString());

    // Setting the text from code is enough to store the size, under the screen chosen in init().
    widget.pictoSizeControl()->lineEdit()->setText(QStringLiteral("44"));
    QCOMPARE(state.pictoSizeForScreen(QStringLiteral("960")), 44);
    QCOMPARE(seen, state.toString());

    choose(widget.textColorPicker(), Qt::yellow);
    QCOMPARE(state.textColor(), WColorRGBA(Qt::yellow));
    QCOMPARE(seen, state.toString());
    // The first state was left as it was.
    QCOMPARE(first.toString(), StateButtonProperty().toString());
}

void TestStateButtonControls::pictureKindShowsItsPage()
{
    StateButtonWidget widget(nullptr, 3);
    int type = 2;
    StateButtonProperty state;
    // Set before binding, so setState() itself has to bring up the vector page and select the
    // entry with data 1.
    state.pictoType() = StateButtonProperty::PICTO_VECTOR;
    widget.setState(&type, &state);
    QCOMPARE(widget.pictoPages()->currentWidget(), widget.svgButton());
    QCOMPARE(widget.pictoTypeCombo()->currentData().toInt(), 1);

    QSignalSpy modified(&widget, &StateButtonWidget::modified);
    widget.pictoTypeCombo()->setCurrentIndex(0);
    QCOMPARE(state.pictoType(), 0);
    QCOMPARE(widget.pictoPages()->currentWidget(), widget.imagePicker());
    QCOMPARE(modified.count(), 1);

    // A kind the editor does not know leaves the page.
    state.pictoType() = 5;
    // The combo box has no entry for 5 and ends with no selection, while the page shown before
    // stays. The count of 1 shows that refreshing from the state emits no modified.
    widget.refreshPictoType();
    QCOMPARE(widget.pictoPages()->currentWidget(), widget.imagePicker());
    QCOMPARE(widget.pictoTypeCombo()->currentIndex(), -1);
    QCOMPARE(modified.count(), 1);
}

void TestStateButtonControls::pictureSizeModes()
{
    StateButtonWidget widget(nullptr, 3);
    // The visibility checks need a shown window, since children of a hidden one never count as
    // visible.
    widget.show();
    widget.setResponsivePictoSize(true);
    QVERIFY(widget.pictoSizeControl()->isVisible());
    QVERIFY(!widget.pictoPercentCombo()->isVisible());
    QVERIFY(widget.pictoTypeCombo()->isVisible());
    // Turning the per-screen size off brings back the percentage list, and also hides the choice
    // of picture kind and the vector button.
    widget.setResponsivePictoSize(false);
    QVERIFY(!widget.pictoSizeControl()->isVisible());
    QVERIFY(widget.pictoPercentCombo()->isVisible());
    QVERIFY(!widget.pictoTypeCombo()->isVisible());
    QVERIFY(widget.svgButton()->isHidden());
    widget.setGradientEnabled(false);
    QVERIFY(!widget.gradientPicker()->isEnabled());
}

void TestStateButtonControls::overBoxSwitchesTheState()
{
    // The box builds its editor with the underline row and without the picture row, the same set
    // of rows that flags 2 gave above.
    StateButtonBox box(QStringLiteral("Over state"));
    QVERIFY(box.stateWidget()->underlineCheckBox());
    QVERIFY(!box.stateWidget()->pictoTypeCombo());
    int type = 2;
    StateButtonProperty state;
    state.enabled() = false;
    QSignalSpy modified(&box, &StateButtonBox::modified);
    // Binding unticks the box to match the disabled state without emitting modified, so merely
    // showing a state does not count as an edit.
    box.setState(&type, &state);
    QVERIFY(!box.isChecked());
    QCOMPARE(modified.count(), 0);

    box.checkBox()->click();
    QVERIFY(state.isEnabled());
    box.checkBox()->click();
    QVERIFY(!state.isEnabled());
    // One signal for each of the two clicks; the underline click below brings the third through
    // the box.
    QCOMPARE(modified.count(), 2);

    // The box relays the editor's changes.
    box.stateWidget()->underlineCheckBox()->click();
    QCOMPARE(modified.count(), 3);
}

EDITOR_TEST_MAIN(TestStateButtonControls)
#include "tst_statebuttoncontrols.moc"
