/*
 * Works the main tab the inspector builds for a classic form input and checks what ends up in the
 * page's data. InputTabFixture puts one input on the page and selects it; a test then uses the
 * tab's controls and reads the result back through current() or languageText(). Undo and redo
 * exchange the stored object, so lookups go by uid. The current language is global state and is
 * set before each run.
 */
#include "ComponentItems/ClassicComponents/Text/TextFontPropertyWidget.h"
#include "ComponentItems/Forms/Classic/DataMultiLingualFormInput.h"
#include "ComponentItems/Forms/Classic/DataResponsiveFormInput.h"
#include "ComponentItems/Forms/Classic/SheetFormInputMainWidget.h"
#include "ComponentItems/Forms/Classic/SheetFormListBoxMainWidget.h"
#include "ComponentItems/Forms/DataItemFormInput.h"
#include "EditorTestMain.h"
#include "Inspector/InspectorEditor.h"
#include "LineEdit.h"
#include "PlainTextEdit.h"
#include "Project/Languages/LanguageManager.h"
#include "SceneFixture.h"
#include "SpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QUndoStack>

namespace {

// Both init() and languageText() use this value, so a typed label is looked up in the language it
// was typed in.
const QString LANG = QStringLiteral("en");

// A classic input of the stored class id, made by the class factory as a
// page's loading makes it, on the open test project's home page, shown and
// selected in the inspector.
struct InputTabFixture
{
    // Name and geometry are set before the input joins the page, and selection comes last, once
    // the scene has an item to select. An id that creates no DataItemFormInput ends the set-up
    // with input still null and nothing shown.
    explicit InputTabFixture(const QString &classId)
    {
        input = dynamic_cast<DataItemFormInput *>(Serializable::newInstance(classId));
        if (!input)
            return;
        uid = input->getUID();
        input->setInputName(QStringLiteral("start"));
        DataResponsiveComp *record =
            input->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024"))));
        record->geometry().setSize(QSize(150, 20));
        record->geometry().setPos(QPointF(300, 200));
        fixture.page->pageData()->items().append(input);
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({uid}, false);
    }
    // Searches by type on each call and caches nothing, so a call after an edit gives the tab
    // present at that moment; null when none matches.
    SheetFormInputMainWidget *sheet() const
    {
        for (SheetWidget *candidate : inspector.sheets()) {
            if (auto *found = qobject_cast<SheetFormInputMainWidget *>(candidate))
                return found;
        }
        return nullptr;
    }
    // The input as the page holds it now: undo and redo put back copies.
    DataItemFormInput *current() const
    {
        return dynamic_cast<DataItemFormInput *>(fixture.page->findItem(uid, false));
    }
    QString languageText() const
    {
        // A null or differently typed record gives a marker text below, so a comparison fails with
        // a readable value instead of dereferencing null.
        auto *record =
            dynamic_cast<DataMultiLingualFormInput *>(current()->multilingualData(LangKey(LANG, false)));
        return record ? record->text() : QStringLiteral("no record");
    }
    bool showsDeprecatedBanner() const
    {
        // isHidden() is tested rather than isVisible() because this fixture never shows the
        // inspector, and a child of an unshown parent is not visible even when it is not hidden
        // itself.
        for (const QLabel *label : sheet()->findChildren<QLabel *>()) {
            if (label->text() == QLatin1String("Deprecated element !"))
                return !label->isHidden();
        }
        return false;
    }
    QUndoStack *stack() const { return fixture.scene->undoStack(); }

