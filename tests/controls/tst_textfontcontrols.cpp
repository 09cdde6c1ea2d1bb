/*
 * Tests the controls that edit an integer per screen and the font of a text, the family and weight
 * lists they offer, and the dialog that edits a project's web fonts. Most tests build a widget,
 * bind it to a value or property object, drive it through its child controls, then compare the
 * bound object with what the widget shows. Signal spies separate an edit, which must be announced
 * once, from loading a value, which must stay silent. The current screen is shared state held by
 * ScreenRespManager, so it is reset before each test.
 */
#include "Button.h"
#include "CheckBoxSwitch.h"
#include "ComponentItems/ClassicComponents/Text/TextFontPropertyWidget.h"
#include "ComponentItems/Forms/ResponsiveTrVoIntWidget.h"
#include "Controls/Color/ColorPicker.h"
#include "EditorTestMain.h"
#include "LineEdit.h"
#include "OpenTestProject.h"
#include "Project/Screens/ScreenRespManager.h"
#include "Properties/SimpleTextStyleProperty.h"
#include "SmtContext.h"
#include "SmtFontEditorDialog.h"
#include "SmtResponsiveValue_Int.h"
#include "SmtStyleParagraphToolbar.h"
#include "SmtWebfontContainer.h"
#include "WebFont_GFont_Datas.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// Changes the screen for the whole process; a bound per-screen widget then writes its edits to
// this screen until the next call.
void setScreen(const QString &key)
{
    ScreenRespManager::instance()->changeScreen(ScreenResponsive(key));
}

// A project whose web fonts are the given families, each with its variants.
void addWebFont(OpenTestProject &open, const QString &name, const QStringList &variants)
{
    open.data().smtWebfonts().insert(new WebFont_GFont_Datas(name, variants));
}

// Reads the numbers from the item data, not from the labels. A row without a number there gives 0,
// which no expected list contains, so it fails the comparison.
QList<int> weightsOf(QComboBox *combo)
{
    QList<int> weights;
    for (int row = 0; row < combo->count(); ++row)
        weights << combo->itemData(row, Qt::UserRole).toInt();
    return weights;
}

} // namespace

// The per-screen integer control, the font control and the font choices.
class TestTextFontControls : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // QtTest calls a slot ending in _data() first and then runs its partner once for each row; the
    // _data slots are not tests themselves.
    void typedSize_data();
    void typedSize();
    void perScreenSwitch();
    void presetValuesShowTheCombo();
    void familyChoices();
    void weightChoices_data();
    void weightChoices();
    void familyNames_data();
    void familyNames();
    void fontEditorAddsAndRemoves();
    void setFontSize_data();
    void setFontSize();
    void onlyATypedSizeOfTheFieldIsTaken_data();
    void onlyATypedSizeOfTheFieldIsTaken();
    void oneAlignmentChangeGivesOneSignal();
    void nothingBoundEmitsNothing();
    void displayOptions_data();
    void displayOptions();
    void webFontShowsTheEditFontButton();
    void setPropertyShowsItWithoutSignal();
    void formatPropertiesAreReadBack();
};

// QtTest runs this before each test function and each data row, so a test that stops halfway with
// 320 as the current screen cannot disturb the next one.
void TestTextFontControls::init()
{
    setScreen(QStringLiteral("1024"));
}

void TestTextFontControls::typedSize_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored"); // 40: the value kept, nothing announced
    QTest::newRow("a number") << "12" << 12;
    QTest::newRow("a number followed by px") << "12px" << 12;
    QTest::newRow("px followed by a number is refused") << "px12" << 40;
    QTest::newRow("letters are refused") << "abc" << 40;
    // The test sets no limits, so this row and the next rely on the widget's own range: 20000 lies
    // above it and -5 below it.
    QTest::newRow("above the maximum is refused") << "20000" << 40;
    QTest::newRow("below the minimum is refused") << "-5" << 40;
}

