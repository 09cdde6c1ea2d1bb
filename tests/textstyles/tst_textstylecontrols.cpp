/*
 * Checks how the style name dialog, the style menu and the style preview read and change the text
 * styles of a project. Each test builds its own fixture, describes an editor selection as a
 * StateFormatProperties, hands it to a widget and drives that widget through its buttons or slots.
 * Results are then read from the project's style list, the saved project file, the undo stack or
 * the rendered sample pages. The dialog tests work on a local copy of a style, while the menu and
 * preview tests go through the current project. A dialog that a widget opens itself must have its
 * answer armed before the step that opens it.
 */
#include "Button.h"
#include "ComponentItems/ClassicComponents/Text/PreviewStyleWidget/EditStyleNameDialog.h"
#include "ComponentItems/ClassicComponents/Text/PreviewStyleWidget/MenuTextStyle/MenuTextStyleWidget.h"
#include "ComponentItems/ClassicComponents/Text/PreviewStyleWidget/MenuTextStyle/MenuTextStyleWidgetItem.h"
#include "ComponentItems/ClassicComponents/Text/PreviewStyleWidget/PreviewStyleWidget.h"
#include "ComponentItems/ClassicComponents/Text/TextComponentClasses/ProjectTextStyles.h"
#include "ComponentItems/ClassicComponents/Text/TextFontPropertyWidget.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorTestMain.h"
#include "NextModalDialog.h"
#include "SceneFixture.h"
#include "ScriptedMessageBoxes.h"
#include "WebView.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>

namespace {

// The dialog tests expect an edit to land in the 1024 entry of a style's text format and the 320
// entry to stay as it was.
const ScreenResponsive S320(QStringLiteral("320"));
const ScreenResponsive S1024(QStringLiteral("1024"));

// Returns a copy, so a change to it reaches the project only through updateStyle(). The first
// style with the label wins. An unknown label gives a warning and a default-constructed style, so
// the log names the missing label when a later comparison fails.
FormatBlocStyle styleLabelled(const QString &label)
{
    Project *project = ProjectProxyGlobal::currentProject();
    for (const FormatBlocStyle &style : project->textStyles().styles()) {
        if (style.label() == label)
            return style;
    }
    qWarning("no style %s", qUtf8Printable(label));
    return FormatBlocStyle();
}

// Keeps the order of the project's list, so comparing the whole result checks position and absence
// as well as presence.
QStringList labels()
{
    QStringList all;
    for (const FormatBlocStyle &style : ProjectProxyGlobal::currentProject()->textStyles().styles())
        all << style.label();
    return all;
}

// Reads the file from disk rather than the project in memory, so a test sees only what was really
// saved. The result is empty when the file cannot be opened.
QString savedProjectFile(const SceneFixture &fixture)
{
    QFile file(projectFolder(fixture.dir) + Project::projectFileName());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The editor's state of a selection in the styles of the labels.
StateFormatProperties selectionIn(const QStringList &styleLabels)
{
    // A selection refers to its styles by CSS class name, not by label, so each label is looked up
    // first. The order of the labels is kept, and an empty list gives a selection without any
    // style class.
    StateFormatProperties state;
    QStringList classes;
    for (const QString &label : styleLabels)
        classes << styleLabelled(label).cssClassName();
    state.setStyleClasses(classes);
    return state;
}

// A selection carrying exactly the style's own format on the 1024 screen.
StateFormatProperties selectionMatching(const QString &label)
{
    StateFormatProperties state = selectionIn({label});
    // With the format equal to the style's own, the preview finds no difference and adds no "(*)"
    // to the title. A test that wants the mark changes one property afterwards.
    state.textProperties() = styleLabelled(label).textFormat().value(S1024);
    return state;
}

// Call this before the step that opens the dialog: that step does not return until the dialog
// closes, and the action runs from the dialog's own event loop. The name is captured by value
// because the action runs after this function has returned.
void acceptNextStyleDialog(const QString &name)
{
    onNextModalDialog<EditStyleNameDialog>([name](EditStyleNameDialog *dialog) {
        dialog->nameEdit()->setText(name);
        dialog->accept();
    });
}

// The open project of the scene fixture with the two sample styles a
// project read without styles gets.
struct StylesFixture : SceneFixture
{
    // The base constructor has run by now, so the project is already open here.
    StylesFixture() { project->textStyles().initSampleStyles(); }
};

// Inserted into a page as HTML, this label would create an img element and lose its tag from the
// visible text. The last test checks for both.
const QString HOSTILE_LABEL = QStringLiteral("<img src=x onerror=alert(1)>T");

} // namespace

// The style dialog, the style menu and the style preview of classic texts,
// on an open project with its two sample styles, "Corps" (default) and
// "Title 1".
class TestTextStyleControls : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot once for each row that its _data companion adds, and the companion
    // itself is not counted as a test.
    void dialogRefusesShortOrBlankNames_data();
    void dialogRefusesShortOrBlankNames();
    void dialogStoresSimplifiedName();
    void dialogChangesTheCurrentScreenOnly();
    void dialogKeepsAStoredSizeOnARename_data();
    void dialogKeepsAStoredSizeOnARename();
    void dialogStoresLinkWeight();
    void dialogCancelLeavesStyle();
    void defaultRowHasNoRemoveButton();
    void addNewStyleCopiesTheStyleUnderTheCursor();
    void addNewStyleFromTwoStylesCopiesTheLater();
    void selectedRowsArePainted();
    void removalIsSavedAndNotAnUndoStep();
    void choosingAStyleClosesTheMenu();
    void previewTitle_data();
    void previewTitle();
    void chooseButtonTogglesTheMenu();
    void editFromTheMenuReopensIt();
    void editFromTheEditButtonOpensNoMenu();
    void acceptedEditIsOneUndoStep();
    void cancelledEditChangesNothing();
    void hostileLabelIsShownAsText();
};

