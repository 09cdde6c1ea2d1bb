/*
 * Checks that the drop-down list's inspector tab loads the list's texts and writes typed ones
 * back. A fixture puts a form and a list bound to it on the page, shows the page and selects the
 * list, which makes the inspector offer its tab. The tests then change either the item or the
 * tab's controls and compare the item, the undo stack and the options rendered in the web view.
 */
#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2_InputSelect.h"
#include "ComponentItems/Forms/SheetFormV2_InputSelectMainWidget.h"
#include "EditorTestMain.h"
#include "Inspector/InspectorEditor.h"
#include "LineEdit.h"
#include "PlainTextEdit.h"
#include "SceneFixture.h"
#include "WebView/GraphicsWebView.h"

#include <QCheckBox>
#include <QUndoStack>

namespace {

const QString FORM_UID = QStringLiteral("form_one");

// A form and a list added from the form's tab (the list's prototype names
// the form), on the open test project's home page; the list shown and
// selected in the inspector.
struct ListSheetFixture
{
    // Leaves list null and selects nothing when the factory gives no form, so a test has to check
    // sheet() before it uses the other helpers.
    ListSheetFixture()
    {
        auto *form = dynamic_cast<DataItemForm *>(Serializable::newInstance(QStringLiteral("DataItemForm")));
        if (!form)
            return;
        form->fromString(QString::fromUtf8(form->defaultContent(LangKey(QStringLiteral("fr")))));
        form->setUuidSendButton(FORM_UID);
        place(form, QPointF(300, 400), QSize(165, 28));
        // The prototype only lends its default content: the real list is built from that text.
        DataItemFormV2_InputSelect prototype;
        prototype.setAssociatedFormUid(FORM_UID);
        list = new DataItemFormV2_InputSelect;
        list->fromString(QString::fromUtf8(prototype.defaultContent(LangKey(QStringLiteral("fr")))));
        place(list, QPointF(300, 200), QSize(220, 30));
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({list->getUID()}, false);
    }
    void place(DataItemBase *component, const QPointF &centre, const QSize &size)
    {
        DataResponsiveComp *record =
            component->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024"))));
        record->geometry().setSize(size);
        record->geometry().setPos(centre);
        fixture.page->pageData()->items().append(component);
    }
    SheetFormV2_InputSelectMainWidget *sheet() const
    {
        // value(0) gives null instead of asserting when no sheet is open, and the cast gives null
        // when the first sheet is of another kind.
        return qobject_cast<SheetFormV2_InputSelectMainWidget *>(inspector.sheets().value(0));
    }
    DataItemFormV2_InputSelect *edited() const
    {
        // Asks the sheet for its item instead of returning list, so reads and writes hit the
        // object the tab is editing.
        return dynamic_cast<DataItemFormV2_InputSelect *>(sheet()->editedDataItem());
    }
    QString lang() const { return sheet()->langKey().code(); }
    // The labels of the options the list's element shows in its web view.
    QString shownOptions() const
    {
        // The script joins the labels with semicolons, so a first option without a label shows up
        // as a leading ";". A page without the select gives "missing", which can't be mistaken for
        // an empty list.
        PageItem *shown = fixture.itemOf(edited());
        return shown->contentItem()
            ->webView()
            ->runScript(
                QStringLiteral("(function(){var s=document.querySelector('.comp_%1 select');"
                               "return s?Array.prototype.map.call(s.options,function(o){return o.label;})"
                               ".join(';'):'missing';})()")
                    .arg(shown->htmlId()))
            .toString();
    }
    QUndoStack *stack() const { return fixture.scene->undoStack(); }

    SceneFixture fixture;
    InspectorEditor inspector;
    DataItemFormV2_InputSelect *list = nullptr;
};

} // namespace

// The drop-down list's main tab on the real scene and inspector.
class TestSheetFormSelect : public QObject
{
    Q_OBJECT

private slots:
    void theTabShowsTheListOfItsLanguage();
    void typedTextsAreStoredAsTypedInOneStepEach_data();
    void typedTextsAreStoredAsTypedInOneStepEach();
};

void TestSheetFormSelect::theTabShowsTheListOfItsLanguage()
{
    ListSheetFixture f;
    QVERIFY(f.sheet());
    f.edited()->elements().setPlainText(f.lang(), QStringLiteral("Red\nGreen|g"));
    f.edited()->defaultMessage().setPlainText(f.lang(), QStringLiteral("Pick"));
    f.edited()->setMandatory(false);
    // The texts were set on the item directly, so the tab has to reload before its controls are
    // compared.
    f.sheet()->loadFromSelection(SelectionChangeObject());
    QCOMPARE(f.sheet()->elementsEdit()->toPlainText(), QStringLiteral("Red\nGreen|g"));
    QCOMPARE(f.sheet()->defaultMessageEdit()->text(), QStringLiteral("Pick"));
    QVERIFY(!f.sheet()->mandatoryCheck()->isChecked());
    QCOMPARE(f.sheet()->mailLabelEdit()->text(), QStringLiteral("Label of my input field"));
    // No character limit and no placeholder row.
    QVERIFY(!f.sheet()->maxCharsSpin());
    QVERIFY(!f.sheet()->placeholderEdit());
}

void TestSheetFormSelect::typedTextsAreStoredAsTypedInOneStepEach_data()
{
    QTest::addColumn<bool>("elements");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The blank line yields no option and runs of blanks shrink to one: with the empty message
    // first, the labels are "", "Dark red" and "Blue". The part after the bar isn't shown.
    QTest::newRow("entries with a value and a blank line") << true << "  Dark   red|dr\n\nBlue"
                                                           << ";Dark red;Blue";
    QTest::newRow("hostile entry") << true << "a\"b<c&'"
                                   << ";a\"b<c&'";
    QTest::newRow("message") << false << "Pick one"
                             << "Pick one";
}

void TestSheetFormSelect::typedTextsAreStoredAsTypedInOneStepEach()
{
    QFETCH(bool, elements);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    ListSheetFixture f;
    QVERIFY(f.sheet());
    const int before = f.stack()->count();
    if (elements) {
        f.sheet()->elementsEdit()->setFocus();
        f.sheet()->elementsEdit()->setPlainText(typed);
        QCOMPARE(f.edited()->elements().toPlainText(f.lang()), typed);
    } else {
        // Eight keystrokes here, yet the count below may grow by one only, so consecutive edits of
        // the field have to merge.
        QTest::keyClicks(f.sheet()->defaultMessageEdit(), typed);
        QCOMPARE(f.edited()->defaultMessage().toPlainText(f.lang()), typed);
    }
    QCOMPARE(f.stack()->count(), before + 1);
    // The view catches up with the item later, so the labels are polled until they match or the
    // time runs out.
    QTRY_COMPARE_WITH_TIMEOUT(f.shownOptions(), shown, TEST_WAIT_MS);
}

EDITOR_TEST_MAIN(TestSheetFormSelect)
#include "tst_sheetformselect.moc"
