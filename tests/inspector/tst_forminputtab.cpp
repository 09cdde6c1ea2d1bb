/*
 * Tests the main inspector tab of a form input on a real page, scene and undo stack. A test adds
 * forms to the page or its master, then calls selectInput, which places an input, shows the page
 * and selects the input so that the inspector opens its tabs. The test then reads the tab's
 * widgets or operates them as a user would, and compares the input's data and the number of undo
 * steps. Forms are added before the selection, and the tab is looked up through sheet() after it.
 */
#include "ComponentItems/Forms/DataItemForm.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorTestMain.h"
#include "HTMLUtils.h"
#include "Inspector/InspectorEditor.h"
#include "LineEdit.h"
#include "Registry/EditorFactories.h"
#include "SceneFixture.h"
#include "SpinBox.h"
#include "TestFormV2Input.h"
#include "TestFormV2InputMainWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// Forms on the home page (or on its master) and one input of the page,
// selected, with the inspector showing its tabs.
struct InputTabFixture
{
    // The new form with its identifier, on the page or its master.
    DataItemForm *addForm(const QString &identifier, BasePage *holder = nullptr)
    {
        auto *form = new DataItemForm;
        form->setUuidSendButton(identifier);
        // Size is stored per screen, so it is set for the same 1024 screen that selectInput uses
        // to place the input.
        form->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024"))))
            ->geometry()
            .setSize(QSize(165, 28));
        (holder ? holder : fixture.page)->pageData()->items().append(form);
        return form;
    }
    // The input gets its form identifier and position before it joins the page, and the page is
    // shown before the selection, which finds the input by its identifier. The identifier is also
    // kept in uid, so that current() can find the input later without relying on the pointer.
    void selectInput(const QString &formUid)
    {
        input = new TestFormV2Input;
        input->setAssociatedFormUid(formUid);
        input->place(QStringLiteral("1024"), QPointF(300, 200));
        uid = input->getUID();
        fixture.page->pageData()->items().append(input);
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({input->getUID()}, false);
    }
    // Returns the first tab of this type, or null when the inspector shows none. Tests check it
    // once before going on, since formEntries uses the result unchecked.
    TestFormV2InputMainWidget *sheet() const
    {
        for (SheetWidget *shown : inspector.sheets())
            if (auto *tab = dynamic_cast<TestFormV2InputMainWidget *>(shown))
                return tab;
        return nullptr;
    }
    QStringList formEntries() const
    {
        QStringList entries;
        for (int i = 0; i < sheet()->formCombo()->count(); ++i)
            entries << sheet()->formCombo()->itemText(i);
        return entries;
    }
    QUndoStack *stack() const { return fixture.scene->undoStack(); }
    // The input's data on the page now (an undo may replace it).
    TestFormV2Input *current() const
    {
        // Searches by identifier, because after an undo the pointer in input may no longer be the
        // object on the page. The result is null if the item is gone or is not a TestFormV2Input.
        for (DataSerializableItem *item : fixture.page->pageData()->items())
            if (item->getUID() == uid)
                return dynamic_cast<TestFormV2Input *>(item);
        return nullptr;
    }

    SceneFixture fixture;
    InspectorEditor inspector;
    TestFormV2Input *input = nullptr;
    QString uid;
};

// Chooses the entry as the user does: the combo shows it, then reports it activated.
void choose(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    // QComboBox sends activated for a user's choice but not for setCurrentIndex, so the signal is
    // sent by hand.
    emit combo->activated(index);
}

} // namespace

