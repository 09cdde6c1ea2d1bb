/*
 * Tests the inspector tabs of a form: how it sends its mail, the buttons that add inputs to it,
 * and its texts. The fixture puts two forms on a page and selects one; selecting goes through the
 * scene, the inspector loads its tabs, and the fixture then asks the main tab which form it edits.
 * Tests type and click in the tabs, then compare the form's data, the undo stack and sometimes the
 * web view. Some effects arrive after the event loop has run, so those are polled with a timeout.
 * Input classes must be registered by name before a button can make them, which is done once at
 * the start.
 */
#include "CodeEditor/CodingTextEdit.h"
#include "ComponentItems/Button/SheetButtonMainWidget.h"
#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/SendFormV2PropsWidget.h"
#include "ComponentItems/Forms/SendPropsFormV2CustomWidget.h"
#include "ComponentItems/Forms/SendPropsFormV2StandardWidget.h"
#include "ComponentItems/Forms/SheetFormMainWidget.h"
#include "ComponentItems/Forms/SheetFormTextWidget.h"
#include "ComponentItems/HtmlCode/HtmlCodeWidget.h"
#include "EditorTestMain.h"
#include "HTMLUtils.h"
#include "Inspector/Effects/SheetEffectWidget.h"
#include "Inspector/Geometry/SheetGeometryWidget.h"
#include "Inspector/InspectorEditor.h"
#include "Label.h"
#include "LineEdit.h"
#include "MainToolBarAndMenu/DraggableFormV2ButtonInput.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/ProjectData.h"
#include "SceneFixture.h"
#include "TestFormV2Input.h"
#include "WebView/GraphicsWebView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUndoStack>

