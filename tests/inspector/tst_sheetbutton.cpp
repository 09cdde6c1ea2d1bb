/*
 * Edits buttons through the inspector's tabs and checks the stored data, the undo stack and the
 * label in the web view. ButtonSheetFixture puts a button on a test page, shows the page and
 * selects the button, which fills the tabs; the tests then type into the fields or send keys to
 * the lists. Palette buttons and classic ones keep their texts, margins and states in different
 * classes, so many checks exist once for each. The language manager is shared by the tests, and
 * init() sets it back to French before each one.
 */
#include "ComponentItems/Button/DataItemButton.h"
#include "ComponentItems/Button/DataItemButtonV2.h"
#include "ComponentItems/Button/SheetButtonMainWidget.h"
#include "ComponentItems/Button/SheetButtonTextWidget.h"
#include "ComponentItems/ClassicComponents/Text/TextFontPropertyWidget.h"
#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Search/DataItemSearchButton.h"
#include "Controls/StateButton/StateButtonBox.h"
#include "DatasMultiPart/LangKey.h"
#include "EditorTestMain.h"
#include "Inspector/InspectorEditor.h"
#include "LineEdit.h"
#include "MainToolBarAndMenu/MenuEdition.h"
#include "Project/Languages/LanguageManager.h"
#include "SceneFixture.h"
#include "WebView/GraphicsWebView.h"

#include <QComboBox>
#include <QLabel>
#include <QUndoStack>

namespace {

const QString FR = QStringLiteral("fr");

// This function and the three after it share one signature, so that a test can pass the kind of
// button as a ButtonContent pointer. The content is returned by value and outlives the temporary
// item that made it.
QByteArray paletteButton(const LangKey &key)
{
    return DataItemButtonV2().defaultContent(key);
}

QByteArray classicButton(const LangKey &key)
{
    return DataItemButton().defaultContent(key);
}

QByteArray formButton(const LangKey &key)
{
    return DataItemForm().defaultContent(key);
}

QByteArray searchButton(const LangKey &key)
{
    return DataItemSearchButton().defaultContent(key);
}

using ButtonContent = QByteArray (*)(const LangKey &);

// A new button with the default content of its kind in the current
// language, 165 x 28 at the point of the 1024 screen, added to the page.
DataItemBase *addButton(BasePage *page, ButtonContent content, const QPointF &at)
{
    // The default texts are written for the language that is current now, which is French after
    // init(). Changing the language before this call would move them.
    LangKey key;
    key.setCurrentLanguage();
    auto *component =
        dynamic_cast<DataItemBase *>(Serializable::newInstanceFromString(QString::fromUtf8(content(key))));
    // Null when the content gives no DataItemBase; callers have to check before they use the
    // result.
    if (!component)
        return nullptr;
    DataResponsiveComp *record =
        component->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024"))));
    record->geometry().setSize(QSize(165, 28));
    record->geometry().setPos(at);
    page->pageData()->items().append(component);
    return component;
}

// The normal state of either kind of button.
StateButtonProperty *normalStateOf(DataItemBase *component)
{
    // The two classes reach their normal state by different ways, the palette's button through its
    // core and the classic one directly. A component of neither class gives null.
    if (auto *button = dynamic_cast<DataItemButtonV2 *>(component))
        return &button->core().normalState();
    if (auto *classic = dynamic_cast<DataItemButton *>(component))
        return &classic->normalState();
    return nullptr;
}

// A new button of its kind (the palette's button unless told otherwise; a
// classic one as an older page holds it) on the open test project's home
// page, shown and selected in the inspector.
struct ButtonSheetFixture
{
    // The members, the inspector among them, exist before this body runs, so the selection at the
    // end reaches an inspector that is already there. If no component could be made, the body
    // stops early and component stays null.
    explicit ButtonSheetFixture(ButtonContent content = &paletteButton)
    {
        component = addButton(fixture.page, content, QPointF(300, 200));
        if (!component)
            return;
        button = dynamic_cast<DataItemButtonV2 *>(component);
        // Only the palette's button gets an English text. A classic one has none, which is why its
        // label field is expected to be empty after a switch to English.
        if (button)
            button->core().texts().label().setPlainText(QStringLiteral("en"), QStringLiteral("Go"));
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({component->getUID()}, false);
    }
    // Gives the first tab of that class, or null when the selection has no such tab. The form
    // relies on the null: its row in the last test expects no button label tab.
    template<class Sheet> Sheet *sheetOf() const
    {
        for (SheetWidget *sheet : inspector.sheets()) {
            if (auto *found = qobject_cast<Sheet *>(sheet))
                return found;
        }
        return nullptr;
    }
    SheetButtonTextWidget *sheet() const { return sheetOf<SheetButtonTextWidget>(); }
    SheetButtonMainWidget *mainSheet() const { return sheetOf<SheetButtonMainWidget>(); }
    // Asks the tab for its item at each call instead of keeping a pointer, so a check after an
    // edit reads what the tab edits now. The tab itself must exist, so tests verify sheet() first.
    DataItemButtonV2 *edited() const { return dynamic_cast<DataItemButtonV2 *>(sheet()->editedDataItem()); }
    DataItemButton *editedClassic() const
    {
        return dynamic_cast<DataItemButton *>(sheet()->editedDataItem());
    }
    // The record of the 1024 screen, the one addButton() sizes and places. buttonRecord() can give
    // null for a screen without a record, as the check on 320 below shows.
    DataResponsiveButton *classicRecord() const
    {
        return editedClassic()->buttonRecord(ScreenKey(ScreenResponsive(QStringLiteral("1024")), false));
    }
    bool showsDeprecatedBanner() const
    {
        // The label is found by its text, and isHidden() reads its own state. isVisible() would
        // also depend on the parents, and the fixture never shows the inspector.
        for (const QLabel *label : mainSheet()->findChildren<QLabel *>()) {
            if (label->text() == QLatin1String("Deprecated element !"))
                return !label->isHidden();
        }
        return false;
    }
    // The label the button's element shows in its web view.
    QString shownLabel() const
    {
        // The script answers 'missing' while the element is not in the page. That differs from the
        // expected labels, so the waiting comparisons, which call this again on each try, go on
        // until the page has caught up.
        PageItem *shown = fixture.itemOf(component);
        return shown->contentItem()
            ->webView()
            ->runScript(QStringLiteral("(function(){var e=document.querySelector('.comp_%1 .text_content');"
                                       "return e?e.textContent.trim():'missing';})()")
                            .arg(shown->htmlId()))
            .toString();
    }
    QUndoStack *stack() const { return fixture.scene->undoStack(); }