void TestTextStyleControls::dialogRefusesShortOrBlankNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("three characters") << "abc";
    QTest::newRow("spaces only") << "      ";
    // Six characters as typed, but only "a b", three characters, once simplified. The row shows
    // that the length is judged after the spaces are reduced, not on the raw text.
    QTest::newRow("three characters between spaces") << "  a b ";
}

void TestTextStyleControls::dialogRefusesShortOrBlankNames()
{
    QFETCH(QString, name);
    StylesFixture fixture;
    // Answers the refusal's message box without a user and records it, so that exactly one box can
    // be checked below.
    ScriptedMessageBoxes boxes;
    FormatBlocStyle style = styleLabelled(QStringLiteral("Title 1"));
    const QString before = style.toString();
    EditStyleNameDialog dialog(nullptr, &style);
    dialog.nameEdit()->setText(name);
    // A fresh dialog already has the result Rejected, so result() alone would not prove the
    // refusal. Shown first, the dialog would be hidden by an accept() that went through; still
    // being visible is the real evidence.
    dialog.show();
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(style.toString(), before);
}

void TestTextStyleControls::dialogStoresSimplifiedName()
{
    StylesFixture fixture;
    FormatBlocStyle style = styleLabelled(QStringLiteral("Title 1"));
    EditStyleNameDialog dialog(nullptr, &style);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Style edition"));
    QCOMPARE(dialog.width(), 250);
    QCOMPARE(dialog.fontWidget()->displayOptions(), 5);
    // Outer spaces go and each inner run becomes one space: "  My   style " is stored as "My
    // style".
    dialog.nameEdit()->setText(QStringLiteral("  My   style "));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(style.label(), QStringLiteral("My style"));
}

void TestTextStyleControls::dialogChangesTheCurrentScreenOnly()
{
    StylesFixture fixture;
    FormatBlocStyle style = styleLabelled(QStringLiteral("Corps"));
    // Taken before the dialog exists, to compare with the same screen after the edit.
    const FormatTextProperties on320 = style.textFormat().value(S320);
    EditStyleNameDialog dialog(nullptr, &style);
    QCOMPARE(dialog.fontWidget()->fontFamily(), QStringLiteral("Arial"));
    QComboBox *families = dialog.fontWidget()->familyCombo();
    families->setCurrentIndex(families->findData(QStringLiteral("Georgia")));
    // Button id 3 of the group is right alignment, as the text-align check below shows. Alignment
    // goes to the block format, whereas the family goes to the text format of one screen.
    dialog.fontWidget()->alignmentGroup()->button(3)->click();
    dialog.accept();
    QCOMPARE(style.textFormat().value(S1024).value(FormatTextProperties::FONT_FAMILY).toString(),
             QStringLiteral("Georgia"));
    // The size was not touched in the dialog, so accepting must leave its 14 in place beside the
    // new family.
    QCOMPARE(style.textFormat().value(S1024).value(FormatTextProperties::FONT_SIZE).toInt(), 14);
    QCOMPARE(style.textFormat().value(S320), on320);
    QCOMPARE(style.blockFormat().property(QStringLiteral("text-align")), QStringLiteral("right"));
}

