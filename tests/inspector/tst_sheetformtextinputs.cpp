/*
 * Exercises the inspector tabs of the one-line and multi-line inputs from the controls down to the
 * rendered page. Before each test a fresh page gets a form and one input of each kind; a test
 * selects an input, drives its sheet's controls, then reads back the item the sheet edits. Undo
 * counts show which changes merge into one step, and a script run in the item's web view shows
 * whether the markup followed.
 */
#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2_InputLargeText.h"
#include "ComponentItems/Forms/DataItemFormV2_LineEdit.h"
#include "ComponentItems/Forms/SheetFormV2_InputLargeTextMainWidget.h"
#include "ComponentItems/Forms/SheetFormV2_LineEditMainWidget.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/PageItemContent.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorTestMain.h"
#include "Inspector/InspectorEditor.h"
#include "LineEdit.h"
#include "Project/Languages/LanguageManager.h"
#include "SceneFixture.h"
#include "SpinBox.h"
#include "WebView/GraphicsWebView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QStackedWidget>

namespace {

// The language the tabs edit.
QString currentLanguage()
{
    return LanguageManager::instance()->currentLang();
}

// Returns the first open sheet that is a Sheet or derives from it, so asking for the shared input
// base finds the tab of either input. Gives null when none matches.
template<class Sheet> Sheet *sheetOf(InspectorEditor &inspector)
{
    for (SheetWidget *candidate : inspector.sheets()) {
        if (auto *found = qobject_cast<Sheet *>(candidate))
            return found;
    }
    return nullptr;
}

// Types the text into the line edit as a user does.
void typeInto(LineEdit *edit, const QString &text)
{
    edit->setFocus();
    // Selecting all makes the first key replace the old text; otherwise the typed text would be
    // added to it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

// The main tabs of the one-line and multi-line inputs in the real inspector
// on a page with a form: what each control stores and how its change
// becomes an undo step.
class TestSheetFormTextInputs : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mFixture = std::make_unique<SceneFixture>();
        mForm = placeNew(mFixture->page, DataItemForm(), QRect(100, 400, 165, 28));
        QVERIFY(mForm);
        // The form needs this uid because the line edit's prototype names it below. The large text
        // names no form, which limitAndFlagsAreStored() relies on.
        mForm->setUuidSendButton(QStringLiteral("f1"));
        DataItemFormV2_LineEdit lineEditPrototype;
        lineEditPrototype.setAssociatedFormUid(QStringLiteral("f1"));
        mLineEdit = placeNew(mFixture->page, lineEditPrototype, QRect(100, 100, 220, 30));
        mLargeText = placeNew(mFixture->page, DataItemFormV2_InputLargeText(), QRect(100, 200, 150, 100));
        QVERIFY(mLineEdit && mLargeText);
        mInspector = std::make_unique<InspectorEditor>();
        mFixture->show(mFixture->page);
    }
    void cleanup()
    {
        // The inspector goes first, while the scene it follows still exists. The raw item pointers
        // aren't cleared, so they are usable only until here; init() sets them again.
        mInspector.reset();
        mFixture.reset();
    }

    void placeholderIsStoredOnOneLine_data()
    {
        QTest::addColumn<bool>("largeText");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("one-line input: inner blanks become one") << false << "a   b  c"
                                                                 << "a b c";
        QTest::newRow("multi-line input: outer blanks dropped") << true << "  a   b "
                                                                << "a b";
        // Quotes, the angle bracket and the ampersand have a meaning in HTML, so this row shows
        // whether they survive the way into the attribute and back.
        QTest::newRow("hostile text stored as typed") << false << "a\"b<c&'"
                                                      << "a\"b<c&'";
    }

    void placeholderIsStoredOnOneLine()
    {
        QFETCH(bool, largeText);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // The cast gives the conditional a common type; pointers to two sibling classes have none,
        // and the line wouldn't compile.
        DataItemFormV2Input *input = largeText ? static_cast<DataItemFormV2Input *>(mLargeText) : mLineEdit;
        SheetFormV2InputMainWidget *sheet = select(input);
        QVERIFY(sheet);
        QCOMPARE(sheet->placeholderEdit()->text(), QStringLiteral("My value placeholder"));
        EditorUndoRedoStack *stack = mFixture->scene->undoStack();
        const int before = stack->count();
        typeInto(sheet->placeholderEdit(), typed);
        auto *edited = dynamic_cast<DataItemFormV2Input *>(sheet->editedDataItem());
        QCOMPARE(placeholderOf(edited).toPlainText(currentLanguage()), stored);
        // The markup is generated again: the view shows the new placeholder.
        QTRY_COMPARE_WITH_TIMEOUT(shownPlaceholder(input->getUID()), stored, TEST_WAIT_MS);
        // Typed letter by letter: one undo step.
        QCOMPARE(stack->count(), before + 1);
        stack->undo();
        // Undo can replace the item object, so it is fetched again by uid instead of through
        // edited.
        auto *restored =
            dynamic_cast<DataItemFormV2Input *>(mFixture->page->pageData()->itemByUid(input->getUID()));
        QCOMPARE(placeholderOf(restored).toPlainText(currentLanguage()),
                 QStringLiteral("My value placeholder"));
    }