namespace {

// The language set before each test function; texts and custom code are stored per language and
// read back under this code.
const QString FR = QStringLiteral("fr");

// The input kinds a form's tab offers, in the order of its buttons.
const QStringList INPUT_KINDS = {
    QStringLiteral("DataItemFormV2_LineEdit"),    QStringLiteral("DataItemFormV2_InputCheckBox"),
    QStringLiteral("DataItemFormV2_InputRadio"),  QStringLiteral("DataItemFormV2_InputSwitch"),
    QStringLiteral("DataItemFormV2_InputSelect"), QStringLiteral("DataItemFormV2_InputLargeText"),
    QStringLiteral("DataItemFormV2_InputUpload")};
// The names their buttons show, in that order.
const QStringList INPUT_NAMES = {
    QStringLiteral("FormV2_LineEdit zone"),   QStringLiteral("FormV2_CheckBox zone"),
    QStringLiteral("FormV2 Radio zone"),      QStringLiteral("FormV2 Input switch zone"),
    QStringLiteral("FormV2 select zone"),     QStringLiteral("FormV2 Large text zone"),
    QStringLiteral("FormV2_InputUpload zone")};

// Stands for an input kind whose class is not built yet.
template<int Kind> class StandInInput : public TestFormV2Input
{
public:
    // The number is an index into the list of kinds, so StandInInput<6> registers and reports
    // itself as "DataItemFormV2_InputUpload".
    static QString staticClassName() { return INPUT_KINDS.at(Kind); }
    QString className() const override { return staticClassName(); }
};

// An input kind whose new components start from a content of their own,
// as the palette's inputs do.
class StandInInputWithContent : public StandInInput<6>
{
public:
    // Writes the content from a fresh object, leaving this one untouched. The label "Attached
    // file" marks it, so a test can tell whether a new input was really read from this content.
    QByteArray defaultContent(const LangKey &) const override
    {
        StandInInputWithContent content;
        content.setMailLabel(QStringLiteral("Attached file"));
        return content.toString().toUtf8();
    }
};

template<class Input> void registerUnlessBuilt()
{
    if (!Serializable::isRegisteredClass(Input::staticClassName()))
        Serializable::initClassIdOf<Input>(Input::staticClassName());
}

// A new form with the palette's content, 165 x 28 at the point of the 1024
// screen, added to the page; with an identifier as a saved page gives it,
// unless told it was never saved.
DataItemForm *addForm(BasePage *page, const QPointF &at, bool saved = true)
{
    LangKey key;
    key.setCurrentLanguage();
    // The temporary form just supplies the content; the form that goes on the page is a separate
    // object read from it, and null when the content does not yield a form.
    auto *form = dynamic_cast<DataItemForm *>(
        Serializable::newInstanceFromString(QString::fromUtf8(DataItemForm().defaultContent(key))));
    if (!form)
        return nullptr;
    // Uses the form's own uid as the identifier. When this is skipped, the identifier stays as the
    // palette's content has it, which lets a test watch the tab supply one.
    if (saved)
        form->setUuidSendButton(form->getUID());
    DataResponsiveComp *record = form->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024"))));
    record->geometry().setSize(QSize(165, 28));
    record->geometry().setPos(at);
    page->pageData()->items().append(form);
    return form;
}

// The open test project's home page with two forms, the inspector, and one
// form selected.
struct FormSheetFixture
{
    // The forms are added before the page is shown, the upper one first, so page order is first,
    // second. The argument concerns the first form alone; the second gets its identifier in either
    // case.
    FormSheetFixture(bool firstSaved = true)
    {
        first = addForm(fixture.page, QPointF(300, 200), firstSaved);
        second = addForm(fixture.page, QPointF(300, 500));
        fixture.show(fixture.page);
        select(first);
    }
    // Sets "edited" from the main tab rather than from the argument, so the tests look at the
    // object the tabs really write to. It is null when no main tab is shown.
    void select(DataItemForm *form)
    {
        fixture.scene->selectItemsWithIds({form->getUID()}, false);
        edited = mainSheet() ? dynamic_cast<DataItemForm *>(mainSheet()->editedDataItem()) : nullptr;
    }
    // Searches the tabs now shown and gives null when the type is missing. The shortcuts below for
    // the sending panes use the main tab without a check, so it must be shown before they are
    // called.
    template<class Sheet> Sheet *sheetOf() const
    {
        for (SheetWidget *sheet : inspector.sheets()) {
            if (auto *found = qobject_cast<Sheet *>(sheet))
                return found;
        }
        return nullptr;
    }
    SheetFormMainWidget *mainSheet() const { return sheetOf<SheetFormMainWidget>(); }
    SheetFormTextWidget *textSheet() const { return sheetOf<SheetFormTextWidget>(); }
    SendFormV2PropsWidget *sendProps() const { return mainSheet()->sendPropsWidget(); }
    SendPropsFormV2StandardWidget *standard() const { return sendProps()->standardPane(); }
    // Any name other than "to" and "subject" gives the sender's field.
    QLineEdit *field(const QString &name) const
    {
        if (name == QLatin1String("to"))
            return standard()->toEdit();
        if (name == QLatin1String("subject"))
            return standard()->subjectEdit();
        return standard()->fromEdit();
    }
    // A reference into the open project's data, so a test can change the defaults in place.
    ProjectSendFormSettings &projectDefaults() const { return fixture.project->projectData().mailSettings(); }
    QUndoStack *stack() const { return fixture.scene->undoStack(); }
    // The label the form's button shows in its web view.
    QString shownLabel() const
    {
        // Asks the rendered page instead of the model. The script answers "missing" when the
        // element is not there, which keeps that case apart from an empty label. Rendering takes
        // time, so callers should poll this.
        PageItem *shown = fixture.itemOf(edited);
        return shown->contentItem()
            ->webView()
            ->runScript(QStringLiteral("(function(){var e=document.querySelector('.comp_%1 .text_content');"
                                       "return e?e.textContent.trim():'missing';})()")
                            .arg(shown->htmlId()))
            .toString();
    }
    // The page's inputs, in page order.
    QList<DataItemFormV2Input *> inputs() const
    {
        QList<DataItemFormV2Input *> found;
        for (Serializable *object : fixture.page->pageData()->items()) {
            // The page also holds the two forms, which fail this cast and are left out.
            if (auto *input = dynamic_cast<DataItemFormV2Input *>(object))
                found << input;
        }
        return found;
    }

