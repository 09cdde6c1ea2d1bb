/*
 * Tests the editor of a send-form link as it sits in the link chooser, together with a project, a
 * page and a scene. The fixture puts named inputs on the page, gives the link a target and lets
 * the chooser build its editor. The tests then tick variable boxes or type into fields, and read
 * the outcome back from the link's target. No test calls a general save: a click or a typed key is
 * enough for the editor to write its values.
 */
#include "ComponentItems/Forms/DataItemFormInput.h"
#include "Controls/Link/LinkWidget/LinkWidget.h"
#include "Controls/Link/TypeSendForm/LinkSendFormCustomWidget.h"
#include "Controls/Link/TypeSendForm/LinkSendFormStandardWidget.h"
#include "Controls/Link/TypeSendForm/LinkSendFormWidget.h"
#include "EditorTestMain.h"
#include "LineEdit.h"
#include "LinkModel/EntityLinkSendForm.h"
#include "LinkModel/EntityLinkType.h"
#include "PlainTextEdit.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/ProjectSendFormSettings.h"
#include "SceneFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace {

// A classic one-line input of the name on the document, as a page's loading makes it.
void addInput(BasePage *page, const QString &name)
{
    // The cast is unchecked, so the class name in the string has to be one that creates a
    // DataItemFormInput.
    auto *input =
        static_cast<DataItemFormInput *>(Serializable::newInstance(QStringLiteral("DataItemFormLineEdit")));
    input->setInputName(name);
    // The order of these appends is the page order in which the editor lists its variable boxes.
    page->pageData()->items().append(input);
}

// The chooser of a classic button's link, on the open test project's home
// page edited in the scene, showing a send-form link whose target is given.
struct SendFormFixture
{
    explicit SendFormFixture(const QStringList &pageInputs,
                             EntityLinkSendForm *target = new EntityLinkSendForm)
    {
        // The steps depend on each other: inputs are on the page before it is shown, and the link
        // has its type and target before the chooser receives it, because the chooser's editor is
        // looked up right after that.
        LanguageManager::instance()->changeLanguage(QStringLiteral("en"));
        for (const QString &name : pageInputs)
            addInput(fixture.page, name);
        fixture.show(fixture.page);
        link.setType(LINK_SEND_FORM);
        link.setTarget(target);
        chooser.setLink(&link);
        editor = chooser.findChild<LinkSendFormWidget *>();
        if (editor)
            editor->focusEditor();
    }
    // Lists the boxes in display order, a ticked one marked with a plus sign: an unticked b and a
    // ticked a give "b", "a+".
    QStringList boxTitles() const
    {
        QStringList titles;
        for (const QCheckBox *box : editor->variableBoxes())
            titles << box->text() + (box->isChecked() ? "+" : "");
        return titles;
    }
    // Asks the link again at each call instead of keeping the pointer given to the constructor;
    // null if the target is of another kind.
    EntityLinkSendForm *saved() { return dynamic_cast<EntityLinkSendForm *>(link.linkTarget()); }

    // Members are destroyed in reverse order, so the chooser, which was given the link's address,
    // goes before the link, and the link before the scene.
    SceneFixture fixture;
    EntityLink link;
    LinkWidget chooser{nullptr, 223, 0};
    LinkSendFormWidget *editor = nullptr;
};

// Sets the standard type explicitly, since a fresh target reports -1 as its type.
EntityLinkSendForm *selecting(const QStringList &names)
{
    auto *target = new EntityLinkSendForm;
    target->sendProperties().setSelectedInputs(names);
    target->sendProperties().setTypeSend(LinkSendFormProps::SendType::Standard);
    return target;
}

} // namespace

// The editor of a classic form's send link inside the link chooser, on the
// real project, page and scene.
class TestSendFormLink : public QObject
{
    Q_OBJECT

private slots:
    void variables_data();
    void variables();
    void savingKeepsTickedNamesInPageOrder();
    void twoInputsOfOneNameAreTickedTogether();
    void blankFieldsAreStoredEmptyBehindTheProjectDefaults();
    void aSaveKeepsTheOtherLanguagesMessages();
    void eachSaveRenewsTheUpdateUid();
    void aLinkWithoutTypeShowsTheStandardPane();
};

void TestSendFormLink::variables_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("named inputs in page order, unnamed skipped, selected ticked")
        << QStringList{"b", "", "a"} << QStringList{"a"} << QStringList{"b", "a+"};
    QTest::newRow("ticks compare names case-sensitively")
        << QStringList{"email"} << QStringList{"Email"} << QStringList{"email"};
    // The one input has no name and so gives no box; the selected name x, which no input bears,
    // does not create one either.
    QTest::newRow("no named input: the notice") << QStringList{""} << QStringList{"x"} << QStringList();
}

void TestSendFormLink::variables()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, selected);
    QFETCH(QStringList, boxes);
    SendFormFixture f(inputs, selecting(selected));
    QVERIFY(f.editor);
    QCOMPARE(f.boxTitles(), boxes);
    bool notice = false;
    // Looks through all labels below the editor, since the notice has no accessor. It must be
    // there exactly when no box is.
    for (const QLabel *label : f.editor->findChildren<QLabel *>())
        notice |= label->text() == QLatin1String("No valid form fields found !");
    QCOMPARE(notice, boxes.isEmpty());
}