void TestTextFontControls::typedSize()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    ResponsiveTrVoIntWidget widget;
    // The default differs from the stored 40, so a refused entry that fell back to the default
    // would be noticed.
    widget.setDefaultValue(13);
    SmtResponsiveValue_Int value;
    value.setNoRespValue(40);
    widget.setResponsiveValue(&value);
    // Created after the binding, so that only what the typed text causes is counted.
    QSignalSpy modified(&widget, &ResponsiveTrVoIntWidget::modified);
    // setText() replaces the whole text in one step, so "12px" arrives as one change and one
    // signal is expected.
    widget.lineEdit()->setText(typed);
    // 40 doubles as the mark for a refused entry: "px12" must give no signal, "12px" exactly one.
    QCOMPARE(modified.count(), stored == 40 ? 0 : 1);
    QCOMPARE(value.computedValue(QStringLiteral("1024"), -1), stored);
    // The value is not split by screen here, so 320 must read the same number as 1024.
    QCOMPARE(value.computedValue(QStringLiteral("320"), -1), stored);
}

void TestTextFontControls::perScreenSwitch()
{
    ResponsiveTrVoIntWidget widget;
    SmtResponsiveValue_Int value;
    value.setNoRespValue(12);
    widget.setResponsiveValue(&value);
    QCOMPARE(widget.lineEdit()->text(), QStringLiteral("12"));

    widget.perScreenSwitch()->click();
    QVERIFY(value.isResponsive());
    // The widget is not bound again after the change of screen: it has to write to whichever
    // screen is current when the text changes. So 20 goes to 320, and 30 goes to 1024 without
    // touching the 20.
    setScreen(QStringLiteral("320"));
    widget.lineEdit()->setText(QStringLiteral("20"));
    setScreen(QStringLiteral("1024"));
    widget.lineEdit()->setText(QStringLiteral("30"));
    QCOMPARE(value.computedValue(QStringLiteral("320"), -1), 20);
    QCOMPARE(value.computedValue(QStringLiteral("1024"), -1), 30);

    // Back to one value for the screens. What it holds right after the click is not checked, only
    // that the next number typed, 44, reaches both.
    widget.perScreenSwitch()->click();
    QVERIFY(!value.isResponsive());
    widget.lineEdit()->setText(QStringLiteral("44"));
    QCOMPARE(value.computedValue(QStringLiteral("320"), -1), 44);
    QCOMPARE(value.computedValue(QStringLiteral("1024"), -1), 44);
}

void TestTextFontControls::presetValuesShowTheCombo()
{
    ResponsiveTrVoIntWidget widget;
    widget.setPresetValues({8, 16, 24}, 6, 200, 13);
    QCOMPARE(widget.comboBox()->count(), 3);
    QCOMPARE(widget.comboBox()->itemText(1), QStringLiteral("16px"));
    // The label carries the unit, while the item data holds the bare number.
    QCOMPARE(widget.comboBox()->itemData(1).toInt(), 16);
    SmtResponsiveValue_Int value;
    value.setNoRespValue(24);
    widget.setResponsiveValue(&value);
    // 24 is the third preset, hence row 2. The 25 set next is in no row and has to appear as edit
    // text instead.
    QCOMPARE(widget.comboBox()->currentIndex(), 2);
    value.setNoRespValue(25);
    // The value was changed directly, behind the widget's back, so it is bound again to make the
    // widget show it.
    widget.setResponsiveValue(&value);
    QCOMPARE(widget.comboBox()->currentText(), QStringLiteral("25px"));
    // A size carried over to a screen eight times wider than the one it was
    // set on is shown as it is.
    value.setNoRespValue(1600);
    widget.setResponsiveValue(&value);
    QCOMPARE(widget.comboBox()->currentText(), QStringLiteral("1600px"));
    // A size beyond the field is refused when typed: the stored one stays.
    widget.comboBox()->setEditText(QStringLiteral("300px"));
    QCOMPARE(value.computedValue(QStringLiteral("1024"), -1), 1600);
    // 30 is no preset but lies within the limits 6 and 200, so it is taken: the presets are
    // suggestions, not the only sizes allowed.
    widget.comboBox()->setEditText(QStringLiteral("30px"));
    QCOMPARE(value.computedValue(QStringLiteral("1024"), -1), 30);
}

