/*
 * Checks the smart text's first inspector tab, its floating tool box and the text buttons that
 * open the same kind of box. A SheetFixture holds the scene and an inspector; tests add texts,
 * show the page, select a text and open the box by double click or through the sheet. Whether the
 * box is open, for which text and on which block is kept in an SmtEditState that outlives the
 * sheets, so a rebuilt sheet can reopen it, and init() lowers it before each test. Changes are
 * read back from the item on the scene, the undo stack or the project's modified flag.
 */
#include "Button.h"
#include "ComboBoxChoice.h"
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "ComponentItems/ClassicComponents/Text/SheetSmartTextMainWidget.h"
#include "ComponentItems/ClassicComponents/Text/SmtEditState.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextComponentToolbar.h"
#include "DragDrop/DragContainerObject.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/Undo/PropertyModifyCommand.h"
#include "EditorTestMain.h"
#include "ImageOrganizer/Panels/SlideshowDesignPropertyWidget.h"
#include "Inspector/InspectorEditor.h"
#include "Inspector/SmtButtonTrVo.h"
#include "NextModalDialog.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"
#include "SceneFixture.h"
#include "SmartTextEditToolBox.h"
#include "SmtFontEditorDialog.h"
#include "SmtStylePreviewWidget.h"
#include "WebFont_GFont_Datas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>

// What a format of the text is on a screen.
using FormatReader = std::function<QVariant(DataItemSmartText &text, const QString &screen)>;
// Lets a reader function be a column of a QTest data table, whose cells are QVariant.
Q_DECLARE_METATYPE(FormatReader)

namespace {

const ScreenResponsive S1024(QStringLiteral("1024"));
const ScreenResponsive S320(QStringLiteral("320"));

// The open test project's scene with an inspector listening to it and
// smart texts on the home page.
struct SheetFixture
{
    // Adds a text whose blocks read "block 0", "block 1" and so on. Its size and centre are set
    // for the 1024 screen alone. The tests call this before show(), which puts the page's items on
    // the scene.
    DataItemSmartText *addText(const QPointF &centre, int blocks = 2)
    {
        auto *text = new DataItemSmartText();
        DataResponsiveComp *record = text->responsiveComp(ScreenKey(S1024));
        record->geometry().setSize(QSize(200, 100));
        record->geometry().setPos(centre);
        for (int i = 0; i < blocks; ++i) {
            SmtTextBlockData block;
            // The language is read at the time of the call, so the words go under "fr" as long as
            // init() has run and the test has not switched language.
            block.getForceLangDatas(LanguageManager::instance()->currentLang())
                .setHtml(QStringLiteral("<p>block %1</p>").arg(i));
            text->textContainer().appendBlock(block);
        }
        fixture.page->pageData()->items().append(text);
        return text;
    }
    void show() { fixture.show(fixture.page); }
    void select(const Serializable *object) { fixture.scene->selectItemsWithIds({object->getUID()}, false); }
    // Sends the signal the scene would send, without a mouse event. The object must already have
    // an item on the shown page.
    void doubleClick(const Serializable *object)
    {
        SelectionChangeObject change;
        change.kind = SelectionChangeObject::KIND_DOUBLE_CLICK;
        change.item = fixture.itemOf(object);
        emit GuiEditorSignalConnector::instance()->selectionChangeFromScene(change);
    }
    // Null when nothing is selected or when the first tab is of another kind. It is looked up at
    // each call because a change or a new selection can rebuild the tabs.
    SheetSmartTextMainWidget *sheet() const
    {
        return inspector.sheets().isEmpty()
                   ? nullptr
                   : qobject_cast<SheetSmartTextMainWidget *>(inspector.sheets().first());
    }
    // Null both without a sheet and with the box closed, so a test that must tell the two apart
    // checks sheet() as well.
    SmartTextEditToolBox *box() const { return sheet() ? sheet()->toolbox() : nullptr; }
    QUndoStack *stack() const { return fixture.scene->undoStack(); }
    // The text as the scene shows it, after the changes made through the sheet.
    DataItemSmartText *shown(const Serializable *object) const
    {
        // The object passed in serves only to find the item; what comes back is the data that item
        // holds now. The item is used unchecked, so the object has to be on the page.
        return dynamic_cast<DataItemSmartText *>(fixture.itemOf(object)->data());
    }