// The main tab base of the second-generation inputs: the form list, the
// form choice and the rows bound to the input, each change one undo step.
class TestFormInputTab : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other tests. It ties the sheet name reported by the input
    // class to the function that makes the tab.
    void initTestCase()
    {
        registerTestFormV2Input();
        EditorFactories::registerSheet(TestFormV2Input::mainSheetClassName(),
                                       &TestFormV2InputMainWidget::make);
    }

    void formListNamesTheFormsOfThePage_data()
    {
        QTest::addColumn<int>("forms");
        QTest::addColumn<QString>("formUid");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("selected");
        // Entry 0 is the default, so form number n stands at index n: form_2 is expected at index
        // 2. The default carries #1 as long as the page has a form.
        QTest::newRow("three forms: the default entry numbered 1, then the forms 1 to 3")
            << 3 << "form_2"
            << QStringList{"Default form in page (#1)", "Form name prefix #1", "Form name prefix #2",
                           "Form name prefix #3"}
            << 2;
        QTest::newRow("no identifier: the default entry")
            << 1 << "" << QStringList{"Default form in page (#1)", "Form name prefix #1"} << 0;
        QTest::newRow("an unknown identifier: the default entry")
            << 2 << "gone"
            << QStringList{"Default form in page (#1)", "Form name prefix #1", "Form name prefix #2"} << 0;
        QTest::newRow("no form: the default entry alone, without number")
            << 0 << "form_1" << QStringList{"Default form in page"} << 0;
    }

    void formListNamesTheFormsOfThePage()
    {
        QFETCH(int, forms);
        QFETCH(QString, formUid);
        QFETCH(QStringList, entries);
        QFETCH(int, selected);
        InputTabFixture f;
        // Counting starts at 1 so that the identifiers match the numbers in the entries: three
        // forms give form_1, form_2 and form_3.
        for (int i = 1; i <= forms; ++i)
            f.addForm(QStringLiteral("form_%1").arg(i));
        f.selectInput(formUid);
        QVERIFY(f.sheet());
        QCOMPARE(f.formEntries(), entries);
        QCOMPARE(f.sheet()->formCombo()->currentIndex(), selected);
    }

    void theForm_data()
    {
        QTest::addColumn<bool>("onThePage");
        QTest::addColumn<bool>("onTheMaster");
        QTest::addColumn<QString>("found");
        QTest::newRow("the page's own form before its template's") << true << true << "own";
        QTest::newRow("the template's form when the page has none") << false << true << "master";
        QTest::newRow("no form: no field name") << false << false << "";
    }

    void theForm()
    {
        QFETCH(bool, onThePage);
        QFETCH(bool, onTheMaster);
        QFETCH(QString, found);
        InputTabFixture f;
        // The master's form is added first on purpose of the check below: with both present, the
        // expected order is still own, then master, so it cannot come from the order of creation.
        if (onTheMaster)
            f.addForm(QStringLiteral("master"), f.fixture.master());
        if (onThePage)
            f.addForm(QStringLiteral("own"));
        // No form has this identifier, so the tab has to fall back on the first form it can find,
        // which is what the rows tell apart.
        f.selectInput(QStringLiteral("gone"));
        TestFormV2InputMainWidget *sheet = f.sheet();
        QVERIFY(sheet);
        const DataItemForm *form = sheet->associatedForm();
        // Without a form this compares a null string with an empty one, which QString treats as
        // equal.
        QCOMPARE(form ? form->uuidSendButton() : QString(), found);
        // The tab and the input have to agree on the very same form object, not just on its
        // identifier.
        QCOMPARE(f.input->findAssociatedForm(f.fixture.page), form);
        QStringList listed;
        for (const DataItemForm *each : sheet->formsOfCurrentPage())
            listed << each->uuidSendButton();
        QStringList expected;
        if (onThePage)
            expected << QStringLiteral("own");
        if (onTheMaster)
            expected << QStringLiteral("master");
        QCOMPARE(listed, expected);
        // isVisibleTo asks whether the view would show if the tab did, so the result does not
        // depend on the window being on screen.
        QCOMPARE(sheet->phpNameView()->isVisibleTo(sheet), form != nullptr);
        if (form)
            QCOMPARE(sheet->phpNameView()->toPlainText(),
                     QStringLiteral("field_id_") + HTMLUtils::formatCompliantcssId(f.input->getUID()));
    }

    void choosingAFormIsOneUndoStep()
    {
        InputTabFixture f;
        f.addForm(QStringLiteral("form_1"));
        f.addForm(QStringLiteral("form_2"));
        f.selectInput(QString());
        QVERIFY(f.sheet());
        // Steps are counted from here, so whatever the setup left on the stack does not matter.
        const int steps = f.stack()->count();

        // Index 2 is form_2, as the default entry takes index 0.
        choose(f.sheet()->formCombo(), 2);

        QCOMPARE(f.input->associatedFormUid(), QStringLiteral("form_2"));
        QCOMPARE(f.stack()->count(), steps + 1);
        f.stack()->undo();
        // The input is fetched again, because the undo may have put another object in its place.
        QVERIFY(f.current());
        QCOMPARE(f.current()->associatedFormUid(), QString());
    }

    void rowEditsWriteTheInput_data()
    {
        QTest::addColumn<QString>("row");
        QTest::newRow("mandatory box unchecked") << "mandatory";
        QTest::newRow("mail label typed") << "label";
        QTest::newRow("character limit changed") << "limit";
    }

    void rowEditsWriteTheInput()
    {
        QFETCH(QString, row);
        InputTabFixture f;
        f.addForm(QStringLiteral("form_1"));
        f.selectInput(QStringLiteral("form_1"));
        TestFormV2InputMainWidget *sheet = f.sheet();
        QVERIFY(sheet);
        // The two start values are checked first, so that a click is known to uncheck the box and
        // 40 to be a change from 256.
        QVERIFY(sheet->mandatoryCheck()->isChecked());
        QCOMPARE(sheet->maxCharsSpin()->value(), 256);
        const int steps = f.stack()->count();

        if (row == QLatin1String("mandatory")) {
            sheet->mandatoryCheck()->click();
            QVERIFY(!f.input->isMandatory());
        } else if (row == QLatin1String("label")) {
            sheet->mailLabelEdit()->setFocus();
            // Three keystrokes, yet the count at the end allows one new step, so typing in a row
            // must not add a step per character.
            QTest::keyClicks(sheet->mailLabelEdit(), QStringLiteral("Nom"));
            QCOMPARE(f.input->mailLabel(), QStringLiteral("Nom"));
        } else {
            sheet->maxCharsSpin()->setValue(40);
            QCOMPARE(static_cast<const TestFormV2Input *>(f.input)->maxChars(), 40);
        }
        QCOMPARE(f.stack()->count(), steps + 1);
    }
};

EDITOR_TEST_MAIN(TestFormInputTab)
#include "tst_forminputtab.moc"