    // The inspector is declared after the scene fixture and so is destroyed before it, while the
    // scene still exists.
    SceneFixture fixture;
    InspectorEditor inspector;
    DataItemBase *component = nullptr;
    DataItemButtonV2 *button = nullptr;
};

// Selecting everything makes the first key replace the old text. The keys go in one by one, so the
// field passes through every partial text, as it does for a user.
void typeInto(LineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

// Lets QTest hold the function pointer in a data column. The macro has to stand outside the
// unnamed namespace, as it specializes a template of Qt's.
Q_DECLARE_METATYPE(ButtonContent)

// The button's label tab on the real scene and inspector.
class TestSheetButton : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test. Some tests leave English as the current language, and without this
    // the next one would create its button with English default texts.
    void init() { LanguageManager::instance()->changeLanguage(QStringLiteral("fr")); }
    void showsTheTextsOfTheCurrentLanguage();
    void typedTextsAreStoredSimplifiedInOneStepAndShown();
    void aLanguageSwitchShowsItsTextsWithoutUndoStep();
    void theTabsOfAButton();
    void marginIsANumberUpTo200();
    void linkedColoursFollowTheNewRenderingType();
    void onlyTheClassicButtonIsMarkedDeprecated();
    void classicTextsAreStoredInOneStepAndShown();
    void classicSizeAndMarginArePerScreen();
    void classicStoredSizeSurvivesAMarginEdit_data();
    void classicStoredSizeSurvivesAMarginEdit();
    void classicLinkedColoursFollowTheNewRenderingType();
    void theEditMenuCarriesTheStyleBetweenButtonsOfAKind_data();
    void theEditMenuCarriesTheStyleBetweenButtonsOfAKind();
    void theTabsEditTheButtonOfEachHolder_data();
    void theTabsEditTheButtonOfEachHolder();
};

void TestSheetButton::showsTheTextsOfTheCurrentLanguage()
{
    ButtonSheetFixture f;
    QVERIFY(f.button);
    QVERIFY(f.sheet());
    // The button also holds "Go" in English, so a tab that read the wrong language would fail
    // here.
    QCOMPARE(f.sheet()->labelEdit()->text(), QStringLiteral("My default button"));
    QCOMPARE(f.sheet()->tooltipEdit()->text(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(f.shownLabel(), QStringLiteral("My default button"), TEST_WAIT_MS);
}

void TestSheetButton::typedTextsAreStoredSimplifiedInOneStepAndShown()
{
    ButtonSheetFixture f;
    QVERIFY(f.sheet());
    const int steps = f.stack()->count();
    // The stored text is simplified, but the field must not be rewritten while typing. If it were
    // cut to the simplified text after each key, the blank after "a" would be lost each time and
    // "ab" would be stored instead of "a b".
    typeInto(f.sheet()->labelEdit(), QStringLiteral("  a   b "));
    typeInto(f.sheet()->tooltipEdit(), QStringLiteral(" tip  here "));
    const QString fr = QStringLiteral("fr");
    QCOMPARE(f.edited()->core().texts().label().toPlainText(fr), QStringLiteral("a b"));
    QCOMPARE(f.edited()->core().texts().tooltip().toPlainText(fr), QStringLiteral("tip here"));
    // The edit was made in French, so the English text must be untouched.
    QCOMPARE(f.edited()->core().texts().label().toPlainText(QStringLiteral("en")), QStringLiteral("Go"));
    QTRY_COMPARE_WITH_TIMEOUT(f.shownLabel(), QStringLiteral("a b"), TEST_WAIT_MS);

    // The edits of one component make one step.
    QCOMPARE(f.stack()->count(), steps + 1);
    f.stack()->undo();
    // The button is taken again from the page data instead of through a pointer from before the
    // undo. It is the last item because addButton() appends it.
    auto *restored = dynamic_cast<DataItemButtonV2 *>(f.fixture.page->pageData()->items().last());
    QVERIFY(restored);
    QCOMPARE(restored->core().texts().label().toPlainText(fr), QStringLiteral("My default button"));
    QCOMPARE(restored->core().texts().tooltip().toPlainText(fr), QString());
    QTRY_COMPARE_WITH_TIMEOUT(f.shownLabel(), QStringLiteral("My default button"), TEST_WAIT_MS);
}

void TestSheetButton::aLanguageSwitchShowsItsTextsWithoutUndoStep()
{
    ButtonSheetFixture f;
    QVERIFY(f.sheet());
    // The switch refills the text fields. That must not count as an edit, so the number of steps
    // has to stay the same.
    const int steps = f.stack()->count();
    LanguageManager::instance()->changeLanguage(QStringLiteral("en"));
    QCOMPARE(f.sheet()->labelEdit()->text(), QStringLiteral("Go"));
    QCOMPARE(f.stack()->count(), steps);
    QTRY_COMPARE_WITH_TIMEOUT(f.shownLabel(), QStringLiteral("Go"), TEST_WAIT_MS);
}

void TestSheetButton::theTabsOfAButton()
{
    ButtonSheetFixture f;
    QVERIFY(f.mainSheet());
    QCOMPARE(f.inspector.sheets().size(), 6);
    // indexOf() gives -1 for a tab that is not in the list, so the two positions also prove that
    // both tabs exist.
    QCOMPARE(f.inspector.sheets().indexOf(f.mainSheet()), 0);
    QCOMPARE(f.inspector.sheets().indexOf(f.sheet()), 1);
    QCOMPARE(f.mainSheet()->typeCombo()->currentData().toInt(), int(BUTTON_RENDERING_UNIFORM));
    QCOMPARE(f.mainSheet()->marginEdit()->text(), QStringLiteral("0"));
    QVERIFY(f.mainSheet()->overStateBox()->isChecked());
}

void TestSheetButton::marginIsANumberUpTo200()
{
    ButtonSheetFixture f;
    QVERIFY(f.mainSheet());
    LineEdit *margin = f.mainSheet()->marginEdit();
    // Above 200: refused, in sight, never cut to 25.
    typeInto(margin, QStringLiteral("250"));
    QCOMPARE(margin->text(), QStringLiteral("250"));
    // On the way to 250 the field holds 2 and 25, both valid margins. The 0 shows that neither of
    // them stays stored once the text is out of range.
    QCOMPARE(f.edited()->core().marginH(), 0);
    typeInto(margin, QStringLiteral("25"));
    QCOMPARE(f.edited()->core().marginH(), 25);
    // An emptied field counts as margin 0 but stays empty; no "0" is written back into it.
    margin->selectAll();
    QTest::keyClick(margin, Qt::Key_Delete);
    QCOMPARE(margin->text(), QString());
    QCOMPARE(f.edited()->core().marginH(), 0);
}

void TestSheetButton::linkedColoursFollowTheNewRenderingType()
{
    ButtonSheetFixture f;
    QVERIFY(f.mainSheet());
    QComboBox *type = f.mainSheet()->typeCombo();
    type->setFocus();
    // Uniform is below gradient in the list.
    QTest::keyClick(type, Qt::Key_Up);
    QCOMPARE(f.edited()->core().renderingType(), int(BUTTON_RENDERING_GRADIENT));
    // The gradient type needs two different colours. Going back to uniform below must make them
    // equal again, in the over state as well as in the normal one.
    QVERIFY(f.edited()->core().normalState().gradientColor().color() !=
            f.edited()->core().normalState().backgroundColor().color());
    QTest::keyClick(type, Qt::Key_Down);
    // The core is fetched after the last key, so the reference is not one from before the edit.
    ButtonCoreDatas &core = f.edited()->core();
    QCOMPARE(core.renderingType(), int(BUTTON_RENDERING_UNIFORM));
    for (const StateButtonProperty *state : {&core.normalState(), &core.overState()})
        QCOMPARE(state->gradientColor().color(), state->backgroundColor().color());
}

void TestSheetButton::onlyTheClassicButtonIsMarkedDeprecated()
{
    {
        // The inner block destroys this scene and inspector before the classic button's are built.
        ButtonSheetFixture palette;
        QVERIFY(palette.mainSheet());
        QVERIFY(!palette.showsDeprecatedBanner());
    }
    ButtonSheetFixture classic(&classicButton);
    QVERIFY(classic.editedClassic());
    QVERIFY(classic.showsDeprecatedBanner());
    QCOMPARE(classic.inspector.sheets().size(), 6);
    // The classic defaults differ from the palette's: glossy instead of uniform, and a margin of 5
    // instead of 0.
    QCOMPARE(classic.mainSheet()->typeCombo()->currentData().toInt(), int(BUTTON_RENDERING_GLOSSY));
    QCOMPARE(classic.mainSheet()->marginEdit()->text(), QStringLiteral("5"));
    QCOMPARE(classic.sheet()->labelEdit()->text(), QStringLiteral("My default button"));
}

void TestSheetButton::classicTextsAreStoredInOneStepAndShown()
{
    ButtonSheetFixture f(&classicButton);
    QVERIFY(f.editedClassic());
    // Waits for the first label to appear, so that the page is up before the typing starts.
    QTRY_COMPARE_WITH_TIMEOUT(f.shownLabel(), QStringLiteral("My default button"), TEST_WAIT_MS);
    const int steps = f.stack()->count();
    typeInto(f.sheet()->labelEdit(), QStringLiteral("  a   b "));
    typeInto(f.sheet()->tooltipEdit(), QStringLiteral(" tip  here "));
    const DataMultiLingualButton *texts = f.editedClassic()->textRecord(LangKey(FR, false));
    QVERIFY(texts);
    // Only the label is simplified here. The classic tool tip keeps its blanks as typed, unlike
    // that of the palette's button.
    QCOMPARE(texts->label(), QStringLiteral("a b"));
    QCOMPARE(texts->tooltip(), QStringLiteral(" tip  here "));
    QCOMPARE(f.stack()->count(), steps + 1);
    QTRY_COMPARE_WITH_TIMEOUT(f.shownLabel(), QStringLiteral("a b"), TEST_WAIT_MS);

    // The typing has added a step, so the count is taken anew; the language switch alone must add
    // none.
    const int before = f.stack()->count();
    LanguageManager::instance()->changeLanguage(QStringLiteral("en"));
    QCOMPARE(f.sheet()->labelEdit()->text(), QString());
    QCOMPARE(f.stack()->count(), before);
}

void TestSheetButton::classicSizeAndMarginArePerScreen()
{
    ButtonSheetFixture f(&classicButton);
    QVERIFY(f.editedClassic());
    LineEdit *margin = f.mainSheet()->marginEdit();
    typeInto(margin, QStringLiteral("25"));
    QCOMPARE(f.classicRecord()->marginH(), 25);
    margin->selectAll();
    QTest::keyClick(margin, Qt::Key_Delete);
    QCOMPARE(f.classicRecord()->marginH(), 0);
    QComboBox *size = f.mainSheet()->fontWidget()->fontSizeCombo();
    // The entries are matched by their end, as their text can have something before the number. A
    // "120px" would match as well, and findText() takes the first match; the check for 20 below
    // confirms the row.
    const int row = size->findText(QStringLiteral("20px"), Qt::MatchEndsWith);
    QVERIFY(row >= 0);
    size->setCurrentIndex(row);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so the
    // test sends it by hand.
    emit size->activated(row);
    QCOMPARE(f.classicRecord()->fontSize(), 20);
    // The edits were made on the 1024 screen and must not create a record for the 320 one.
    QVERIFY(!f.editedClassic()->buttonRecord(ScreenKey(ScreenResponsive(QStringLiteral("320")), false)));
}

void TestSheetButton::classicStoredSizeSurvivesAMarginEdit_data()
{
    QTest::addColumn<int>("stored");
    // These are font sizes in pixels; the 320 is not the screen of that width.
    QTest::newRow("a size carried over to a wider screen") << 320;
    QTest::newRow("a size carried down to the smallest") << 1;
}

// A size beyond the field's range, which only a carry-over writes, is shown
// and kept as stored when another control of the tab changes.
void TestSheetButton::classicStoredSizeSurvivesAMarginEdit()
{
    QFETCH(int, stored);
    ButtonSheetFixture f(&classicButton);
    QVERIFY(f.editedClassic());
    // Written straight into the record, which the tab does not notice. Clearing the selection and
    // selecting the button again makes the tab read the new size.
    f.classicRecord()->fontSize() = stored;
    f.fixture.scene->clearSelection();
    f.fixture.scene->selectItemsWithIds({f.component->getUID()}, false);
    QCOMPARE(f.mainSheet()->fontWidget()->fontSizeCombo()->currentText().trimmed(),
             QStringLiteral("%1px").arg(stored));
    typeInto(f.mainSheet()->marginEdit(), QStringLiteral("7"));
    QCOMPARE(f.classicRecord()->marginH(), 7);
    // A tab that wrote all its fields back on each edit, with the size limited to the field's
    // range, would change 320 or 1 here.
    QCOMPARE(f.classicRecord()->fontSize(), stored);
}

void TestSheetButton::classicLinkedColoursFollowTheNewRenderingType()
{
    ButtonSheetFixture f(&classicButton);
    QVERIFY(f.editedClassic());
    QComboBox *type = f.mainSheet()->typeCombo();
    type->setFocus();
    // From glossy (last) up to uniform, then gradient.
    QTest::keyClick(type, Qt::Key_Up);
    // Coming from glossy must link the colours too, not only coming from gradient.
    QCOMPARE(f.editedClassic()->renderingType(), int(BUTTON_RENDERING_UNIFORM));
    for (StateButtonProperty *state : {&f.editedClassic()->normalState(), &f.editedClassic()->overState()})
        QCOMPARE(state->gradientColor().color(), state->backgroundColor().color());
    QTest::keyClick(type, Qt::Key_Up);
    QCOMPARE(f.editedClassic()->renderingType(), int(BUTTON_RENDERING_GRADIENT));
    // The two colours were equal one key earlier, so the change to gradient itself has to set them
    // apart.
    QVERIFY(f.editedClassic()->normalState().gradientColor().color() !=
            f.editedClassic()->normalState().backgroundColor().color());
    QTest::keyClick(type, Qt::Key_Down);
    QCOMPARE(f.editedClassic()->renderingType(), int(BUTTON_RENDERING_UNIFORM));
    for (StateButtonProperty *state : {&f.editedClassic()->normalState(), &f.editedClassic()->overState()})
        QCOMPARE(state->gradientColor().color(), state->backgroundColor().color());
}

void TestSheetButton::theEditMenuCarriesTheStyleBetweenButtonsOfAKind_data()
{
    QTest::addColumn<bool>("classicSource");
    QTest::addColumn<bool>("classicTarget");
    // The rows cover the four pairs of source and target. Only the two pairs of one kind may offer
    // the style.
    QTest::newRow("palette button to palette button: applied") << false << false;
    QTest::newRow("classic button to classic button: applied") << true << true;
    QTest::newRow("a palette button's style is not offered to a classic button") << false << true;
    QTest::newRow("a classic button's style is not offered to a palette button") << true << false;
}

void TestSheetButton::theEditMenuCarriesTheStyleBetweenButtonsOfAKind()
{
    QFETCH(bool, classicSource);
    QFETCH(bool, classicTarget);
    SceneFixture fixture;
    DataItemBase *source =
        addButton(fixture.page, classicSource ? &classicButton : &paletteButton, QPointF(300, 200));
    DataItemBase *target =
        addButton(fixture.page, classicTarget ? &classicButton : &paletteButton, QPointF(300, 400));
    QVERIFY(source && target);
    // Set directly and before the page is shown, so the colour adds no undo step. Red lets the
    // copied style be told from the target's own colour.
    normalStateOf(source)->backgroundColor() = WColorRGBA(Qt::red);
    // The id and the colour are kept as values, so the later checks do not depend on the target
    // pointer still being good after the edit and the undo.
    const QString targetUid = target->getUID();
    const QColor targetColour = normalStateOf(target)->backgroundColor().color();
    fixture.show(fixture.page);
    MenuEdition menu(fixture.view.get(), fixture.scene->undoStack(), fixture.scene->actionsHandler(), false);
    QAction *copy = nullptr;
    QAction *apply = nullptr;
    for (QAction *action : menu.actions()) {
        // The two actions are found by their shortcuts, Shift+C and Shift+V, so a change of these
        // breaks the test at the check below the loop.
        if (action->shortcut() == QKeySequence(Qt::SHIFT + Qt::Key_C))
            copy = action;
        if (action->shortcut() == QKeySequence(Qt::SHIFT + Qt::Key_V))
            apply = action;
    }
    QVERIFY(copy && apply);

    fixture.scene->selectItemsWithIds({source->getUID()}, false);
    QVERIFY(copy->isVisible());
    copy->trigger();
    fixture.scene->selectItemsWithIds({targetUid}, false);
    const bool sameKind = classicSource == classicTarget;
    // For a mixed pair the test ends with the hidden action, as there is nothing to apply.
    QCOMPARE(apply->isVisible(), sameKind);
    if (!sameKind)
        return;
    QCOMPARE(apply->text(), QStringLiteral("Apply properties in selected component (Button zone)"));
    const int steps = fixture.scene->undoStack()->count();
    apply->trigger();
    QCOMPARE(fixture.scene->undoStack()->count(), steps + 1);
    // The item is looked up by its id after the edit, and once more after the undo, since either
    // may put another object in its place.
    auto *applied = dynamic_cast<PageItem *>(fixture.scene->findItemByUid(targetUid));
    QVERIFY(applied);
    QCOMPARE(normalStateOf(applied->dataItemBase())->backgroundColor().color(), QColor(Qt::red));
    fixture.scene->undoStack()->undo();
    auto *restored = dynamic_cast<PageItem *>(fixture.scene->findItemByUid(targetUid));
    QVERIFY(restored);
    QCOMPARE(normalStateOf(restored->dataItemBase())->backgroundColor().color(), targetColour);
}

void TestSheetButton::theTabsEditTheButtonOfEachHolder_data()
{
    QTest::addColumn<ButtonContent>("content");
    // The form edits its label and tool tip in a text tab of its own.
    QTest::addColumn<bool>("buttonLabelTab");
    QTest::newRow("palette button") << &paletteButton << true;
    QTest::newRow("form's send button") << &formButton << false;
    QTest::newRow("search button") << &searchButton << true;
}

void TestSheetButton::theTabsEditTheButtonOfEachHolder()
{
    QFETCH(ButtonContent, content);
    QFETCH(bool, buttonLabelTab);
    ButtonSheetFixture f(content);
    QVERIFY(f.component);
    ButtonCoreDatas *core = f.component->buttonCore();
    QVERIFY(core);
    QVERIFY(f.mainSheet());
    // Compares addresses, not contents: the tab has to work on the core inside the component and
    // not on a copy. The texts are checked in the same way below.
    QCOMPARE(f.mainSheet()->buttonCore(), core);
    QCOMPARE(f.sheet() != nullptr, buttonLabelTab);
    if (!buttonLabelTab)
        return;
    QCOMPARE(f.sheet()->buttonCoreTexts(), &core->texts());

    typeInto(f.sheet()->labelEdit(), QStringLiteral("Envoyer"));
    // The edited item is read as a DataItemBase and reached through buttonCore(), so the same
    // check serves both the palette's button and the search button.
    auto *edited = dynamic_cast<DataItemBase *>(f.sheet()->editedDataItem());
    QVERIFY(edited && edited->buttonCore());
    QCOMPARE(edited->buttonCore()->texts().label().toPlainText(FR), QStringLiteral("Envoyer"));
}

EDITOR_TEST_MAIN(TestSheetButton)
#include "tst_sheetbutton.moc"