    // Declared before the inspector, so the scene is built first and, as members are destroyed in
    // reverse order, outlives it.
    SceneFixture fixture;
    InspectorEditor inspector;
    DataItemFormInput *input = nullptr;
    QString uid;
};

// Sends real key events, so validators and edit signals take part, which setText() would bypass.
// Selecting all first makes the first accepted key replace the old text, such as "start".
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

// The main tabs of the classic form inputs, on the real scene, inspector
// and undo stack.
class TestClassicFormInputTabs : public QObject
{
    Q_OBJECT

private slots:
    void init() { LanguageManager::instance()->changeLanguage(LANG); }
    void rowsOfEachKind_data();
    void rowsOfEachKind();
    void nameEditKeepsToItsAlphabet_data();
    void nameEditKeepsToItsAlphabet();
    void emailToggleUndoRedo();
    void mandatoryAndLimitAreStored();
    void labelIsStoredSimplifiedInTheLanguage();
    void listElementsAreStoredAsTyped();
    void labelFontSizeIsStoredForTheScreen();
};

void TestClassicFormInputTabs::rowsOfEachKind_data()
{
    QTest::addColumn<QString>("classId");
    QTest::addColumn<QString>("tab");
    // Holds the expected controls as words separated by single spaces; rowsOfEachKind() splits
    // them and looks for mandatory, email, max, placeholder, label and font.
    QTest::addColumn<QString>("controls");
    QTest::newRow("one-line input") << "DataItemFormLineEdit"
                                    << "SheetFormLineEditMainWidget"
                                    << "mandatory email max placeholder";
    QTest::newRow("radio button") << "DataItemFormRadioBox"
                                  << "SheetFormRadioBoxMainWidget"
                                  << "label mandatory font";
    QTest::newRow("check box") << "DataItemFormCheckbox"
                               << "SheetFormCheckboxMainWidget"
                               << "label mandatory font";
    QTest::newRow("drop-down list") << "DataItemFormListBox"
                                    << "SheetFormListBoxMainWidget"
                                    << "mandatory";
    QTest::newRow("multi-line input") << "DataItemFormLargeTextEdit"
                                      << "SheetFormLargeTextEditMainWidget"
                                      << "mandatory max placeholder";
}

void TestClassicFormInputTabs::rowsOfEachKind()
{
    QFETCH(QString, classId);
    QFETCH(QString, tab);
    QFETCH(QString, controls);
    InputTabFixture f(classId);
    SheetFormInputMainWidget *sheet = f.sheet();
    QVERIFY(sheet);
    QCOMPARE(QString::fromLatin1(sheet->metaObject()->className()), tab);
    QCOMPARE(f.inspector.sheets().first(), sheet);
    QVERIFY(f.showsDeprecatedBanner());
    QCOMPARE(sheet->nameEdit()->text(), QStringLiteral("start"));
    const QStringList shown = controls.split(QLatin1Char(' '));
    // Each comparison works both ways: a listed control must exist and an unlisted one must be
    // null. For the check box row, label, mandatory and font are required, while email, max and
    // placeholder must be absent.
    QCOMPARE(sheet->mandatoryBox() != nullptr, shown.contains("mandatory"));
    QCOMPARE(sheet->emailBox() != nullptr, shown.contains("email"));
    QCOMPARE(sheet->maxCharsBox() != nullptr, shown.contains("max"));
    QCOMPARE(sheet->placeholderEdit() != nullptr, shown.contains("placeholder"));
    QCOMPARE(sheet->labelEdit() != nullptr, shown.contains("label"));
    QCOMPARE(sheet->textPropertiesWidget() != nullptr, shown.contains("font"));
    if (sheet->maxCharsBox()) {
        QCOMPARE(sheet->maxCharsBox()->minimum(), 1);
        QCOMPARE(sheet->maxCharsBox()->maximum(), 7000);
    }
}

void TestClassicFormInputTabs::nameEditKeepsToItsAlphabet_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("lower-case letters, digits and underscore") << "my_field_2"
                                                               << "my_field_2";
    // Refused characters are dropped one by one and typing goes on: A, the hyphen, the space, the
    // dot, the quote and the angle bracket vanish, leaving b, c, d and e.
    QTest::newRow("other characters refused") << "A-b c.d\"e<"
                                              << "bcde";
    // Twenty letters are typed; a to p fill the sixteen places and q to t are lost.
    QTest::newRow("at most 16 characters") << "abcdefghijklmnopqrst"
                                           << "abcdefghijklmnop";
}

void TestClassicFormInputTabs::nameEditKeepsToItsAlphabet()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    InputTabFixture f(QStringLiteral("DataItemFormLineEdit"));
    typeInto(f.sheet()->nameEdit(), typed);
    QCOMPARE(f.sheet()->nameEdit()->text(), stored);
    QCOMPARE(f.current()->inputName(), stored);
    // How many steps the keystrokes make is left open; at least one must exist, so the name can be
    // undone.
    QVERIFY(f.stack()->count() >= 1);
}

