/*
 * Drives the inspector tabs of a check box and a radio button, from keystrokes to the component,
 * the form, the undo stack and the files on disk. The fixture template builds a page with an
 * optional form, adds the input and selects it, so that the inspector loads its tabs. Tests then
 * choose a radio group and type through the tab's own widgets, and read the outcome from the input
 * or the form. Input and form are tied by a shared identifier, and a group's mail label lives in
 * the form's list at the group's index. The last test follows such an edit through a master
 * template.
 */
#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2_InputCheckBox.h"
#include "ComponentItems/Forms/DataItemFormV2_InputRadio.h"
#include "ComponentItems/Forms/SheetFormCommonCheckBoxAspectWidget.h"
#include "ComponentItems/Forms/SheetFormV2_InputCheckBoxMainWidget.h"
#include "ComponentItems/Forms/SheetFormV2_InputRadioMainWidget.h"
#include "DatasMultiPart/LangKey.h"
#include "EditorTestMain.h"
#include "Inspector/InspectorEditor.h"
#include "LineEdit.h"
#include "SceneFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QUndoStack>

namespace {

// Where the fixture's form lies.
enum class FormPlace { None, Page, Master };

// A check input of the open test project's home page, made as the form
// tab's button makes it, with or without a form ("f1", holding that many
// radio groups labelled "Group 0", "Group 1"...) on the page or on its
// master template, shown and selected in the inspector.
template<class Input, class Sheet> struct CheckSheetFixture
{
    // Shorthand for the tests that need no template: true puts the form on the page, false makes
    // none. Without a form the number of groups has no effect, since the groups are made inside
    // the form's branch.
    CheckSheetFixture(bool withForm, int groups = 0)
        : CheckSheetFixture(withForm ? FormPlace::Page : FormPlace::None, groups)
    {}
    // The order matters: the form is in place before the page is shown and the input selected, so
    // the tabs can find it when they load. Selecting comes last because it fills the inspector.
    CheckSheetFixture(FormPlace formPlace, int groups)
    {
        const bool withForm = formPlace != FormPlace::None;
        if (withForm) {
            form = new DataItemForm;
            // A fixed identifier instead of a generated one, so that the input below can name it
            // and a test can expect an exact field name such as "radio_f1_3".
            form->setUuidSendButton(QStringLiteral("f1"));
            for (int i = 0; i < groups; ++i) {
                FormRadioGroupProperty group;
                group.setMailLabel(QStringLiteral("Group ") + QString::number(i));
                // Label and list index agree: "Group 1" is the second entry, at index 1. A test
                // can thus tell from the text which entry the tab has read.
                form->inputStyles().radioGroups().append(group);
            }
            BasePage *holder = fixture.page;
            if (formPlace == FormPlace::Master)
                holder = fixture.master();
            place(form, QPointF(300, 500), holder);
        }
        Input prototype;
        // The prototype serves just to write the content; the input that lands on the page is a
        // new object read back from it. The form's identifier must therefore be set before
        // defaultContent() is called. It is set without a form too, which gives an input naming a
        // form that the page does not have.
        prototype.setAssociatedFormUid(QStringLiteral("f1"));
        // The palette and the form tab's buttons make it in the current language.
        LangKey key;
        key.setCurrentLanguage();
        const QByteArray content = prototype.defaultContent(key);
        input = dynamic_cast<Input *>(Serializable::newInstanceFromString(QString::fromUtf8(content)));
        // A failed check here could not end the test, as it would merely leave the constructor.
        // The input stays null instead, and the tests verify it before they use anything else.
        if (!input)
            return;
        place(input, QPointF(300, 200));
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({input->getUID()}, false);
    }
    // Gives the component a 220 x 30 box on the 1024 screen, then appends it to the holder's
    // items, or to those of the fixture's page when no holder is given.
    void place(DataItemBase *component, const QPointF &centre, BasePage *holder = nullptr)
    {
        DataResponsiveComp *record =
            component->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024"))));
        record->geometry().setSize(QSize(220, 30));
        record->geometry().setPos(centre);
        (holder ? holder : fixture.page)->pageData()->items().append(component);
    }
    // Finds the first tab of the wanted type among those the inspector now shows, the input's main
    // tab by default, and null when there is none. It searches again on each call, so the result
    // follows the selection.
    template<class Tab = Sheet> Tab *sheet() const
    {
        for (SheetWidget *shown : inspector.sheets()) {
            if (auto *found = qobject_cast<Tab *>(shown))
                return found;
        }
        return nullptr;
    }
    // Needs the main tab to be shown, since it reads the language from it without a null check.
    QString language() const { return sheet()->langKey().code(); }
    QUndoStack *stack() const { return fixture.scene->undoStack(); }

    // Declared before the inspector, so the scene and project are built first and destroyed after
    // it.
    SceneFixture fixture;
    InspectorEditor inspector;
    DataItemForm *form = nullptr;
    Input *input = nullptr;
};

using RadioFixture = CheckSheetFixture<DataItemFormV2_InputRadio, SheetFormV2_InputRadioMainWidget>;
using CheckBoxFixture = CheckSheetFixture<DataItemFormV2_InputCheckBox, SheetFormV2_InputCheckBoxMainWidget>;

void typeInto(LineEdit *edit, const QString &text)
{
    // With the whole text selected, the first key replaces the old value and the rest extend the
    // new one. The tab sees one change per character, as with a real user.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void chooseGroup(QComboBox *combo, int group)
{
    // Looks the row up by the group number it carries, not by position: -1 is found at row 0, "No
    // group".
    const int index = combo->findData(group);
    combo->setCurrentIndex(index);
    // Qt emits activated() for a user's choice but not for setCurrentIndex(), so it is emitted by
    // hand to make the choice count as one.
    emit combo->activated(index);
}

} // namespace

// The main tabs of the check box and the radio button on the real scene and
// inspector: their rows, the visible label, and the radio groups' mail
// labels kept by the form.
class TestSheetCheckInputs : public QObject
{
    Q_OBJECT

private slots:
    void checkBoxTab();
    void radioTabRows();
    void typedGroupMailLabel_data();
    void typedGroupMailLabel();
    void choosingAGroupShowsItsNameAndLabel();
    void aGroupMailLabelSurvivesASaveAndReload();
    void aTemplateFormEditedFromAPageInput_data();
    void aTemplateFormEditedFromAPageInput();
};

void TestSheetCheckInputs::checkBoxTab()
{
    CheckBoxFixture f(true);
    QVERIFY(f.input);
    SheetFormV2_InputCheckBoxMainWidget *sheet = f.sheet();
    QVERIFY(sheet);
    QVERIFY(sheet->mailLabelEdit());
    QVERIFY(sheet->mandatoryCheck());
    QVERIFY(sheet->phpNameView());
    // The tab has accessors for rows that a check box lacks; they give null for those rows.
    QVERIFY(!sheet->placeholderEdit());
    QVERIFY(!sheet->maxCharsSpin());
    QCOMPARE(sheet->labelEdit()->text(), QStringLiteral("My value default"));
    QCOMPARE(sheet->labelEdit()->maxLength(), 256);
    QCOMPARE(sheet->labelEdit()->placeholderText(), QStringLiteral("Checkbox label placeholder"));
    const int steps = f.stack()->count();

    typeInto(sheet->labelEdit(), QStringLiteral("  I agree   to the  terms "));

    QCOMPARE(f.input->inputLabel().toPlainText(f.language()), QStringLiteral("I agree to the terms"));
    QVERIFY(f.stack()->count() > steps);
    QCOMPARE(sheet->phpNameView()->toPlainText(), "field_" + f.input->cssId());
}

void TestSheetCheckInputs::radioTabRows()
{
    RadioFixture f(true);
    QVERIFY(f.input);
    SheetFormV2_InputRadioMainWidget *sheet = f.sheet();
    QVERIFY(sheet);
    // A radio button has no mail label row of its own. The group's label field takes over that
    // part, and shows the button's own label while no group is chosen.
    QVERIFY(!sheet->mailLabelEdit());
    QVERIFY(sheet->mandatoryCheck());
    QVERIFY(sheet->labelEdit());
    QComboBox *groups = sheet->groupCombo();
    // One "No group" row carrying -1, then thirty numbered groups, which makes 31. Row 30 carries
    // 30, so number and row agree there.
    QCOMPARE(groups->count(), 31);
    QCOMPARE(groups->itemText(0), QStringLiteral("No group"));
    QCOMPARE(groups->itemData(0).toInt(), -1);
    QCOMPARE(groups->itemText(1), QStringLiteral("Radio group #1"));
    QCOMPARE(groups->itemText(30), QStringLiteral("Radio group #30"));
    QCOMPARE(groups->itemData(30).toInt(), 30);
    QCOMPARE(groups->currentData().toInt(), -1);
    QCOMPARE(sheet->groupMailLabelEdit()->text(), QStringLiteral("Label of my input field"));
}

// "shown" is the field's text after choosing the group and before typing. "ownLabel" and "groups"
// are the radio button's own mail label and the length of the form's list after typing.
void TestSheetCheckInputs::typedGroupMailLabel_data()
{
    QTest::addColumn<bool>("withForm");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("ownLabel");
    QTest::addColumn<int>("groups");
    QTest::newRow("no group: the radio button's own label") << true << -1 << "Label of my input field"
                                                            << "Your choice" << 2;
    QTest::newRow("group 1 of the form: the group's label") << true << 1 << "Group 1"
                                                            << "Label of my input field" << 2;
    // The form starts with entries 0 and 1, so index 5 has no entry yet. Storing a label there
    // needs 5 + 1 = 6 entries.
    QTest::newRow("group 5 of a form with two groups: the list grows to six")
        << true << 5 << "Label of my input field"
        << "Label of my input field" << 6;
    QTest::newRow("without form: nothing shown, nothing stored") << false << 5 << ""
                                                                 << "Label of my input field" << 0;
}

void TestSheetCheckInputs::typedGroupMailLabel()
{
    QFETCH(bool, withForm);
    QFETCH(int, group);
    QFETCH(QString, shown);
    QFETCH(QString, ownLabel);
    QFETCH(int, groups);
    RadioFixture f(withForm, 2);
    QVERIFY(f.input);
    SheetFormV2_InputRadioMainWidget *sheet = f.sheet();
    QVERIFY(sheet);
    // The group is chosen before typing because it decides where the text goes: to the input
    // itself for -1, otherwise to the form's entry of that index.
    chooseGroup(sheet->groupCombo(), group);
    QCOMPARE(f.input->radioGroupIndex(), group);
    QCOMPARE(sheet->groupMailLabelEdit()->text(), shown);

    typeInto(sheet->groupMailLabelEdit(), QStringLiteral(" Your   choice "));

    QCOMPARE(f.input->mailLabel(), ownLabel);
    // There is no form to look into here, and the form pointer is null. That the input's own label
    // is unchanged has been checked just above.
    if (!withForm)
        return;
    const QList<FormRadioGroupProperty> &list = f.form->inputStyles().radioGroups();
    QCOMPARE(list.size(), groups);
    // Group -1 is no valid list index. For a real group the label is read twice: straight from the
    // form, and through fieldLabel(), which is given the page and must come to the same text
    // although the input's own label is unchanged.
    if (group >= 0) {
        QCOMPARE(list.at(group).mailLabel(), QStringLiteral("Your choice"));
        QCOMPARE(f.input->fieldLabel(f.fixture.page), QStringLiteral("Your choice"));
    }
}

void TestSheetCheckInputs::choosingAGroupShowsItsNameAndLabel()
{
    RadioFixture f(true, 4);
    QVERIFY(f.input);
    SheetFormV2_InputRadioMainWidget *sheet = f.sheet();
    QVERIFY(sheet);
    QCOMPARE(sheet->phpNameView()->toPlainText(), QStringLiteral("field_") + f.input->cssId());

    // Before this the field name comes from the input's css id. In a group it is built from the
    // form's identifier and the group number, here "f1" and 3.
    chooseGroup(sheet->groupCombo(), 3);

    QCOMPARE(f.input->radioGroupIndex(), 3);
    QCOMPARE(sheet->phpNameView()->toPlainText(), QStringLiteral("radio_f1_3"));
    QCOMPARE(sheet->groupMailLabelEdit()->text(), QStringLiteral("Group 3"));
}

void TestSheetCheckInputs::aGroupMailLabelSurvivesASaveAndReload()
{
    RadioFixture f(true, 2);
    QVERIFY(f.input);
    SheetFormV2_InputRadioMainWidget *sheet = f.sheet();
    QVERIFY(sheet);
    chooseGroup(sheet->groupCombo(), 5);
    typeInto(sheet->groupMailLabelEdit(), QStringLiteral("Favourite drink"));
    QString error;
    QVERIFY2(f.fixture.page->save(&error), qPrintable(error));
    // Copied before the project closes, because the form has to be found in the reopened project
    // by this identifier and the old pointer is not used again.
    const QString uid = f.form->getUID();
    QVERIFY(f.fixture.project->close());

    std::unique_ptr<Project> reopened = loadProject(f.fixture.project->folderPath());
    QVERIFY(reopened);
    auto *form = dynamic_cast<DataItemForm *>(reopened->homePage()->pageData()->itemByUid(uid));
    QVERIFY(form);
    // The list was grown from two to six by typing into group 5. The entries in between must be
    // saved as well, or the label would come back at another index.
    QCOMPARE(form->inputStyles().radioGroups().size(), 6);
    QCOMPARE(form->inputStyles().radioGroups().at(5).mailLabel(), QStringLiteral("Favourite drink"));
}

namespace {

enum class FormEdit { GroupMailLabel, CustomColors };

// The master template's document as its file holds it; null when unreadable.
std::unique_ptr<BasePageData> savedMaster(const SceneFixture &fixture)
{
    // Reads the file again rather than the template in memory, so the checks below prove what was
    // written. The caller owns the document, and items found in it last as long as it does.
    return std::unique_ptr<BasePageData>(dynamic_cast<BasePageData *>(Serializable::newInstanceFromString(
        QString::fromUtf8(fileContent(fixture.master()->pageData()->getFilepath())))));
}

} // namespace

// Lets the enum travel through a test data column. The macro has to stand outside any namespace
// and before the first use of the type as a column.
Q_DECLARE_METATYPE(FormEdit)

void TestSheetCheckInputs::aTemplateFormEditedFromAPageInput_data()
{
    QTest::addColumn<FormEdit>("edit");
    QTest::newRow("a radio group's mail label") << FormEdit::GroupMailLabel;
    QTest::newRow("the check style's custom colours cleared") << FormEdit::CustomColors;
}

// The form lies on the master template, the radio button on the page: an
// edit of the form from the input's tabs is saved with the page (Ctrl+S),
// and undone with the page's undo.
void TestSheetCheckInputs::aTemplateFormEditedFromAPageInput()
{
    QFETCH(FormEdit, edit);
    RadioFixture f(FormPlace::Master, 2);
    QVERIFY(f.input);
    SheetFormV2_InputRadioMainWidget *sheet = f.sheet();
    QVERIFY(sheet);
    const QString formUid = f.form->getUID();
    // What the edit changes, in a form.
    const auto edited = [edit](DataItemForm *form) {
        // For the colours the edit is a removal, so "edited" means that the custom colours are
        // gone.
        if (edit == FormEdit::CustomColors)
            return !form->inputStyles().checkStyle().hasCustomColors();
        const QList<FormRadioGroupProperty> &groups = form->inputStyles().radioGroups();
        // The size is tested first, so that entry 1 is not read from a shorter list.
        return groups.size() > 1 && groups.at(1).mailLabel() == QStringLiteral("Favourite drink");
    };
    // Saves as Ctrl+S does; true when the template was written.
    const auto save = [&f]() {
        ManagerCurrentPage::instance()->saveCurrentPage();
        // The save call's own outcome is not used; the template's modified flag tells whether it
        // was written.
        return !f.fixture.master()->isModified();
    };

    if (edit == FormEdit::GroupMailLabel) {
        chooseGroup(sheet->groupCombo(), 1);
        typeInto(sheet->groupMailLabelEdit(), QStringLiteral("Favourite drink"));
    } else {
        // The colours are edited in a different tab from the label, so that tab is asked for by
        // type.
        auto *style = f.sheet<SheetFormCommonCheckBoxAspectWidget>();
        QVERIFY(style);
        // Must hold first: clearing a box that is already clear would emit no change, and nothing
        // would be edited.
        QVERIFY(style->customColorsBox()->isChecked());
        style->customColorsBox()->setChecked(false);
    }
    QVERIFY(edited(f.form));
    // Both must be marked: the template because it holds the form, and the page's scene because
    // the edit was made from there and is saved with it.
    QVERIFY(f.fixture.master()->isModified());
    QVERIFY(f.fixture.scene->isModified());
    QVERIFY(save());
    std::unique_ptr<BasePageData> saved = savedMaster(f.fixture);
    QVERIFY(saved);
    auto *kept = dynamic_cast<DataItemForm *>(saved->itemByUid(formUid));
    QVERIFY(kept);
    QVERIFY(edited(kept));

    f.stack()->undo();
    // Looked up again by identifier, so that the test judges the form the template holds after the
    // undo and not a pointer kept from before.
    auto *form = dynamic_cast<DataItemForm *>(f.fixture.master()->findItem(formUid, false));
    QVERIFY(form);
    QVERIFY(!edited(form));
    // The file still holds the edited form at this point, so undoing has to mark the template
    // modified again for the next save to write it.
    QVERIFY(f.fixture.master()->isModified());
    QVERIFY(save());
    // Assigning frees the earlier document, and with it the form that "kept" pointed to, so the
    // form is looked up again in the new one.
    saved = savedMaster(f.fixture);
    QVERIFY(saved);
    kept = dynamic_cast<DataItemForm *>(saved->itemByUid(formUid));
    QVERIFY(kept);
    QVERIFY(!edited(kept));
    // The page's redo brings the edit back.
    f.stack()->redo();
    form = dynamic_cast<DataItemForm *>(f.fixture.master()->findItem(formUid, false));
    QVERIFY(form);
    QVERIFY(edited(form));
}

// The class with Q_OBJECT is declared in a source file, so its generated moc code has to be
// included below, after the class.
EDITOR_TEST_MAIN(TestSheetCheckInputs)
#include "tst_sheetcheckinputs.moc"