void TestTextFontControls::familyChoices()
{
    SmtWebfontContainer fonts;
    fonts.insert(new WebFont_GFont_Datas(QStringLiteral("Roboto"), {QStringLiteral("regular")}));
    SmtContext context;
    context.webfontContainer = &fonts;
    QComboBox combo;
    SmtStyleParagraphToolbar::fillComboFamily(&combo, context);
    // One web font and ten common families make 11 rows. The web font comes first, so the common
    // ones fill rows 1 to 10, from Arial to Georgia.
    QCOMPARE(combo.count(), 11);
    QCOMPARE(combo.itemData(0, Qt::UserRole).toString(), QStringLiteral("Roboto"));
    // Each row carries two names: the plain family under UserRole, and one role further a name
    // that has the prefix for a web font but equals the plain name for a common family.
    QCOMPARE(combo.itemData(0, Qt::UserRole + 1).toString(), WebFont_GFont_Datas::PREFIX_GFONT + "Roboto");
    QCOMPARE(combo.itemData(1, Qt::UserRole).toString(), QStringLiteral("Arial"));
    QCOMPARE(combo.itemData(1, Qt::UserRole + 1).toString(), QStringLiteral("Arial"));
    QCOMPARE(combo.itemData(10, Qt::UserRole).toString(), QStringLiteral("Georgia"));
}

void TestTextFontControls::weightChoices_data()
{
    QTest::addColumn<QStringList>("variants");
    // The row to select in the family combo: 0 is the web font, 1 is Arial, the first common
    // family.
    QTest::addColumn<int>("family");
    QTest::addColumn<QList<int>>("weights");
    // Unordered variants become distinct weights in rising order: "700italic" and "700" give a
    // single 700, and "italic" adds nothing to the 400 of "regular".
    QTest::newRow("a web font offers the weights of its variants")
        << QStringList{"700italic", "regular", "300", "italic", "700"} << 0 << QList<int>{300, 400, 700};
    // The fallback to 400 keeps the weight list from being empty.
    QTest::newRow("a web font without a known weight offers the regular one")
        << QStringList{"oblique"} << 0 << QList<int>{400};
    // With Arial selected, the 900 of the web font must not leak into the list.
    QTest::newRow("a common family offers regular and bold")
        << QStringList{"900"} << 1 << QList<int>{400, 700};
}

void TestTextFontControls::weightChoices()
{
    QFETCH(QStringList, variants);
    QFETCH(int, family);
    QFETCH(QList<int>, weights);
    SmtWebfontContainer fonts;
    fonts.insert(new WebFont_GFont_Datas(QStringLiteral("Roboto"), variants));
    SmtContext context;
    context.webfontContainer = &fonts;
    QComboBox families;
    SmtStyleParagraphToolbar::fillComboFamily(&families, context);
    families.setCurrentIndex(family);
    QComboBox combo;
    // The weights depend on the current row of the family combo, so that combo has to be filled
    // and positioned before this call.
    SmtStyleParagraphToolbar::fillBasicComboSubWeight(&combo, context, &families);
    QCOMPARE(weightsOf(&combo), weights);
}

void TestTextFontControls::familyNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("letters and a space") << "Open Sans" << true;
    QTest::newRow("letters, digits and hyphens") << "Roboto-Slab 2" << true;
    // Letters beyond ASCII count as letters too; fromUtf8() fixes how the literal's bytes are
    // read.
    QTest::newRow("accented letters") << QString::fromUtf8("Montserrat Alté") << true;
    // In CSS a semicolon ends a declaration and a quote ends a string, so names holding them are
    // refused.
    QTest::newRow("a semicolon") << "Bad;Name" << false;
    QTest::newRow("a quote") << "Bad'Name" << false;
    QTest::newRow("markup") << "<b>Font</b>" << false;
    QTest::newRow("empty") << "" << false;
    // Blanks and hyphens are allowed inside a name, but a name made of nothing else is refused.
    QTest::newRow("blanks and hyphens only") << " - " << false;
}

