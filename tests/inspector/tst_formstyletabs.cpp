/*
 * Tests the tabs that edit the text, list and check styles a form holds for its inputs. A test
 * builds a page from forms and inputs, names the style tab of each input, selects one and works
 * the tab's pickers and combos. The edits are then followed into the form's style record, the undo
 * stack, the tab of another input and, for check colours, the rendered web view. Inputs refer to a
 * form by identifier; an empty one leads to the page's form, if there is one.
 */
#include "ComponentItems/ClassicComponents/Text/TextFontPropertyWidget.h"
#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/ResponsiveTrVoIntWidget.h"
#include "ComponentItems/Forms/SheetFormCommonCheckBoxAspectWidget.h"
#include "ComponentItems/Forms/SheetFormCommonLineEditAspectWidget.h"
#include "ComponentItems/Forms/SheetFormCommonSelectAspectWidget.h"
#include "Controls/Color/ColorPicker.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorTestMain.h"
#include "Inspector/InspectorEditor.h"
#include "Label.h"
#include "LineEdit.h"
#include "Registry/EditorFactories.h"
#include "SceneFixture.h"
#include "TestFormV2Input.h"
#include "WebView/GraphicsWebView.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPixmap>

namespace {

// These strings are the keys of the sheet factories and also the class names of the tabs, which
// eachTabIsRegisteredWithTheInputPicture compares with the meta-object.
const QString LINE_EDIT_TAB = QStringLiteral("SheetFormCommonLineEditAspectWidget");
const QString SELECT_TAB = QStringLiteral("SheetFormCommonSelectAspectWidget");
const QString CHECK_TAB = QStringLiteral("SheetFormCommonCheckBoxAspectWidget");

// The open test project's home page with its forms and inputs; the
// inspector shows the tabs of the selected input, whose style tab is the
// one the test names.
struct StyleTabFixture
{
    DataItemForm *addForm(const QString &identifier)
    {
        auto *form = new DataItemForm;
        form->setUuidSendButton(identifier);
        form->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024"))))
            ->geometry()
            .setSize(QSize(165, 28));
        fixture.page->pageData()->items().append(form);
        return form;
    }
    // The style tab is set by class name before the input joins the page. Nothing is selected yet,
    // so a test can place several inputs and then pick one with select.
    TestFormV2Input *addInput(const QString &formUid, const QString &styleTab, const QPointF &at)
    {
        auto *input = new TestFormV2Input;
        input->setAssociatedFormUid(formUid);
        input->styleSheetClass = styleTab;
        input->place(QStringLiteral("1024"), at);
        fixture.page->pageData()->items().append(input);
        return input;
    }
    void select(const TestFormV2Input *input)
    {
        // The page is shown before the selection, so forms and inputs have to be added before this
        // call.
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({input->getUID()}, false);
    }
    template<class Sheet> Sheet *sheet() const
    {
        // qobject_cast also accepts derived classes and the first match wins. That is why
        // styleTab, which asks for the line edit tab, finds the list and check tabs too: both
        // derive from it.
        for (SheetWidget *shown : inspector.sheets())
            if (auto *tab = qobject_cast<Sheet *>(shown))
                return tab;
        return nullptr;
    }
    SheetFormCommonLineEditAspectWidget *styleTab() const
    {
        return sheet<SheetFormCommonLineEditAspectWidget>();
    }
    QUndoStack *stack() const { return fixture.scene->undoStack(); }
    // The check colour the input's element shows in its web view.
    QString shownCheckColour(const TestFormV2Input *input) const
    {
        PageItem *shown = fixture.itemOf(input);
        // The script looks for an input element inside the component with this item's html id. It
        // returns 'missing' when there is no such element, so a page not yet rendered reads
        // differently from a wrong colour.
        return shown->contentItem()
            ->webView()
            ->runScript(QStringLiteral("(function(){var e=document.querySelector('.comp_%1 input');"
                                       "return e?e.getAttribute('data-check-colour'):'missing';})()")
                            .arg(shown->htmlId()))
            .toString();
    }

    SceneFixture fixture;
    InspectorEditor inspector;
};

// Chooses the colour as the user does: the picker reports it chosen, then modified.
void pick(ColorPicker *picker, const QColor &colour)
{
    // Both signals are sent by hand, as no picker is operated here. The order matters to the
    // simulation: the colour is handed over first, then the change is announced.
    emit picker->colorSelected(colour);
    emit picker->modified();
}

// Chooses the entry as the user does.
void choose(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    // setCurrentIndex alone does not send activated, which QComboBox keeps for choices made by the
    // user.
    emit combo->activated(index);
}

} // namespace