    // Comes before the inspector so that it outlives it: members are destroyed in reverse order.
    SceneFixture fixture;
    InspectorEditor inspector;
    DataItemForm *first = nullptr;
    DataItemForm *second = nullptr;
    DataItemForm *edited = nullptr;
};

void typeInto(QWidget *edit, const QString &text)
{
    edit->setFocus();
    // QWidget has no selectAll(), so the two editor types are tried in turn. For another kind of
    // widget nothing is selected, and the keys go in at its cursor.
    if (auto *line = qobject_cast<QLineEdit *>(edit))
        line->selectAll();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(edit))
        plain->selectAll();
    QTest::keyClicks(edit, text);
}

// Chooses the combo's entry of that data as the user does.
void chooseType(QComboBox *combo, int type)
{
    // setCurrentIndex() alone does not emit activated(), which Qt keeps for a user's choice, hence
    // the explicit signal. The data is 0 for the standard sending and 1 for the custom one.
    combo->setCurrentIndex(combo->findData(type));
    emit combo->activated(combo->currentIndex());
}

} // namespace

// The form's main and text tabs on the real scene, inspector and undo stack.
class TestSheetForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerUnlessBuilt<TestFormV2Input>();
        registerUnlessBuilt<StandInInput<1>>();
        registerUnlessBuilt<StandInInput<2>>();
        registerUnlessBuilt<StandInInput<3>>();
        registerUnlessBuilt<StandInInput<4>>();
        registerUnlessBuilt<StandInInput<5>>();
        registerUnlessBuilt<StandInInputWithContent>();
    }
    // Runs before each test function and data row. One test ends in English, and without this
    // reset the tests after it would read their texts under the wrong language.
    void init() { LanguageManager::instance()->changeLanguage(FR); }

    void theTabsOfAForm()
    {
        FormSheetFixture f;
        const QList<SheetWidget *> sheets = f.inspector.sheets();
        // Checked before the tabs are taken by position, since at() must not go past the end. The
        // order is part of what is tested.
        QCOMPARE(sheets.size(), 5);
        QVERIFY(qobject_cast<SheetFormMainWidget *>(sheets.at(0)));
        QVERIFY(qobject_cast<SheetButtonMainWidget *>(sheets.at(1)));
        QVERIFY(qobject_cast<SheetFormTextWidget *>(sheets.at(2)));
        QVERIFY(qobject_cast<SheetEffectWidget *>(sheets.at(3)));
        QVERIFY(qobject_cast<SheetGeometryWidget *>(sheets.at(4)));
    }

    // "typed" goes into the named field, "stored" is what the form must then hold, and
    // "placeholder" is what the field must offer: the project's default if there is one, otherwise
    // a fixed hint.
    void blankFieldsAreStoredEmptyAndShowTheDefaults_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("projectDefault");
        QTest::addColumn<QString>("placeholder");
        QTest::newRow("blank recipients use the project's") << "to"
                                                            << "   "
                                                            << ""
                                                            << "site@x.test"
                                                            << "site@x.test";
        QTest::newRow("blank subject uses the project's") << "subject"
                                                          << " \t "
                                                          << ""
                                                          << "Hello from the site"
                                                          << "Hello from the site";
        QTest::newRow("blank sender uses the project's") << "from"
                                                         << "  "
                                                         << ""
                                                         << "web@x.test"
                                                         << "web@x.test";
        QTest::newRow("no project default shows the hint") << "to"
                                                           << " "
                                                           << ""
                                                           << ""
                                                           << "To placeholder";
        QTest::newRow("no project sender shows the hint") << "from"
                                                          << " "
                                                          << ""
                                                          << ""
                                                          << "From placeholder";
        QTest::newRow("no project subject shows the hint") << "subject"
                                                           << " "
                                                           << ""
                                                           << ""
                                                           << "Mail subject placeholder";
        QTest::newRow("inner and outer blanks are simplified") << "to"
                                                               << "  a@x.test;   b@x.test "
                                                               << "a@x.test; b@x.test"
                                                               << ""
                                                               << "To placeholder";
    }

    void blankFieldsAreStoredEmptyAndShowTheDefaults()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, projectDefault);
        QFETCH(QString, placeholder);
        FormSheetFixture f;
        // A default is given to the tested field alone and the other two are emptied, so a
        // placeholder taken from the wrong field would not match.
        f.projectDefaults().setDefaultTo(field == QLatin1String("to") ? projectDefault : QString());
        f.projectDefaults().setDefaultSubject(field == QLatin1String("subject") ? projectDefault : QString());
        f.projectDefaults().setDefaultFrom(field == QLatin1String("from") ? projectDefault : QString());
        // Old values are put in first, so that storing an empty text is a real change and not just
        // the state the form started in.
        f.edited->sendProps().fieldTo() = QStringLiteral("old@x.test");
        f.edited->sendProps().fieldMailObject() = QStringLiteral("Old subject");
        f.edited->sendProps().fieldFrom() = QStringLiteral("old-from@x.test");
        // The values above were written past the tabs. Going to the other form and back makes the
        // tabs load them, along with the project's new defaults.
        f.select(f.second);
        f.select(f.first);
        QVERIFY(f.mainSheet());

        typeInto(f.field(field), typed);

        // Read from the form that the last selection found, after the typing. The tab needs no
        // separate commit; the keystrokes alone must have stored the value.
        SendFormV2Props &props = f.edited->sendProps();
        const QString value = field == QLatin1String("to")        ? props.fieldTo()
                              : field == QLatin1String("subject") ? props.fieldMailObject()
                                                                  : props.fieldFrom();
        QCOMPARE(value, stored);
        QCOMPARE(f.field(field)->placeholderText(), placeholder);
    }

    void aSendSettingsEditIsOneUndoableStep()
    {
        FormSheetFixture f;
        QVERIFY(f.mainSheet());
        const int steps = f.stack()->count();
        typeInto(f.field(QStringLiteral("to")), QStringLiteral("a@x.test"));
        // Eight characters are typed and one step is expected, so the keystrokes' changes must
        // merge on the undo stack.
        QCOMPARE(f.stack()->count(), steps + 1);
        f.stack()->undo();
        // Found through the page by its uid, so that the check concerns the form the page holds
        // after the undo.
        auto *restored =
            dynamic_cast<DataItemForm *>(f.fixture.page->pageData()->itemByUid(f.first->getUID()));
        QVERIFY(restored);
        QCOMPARE(restored->sendProps().fieldTo(), QString());
        // The tabs may be refreshed later than the data, so this waits. The main tab is tested
        // first because the field cannot be reached without it.
        QTRY_VERIFY_WITH_TIMEOUT(f.mainSheet() && f.field(QStringLiteral("to"))->text().isEmpty(),
                                 TEST_WAIT_MS);
    }

    void switchingTheSendingKeepsTheFields()
    {
        FormSheetFixture f;
        QVERIFY(f.mainSheet());
        typeInto(f.field(QStringLiteral("to")), QStringLiteral("a@x.test"));
        typeInto(f.field(QStringLiteral("subject")), QStringLiteral("Hi"));
        // isVisibleTo() tells whether the pane would be seen if the tab were shown, so the answer
        // does not depend on the inspector being on screen.
        QVERIFY(f.standard()->isVisibleTo(f.mainSheet()));
        QVERIFY(!f.sendProps()->customPane()->isVisibleTo(f.mainSheet()));

        // Switching must hide the standard pane without clearing what was typed there: the
        // recipient and subject are compared while the custom sending is active, and again after
        // the return.
        chooseType(f.sendProps()->typeCombo(), 1);
        SendFormV2Props &props = f.edited->sendProps();
        QCOMPARE(props.sendType(), SendFormV2Props::SendType::Custom);
        QCOMPARE(props.fieldTo(), QStringLiteral("a@x.test"));
        QCOMPARE(props.fieldMailObject(), QStringLiteral("Hi"));
        QVERIFY(!f.standard()->isVisibleTo(f.mainSheet()));
        QVERIFY(f.sendProps()->customPane()->isVisibleTo(f.mainSheet()));

        chooseType(f.sendProps()->typeCombo(), 0);
        QCOMPARE(props.sendType(), SendFormV2Props::SendType::Standard);
        QVERIFY(f.standard()->isVisibleTo(f.mainSheet()));
        // Shown again when the form is loaded afresh.
        f.select(f.second);
        f.select(f.first);
        QCOMPARE(f.field(QStringLiteral("to"))->text(), QStringLiteral("a@x.test"));
        QCOMPARE(f.field(QStringLiteral("subject"))->text(), QStringLiteral("Hi"));
    }

    void anUnknownSendingShowsTheStandardPane()
    {
        FormSheetFixture f;
        // A type that the combo has no entry for, as its index of -1 below confirms. The form is
        // written directly, then reselected to load it.
        f.first->sendProps().setSendType(SendFormV2Props::SendType(7));
        f.select(f.second);
        f.select(f.first);
        QCOMPARE(f.sendProps()->typeCombo()->currentIndex(), -1);
        QVERIFY(f.standard()->isVisibleTo(f.mainSheet()));
        QVERIFY(!f.sendProps()->customPane()->isVisibleTo(f.mainSheet()));
        typeInto(f.field(QStringLiteral("to")), QStringLiteral("a@x.test"));
        // Typing in the standard pane also settles the type: the unknown 7 is replaced by
        // Standard.
        QCOMPARE(f.edited->sendProps().sendType(), SendFormV2Props::SendType::Standard);
    }

    void theCustomCodeIsStoredAsTyped()
    {
        FormSheetFixture f;
        chooseType(f.sendProps()->typeCombo(), 1);
        // The code widget wraps the real editor, so the editor is looked up among its children;
        // keys sent to the wrapper would not be a test of typing.
        auto *editor = f.sendProps()->customPane()->codeWidget()->findChild<CodingTextEdit *>();
        QVERIFY(editor);
        QCOMPARE(editor->placeholderText(), QStringLiteral("<?php"));
        typeInto(editor, QStringLiteral("<?php echo 1;"));
        QCOMPARE(f.edited->sendProps().customPhp().code(FR), QStringLiteral("<?php echo 1;"));
        editor->selectAll();
        // With everything selected, one Delete empties the editor. The stored code must then be an
        // empty text, although the placeholder still shows an opening tag.
        QTest::keyClick(editor, Qt::Key_Delete);
        QCOMPARE(f.edited->sendProps().customPhp().code(FR), QString());
    }

    void eachStoreRenewsTheUpdateUid_data()
    {
        QTest::addColumn<int>("edit");
        QTest::newRow("a recipient typed") << 0;
        QTest::newRow("the sending switched") << 1;
        QTest::newRow("the custom code typed") << 2;
    }

    void eachStoreRenewsTheUpdateUid()
    {
        QFETCH(int, edit);
        FormSheetFixture f;
        // A reference, so later reads through it see the new values, while the two strings below
        // are copies of the state before the edit.
        const FormV2SyncInstance &sync = f.edited->sendProps().syncInstance();
        const QString before = sync.uuidUpdate();
        const QString keyBefore = sync.syncKey();
        if (edit == 0) {
            typeInto(f.field(QStringLiteral("to")), QStringLiteral("a"));
        } else if (edit == 1) {
            chooseType(f.sendProps()->typeCombo(), 1);
        } else {
            chooseType(f.sendProps()->typeCombo(), 1);
            // Row 2 has to switch to the custom pane first, and that already renews the uid.
            // Comparing with the value after the switch proves that the typing renews it too.
            const QString switched = sync.uuidUpdate();
            QVERIFY(switched != before);
            typeInto(f.sendProps()->customPane()->codeWidget()->findChild<CodingTextEdit *>(),
                     QStringLiteral("x"));
            QVERIFY(sync.uuidUpdate() != switched);
        }
        QVERIFY(!sync.uuidUpdate().isEmpty());
        QVERIFY(sync.uuidUpdate() != before);
        QVERIFY(sync.syncKey() != keyBefore);
        // Each further keystroke renews it again.
        const QString once = sync.uuidUpdate();
        // The keys are sent straight to the subject field, so this works in the rows where the
        // custom pane has replaced the standard one.
        QTest::keyClicks(f.field(QStringLiteral("subject")), QStringLiteral("s"));
        QVERIFY(sync.uuidUpdate() != once);
    }

    void sevenAddButtonsAfterAnyNumberOfLoads()
    {
        FormSheetFixture f;
        // Going back and forth loads each form twice, so buttons left over from another form or an
        // earlier load would show up.
        for (DataItemForm *form : {f.first, f.second, f.first, f.second}) {
            f.select(form);
            QVERIFY(f.mainSheet());
            // Reloading the same tab rebuilds its rows instead of adding to them.
            SelectionChangeObject again;
            again.kind = SelectionChangeObject::KIND_ONE;
            again.item = f.fixture.itemOf(form);
            // Calls the tab's own handler with the form already shown, which forces a second load
            // without changing the selection.
            f.mainSheet()->traitSelectionChangeFromScene(again);
            const QList<DraggableFormV2ButtonInput *> buttons = f.mainSheet()->inputButtons();
            // Counts the child widgets rather than the tab's list. Old buttons dropped from the
            // list but still attached to the tab would raise this above 7.
            QCOMPARE(f.mainSheet()->findChildren<DraggableFormV2ButtonInput *>().size(), 7);
            QStringList kinds;
            for (DraggableFormV2ButtonInput *button : buttons) {
                kinds << button->text();
                // The buttons must carry the identifier of the form just loaded, since an added
                // input is tied to its form by it.
                QCOMPARE(button->formUid(), form->uuidSendButton());
            }
            QCOMPARE(kinds, INPUT_NAMES);
        }
    }

    void eachButtonAddsAnInputOfTheSelectedForm_data()
    {
        QTest::addColumn<int>("kind");
        // One row per kind, named after the class. The row's number doubles as the button's
        // position, because list and buttons share one order.
        for (int kind = 0; kind < INPUT_KINDS.size(); ++kind)
            QTest::newRow(qPrintable(INPUT_KINDS.at(kind))) << kind;
    }

    void eachButtonAddsAnInputOfTheSelectedForm()
    {
        QFETCH(int, kind);
        FormSheetFixture f;
        // The second form is chosen so that an input tied by mistake to the page's first form
        // would be noticed.
        f.select(f.second);
        QVERIFY(f.mainSheet());
        const int steps = f.stack()->count();
        QTest::mouseClick(f.mainSheet()->inputButtons().at(kind), Qt::LeftButton);

        // The input may be added after the click has returned, so the test polls until the page
        // holds exactly one.
        QTRY_COMPARE_WITH_TIMEOUT(f.inputs().size(), 1, TEST_WAIT_MS);
        DataItemFormV2Input *input = f.inputs().first();
        QCOMPARE(input->className(), INPUT_KINDS.at(kind));
        QCOMPARE(input->associatedFormUid(), f.second->uuidSendButton());
        // The identifier alone could match and still lead nowhere, so the lookup from the page
        // must also arrive at the very same form object.
        QCOMPARE(input->findAssociatedForm(f.fixture.page), f.second);
        QCOMPARE(f.stack()->count(), steps + 1);
        if (kind == INPUT_KINDS.size() - 1 && dynamic_cast<StandInInputWithContent *>(input))
            QCOMPARE(input->mailLabel(), QStringLiteral("Attached file"));
    }

    void aNeverSavedFormGetsItsIdentifierBeforeAnInputIsAdded()
    {
        // The first form starts without the identifier that a saved page would give. Selecting it,
        // which the fixture does, must be enough for the tab to supply one made from the form's
        // uid.
        FormSheetFixture f(false);
        QVERIFY(f.mainSheet());
        const QString identifier = HTMLUtils::formatCompliantFolder(f.first->getUID());
        QCOMPARE(f.first->uuidSendButton(), identifier);
        QCOMPARE(f.mainSheet()->titleLabel()->text(), QStringLiteral("Form name prefix #1"));
        // Undoing a later change keeps the identifier that inputs may name.
        typeInto(f.field(QStringLiteral("to")), QStringLiteral("a@x.test"));
        // The undo takes back the recipient but must leave the identifier. If it were taken back
        // too, inputs naming it would lose their form.
        f.stack()->undo();
        QCOMPARE(f.first->sendProps().fieldTo(), QString());
        QCOMPARE(f.first->uuidSendButton(), identifier);
        // The tabs may be rebuilt after an undo, so this waits for the main tab before one of its
        // buttons is clicked.
        QTRY_VERIFY_WITH_TIMEOUT(f.mainSheet(), TEST_WAIT_MS);
        QTest::mouseClick(f.mainSheet()->inputButtons().first(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(f.inputs().size(), 1, TEST_WAIT_MS);
        QCOMPARE(f.inputs().first()->associatedFormUid(), identifier);
        QCOMPARE(f.inputs().first()->findAssociatedForm(f.fixture.page), f.first);
    }

    void theTitleNumbersTheFormInPageOrder_data()
    {
        QTest::addColumn<bool>("second");
        QTest::addColumn<QString>("title");
        QTest::newRow("first form") << false << "Form name prefix #1";
        QTest::newRow("second form") << true << "Form name prefix #2";
    }

    void theTitleNumbersTheFormInPageOrder()
    {
        QFETCH(bool, second);
        QFETCH(QString, title);
        FormSheetFixture f;
        // The title's number follows the order in which the fixture added the forms: the one at
        // the top is #1, the one below it #2.
        f.select(second ? f.second : f.first);
        QCOMPARE(f.mainSheet()->titleLabel()->text(), title);
        // An identifier that no form on the page has gives -1, not a number that could be mistaken
        // for a position.
        QCOMPARE(f.mainSheet()->formNumber(QStringLiteral("no-such-form")), -1);
    }

    void theTextTabStoresTheLabelSimplifiedAndTheTooltipAsTyped()
    {
        FormSheetFixture f;
        SheetFormTextWidget *sheet = f.textSheet();
        QVERIFY(sheet);
        QCOMPARE(sheet->labelEdit()->text(), QStringLiteral("Send form"));
        const int steps = f.stack()->count();
        // The same text goes into label and tooltip to show the difference: the label is stored as
        // "Send it", while the tooltip keeps its blanks, "  Send   it ".
        typeInto(sheet->labelEdit(), QStringLiteral("  Send   it "));
        typeInto(sheet->tooltipEdit(), QStringLiteral("  Send   it "));
        typeInto(sheet->messageEdit(), QStringLiteral("Thanks !"));
        QCOMPARE(f.edited->core().texts().label().toPlainText(FR), QStringLiteral("Send it"));
        QCOMPARE(f.edited->core().texts().tooltip().toPlainText(FR), QStringLiteral("  Send   it "));
        QCOMPARE(f.edited->successMessage().toPlainText(FR), QStringLiteral("Thanks !"));
        // Three fields were edited in a row, and still one step is expected, so edits in this tab
        // merge across fields as well as across keystrokes.
        QCOMPARE(f.stack()->count(), steps + 1);
        QTRY_COMPARE_WITH_TIMEOUT(f.shownLabel(), QStringLiteral("Send it"), TEST_WAIT_MS);

        // Another language shows its own texts, without a step.
        LanguageManager::instance()->changeLanguage(QStringLiteral("en"));
        // Nothing was typed in English, so both fields must be empty instead of showing the French
        // texts. Loading them must not count as an edit, which the unchanged number of steps
        // confirms.
        QCOMPARE(sheet->tooltipEdit()->text(), QString());
        QCOMPARE(sheet->messageEdit()->toPlainText(), QString());
        QCOMPARE(f.stack()->count(), steps + 1);
    }

    void aClearedMessageShowsTheSiteDefault()
    {
        FormSheetFixture f;
        SheetFormTextWidget *sheet = f.textSheet();
        QVERIFY(sheet);
        // Text is typed first so that clearing it is a real edit; the form must then hold an empty
        // message and the editor fall back to its placeholder.
        typeInto(sheet->messageEdit(), QStringLiteral("Thanks"));
        sheet->messageEdit()->selectAll();
        QTest::keyClick(sheet->messageEdit(), Qt::Key_Delete);
        QCOMPARE(f.edited->successMessage().toPlainText(FR), QString());
        // The English site catalogue's text of the message.
        QCOMPARE(sheet->messageEdit()->placeholderText(), QStringLiteral("Form successfully sent!"));
    }
};

// The moc output is included below because the Q_OBJECT class, slots and all, is defined in this
// source file.
EDITOR_TEST_MAIN(TestSheetForm)
#include "tst_sheetform.moc"