    // Declared before the inspector, so the scene is still there while the inspector is destroyed.
    SceneFixture fixture;
    InspectorEditor inspector;
};

// One state is shared by all the sheets and tests: what is raised in one place stays raised for
// the next sheet built.
SmtEditState &state()
{
    return SmtEditState::sheetState();
}

} // namespace

// The smart text's first tab and its floating tool box, on the real scene.
class TestSmartTextSheet : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void doubleClickOpensThenCloses();
    void rebuiltSheetReopensOnTheRememberedBlock();
    void manualCloseAndLeavingTheTextLowerTheState();
    void languageAndScreenChanges();
    void toolboxNamesTheLanguageAsTheSettingsDo();
    void toolboxChangeIsOnePropertyStep();
    void eachFormatStaysOnItsScreenOrSaysItAppliesToAll_data();
    void eachFormatStaysOnItsScreenOrSaysItAppliesToAll();
    void globalStyleChangeMarksTheProject();
    void blockChangeBlinksThenRefreshesPlainly();
    void previewsPerStyle();
    void pasteLowersEveryState();
    void textButtonOpensWhenRaisedButClosed();
    void webFontAddedFromATextToolIsSavedWithTheProject_data();
    void webFontAddedFromATextToolIsSavedWithTheProject();
};

// QTest runs this before each test function and each data row. A test may end in English or with a
// raised state, and a state left raised could make the next test's box open by itself.
void TestSmartTextSheet::init()
{
    LanguageManager::instance()->changeLanguage(QStringLiteral("fr"));
    state().setRaised(false);
    resetSmtButtonEditStates();
}

// The same double click opens the box and closes it again, and the state follows both times.
// Opening also records the text's UID, by which a later sheet can tell whose box it was.
void TestSmartTextSheet::doubleClickOpensThenCloses()
{
    SheetFixture f;
    DataItemSmartText *text = f.addText(QPointF(300, 200));
    f.show();
    f.select(text);
    QVERIFY(f.sheet());
    QVERIFY(!f.box());
    f.doubleClick(text);
    QVERIFY(f.box());
    QVERIFY(f.box()->isVisible());
    QVERIFY(state().isRaised());
    QCOMPARE(state().itemUid(), text->getUID());
    QCOMPARE(f.box()->blockEditorCount(), 2);
    // A QPointer turns null when the box is deleted, so the check below accepts a box that is gone
    // as well as one that is only hidden, and never reads freed memory.
    QPointer<SmartTextEditToolBox> box = f.box();
    f.doubleClick(text);
    QVERIFY(!f.box());
    QVERIFY(!box || !box->isVisible());
    QVERIFY(!state().isRaised());
}

void TestSmartTextSheet::rebuiltSheetReopensOnTheRememberedBlock()
{
    SheetFixture f;
    DataItemSmartText *first = f.addText(QPointF(300, 200));
    DataItemSmartText *second = f.addText(QPointF(300, 500));
    f.show();
    f.select(first);
    f.sheet()->onClickEditText();
    QVERIFY(f.box());
    f.box()->setCurrentBlock(1);
    // The block is changed from code, so the signal that tells the sheet about it is emitted here.
    // The sheet then stores the index in the state, where the rebuilt sheet finds it.
    emit f.box()->blockSelectionChanged();
    QCOMPARE(state().blockIndex(), 1);

    // The inspector rebuilt for the text still selected (as an undo does).
    f.select(first);
    QVERIFY(f.box());
    QCOMPARE(f.box()->currentBlockIndex(), 1);
    QVERIFY(state().isRaised());

    // Selecting another text ends the edition: nothing opens by itself.
    f.select(second);
    // The remembered UID is the first text's, so the second one must neither reopen the box nor
    // inherit its block.
    QVERIFY(!f.box());
    QVERIFY(!state().isRaised());
    // Leaving the first text lowered the state, so coming back to it finds nothing to reopen.
    f.select(first);
    QVERIFY(!f.box());
}

// Covers the two ways of ending the edition other than a double click: losing the selection and
// closing the box window. Both must lower the state, or the box would come back with the next
// selection.
void TestSmartTextSheet::manualCloseAndLeavingTheTextLowerTheState()
{
    SheetFixture f;
    DataItemSmartText *text = f.addText(QPointF(300, 200));
    f.show();
    f.select(text);
    f.sheet()->onClickEditText();
    f.fixture.scene->clearSelection();
    QVERIFY(!f.sheet());
    QVERIFY(!state().isRaised());
    f.select(text);
    QVERIFY(!f.box());

    f.sheet()->onClickEditText();
    QVERIFY(f.box());
    f.box()->close();
    // box() must be null right after the close, not just return a hidden box.
    QVERIFY(!f.box());
    QVERIFY(!state().isRaised());
}