// The tabs that edit the look a form gives its inputs, on the real scene
// and inspector: shown with an input, bound to its form's style record.
class TestFormStyleTabs : public QObject
{
    Q_OBJECT

private slots:
    // Only the input type is registered here. The style tabs are not, so the sheetFactory check
    // below proves that they are already registered without the test's help.
    void initTestCase() { registerTestFormV2Input(); }

    void eachTabIsRegisteredWithTheInputPicture_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::newRow("text inputs") << LINE_EDIT_TAB;
        QTest::newRow("lists") << SELECT_TAB;
        QTest::newRow("check inputs") << CHECK_TAB;
    }

    void eachTabIsRegisteredWithTheInputPicture()
    {
        QFETCH(QString, tab);
        QVERIFY(EditorFactories::sheetFactory(tab));
        StyleTabFixture f;
        f.addForm(QStringLiteral("form_a"));
        TestFormV2Input *input = f.addInput(QStringLiteral("form_a"), tab, QPointF(300, 200));
        // The style tab is expected as the last sheet of the input's descriptor.
        QCOMPARE(input->descriptor().sheets.last().icon,
                 QStringLiteral(":/components/sheets/form/design_input.png"));
        // A path can be right while the picture is absent from the resources; QPixmap is then
        // null.
        QVERIFY(!QPixmap(input->descriptor().sheets.last().icon).isNull());
        f.select(input);
        QVERIFY(f.styleTab());
        // styleTab accepts any of the three tabs, so the exact class is compared to make sure the
        // named one was opened.
        QCOMPARE(f.styleTab()->metaObject()->className(), tab.toLatin1());
    }

    void showsTheFormsStyle_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("fontSize");
        QTest::newRow("text inputs: the text style, 13 pixels unless set") << LINE_EDIT_TAB << 13;
        QTest::newRow("lists: the list style, 16 pixels unless set") << SELECT_TAB << 16;
        QTest::newRow("check inputs: the label style") << CHECK_TAB << 13;
    }

    void showsTheFormsStyle()
    {
        QFETCH(QString, tab);
        QFETCH(int, fontSize);
        StyleTabFixture f;
        DataItemForm *form = f.addForm(QStringLiteral("form_a"));
        // The input names no form, so the tab has to find form_a by itself.
        TestFormV2Input *input = f.addInput(QString(), tab, QPointF(300, 200));
        f.select(input);
        SheetFormCommonLineEditAspectWidget *sheet = f.styleTab();
        QVERIFY(sheet);
        QVERIFY(sheet->infoLabel()->isVisibleTo(sheet));
        QCOMPARE(sheet->infoLabel()->text(), QStringLiteral("Common for formulary"));
        QCOMPARE(sheet->fontControl()->responsiveSizeWidget()->lineEdit()->text(), QString::number(fontSize));

        const int steps = f.stack()->count();
        const QColor red(200, 10, 10);
        pick(sheet->fontControl()->colorPicker(), red);
        CommonFormStyleDatas &styles = form->inputStyles();
        // Read after the pick, with the text colours of all three styles. For the list tab the
        // expected result is red for the list style and black for the other two, which shows that
        // the edit did not spill over.
        const QMap<QString, WColorRGBA> colours{{LINE_EDIT_TAB, styles.lineEditStyle().textColor()},
                                                {SELECT_TAB, styles.selectStyle().textColor()},
                                                {CHECK_TAB, styles.checkStyle().textColor()}};
        for (auto it = colours.begin(); it != colours.end(); ++it)
            QCOMPARE(it.value().color(), it.key() == tab ? red : QColor(Qt::black));
        QCOMPARE(f.stack()->count(), steps + 1);
    }

    void withoutAFormEditsChangeNothing_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::newRow("text inputs") << LINE_EDIT_TAB;
        QTest::newRow("check inputs") << CHECK_TAB;
    }

    void withoutAFormEditsChangeNothing()
    {
        QFETCH(QString, tab);
        StyleTabFixture f;
        // The page has no form at all here, so there is no style record the tab could write to.
        TestFormV2Input *input = f.addInput(QString(), tab, QPointF(300, 200));
        f.select(input);
        SheetFormCommonLineEditAspectWidget *sheet = f.styleTab();
        QVERIFY(sheet);
        QCOMPARE(sheet->infoLabel()->text(), QStringLiteral("Warning,need a formulary"));
        QVERIFY(sheet->infoLabel()->isVisibleTo(sheet));
        const int steps = f.stack()->count();
        const QString before = input->toString();
        pick(sheet->fontControl()->colorPicker(), QColor(200, 10, 10));
        // The last entry of the weight combo is chosen, whatever the number of entries.
        choose(sheet->fontControl()->weightCombo(), sheet->fontControl()->weightCombo()->count() - 1);
        // The main colour picker exists on the check tab; for the text tab the cast gives null and
        // this step is left out.
        if (auto *check = qobject_cast<SheetFormCommonCheckBoxAspectWidget *>(sheet))
            pick(check->mainColorPicker(), QColor(1, 2, 3));
        // An edit without a form must add no undo step, not even an empty one, and must leave the
        // input's own data alone.
        QCOMPARE(f.stack()->count(), steps);
        QCOMPARE(input->toString(), before);
    }

    void twoInputsOfAFormShowOneStyle()
    {
        StyleTabFixture f;
        f.addForm(QStringLiteral("form_a"));
        TestFormV2Input *first = f.addInput(QStringLiteral("form_a"), LINE_EDIT_TAB, QPointF(300, 200));
        // The first input names form_a and the second names nothing, so they reach the same form
        // in two different ways.
        TestFormV2Input *second = f.addInput(QString(), LINE_EDIT_TAB, QPointF(300, 300));
        f.select(first);
        QVERIFY(f.styleTab());
        const QColor chosen(20, 120, 30);
        pick(f.styleTab()->fontControl()->colorPicker(), chosen);

        f.select(second);
        QVERIFY(f.styleTab());
        // The tab is fetched again after the new selection. The colour can only have come through
        // the form, since it was picked while the first input was selected.
        QCOMPARE(f.styleTab()->fontControl()->color().color(), chosen);
    }

    void aCheckColourRendersEveryInputOfTheFormAgain()
    {
        StyleTabFixture f;
        DataItemForm *form = f.addForm(QStringLiteral("form_a"));
        f.addForm(QStringLiteral("form_b"));
        QList<TestFormV2Input *> own;
        // The three inputs stand at heights 150, 210 and 270, beside the one that belongs to
        // form_b.
        for (int i = 0; i < 3; ++i)
            own << f.addInput(QStringLiteral("form_a"), CHECK_TAB, QPointF(300, 150 + 60 * i));
        TestFormV2Input *other = f.addInput(QStringLiteral("form_b"), CHECK_TAB, QPointF(600, 150));
        f.select(own.first());
        auto *sheet = f.sheet<SheetFormCommonCheckBoxAspectWidget>();
        QVERIFY(sheet);
        const QString former = QStringLiteral("rgba(57,120,252,1)");
        // The web views render in their own time, so each is polled until it shows the starting
        // colour. Without this wait, a first rendering that came late could pass for the new
        // rendering the test is after.
        for (const TestFormV2Input *input : own + QList<TestFormV2Input *>{other})
            QTRY_COMPARE_WITH_TIMEOUT(f.shownCheckColour(input), former, TEST_WAIT_MS);
        const int steps = f.stack()->count();

        pick(sheet->mainColorPicker(), QColor(10, 20, 30));

        QCOMPARE(form->inputStyles().checkStyle().mainColor().color(), QColor(10, 20, 30));
        for (const TestFormV2Input *input : own)
            QTRY_COMPARE_WITH_TIMEOUT(f.shownCheckColour(input), QStringLiteral("rgba(10,20,30,1)"),
                                      TEST_WAIT_MS);
        // Read once, after the three inputs of form_a have turned to the new colour; the input of
        // form_b must still show the old one.
        QCOMPARE(f.shownCheckColour(other), former);
        // Three inputs were rendered again, but the user made one change, so one step is expected.
        QCOMPARE(f.stack()->count(), steps + 1);
    }

    void clearingCustomColorsKeepsTheLabelFont()
    {
        StyleTabFixture f;
        DataItemForm *form = f.addForm(QStringLiteral("form_a"));
        // A reference into the form's own record, so the checks after the edit read the live
        // values and not a copy.
        CommonForm_Check_StyleDatas &style = form->inputStyles().checkStyle();
        style.textStyle().setFontFamily(QStringLiteral("Verdana"));
        TestFormV2Input *input = f.addInput(QStringLiteral("form_a"), CHECK_TAB, QPointF(300, 200));
        f.select(input);
        auto *sheet = f.sheet<SheetFormCommonCheckBoxAspectWidget>();
        QVERIFY(sheet);
        // Nothing here switches custom colours on, so a new check style starts with them; the box
        // must be checked or clearing it would change nothing.
        QVERIFY(sheet->customColorsBox()->isChecked());
        const int steps = f.stack()->count();

        // On a QGroupBox setChecked sends toggled but not clicked, so the tab has to react to the
        // former.
        sheet->customColorsBox()->setChecked(false);

        QVERIFY(!style.hasCustomColors());
        // The font lies in the same record as the colours, so clearing them must not reset the
        // record as a whole.
        QCOMPARE(style.textStyle().fontFamily(), QStringLiteral("Verdana"));
        QCOMPARE(f.stack()->count(), steps + 1);
    }
};

// As the test class is defined in this .cpp, its moc output is compiled by the include below,
// after the class.
EDITOR_TEST_MAIN(TestFormStyleTabs)
#include "tst_formstyletabs.moc"