void TestSendFormLink::savingKeepsTickedNamesInPageOrder()
{
    // The stored selection is in another order than the page and holds a name the page lacks.
    // Ticking the third box, c, saves b, a, c: page order, with gone dropped. Unticking the first
    // then leaves a, c.
    SendFormFixture f({"b", "a", "c"}, selecting({"gone", "a", "b"}));
    f.editor->variableBoxes().at(2)->click();
    QCOMPARE(f.saved()->sendProperties().selectedInputs(), QStringList({"b", "a", "c"}));
    f.editor->variableBoxes().at(0)->click();
    QCOMPARE(f.saved()->sendProperties().selectedInputs(), QStringList({"a", "c"}));
}

// Boxes are matched to the selection by name, so one stored email ticks both. Typing an address
// triggers a save, which writes one entry per ticked box and stores the name twice.
void TestSendFormLink::twoInputsOfOneNameAreTickedTogether()
{
    SendFormFixture f({"email", "email"}, selecting({"email"}));
    QCOMPARE(f.boxTitles(), QStringList({"email+", "email+"}));
    f.editor->standardPane()->toEdit()->setFocus();
    QTest::keyClicks(f.editor->standardPane()->toEdit(), QStringLiteral("a@x.test"));
    QCOMPARE(f.saved()->sendProperties().selectedInputs(), QStringList({"email", "email"}));
}

void TestSendFormLink::blankFieldsAreStoredEmptyBehindTheProjectDefaults()
{
    SendFormFixture f({"email"}, selecting({"email"}));
    ProjectSendFormSettings &defaults = f.fixture.project->projectData().mailSettings();
    *defaults.defaultToPointer() = QStringLiteral("shop@example.test");
    // The default was changed after the fixture had filled the editor, so the link is set again to
    // refresh the placeholders.
    f.chooser.setLink(&f.link);
    LinkSendFormStandardWidget *pane = f.editor->standardPane();
    QCOMPARE(pane->toEdit()->placeholderText(), QStringLiteral("shop@example.test"));
    QCOMPARE(pane->fromEdit()->placeholderText(), QStringLiteral("From placeholder"));
    pane->fromEdit()->setFocus();
    QTest::keyClicks(pane->fromEdit(), QStringLiteral("   "));
    pane->subjectEdit()->setFocus();
    // Outer blanks are removed and inner runs shrink to one space, giving "Hello you"; the field
    // of three blanks above becomes empty.
    QTest::keyClicks(pane->subjectEdit(), QStringLiteral("  Hello   you "));
    QCOMPARE(f.saved()->sendProperties().fieldFrom(), QString());
    QCOMPARE(f.saved()->sendProperties().fieldMailObject(), QStringLiteral("Hello you"));
}

void TestSendFormLink::aSaveKeepsTheOtherLanguagesMessages()
{
    EntityLinkSendForm *target = selecting({"email"});
    target->multilingual().get(LangKey(QStringLiteral("en")))->setSuccessMessage(QStringLiteral("Thanks"));
    SendFormFixture f({"email"}, target);
    f.chooser.loadMultilingualDatas(&f.link);
    QCOMPARE(f.editor->messageEdit()->toPlainText(), QStringLiteral("Thanks"));
    LanguageManager::instance()->changeLanguage(QStringLiteral("fr"));
    f.chooser.loadMultilingualDatas(&f.link);
    QCOMPARE(f.editor->messageEdit()->toPlainText(), QString());
    f.editor->messageEdit()->setPlainText(QStringLiteral("Merci"));
    // Stores the French text before the box is clicked. That click saves the link as a whole, and
    // neither the French nor the English message may be lost by it.
    f.chooser.saveMultilingualDatas(&f.link);
    f.editor->variableBoxes().first()->click();
    DatasMultilingual<DataMultilingualSendForm> &messages = f.saved()->multilingual();
    QCOMPARE(messages.get(QStringLiteral("fr"), false)->successMessage(), QStringLiteral("Merci"));
    QVERIFY(messages.get(QStringLiteral("en"), false));
    QCOMPARE(messages.get(QStringLiteral("en"), false)->successMessage(), QStringLiteral("Thanks"));
    // The language manager is shared by all tests in the process, so English is put back.
    LanguageManager::instance()->changeLanguage(QStringLiteral("en"));
}

void TestSendFormLink::eachSaveRenewsTheUpdateUid()
{
    SendFormFixture f({"a"}, selecting({}));
    f.editor->variableBoxes().first()->click();
    const QString first = f.saved()->formSyncInstance().uuidUpdate();
    QVERIFY(!first.isEmpty());
    // The second click unticks the box and brings the selection back to its start, yet the
    // identifier changes again: it marks the save, not a difference in content.
    f.editor->variableBoxes().first()->click();
    const QString second = f.saved()->formSyncInstance().uuidUpdate();
    QVERIFY(!second.isEmpty());
    QVERIFY(second != first);
}

void TestSendFormLink::aLinkWithoutTypeShowsTheStandardPane()
{
    auto *target = new EntityLinkSendForm;
    QCOMPARE(target->sendProperties().typeSend(), -1);
    SendFormFixture f({"a"}, target);
    // isVisible() is false for children of a window that is not shown, so the pane checks need the
    // chooser on screen.
    f.chooser.show();
    QCOMPARE(f.editor->typeCombo()->currentIndex(), -1);
    QVERIFY(f.editor->standardPane()->isVisible());
    QVERIFY(!f.editor->customPane()->isVisible());
    f.editor->variableBoxes().first()->click();
    // The save turns the missing type, -1, into 0, matching the standard pane the user was looking
    // at.
    QCOMPARE(f.saved()->sendProperties().typeSend(), 0);
    QVERIFY(!f.saved()->sendProperties().isCustomSending());
}

EDITOR_TEST_MAIN(TestSendFormLink)
#include "tst_sendformlink.moc"