void TestTextFontControls::familyNames()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(SmtFontEditorDialog::isValidFamilyName(name), valid);
}

void TestTextFontControls::fontEditorAddsAndRemoves()
{
    SmtWebfontContainer fonts;
    fonts.insert(new WebFont_GFont_Datas(QStringLiteral("Roboto"), {QStringLiteral("regular")}));
    fonts.insert(new WebFont_GFont_Datas(QStringLiteral("Lato"), {QStringLiteral("700")}));
    SmtFontEditorDialog dialog(nullptr, &fonts, WebFont_GFont_Datas::PREFIX_GFONT + "Lato");
    QCOMPARE(dialog.familyNames(), (QStringList{"Roboto", "Lato"}));
    // Opening the dialog on a font does not count as a change.
    QVERIFY(!dialog.hasChanged());
    QString error;
    // A family already in the list is refused with a message. This refusal and that of the invalid
    // name below must both leave hasChanged() false.
    QVERIFY(!dialog.addFamily(QStringLiteral("Lato"), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!dialog.addFamily(QStringLiteral("x;y"), &error));
    QVERIFY(!dialog.hasChanged());
    // Outer blanks are trimmed and inner runs shrink to one, so the family is listed as "Open
    // Sans".
    QVERIFY(dialog.addFamily(QStringLiteral("  Open   Sans ")));
    // Arial is not among the container's fonts, so there is nothing to remove and the result is
    // false.
    QVERIFY(!dialog.removeFamily(QStringLiteral("Arial")));
    QVERIFY(dialog.removeFamily(QStringLiteral("Roboto")));
    QVERIFY(dialog.hasChanged());
    QCOMPARE(dialog.familyNames(), (QStringList{"Lato", "Open Sans"}));
    // The dialog edits the container it was given: its additions and removals show up in fonts
    // without a separate step to apply them.
    QStringList stored;
    for (const SmtBaseWebFontDatas *font : fonts.fonts())
        stored << font->name();
    QCOMPARE(stored, (QStringList{"Lato", "Open Sans"}));
    // The kept font keeps its variants.
    QCOMPARE(dynamic_cast<const WebFont_GFont_Datas *>(fonts.fonts().first())->variantFonts(),
             QStringList{QStringLiteral("700")});
}

void TestTextFontControls::setFontSize_data()
{
    QTest::addColumn<int>("size");
    // The expected row, or -1 for a size no row holds; in that case only the text is compared.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("0 shows the default size") << 0 << 3 << " 14px";
    QTest::newRow("1, the smallest stored size, is shown as stored") << 1 << -1 << "1px";
    QTest::newRow("a size beyond the field is shown as stored") << 320 << -1 << "320px";
    // The rows have a leading blank, " 14px", while a size put in as edit text has none, "15px".
    // The text therefore also tells which way the size is shown.
    QTest::newRow("a listed size selects its item") << 14 << 3 << " 14px";
    QTest::newRow("the largest listed size") << 56 << 11 << " 56px";
    QTest::newRow("a size the list lacks becomes the edit text") << 15 << -1 << "15px";
}

void TestTextFontControls::setFontSize()
{
    QFETCH(int, size);
    QFETCH(int, index);
    QFETCH(QString, text);
    OpenTestProject open;
    TextFontPropertyWidget widget;
    QSignalSpy modified(&widget, &TextFontPropertyWidget::modified);
    // Starts an unlisted size from row 0, so that a setFontSize() without effect would leave that
    // row's text and fail.
    if (index < 0)
        widget.fontSizeCombo()->setCurrentIndex(0);
    widget.setFontSize(size);
    if (index >= 0)
        QCOMPARE(widget.fontSizeCombo()->currentIndex(), index);
    QCOMPARE(widget.fontSizeCombo()->currentText(), text);
    // Reading back gives the size shown: 320 stays 320 although it is beyond the field, and 0
    // comes back as 14.
    QCOMPARE(widget.fontSize(), size < 1 ? 14 : size);
    QCOMPARE(modified.count(), 0);
}

void TestTextFontControls::onlyATypedSizeOfTheFieldIsTaken_data()
{
    // The size set by code, the text then typed by hand, and what fontSize() returns at the end.
    // An empty text means that the edit is left alone.
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("read");
    QTest::newRow("a size beyond the field, untouched") << 320 << "" << 320;
    // A size set by code may exceed the field's range, but typing cannot bring in another one out
    // there: 330 falls back to 320.
    QTest::newRow("a typed size beyond the field is refused, the shown one kept") << 320 << "330px" << 320;
    QTest::newRow("a typed size below the field is refused, the shown one kept") << 14 << "2px" << 14;
    QTest::newRow("a typed size of the field is taken") << 14 << "22px" << 22;
}

void TestTextFontControls::onlyATypedSizeOfTheFieldIsTaken()
{
    QFETCH(int, shown);
    QFETCH(QString, typed);
    QFETCH(int, read);
    OpenTestProject open;
    TextFontPropertyWidget widget;
    widget.setFontSize(shown);
    if (!typed.isEmpty()) {
        QLineEdit *edit = widget.fontSizeCombo()->lineEdit();
        // With the whole text selected the first key replaces it; otherwise "22px" would be added
        // to the "14px" already there.
        edit->selectAll();
        // Keys arrive one by one, so the edit passes through "2" and "22" before "22px"; only the
        // final reading is compared.
        QTest::keyClicks(edit, typed);
    }
    QCOMPARE(widget.fontSize(), read);
}

void TestTextFontControls::oneAlignmentChangeGivesOneSignal()
{
    OpenTestProject open;
    TextFontPropertyWidget widget;
    SimpleTextStyleProperty property;
    property.setAlign(1);
    widget.setProperty(&property);
    QCOMPARE(widget.alignment(), 1);
    QSignalSpy modified(&widget, &TextFontPropertyWidget::modified);
    // Going from 1 to 3 concerns two buttons, the one released and the one pressed, yet it must
    // give a single signal.
    widget.alignmentGroup()->button(3)->click();
    QCOMPARE(modified.count(), 1);
    QCOMPARE(property.align(), 3);
}

// Without a setProperty() call the widget has no target: its controls still react, but no change
// may be announced.
void TestTextFontControls::nothingBoundEmitsNothing()
{
    OpenTestProject open;
    TextFontPropertyWidget widget;
    QSignalSpy modified(&widget, &TextFontPropertyWidget::modified);
    const int before = widget.familyCombo()->currentIndex();
    // A key press makes the combo emit activated() as for a user's choice, which setCurrentIndex()
    // would not do.
    QTest::keyClick(widget.familyCombo(), Qt::Key_Down);
    // Proves that the key did change the family; otherwise a count of zero could just mean that
    // the key had no effect.
    QVERIFY(widget.familyCombo()->currentIndex() != before);
    widget.italicButton()->click();
    widget.alignmentGroup()->button(3)->click();
    QCOMPARE(modified.count(), 0);
}

void TestTextFontControls::displayOptions_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("alignment");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("color");
    // -1 means that setDisplayOptions() is not called, so this row checks the default.
    QTest::newRow("3 at construction: alignment and italic") << -1 << true << true << false;
    // The flags are bits: 1 for alignment, 2 for italic, 4 for colour. 5 is 4 + 1 and leaves out
    // italic; 6 is 4 + 2 and leaves out alignment.
    QTest::newRow("5: alignment and colour, italic hidden") << 5 << true << false << true;
    QTest::newRow("6: italic and colour, alignment hidden") << 6 << false << true << true;
}