void TestTextStyleControls::dialogKeepsAStoredSizeOnARename_data()
{
    QTest::addColumn<int>("stored");
    QTest::newRow("a size carried over to a wider screen") << 320;
    QTest::newRow("a size carried down to the smallest") << 1;
}

// A size beyond the field's range, which only a carry-over writes, is shown
// and kept as stored when the style is only renamed.
void TestTextStyleControls::dialogKeepsAStoredSizeOnARename()
{
    QFETCH(int, stored);
    StylesFixture fixture;
    FormatBlocStyle style = styleLabelled(QStringLiteral("Title 1"));
    // Written straight into the local copy, since the dialog's field would not offer such a value.
    // It has to happen before the dialog is built, because the dialog shows the style it is given.
    style.textFormat().properties(S1024).setValue(FormatTextProperties::FONT_SIZE, stored);
    EditStyleNameDialog dialog(nullptr, &style);
    // For the stored 320 the field has to read "320px", and for 1 it has to read "1px", not the
    // nearest size in its range.
    QCOMPARE(dialog.fontWidget()->fontSizeCombo()->currentText().trimmed(),
             QStringLiteral("%1px").arg(stored));
    dialog.nameEdit()->setText(QStringLiteral("Big title"));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(style.label(), QStringLiteral("Big title"));
    QCOMPARE(style.textFormat().value(S1024).value(FormatTextProperties::FONT_SIZE).toInt(), stored);
}

void TestTextStyleControls::dialogStoresLinkWeight()
{
    StylesFixture fixture;
    FormatBlocStyle style = styleLabelled(QStringLiteral("Title 1"));
    // The style starts without a link weight, so the weight found after accept() can only come
    // from the dialog.
    QVERIFY(!style.linkFormat().contains(FormatTextProperties::FONT_WEIGHT));
    EditStyleNameDialog dialog(nullptr, &style);
    QVERIFY(!dialog.linkBoldButton()->isChecked());
    // Two clicks switch bold on and off again. The button ends as it began, yet the weight is then
    // stored explicitly as 400 instead of staying absent.
    dialog.linkBoldButton()->click();
    dialog.linkBoldButton()->click();
    dialog.linkUnderlineButton()->click();
    dialog.accept();
    const FormatTextProperties &link = style.linkFormat();
    QCOMPARE(link.value(FormatTextProperties::FONT_WEIGHT).toInt(), 400);
    QCOMPARE(link.value(FormatTextProperties::TEXT_DECORATION).toString(), QStringLiteral("underline"));
    // Italic and colour were not clicked, but the accepted link format holds a value for them too.
    QCOMPARE(link.value(FormatTextProperties::FONT_STYLE).toString(), QStringLiteral("normal"));
    QCOMPARE(link.value(FormatTextProperties::FONT_COLOR).value<QColor>(), QColor(100, 100, 100));
}

void TestTextStyleControls::dialogCancelLeavesStyle()
{
    StylesFixture fixture;
    FormatBlocStyle style = styleLabelled(QStringLiteral("Corps"));
    const QString before = style.toString();
    EditStyleNameDialog dialog(nullptr, &style);
    dialog.nameEdit()->setText(QStringLiteral("Something else"));
    // Changes the link format as well as the name, so the comparison of the whole serialised style
    // covers both kinds of edit.
    dialog.linkItalicButton()->click();
    dialog.reject();
    QCOMPARE(style.toString(), before);
}