void TestClassicFormInputTabs::emailToggleUndoRedo()
{
    InputTabFixture f(QStringLiteral("DataItemFormLineEdit"));
    QCheckBox *email = f.sheet()->emailBox();
    QVERIFY(!email->isChecked());
    email->click();
    QCOMPARE(f.current()->textInputType(), DataItemFormInput::TextInputType::Email);
    // One click must make exactly one step, so the single undo below is enough to return to Plain.
    QCOMPARE(f.stack()->count(), 1);
    f.stack()->undo();
    QCOMPARE(f.current()->textInputType(), DataItemFormInput::TextInputType::Plain);
    f.stack()->redo();
    QCOMPARE(f.current()->textInputType(), DataItemFormInput::TextInputType::Email);
}

void TestClassicFormInputTabs::mandatoryAndLimitAreStored()
{
    InputTabFixture f(QStringLiteral("DataItemFormLargeTextEdit"));
    SheetFormInputMainWidget *sheet = f.sheet();
    QVERIFY(sheet->mandatoryBox()->isChecked());
    QCOMPARE(sheet->maxCharsBox()->value(), 256);
    sheet->mandatoryBox()->click();
    QVERIFY(!f.current()->isMandatory());
    // Fetched again so the next step does not depend on the tab widget outliving the first edit.
    sheet = f.sheet();
    // Above the spin box's maximum, so 7200 is cut to 7000 before it is stored; one undo then
    // restores 256 without touching the mandatory step.
    sheet->maxCharsBox()->setValue(7200);
    QCOMPARE(f.current()->maxChars(), 7000);
    f.stack()->undo();
    QCOMPARE(f.current()->maxChars(), 256);
}

void TestClassicFormInputTabs::labelIsStoredSimplifiedInTheLanguage()
{
    InputTabFixture f(QStringLiteral("DataItemFormRadioBox"));
    // Outer spaces are removed and the inner run of three becomes one, giving "Big size". The
    // French record may be absent or empty, but must not receive the text.
    typeInto(f.sheet()->labelEdit(), QStringLiteral("  Big   size "));
    QCOMPARE(f.languageText(), QStringLiteral("Big size"));
    auto *other = f.current()->multilingualData(LangKey(QStringLiteral("fr"), false));
    QVERIFY(!other || static_cast<DataMultiLingualFormInput *>(other)->text().isEmpty());
}

void TestClassicFormInputTabs::listElementsAreStoredAsTyped()
{
    InputTabFixture f(QStringLiteral("DataItemFormListBox"));
    auto *sheet = qobject_cast<SheetFormListBoxMainWidget *>(f.sheet());
    QVERIFY(sheet);
    sheet->elementsEdit()->setFocus();
    // Unlike the label, list text is kept untouched: the spaces around the bar and before Green
    // survive, and Return becomes a line feed.
    QTest::keyClicks(sheet->elementsEdit(), QStringLiteral("Red | r"));
    QTest::keyClick(sheet->elementsEdit(), Qt::Key_Return);
    QTest::keyClicks(sheet->elementsEdit(), QStringLiteral("  Green"));
    QCOMPARE(f.languageText(), QStringLiteral("Red | r\n  Green"));
}

void TestClassicFormInputTabs::labelFontSizeIsStoredForTheScreen()
{
    InputTabFixture f(QStringLiteral("DataItemFormCheckbox"));
    QComboBox *sizes = f.sheet()->textPropertiesWidget()->fontSizeCombo();
    QCOMPARE(f.sheet()->textPropertiesWidget()->fontSize(), DataResponsiveFormInput::DEFAULT_FONT_SIZE);
    // findText() matches the whole entry by default, so the leading space is part of the text
    // searched for.
    const int index = sizes->findText(QStringLiteral(" 18px"));
    QVERIFY(index >= 0);
    sizes->setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a user's choice, so the test
    // emits it to imitate one.
    emit sizes->activated(index);
    auto *record = dynamic_cast<DataResponsiveFormInput *>(
        f.current()->responsiveData(ScreenKey(ScreenResponsive(QStringLiteral("1024")), false)));
    QVERIFY(record);
    QCOMPARE(record->fontSize(), 18);
}

EDITOR_TEST_MAIN(TestClassicFormInputTabs)
#include "tst_classicforminputtabs.moc"