void TestSmartTextSheet::languageAndScreenChanges()
{
    SheetFixture f;
    DataItemSmartText *text = f.addText(QPointF(300, 200));
    // Only block 0 gets English words; they tell below whether its editor has switched language.
    text->textContainer()
        .block(0)
        .getForceLangDatas(QStringLiteral("en"))
        .setHtml(QStringLiteral("<p>hello</p>"));
    f.show();
    f.select(text);
    const int steps = f.stack()->count();
    LanguageManager::instance()->changeLanguage(QStringLiteral("en"));
    // With the box closed, a language change must not open it, nor add an undo step.
    QVERIFY(!f.box());
    QCOMPARE(f.stack()->count(), steps);
    LanguageManager::instance()->changeLanguage(QStringLiteral("fr"));

    f.sheet()->onClickEditText();
    // The editor is fetched anew for each check, so the test holds whether the box refills its
    // editors or builds new ones.
    QCOMPARE(f.box()->blockEditor(0)->toPlainText(), QStringLiteral("block 0"));
    LanguageManager::instance()->changeLanguage(QStringLiteral("en"));
    QCOMPARE(f.sheet()->smtContext().langCode, QStringLiteral("en"));
    QCOMPARE(f.box()->blockEditor(0)->toPlainText(), QStringLiteral("hello"));
    ScreenRespManager::instance()->changeScreen(ScreenResponsive(QStringLiteral("320")));
    QCOMPARE(f.sheet()->smtContext().screenKey, QStringLiteral("320"));
    // Switching language or screen changes what is shown, not the data, so the stack has not
    // grown.
    QCOMPARE(f.stack()->count(), steps);
}

void TestSmartTextSheet::toolboxNamesTheLanguageAsTheSettingsDo()
{
    SheetFixture f;
    // The first language, French, changed into Italian: its key stays.
    ProjectLangSettings &languages = f.fixture.project->langSettings();
    ProjectLangSettingsEntry first = languages.entry(QStringLiteral("fr"));
    // Only the ISO code changes; the entry is still found under "fr", the key the text's words are
    // stored with. The label must therefore take the name from the code, since the key would give
    // French.
    first.setIsoCode(QStringLiteral("it"));
    QVERIFY(languages.updateEntry(first));
    DataItemSmartText *text = f.addText(QPointF(300, 200));
    f.show();
    f.select(text);
    f.sheet()->onClickEditText();
    QVERIFY(f.box());
    QCOMPARE(f.box()->findChild<QLabel *>(QStringLiteral("label_lang_screen"))->text(),
             QStringLiteral("Language: Italian, screen: 1024"));
}

void TestSmartTextSheet::toolboxChangeIsOnePropertyStep()
{
    SheetFixture f;
    DataItemSmartText *text = f.addText(QPointF(300, 200));
    f.show();
    f.select(text);
    f.sheet()->onClickEditText();
    // Opening the box is not an edit.
    QCOMPARE(f.stack()->count(), 0);
    f.box()->findChild<QCheckBox *>(QStringLiteral("check_read_more"))->click();
    QCOMPARE(f.stack()->count(), 1);
    // The cast tells a property command from any other kind of step; command(0) is the only one on
    // the stack.
    QVERIFY(dynamic_cast<const PropertyModifyCommand *>(f.stack()->command(0)));
    auto *shown = dynamic_cast<DataItemSmartText *>(f.fixture.itemOf(text)->data());
    QVERIFY(shown->textContainer().isReadMore());
    f.stack()->undo();
    // Looked up again after the undo, since the item may hold another object by then.
    shown = dynamic_cast<DataItemSmartText *>(f.fixture.itemOf(text)->data());
    QVERIFY(!shown->textContainer().isReadMore());
}