void TestTextStyleControls::defaultRowHasNoRemoveButton()
{
    StylesFixture fixture;
    PreviewStyleWidget owner;
    MenuTextStyleWidget menu(&owner, selectionIn({}));
    menu.show();
    QCOMPARE(menu.rows().size(), 2);
    QCOMPARE(menu.rows().at(0)->style().label(), QStringLiteral("Corps"));
    // The default row has a null remove button, not a hidden or disabled one, so code that walks
    // the rows must test the pointer. Its edit button exists like the others'.
    QVERIFY(!menu.rows().at(0)->removeButton());
    QVERIFY(menu.rows().at(0)->editButton());
    QVERIFY(menu.rows().at(1)->removeButton());
    QCOMPARE(menu.width(), 300);
}

void TestTextStyleControls::addNewStyleCopiesTheStyleUnderTheCursor()
{
    StylesFixture fixture;
    const int steps = fixture.scene->undoStack()->count();
    PreviewStyleWidget owner;
    MenuTextStyleWidget menu(&owner, selectionIn({QStringLiteral("Title 1")}));
    menu.show();
    // The spy has to be connected before the duplication, or the reload request it counts would be
    // missed.
    QSignalSpy reload(GuiEditorSignalConnector::instance(),
                      &GuiEditorSignalConnector::requestReloadCssStyles);
    menu.onDuplicateStyle();
    // The copy takes the source's label with a number added, "Title 1" giving "Title 1 (1)", and
    // goes to the end of the list.
    QCOMPARE(labels(), (QStringList{"Corps", "Title 1", "Title 1 (1)"}));
    const FormatBlocStyle copy = styleLabelled(QStringLiteral("Title 1 (1)"));
    QVERIFY(!copy.isDefault());
    QCOMPARE(copy.textFormat().value(S1024),
             styleLabelled(QStringLiteral("Title 1")).textFormat().value(S1024));
    QCOMPARE(menu.rows().size(), 3);
    // Only the new row is tinted: its flash colour has some opacity, while the row it was copied
    // from stays at alpha 0.
    QVERIFY(menu.rows().last()->flashColor().alpha() > 0);
    QCOMPARE(menu.rows().last()->flashColor().toRgb().blue(), 255);
    QCOMPARE(menu.rows().at(1)->flashColor().alpha(), 0);
    QVERIFY(savedProjectFile(fixture).contains(QStringLiteral("Title 1 (1)")));
    QCOMPARE(reload.count(), 1);
    // Adding a style is saved at once but leaves the undo stack as it was, unlike an edit through
    // the preview.
    QCOMPARE(fixture.scene->undoStack()->count(), steps);
}

void TestTextStyleControls::addNewStyleFromTwoStylesCopiesTheLater()
{
    StylesFixture fixture;
    ProjectTextStyles &styles = fixture.project->textStyles();
    // duplicateStyle() adds the copy to the project and returns it by value. The new label is
    // therefore set on the returned object and written back with updateStyle().
    FormatBlocStyle zeta = styles.duplicateStyle(styleLabelled(QStringLiteral("Corps")).cssClassName());
    zeta.setLabel(QStringLiteral("Zeta"));
    styles.updateStyle(zeta);
    PreviewStyleWidget owner;
    // The selection names "Zeta" first, while the project lists "Title 1" before it. The copy is
    // still "Zeta (1)", so the order inside the selection does not decide which style is copied.
    MenuTextStyleWidget menu(&owner, selectionIn({QStringLiteral("Zeta"), QStringLiteral("Title 1")}));
    menu.show();
    menu.onDuplicateStyle();
    QCOMPARE(labels(), (QStringList{"Corps", "Title 1", "Zeta", "Zeta (1)"}));
}

void TestTextStyleControls::selectedRowsArePainted()
{
    StylesFixture fixture;
    PreviewStyleWidget owner;
    MenuTextStyleWidget menu(&owner, selectionIn({QStringLiteral("Title 1")}));
    menu.show();
    MenuTextStyleWidgetItem *corps = menu.rows().at(0);
    MenuTextStyleWidgetItem *title = menu.rows().at(1);
    QVERIFY(!corps->isSelected());
    QVERIFY(title->isSelected());
    // Samples a pixel near the top right corner, two pixels in from the edge, to read the row's
    // background rather than its content.
    QCOMPARE(title->grab().toImage().pixelColor(title->width() - 2, 2), QColor(QStringLiteral("#0069d9")));
    QVERIFY(corps->grab().toImage().pixelColor(corps->width() - 2, 2) != QColor(QStringLiteral("#0069d9")));
}