void TestTextFontControls::displayOptions()
{
    QFETCH(int, flags);
    QFETCH(bool, alignment);
    QFETCH(bool, italic);
    QFETCH(bool, color);
    OpenTestProject open;
    TextFontPropertyWidget widget;
    if (flags >= 0)
        widget.setDisplayOptions(flags);
    QCOMPARE(widget.displayOptions(), flags >= 0 ? flags : 3);
    // The widget is never shown, so isVisible() would be false for its children whatever the
    // flags; isHidden() tells what was hidden on purpose.
    for (QAbstractButton *button : widget.alignmentGroup()->buttons())
        QCOMPARE(!button->isHidden(), alignment);
    QCOMPARE(!widget.italicButton()->isHidden(), italic);
    QCOMPARE(!widget.colorPicker()->isHidden(), color);
}

void TestTextFontControls::webFontShowsTheEditFontButton()
{
    OpenTestProject open;
    addWebFont(open, QStringLiteral("Roboto"), {QStringLiteral("regular"), QStringLiteral("700")});
    TextFontPropertyWidget widget;
    SimpleTextStyleProperty property;
    property.setFontFamily(QStringLiteral("Roboto"));
    property.setWeight(700);
    widget.setProperty(&property);
    QCOMPARE(widget.fontFamily(), QStringLiteral("Roboto"));
    QCOMPARE(widget.fontWeight(), 700);
    QVERIFY(!widget.editFontButton()->isHidden());

    QSignalSpy modified(&widget, &TextFontPropertyWidget::modified);
    widget.familyCombo()->setCurrentIndex(widget.familyCombo()->findData(QStringLiteral("Arial")));
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so the
    // signal is emitted by hand to complete the imitation.
    emit widget.familyCombo()->activated(widget.familyCombo()->currentIndex());
    QVERIFY(widget.editFontButton()->isHidden());
    // The index change and activated() together still count as one edit.
    QCOMPARE(modified.count(), 1);
    QCOMPARE(property.fontFamily(), QStringLiteral("Arial"));
    // Common families offer 700 too, so the weight survives the change of family.
    QCOMPARE(property.weight(), 700);
}