// Gives twelve rows, six formats under two locales. Each row names the control, the value to
// choose, the reader that fetches the format from the text, and whether the format belongs to one
// screen. Font size is the only one that does.
void TestSmartTextSheet::eachFormatStaysOnItsScreenOrSaysItAppliesToAll_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("control");
    // The entry of a combo box chosen (its data, else its text); a button is clicked.
    QTest::addColumn<QVariant>("choice");
    QTest::addColumn<FormatReader>("read");
    QTest::addColumn<bool>("perScreen");
    // Returns by value, so the readers below work on their own copy of the first block's style
    // wrapper and cannot alter the text.
    auto style = [](DataItemSmartText &text) {
        return text.textContainer().block(0).styleWrapper();
    };
    // The only reader that uses the screen it is given. The others read one value shared by the
    // screens, so they return the same for the phone and the desktop.
    const FormatReader size = [style](DataItemSmartText &text, const QString &screen) {
        return QVariant(style(text).localStyle().fontSize(screen));
    };
    const FormatReader family = [style](DataItemSmartText &text, const QString &) {
        return QVariant(style(text).localStyle().fontFamily());
    };
    const FormatReader shared = [style](DataItemSmartText &text, const QString &) {
        return QVariant(style(text).isSharedStyle());
    };
    // Bold is looked for in the French HTML, since that is the language init() sets. A block
    // without French words reads as not bold.
    const FormatReader bold = [](DataItemSmartText &text, const QString &) {
        const SmtTextTranslatableItem *french =
            text.textContainer().block(0).datas().find(QStringLiteral("fr"));
        return QVariant(french && french->html().contains(QStringLiteral("<strong>")));
    };
    const FormatReader alignment = [](DataItemSmartText &text, const QString &) {
        return QVariant(
            text.textContainer().paragraphStyleWrapper().paragraphStyle().currentVaLignNoResponsive());
    };
    const FormatReader readMore = [](DataItemSmartText &text, const QString &) {
        return QVariant(text.textContainer().isReadMore());
    };
    for (const QString &locale : {QStringLiteral("C"), QStringLiteral("fr_FR")}) {
        // Kept in a variable because constData() points into it while the row names are formatted.
        const QByteArray name = locale.toUtf8();
        QTest::addRow("size of the block's style, %s", name.constData())
            << locale << "combo_font_size" << QVariant(24) << size << true;
        QTest::addRow("font of the block's style, %s", name.constData())
            << locale << "combo_font_family" << QVariant(QStringLiteral("Georgia")) << family << false;
        QTest::addRow("shared style of the block, %s", name.constData())
            << locale << "combo_style" << QVariant(QStringLiteral("Title")) << shared << false;
        // The choice is empty for a control that is clicked, as for the read more box below.
        QTest::addRow("bold text, %s", name.constData())
            << locale << "bt_bold" << QVariant() << bold << false;
        QTest::addRow("vertical alignment, %s", name.constData())
            << locale << "combo_valign" << QVariant(QStringLiteral("Bottom")) << alignment << false;
        QTest::addRow("read more, %s", name.constData())
            << locale << "check_read_more" << QVariant() << readMore << false;
    }
}