void TestTextStyleControls::removalIsSavedAndNotAnUndoStep()
{
    StylesFixture fixture;
    const int steps = fixture.scene->undoStack()->count();
    // Must be read before the removal: afterwards the label no longer finds a style, and the class
    // name is needed for the last check.
    const QString removedClass = styleLabelled(QStringLiteral("Title 1")).cssClassName();
    PreviewStyleWidget owner;
    MenuTextStyleWidget menu(&owner, selectionIn({QStringLiteral("Title 1")}));
    menu.show();
    menu.rows().at(1)->removeButton()->click();
    QCOMPARE(labels(), QStringList{QStringLiteral("Corps")});
    QCOMPARE(menu.rows().size(), 1);
    QVERIFY(!savedProjectFile(fixture).contains(QStringLiteral("Title 1")));
    QCOMPARE(fixture.scene->undoStack()->count(), steps);
    // The default style is never removed.
    menu.onRemoveStyle(styleLabelled(QStringLiteral("Corps")).cssClassName());
    QCOMPARE(labels(), QStringList{QStringLiteral("Corps")});
    // A text that used the removed style keeps its class, which now matches
    // no style: it shows the default style.
    const StateFormatProperties stale = selectionIn({});
    // The removed class is put on a selection by hand, standing for a text that was styled before
    // the removal.
    StateFormatProperties withRemoved = stale;
    withRemoved.setStyleClasses({removedClass});
    QCOMPARE(fixture.project->textStyles().styleClassesOf(withRemoved),
             QStringList{styleLabelled(QStringLiteral("Corps")).cssClassName()});
}

void TestTextStyleControls::choosingAStyleClosesTheMenu()
{
    StylesFixture fixture;
    PreviewStyleWidget owner;
    // A QPointer turns null if the menu deletes itself on closing. The final check accepts either
    // outcome, hidden or deleted, without touching a dead object.
    QPointer<MenuTextStyleWidget> menu = new MenuTextStyleWidget(&owner, selectionIn({}));
    menu->show();
    QVERIFY(menu->isVisible());
    QTest::mouseClick(menu->rows().at(1), Qt::LeftButton);
    QVERIFY(!menu || !menu->isVisible());
}

void TestTextStyleControls::previewTitle_data()
{
    QTest::addColumn<QStringList>("styles");
    // Size works as a small code: 0 keeps the format, a positive value becomes the font size, and
    // -1 together with link sets a red text colour instead.
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("link");
    QTest::addColumn<QString>("title");
    QTest::newRow("the style's own format") << QStringList{"Corps"} << 0 << false << "Corps";
    QTest::newRow("a size change marks the style") << QStringList{"Corps"} << 30 << false << "Corps (*)";
    QTest::newRow("no style of the project shows the default") << QStringList{} << 0 << false << "Corps";
    QTest::newRow("two styles never carry the mark")
        << QStringList{"Corps", "Title 1"} << 30 << false << "Multiple styles";
    QTest::newRow("inside a link that follows the link format")
        << QStringList{"Title 1"} << 0 << true << "Title 1 #link";
    QTest::newRow("inside a link with another colour")
        << QStringList{"Title 1"} << -1 << true << "Title 1 (*) #link";
}