void TestTextFontControls::setPropertyShowsItWithoutSignal()
{
    OpenTestProject open;
    TextFontPropertyWidget widget;
    // Created before the binding, unlike in the alignment test, because here setProperty() itself
    // has to stay silent.
    QSignalSpy modified(&widget, &TextFontPropertyWidget::modified);
    SimpleTextStyleProperty property;
    property.setFontFamily(QStringLiteral("Georgia"));
    property.setWeight(700);
    property.setItalic(true);
    property.setAlign(3);
    widget.setProperty(&property);
    QCOMPARE(widget.familyCombo()->currentData().toString(), QStringLiteral("Georgia"));
    QCOMPARE(widget.fontWeight(), 700);
    QVERIFY(widget.italicButton()->isChecked());
    QCOMPARE(widget.alignment(), 3);
    // A weight the family lacks shows the regular one.
    property.setWeight(300);
    widget.setProperty(&property);
    // Georgia offers 400 and 700 but not 300. The fallback to 400 is not announced either, as the
    // count below shows.
    QCOMPARE(widget.fontWeight(), 400);
    QCOMPARE(modified.count(), 0);
}

void TestTextFontControls::formatPropertiesAreReadBack()
{
    OpenTestProject open;
    TextFontPropertyWidget widget;
    FormatTextProperties properties;
    properties.setValue(FormatTextProperties::FONT_SIZE, 18);
    properties.setValue(FormatTextProperties::FONT_FAMILY, QStringLiteral("Verdana"));
    properties.setValue(FormatTextProperties::FONT_WEIGHT, 700);
    properties.setValue(FormatTextProperties::FONT_STYLE, QStringLiteral("italic"));
    // The alignment is not one of the properties, so it is passed beside them.
    widget.setFormatProperties(properties, 2);
    QCOMPARE(widget.fontSize(), 18);
    QCOMPARE(widget.fontFamily(), QStringLiteral("Verdana"));
    QCOMPARE(widget.fontWeight(), 700);
    QVERIFY(widget.italicButton()->isChecked());
    QCOMPARE(widget.alignment(), 2);
    // No stored colour: the library's default, black.
    QCOMPARE(widget.color().color(), QColor(Qt::black));
    // A typed size is read as CSS.
    widget.fontSizeCombo()->setEditText(QStringLiteral(" 22px"));
    // The leading blank and the unit are dropped, which leaves 22.
    QCOMPARE(widget.fontSize(), 22);
}

EDITOR_TEST_MAIN(TestTextFontControls)
#include "tst_textfontcontrols.moc"