// Each format the text's tool box edits while the phone is shown either stays
// on the phone (the desktop keeps its own) or applies to every screen; the
// box says which before the change is made, and shows each screen its own.
void TestSmartTextSheet::eachFormatStaysOnItsScreenOrSaysItAppliesToAll()
{
    QFETCH(QString, locale);
    QFETCH(QString, control);
    QFETCH(QVariant, choice);
    QFETCH(FormatReader, read);
    QFETCH(bool, perScreen);
    // A default-constructed QLocale is a copy of the current default, so it has to be taken before
    // the next line replaces it.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    // The next rows and tests start from the former locale, even when this one fails.
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    SheetFixture f;
    SmtStyleText title;
    title.setLabel(QStringLiteral("Title"));
    // The style is put in the project before the box is opened, so that the style list has a
    // "Title" to choose.
    f.fixture.project->projectData().smtStyles().setStyles({title});
    // With a single block, the block the readers look at is also the one the box edits.
    DataItemSmartText *text = f.addText(QPointF(300, 200), 1);
    f.show();
    f.select(text);
    // The phone is chosen before the box opens, so the box has to take its titles and values from
    // the current screen at once.
    ScreenRespManager::instance()->changeScreen(S320);
    f.sheet()->onClickEditText();
    SmartTextEditToolBox *box = f.box();
    QVERIFY(box);
    auto *edited = box->findChild<QWidget *>(control);
    QVERIFY(edited && edited->isEnabled());
    auto *here = box->findChild<QGroupBox *>(QStringLiteral("group_this_screen"));
    auto *everywhere = box->findChild<QGroupBox *>(QStringLiteral("group_all_screens"));
    QVERIFY(here && everywhere);
    QCOMPARE(here->title(), QStringLiteral("Only on screen 320"));
    QCOMPARE(everywhere->title(), QStringLiteral("Same on all screens"));
    QVERIFY(here->isVisible() && everywhere->isVisible());
    // The control must be in the group that matches its reach and not in the other; the pair of
    // checks also rules out nested groups.
    QCOMPARE((perScreen ? here : everywhere)->isAncestorOf(edited), true);
    QCOMPARE((perScreen ? everywhere : here)->isAncestorOf(edited), false);

    const QVariant phoneBefore = read(*f.shown(text), S320.key());
    const QVariant desktopBefore = read(*f.shown(text), S1024.key());
    // The phone starts with the desktop's value, so any difference found later comes from the
    // change made here.
    QCOMPARE(phoneBefore, desktopBefore);
    const int steps = f.stack()->count();
    if (auto *combo = qobject_cast<QComboBox *>(edited)) {
        // The entry of the data, else of the text, chosen as the user does.
        const int index =
            combo->findData(choice) >= 0 ? combo->findData(choice) : combo->findText(choice.toString());
        // findData() gives -1 when no entry holds the value, and then the text is searched. A -1
        // from both means the entry is not offered.
        QVERIFY(index >= 0);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    } else {
        // Bold needs selected characters to act on. Read more takes the same path, as it is a
        // button too.
        box->blockEditor(0)->selectAll();
        qobject_cast<QAbstractButton *>(edited)->click();
    }
    // Only growth is required, not an exact number of steps.
    QVERIFY(f.stack()->count() > steps);
    const QVariant phone = read(*f.shown(text), S320.key());
    QVERIFY(phone != phoneBefore);
    // For the font size the phone now has 24 and the desktop must still have its former value. For
    // the font family the desktop must read Georgia like the phone.
    QCOMPARE(read(*f.shown(text), S1024.key()), perScreen ? desktopBefore : phone);

    // The change rebuilds the inspector, which reopens the tool box.
    ScreenRespManager::instance()->changeScreen(S1024);
    // The earlier pointer may belong to a box that the rebuild replaced, so the box and its group
    // are fetched again.
    box = f.box();
    QVERIFY(box);
    here = box->findChild<QGroupBox *>(QStringLiteral("group_this_screen"));
    QVERIFY(here);
    QCOMPARE(here->title(), QStringLiteral("Only on screen 1024"));
    QCOMPARE(read(*f.shown(text), S1024.key()), perScreen ? desktopBefore : phone);
    if (control == QLatin1String("combo_font_size")) {
        // The list itself must follow the screen: the desktop's former size on 1024, then 24 again
        // on 320.
        QCOMPARE(box->findChild<QComboBox *>(control)->currentData(), desktopBefore);
        ScreenRespManager::instance()->changeScreen(S320);
        QVERIFY(f.box());
        QCOMPARE(f.box()->findChild<QComboBox *>(control)->currentData(), phone);
    }
}

void TestSmartTextSheet::globalStyleChangeMarksTheProject()
{
    SheetFixture f;
    DataItemSmartText *text = f.addText(QPointF(300, 200));
    f.show();
    f.select(text);
    f.sheet()->onClickEditText();
    // Created before the click, as a spy records only what is emitted after it is built.
    QSignalSpy reload(GuiEditorSignalConnector::instance(),
                      &GuiEditorSignalConnector::requestReloadCssStyles);
    QVERIFY(!f.fixture.project->isModified());
    // Counted first, so the test does not depend on the styles a new project has.
    const int styles = f.fixture.project->projectData().smtStyles().styles().size();
    f.box()->findChild<QToolButton *>(QStringLiteral("bt_share_style"))->click();
    QCOMPARE(f.fixture.project->projectData().smtStyles().styles().size(), styles + 1);
    QVERIFY(f.fixture.project->isModified());
    QCOMPARE(reload.size(), 1);
    // Sharing a style touches both sides: the project gets the new style and is marked as
    // modified, while the change to the text is a single undo step.
    QCOMPARE(f.stack()->count(), 1);
}