void TestTextStyleControls::previewTitle()
{
    QFETCH(QStringList, styles);
    QFETCH(int, size);
    QFETCH(bool, link);
    QFETCH(QString, title);
    StylesFixture fixture;
    // Two project styles: "Corps" is the default, so a selection "in" both
    // names "Title 1" and a second, non-default style.
    if (styles.contains(QStringLiteral("Corps")) && styles.size() == 2) {
        // For {"Corps", "Title 1"} the first entry is replaced by the label of a fresh copy of
        // "Title 1", so the selection holds two non-default styles and the title must be "Multiple
        // styles".
        FormatBlocStyle other = fixture.project->textStyles().duplicateStyle(
            styleLabelled(QStringLiteral("Title 1")).cssClassName());
        styles.replace(0, other.label());
    }
    // The format comes from the last style named, or from "Corps" when none is.
    StateFormatProperties state =
        selectionMatching(styles.isEmpty() ? QStringLiteral("Corps") : styles.last());
    // Replaces the single class set by selectionMatching() with the classes of the row. For the
    // empty row this leaves the format of "Corps" but no class at all, which must still be titled
    // "Corps".
    state.setStyleClasses(selectionIn(styles).styleClasses());
    if (size > 0)
        state.textProperties().setValue(FormatTextProperties::FONT_SIZE, size);
    if (link) {
        // Inside a link the text is measured against the style's link format, so that format
        // replaces the normal one here. Unchanged it gives "Title 1 #link"; with the red colour
        // set below it gives "Title 1 (*) #link".
        state.linkProperties().setHasLink(true);
        state.textProperties() = styleLabelled(styles.last()).linkFormat();
        if (size < 0)
            state.textProperties().setValue(FormatTextProperties::FONT_COLOR, QColor(Qt::red));
    }
    PreviewStyleWidget preview;
    preview.setFormatState(state);
    QCOMPARE(preview.previewTitle(), title);
}

void TestTextStyleControls::chooseButtonTogglesTheMenu()
{
    StylesFixture fixture;
    PreviewStyleWidget preview;
    preview.resize(300, 120);
    preview.show();
    preview.setFormatState(selectionIn({}));
    preview.chooseButton()->click();
    QVERIFY(preview.menu());
    QVERIFY(preview.menu()->isVisible());
    // Keeps track of the first menu, because preview.menu() is null after the second click and
    // could not tell whether that menu really went away.
    QPointer<MenuTextStyleWidget> first = preview.menu();
    preview.chooseButton()->click();
    QVERIFY(!preview.menu());
    QVERIFY(!first || !first->isVisible());
}

void TestTextStyleControls::editFromTheMenuReopensIt()
{
    StylesFixture fixture;
    PreviewStyleWidget preview;
    preview.show();
    preview.setFormatState(selectionIn({}));
    preview.popupDialogStyles();
    QPointer<MenuTextStyleWidget> first = preview.menu();
    QVERIFY(first);
    // Starts as true so that the check at the end also fails when the dialog's action never ran.
    bool menuOpenDuringDialog = true;
    // Captures locals by reference, so the action must run while this test function is still
    // active; the wait ends with the function that armed it.
    onNextModalDialog<EditStyleNameDialog>([&](EditStyleNameDialog *dialog) {
        menuOpenDuringDialog = first && first->isVisible();
        dialog->nameEdit()->setText(QStringLiteral("Renamed title"));
        dialog->accept();
    });
    emit first->requestEditNameStyle(styleLabelled(QStringLiteral("Title 1")).cssClassName());
    QVERIFY(!first || !first->isVisible());
    // The new menu may appear only after control returns to the event loop, hence the wait.
    // Comparing with first rules out the old menu having merely stayed.
    QTRY_VERIFY_WITH_TIMEOUT(preview.menu() && preview.menu() != first && preview.menu()->isVisible(),
                             TEST_WAIT_MS);
    QVERIFY(!menuOpenDuringDialog);
    QVERIFY(labels().contains(QStringLiteral("Renamed title")));
}

void TestTextStyleControls::editFromTheEditButtonOpensNoMenu()
{
    StylesFixture fixture;
    PreviewStyleWidget preview;
    preview.show();
    // The selection matches the style exactly, so a mark in the title after the edit comes from
    // the edit alone.
    preview.setFormatState(selectionMatching(QStringLiteral("Title 1")));
    acceptNextStyleDialog(QStringLiteral("Title one"));
    preview.editButton()->click();
    // A menu opened after the edit would come with the edited style.
    QTRY_COMPARE_WITH_TIMEOUT(preview.currentStyle().label(), QStringLiteral("Title one"), TEST_WAIT_MS);
    QVERIFY(!preview.menu());
    // The dialog gave the style the colour it showed: the selection, without
    // one, now differs from it.
    QCOMPARE(preview.previewTitle(), QStringLiteral("Title one (*)"));
}