    void typeShowsTheReplyToBoxAndKeepsIt()
    {
        auto *sheet = qobject_cast<SheetFormV2_LineEditMainWidget *>(select(mLineEdit));
        QVERIFY(sheet);
        QCOMPARE(sheet->typeCombo()->count(), 2);
        QCOMPARE(sheet->typeCombo()->itemText(0), QStringLiteral("Normal text input"));
        QCOMPARE(sheet->typePages()->currentIndex(), 0);
        EditorUndoRedoStack *stack = mFixture->scene->undoStack();
        const int before = stack->count();

        // Choosing the type and ticking the box are two actions, yet they have to end up in one
        // undo step.
        choose(sheet->typeCombo(), 1);
        QCOMPARE(sheet->typePages()->currentIndex(), 1);
        QVERIFY(sheet->replyToCheck()->isVisible());
        sheet->replyToCheck()->click();
        auto *edited = dynamic_cast<DataItemFormV2_LineEdit *>(sheet->editedDataItem());
        QCOMPARE(edited->textType(), DataItemFormV2_LineEdit::TextType::Email);
        QVERIFY(edited->useEmailAsReplyTo());
        QCOMPARE(stack->count(), before + 1);

        // Going back to plain text hides the box but has to leave its flag set on the item.
        choose(sheet->typeCombo(), 0);
        QCOMPARE(sheet->typePages()->currentIndex(), 0);
        QVERIFY(!sheet->replyToCheck()->isVisible());
        edited = dynamic_cast<DataItemFormV2_LineEdit *>(sheet->editedDataItem());
        QCOMPARE(edited->textType(), DataItemFormV2_LineEdit::TextType::Plain);
        QVERIFY(edited->useEmailAsReplyTo());
    }

    void limitAndFlagsAreStored()
    {
        SheetFormV2InputMainWidget *sheet = select(mLargeText);
        QVERIFY(sheet);
        QCOMPARE(sheet->maxCharsSpin()->minimum(), 1);
        QCOMPARE(sheet->maxCharsSpin()->maximum(), 7000);
        // 7000 is the top of the allowed range, so it has to be stored unchanged. The serialized
        // text is searched too, to show that the limit is saved with the item.
        sheet->maxCharsSpin()->setValue(7000);
        sheet->mandatoryCheck()->click();
        auto *edited = dynamic_cast<DataItemFormV2Input *>(sheet->editedDataItem());
        QCOMPARE(edited->maxChars(), 7000);
        QVERIFY(!edited->isMandatory());
        QVERIFY(edited->toString().contains(QStringLiteral("7000")));
        // The input has no form named: it belongs to the page's first.
        QCOMPARE(sheet->formCombo()->currentIndex(), 0);
        QVERIFY(sheet->phpNameView()->isVisible());
        QCOMPARE(sheet->phpNameView()->toPlainText(), "field_" + edited->cssId());
    }

private:
    // Makes the inspector follow the input and returns its tab, or null. The window has to be
    // shown because isVisible() stays false for widgets in a hidden window.
    SheetFormV2InputMainWidget *select(DataItemFormV2Input *input)
    {
        mFixture->scene->selectItemsWithIds({input->getUID()}, false);
        SheetFormV2InputMainWidget *sheet = sheetOf<SheetFormV2InputMainWidget>(*mInspector);
        if (sheet)
            sheet->window()->show();
        return sheet;
    }
    // The placeholder of the input's element as its view in the scene shows it.
    QString shownPlaceholder(const QString &uid) const
    {
        // The two marker texts tell the failures apart: "no view" when the scene has no item or
        // content for the uid, "missing" when the markup has no placeholder. Being plain strings,
        // they let the polling compare go on and name the cause if it times out.
        auto *item = dynamic_cast<PageItem *>(mFixture->scene->findItemByUid(uid));
        if (!item || !item->contentItem())
            return QStringLiteral("no view");
        return item->contentItem()
            ->webView()
            ->runScript(QStringLiteral("(function(){var e=document.querySelector('.comp_%1 [placeholder]');"
                                       "return e?e.getAttribute('placeholder'):'missing';})()")
                            .arg(item->htmlId()))
            .toString();
    }
    static SmtMultiLangTextItem &placeholderOf(DataItemFormV2Input *input)
    {
        // Anything that isn't a line edit is taken for a large text without a check, so callers
        // may pass only these two types, and never null.
        if (auto *lineEdit = dynamic_cast<DataItemFormV2_LineEdit *>(input))
            return lineEdit->placeholder();
        return static_cast<DataItemFormV2_InputLargeText *>(input)->placeholder();
    }
    static void choose(QComboBox *combo, int index)
    {
        combo->setCurrentIndex(index);
        // setCurrentIndex() doesn't emit activated, which Qt sends only for a user's choice, so
        // the signal is sent by hand for slots that listen to it.
        emit combo->activated(index);
    }

    std::unique_ptr<SceneFixture> mFixture;
    std::unique_ptr<InspectorEditor> mInspector;
    DataItemForm *mForm = nullptr;
    DataItemFormV2_LineEdit *mLineEdit = nullptr;
    DataItemFormV2_InputLargeText *mLargeText = nullptr;
};

EDITOR_TEST_MAIN(TestSheetFormTextInputs)
#include "tst_sheetformtextinputs.moc"