// Moving to another block starts a timer on the sheet that later stops by itself. Neither the move
// nor the end of the timer may add an undo step, as no text has changed.
void TestSmartTextSheet::blockChangeBlinksThenRefreshesPlainly()
{
    SheetFixture f;
    DataItemSmartText *text = f.addText(QPointF(300, 200));
    f.show();
    f.select(text);
    f.sheet()->onClickEditText();
    QTimer *timer = f.sheet()->blinkTimer();
    QVERIFY(!timer->isActive());
    f.box()->setCurrentBlock(1);
    // The sheet reacts to this signal, which the test emits itself because the block was changed
    // from code.
    emit f.box()->blockSelectionChanged();
    QCOMPARE(state().blockIndex(), 1);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 600);
    QCOMPARE(f.stack()->count(), 0);
    // With an interval of 0 the timer fires as soon as the event loop runs, so the test need not
    // wait for its normal pace of 600 ms.
    timer->setInterval(0);
    timer->start();
    // Runs the event loop until the timer has stopped, or fails after the time limit.
    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), TEST_WAIT_MS);
    QCOMPARE(f.stack()->count(), 0);
}

// Blocks 0 and 1 keep their own style while 2 and 3 share "Title", so four blocks give three
// previews: one for each own style and one for the shared one. The two own styles are those titled
// "[ Text style ]".
void TestSmartTextSheet::previewsPerStyle()
{
    SheetFixture f;
    SmtStyleText shared;
    shared.setLabel(QStringLiteral("Title"));
    f.fixture.project->projectData().smtStyles().setStyles({shared});
    DataItemSmartText *text = f.addText(QPointF(300, 200), 4);
    text->textContainer().block(2).styleWrapper().setSharedStyle(shared.getUID());
    text->textContainer().block(3).styleWrapper().setSharedStyle(shared.getUID());
    f.show();
    f.select(text);
    const QList<SmtStylePreviewWidget *> previews = f.sheet()->findChildren<SmtStylePreviewWidget *>();
    QCOMPARE(previews.size(), 3);
    int titled = 0;
    for (SmtStylePreviewWidget *preview : previews) {
        QCOMPARE(preview->height(), 80);
        // Minimum and actual height are compared separately, so that a preview the layout could
        // squeeze would fail.
        QCOMPARE(preview->minimumHeight(), 80);
        if (preview->title() == QStringLiteral("[ Text style ]"))
            ++titled;
    }
    QCOMPARE(titled, 2);
}

// Raises the sheet's state and a button's state by hand, with no box open. Preparing the import
// must lower both and forget the text's UID, so that no box reopens on what is pasted.
void TestSmartTextSheet::pasteLowersEveryState()
{
    SheetFixture f;
    state().setRaised(true);
    state().setItemUid(QStringLiteral("u"));
    smtButtonEditState(QStringLiteral("roll_over_text_on_image")).setRaised(true);
    DragContainerObject container;
    container.prepareImportMimeDatas(f.fixture.project.get());
    QVERIFY(!state().isRaised());
    QCOMPARE(state().itemUid(), QString());
    QVERIFY(!smtButtonEditState(QStringLiteral("roll_over_text_on_image")).isRaised());
}