void TestTextStyleControls::acceptedEditIsOneUndoStep()
{
    StylesFixture fixture;
    EditorUndoRedoStack *stack = fixture.scene->undoStack();
    const int steps = stack->count();
    PreviewStyleWidget preview;
    preview.setFormatState(selectionMatching(QStringLiteral("Title 1")));
    acceptNextStyleDialog(QStringLiteral("Big title"));
    // The style is named by its class, which survives the renaming; the label would not.
    preview.onRequestEditNameStyle(styleLabelled(QStringLiteral("Title 1")).cssClassName(), false);
    QCOMPARE(stack->count(), steps + 1);
    // The newest step is the last one, at index count() - 1.
    QCOMPARE(stack->text(stack->count() - 1), QStringLiteral("Text style change"));
    QVERIFY(savedProjectFile(fixture).contains(QStringLiteral("Big title")));
    // Undo must restore the file as well as the list in memory, so both are checked before the
    // redo.
    stack->undo();
    QCOMPARE(labels(), (QStringList{"Corps", "Title 1"}));
    QVERIFY(!savedProjectFile(fixture).contains(QStringLiteral("Big title")));
    stack->redo();
    QCOMPARE(labels(), (QStringList{"Corps", "Big title"}));
}

void TestTextStyleControls::cancelledEditChangesNothing()
{
    StylesFixture fixture;
    EditorUndoRedoStack *stack = fixture.scene->undoStack();
    const int steps = stack->count();
    // Serialises the whole set of styles, so a change to any stored property would show, not only
    // a new name.
    const QString before = fixture.project->textStyles().toString();
    PreviewStyleWidget preview;
    preview.setFormatState(selectionMatching(QStringLiteral("Corps")));
    onNextModalDialog<EditStyleNameDialog>([](EditStyleNameDialog *dialog) {
        dialog->nameEdit()->setText(QStringLiteral("Never stored"));
        dialog->reject();
    });
    preview.editCurrentStyle();
    QCOMPARE(fixture.project->textStyles().toString(), before);
    QCOMPARE(stack->count(), steps);
}

void TestTextStyleControls::hostileLabelIsShownAsText()
{
    StylesFixture fixture;
    FormatBlocStyle title = styleLabelled(QStringLiteral("Title 1"));
    title.setLabel(HOSTILE_LABEL);
    // The label was changed on a copy; this call makes the menu and the preview see it.
    fixture.project->textStyles().updateStyle(title);

    PreviewStyleWidget preview;
    MenuTextStyleWidget menu(&preview, selectionIn({}));
    menu.show();
    WebView *row = menu.rows().at(1)->sampleView();
    QWebFrame *rowFrame = row->page()->mainFrame();
    // The sample page may fill in later, so the text is waited for. This also gives the img count
    // below its meaning: counted in a page still empty, it would be zero whatever the label did.
    QTRY_COMPARE_WITH_TIMEOUT(rowFrame->findFirstElement(QStringLiteral("#mainDiv")).toPlainText(),
                              HOSTILE_LABEL, TEST_WAIT_MS);
    QCOMPARE(rowFrame->findAllElements(QStringLiteral("img")).count(), 0);

    // The style is looked up under its new label, since "Title 1" no longer exists in the project.
    preview.setFormatState(selectionMatching(HOSTILE_LABEL));
    QCOMPARE(preview.previewTitle(), HOSTILE_LABEL);
    QWebFrame *frame = preview.sampleView()->page()->mainFrame();
    // Uses contains() rather than equality, so other text in the preview's page does not matter.
    // On failure the message shows what the page held.
    QTRY_VERIFY2_WITH_TIMEOUT(frame->toPlainText().contains(HOSTILE_LABEL), qPrintable(frame->toPlainText()),
                              TEST_WAIT_MS);
    QCOMPARE(frame->findAllElements(QStringLiteral("img")).count(), 0);
}

// The class with Q_OBJECT is defined in this source file rather than a header, so its generated
// meta-object code has to be included after it, as the next line does.
EDITOR_TEST_MAIN(TestTextStyleControls)
#include "tst_textstylecontrols.moc"