// Follows one button through its states: built while lowered it stays closed, raising the state
// alone opens nothing, a click opens the box and the next click closes it and lowers the state.
void TestSmartTextSheet::textButtonOpensWhenRaisedButClosed()
{
    SheetFixture f;
    SmtTextContainerData text;
    QWidget parent;
    // Declared after its parent, so it is destroyed first and takes itself off the parent's child
    // list; otherwise the parent would delete an object that lives on the stack.
    SmtButtonTrVo button(&parent, QStringLiteral("roll_over_text_on_image"));
    // The context keeps the address of the container, not a copy, so the container has to outlive
    // the button.
    initSmtTextButtonContext(&button, &text);
    QVERIFY(!button.toolbox());
    QCOMPARE(button.context().textContainer, &text);
    smtButtonEditState(QStringLiteral("roll_over_text_on_image")).setRaised(true);
    button.click();
    QVERIFY(button.toolbox());
    QVERIFY(smtButtonEditState(QStringLiteral("roll_over_text_on_image")).isRaised());
    button.click();
    QVERIFY(!button.toolbox());
    QVERIFY(!smtButtonEditState(QStringLiteral("roll_over_text_on_image")).isRaised());

    // A style shared or a web font added from the box belongs to the
    // project: the project is to be saved, the editor's pages reload their
    // rules, and the label counts as changed.
    button.click();
    for (const bool fonts : {false, true}) {
        // Saving clears the modified flag, so each pass shows that its own signal sets it again.
        // The spies are built anew in each pass for the same reason, and their counts start from
        // 0.
        QVERIFY(ProjectProxyGlobal::currentProject()->save());
        QVERIFY(!ProjectProxyGlobal::currentProject()->isModified());
        QSignalSpy modified(&button, &SmtButtonTrVo::modified);
        QSignalSpy reloads(GuiEditorSignalConnector::instance(),
                           &GuiEditorSignalConnector::requestReloadCssStyles);
        if (fonts)
            emit button.toolbox()->globalWebfontsChanged();
        else
            emit button.toolbox()->globalStylesChanged();
        QVERIFY(ProjectProxyGlobal::currentProject()->isModified());
        QCOMPARE(modified.count(), 1);
        QCOMPARE(reloads.count(), 1);
    }
    button.click();

    // A button rebuilt on a raised state reopens its box.
    button.click();
    // The second button has the same name as the first, whose last click left the state raised. It
    // opens its box while its context is being set, without a click.
    SmtButtonTrVo rebuilt(&parent, QStringLiteral("roll_over_text_on_image"));
    initSmtTextButtonContext(&rebuilt, &text);
    QVERIFY(rebuilt.toolbox());
}

void TestSmartTextSheet::webFontAddedFromATextToolIsSavedWithTheProject_data()
{
    QTest::addColumn<bool>("captionButton");
    QTest::newRow("from the tool box of a picture caption's text button") << true;
    QTest::newRow("from the classic text editor's tool bar") << false;
}

// A web font added through the font dialog of a text tool is the project's:
// the project is marked to be saved, so closing it without another change
// writes it, and the font is there when the project is opened again.
void TestSmartTextSheet::webFontAddedFromATextToolIsSavedWithTheProject()
{
    QFETCH(bool, captionButton);
    SheetFixture f;
    Project *project = ProjectProxyGlobal::currentProject();
    // Saved first, so that the modified flag seen later can only come from adding the font.
    QVERIFY(project->save());
    QVERIFY(!project->isModified());
    // Set up before either button is clicked, since the dialog is modal and has to be answered
    // while the click is still running.
    onNextModalDialog<SmtFontEditorDialog>([](SmtFontEditorDialog *dialog) {
        QVERIFY(dialog->addFamily(QStringLiteral("Lobster")));
        dialog->accept();
    });
    // Declared before the design widget, whose text button refers to it, so it is destroyed after
    // it.
    SmtTextContainerData caption;
    // Both tools are built in either row, but only the one the row names is used.
    SlideshowDesignPropertyWidget design(nullptr, nullptr, nullptr, nullptr);
    TextComponentToolbar toolbar(nullptr);
    if (captionButton) {
        initSmtTextButtonContext(design.textButton(), &caption);
        design.textButton()->click();
        QVERIFY(design.textButton()->toolbox());
        auto *webFonts =
            design.textButton()->toolbox()->findChild<QToolButton *>(QStringLiteral("bt_web_fonts"));
        QVERIFY(webFonts);
        webFonts->click();
        design.textButton()->closeToolbox();
    } else {
        toolbar.addFontButton()->click();
    }
    QVERIFY(project->isModified());

    // Nothing here saves after the font was added: closing the modified project has to write it.
    QVERIFY(project->close());
    // The project is read again from its folder, so the font can be found only if it reached the
    // disk.
    std::unique_ptr<Project> reopened = loadProject(project->folderPath());
    QVERIFY(reopened);
    QStringList families;
    // The list holds pointers to a base type; entries that are not WebFont_GFont_Datas are passed
    // over.
    for (const SmtBaseWebFontDatas *font : reopened->projectData().smtWebfonts().fonts()) {
        if (const auto *webFont = dynamic_cast<const WebFont_GFont_Datas *>(font))
            families << webFont->name();
    }
    // On failure the message lists the families that were found.
    QVERIFY2(families.contains(QStringLiteral("Lobster")), qPrintable(families.join(QLatin1Char(','))));
}

// As the test class is declared in this source file, its moc output is compiled along with it by
// the include below.
EDITOR_TEST_MAIN(TestSmartTextSheet)
#include "tst_smarttextsheet.moc"
