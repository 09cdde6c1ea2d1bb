/*
 * Checks the classic text's tab and the web editor that opens over the text on the page. Selecting
 * a text gives the manager its uid and the tab its toolbar; a second click opens the edition, and
 * a selection change, screen switch, page save, view resize or explicit close ends it and stores
 * changed content. Tests follow that path through TextSheetFixture: add the text, show the page,
 * select, open, type, then read the stored HTML and the undo stack. The manager, language and
 * screen are global, so tests put them back for the next one.
 */
#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ComponentItems/ClassicComponents/Text/SheetTextMainWidget.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextComponentEditor.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextComponentToolbar.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextEditorGuiManager.h"
#include "Controls/Color/ColorPicker.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/Undo/AddRemoveCommand.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorTestMain.h"
#include "Inspector/InspectorEditor.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "Project/Languages/LanguageManager.h"
#include "SceneFixture.h"
#include "SpinBox.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The screen addText() writes geometry and HTML for, and the default one storedHtml() reads; S320
// serves as the other screen in the switching test.
const ScreenResponsive S1024(QStringLiteral("1024"));
const ScreenResponsive S320(QStringLiteral("320"));

// Built anew on each call, so it follows the language set by init(); writing and reading both use
// it and meet the same record.
LangKey currentLangKey()
{
    LangKey key;
    key.setCurrentLanguage();
    return key;
}

// The open test project's scene with an inspector listening to it, classic
// texts on the home page and the in-place editor of the view.
struct TextSheetFixture
{
    // Gives the text its geometry and HTML before adding it to the page, so call this before
    // show(). The pointer stays in the page's item list, and the returned one is for lookups and
    // checks.
    DataItemText *addText(const QPointF &centre, const QString &html)
    {
        auto *text = new DataItemText();
        DataResponsiveComp *record = text->responsiveComp(ScreenKey(S1024));
        record->geometry().setSize(QSize(240, 120));
        record->geometry().setPos(centre);
        text->multilingualText(currentLangKey())->setHtmlFromEditor(S1024, html);
        fixture.page->pageData()->items().append(text);
        return text;
    }
    QString storedHtml(DataItemText *text, const ScreenResponsive &screen = S1024)
    {
        return text->multilingualText(currentLangKey())->htmlForScreen(screen);
    }
    // Shows the page; the view's pending layout (scroll bars for the page's
    // size) is done before anything is edited.
    void show()
    {
        fixture.show(fixture.page);
        QCoreApplication::sendPostedEvents();
    }
    void select(const Serializable *object) { fixture.scene->selectItemsWithIds({object->getUID()}, false); }
    // Emits the scene's selection signal with a double-click change instead of sending mouse
    // events, so no coordinates or click timing are involved.
    void clickAgain(const Serializable *object)
    {
        SelectionChangeObject change;
        change.kind = SelectionChangeObject::KIND_DOUBLE_CLICK;
        change.item = fixture.itemOf(object);
        emit GuiEditorSignalConnector::instance()->selectionChangeFromScene(change);
    }
    // Opens the edition of the selected text by a second click and waits
    // until its editor is ready.
    bool open(const Serializable *object)
    {
        // The spy exists before the click because the editor may report ready during it; wait()
        // sees just later signals, hence the count is tested first. When no edition started, the
        // result is false at once, without the wait.
        QSignalSpy ready(editor(), &WebViewEditor::tmceInit);
        clickAgain(object);
        return manager()->isEditing() && (ready.count() > 0 || ready.wait(TEST_WAIT_MS));
    }
    void type(const QList<Qt::Key> &keys)
    {
        // Key events need an active window and a focused editor. The script then selects the whole
        // body and collapses the selection to its end, so typing X into "first" gives "firstx".
        QApplication::setActiveWindow(fixture.view->window());
        editor()->setFocus();
        editor()->runJavaScript(QStringLiteral("(function(){var ed=tinymce.activeEditor;ed.focus();"
                                               "ed.selection.select(ed.getBody(),true);"
                                               "ed.selection.collapse(false);})()"));
        for (Qt::Key key : keys)
            QTest::keyClick(editor(), key);
    }
    TextEditorGuiManager *manager() const { return TextEditorGuiManager::instance(); }
    TextComponentEditor *editor() const { return manager()->editor(); }
    TextComponentToolbar *toolbar() const { return manager()->toolbar(); }
    // Null when the inspector has no tabs or its first tab is of another type, so the tab's place
    // is checked along with its existence.
    SheetTextMainWidget *sheet() const
    {
        return inspector.sheets().isEmpty() ? nullptr
                                            : qobject_cast<SheetTextMainWidget *>(inspector.sheets().first());
    }
    EditorUndoRedoStack *stack() const { return fixture.scene->undoStack(); }

    // Built before the inspector and destroyed after it, so the inspector never outlives the scene
    // it listens to.
    SceneFixture fixture;
    InspectorEditor inspector;
};

} // namespace

// The classic text's first tab and the in-place edition over the page view.
class TestClassicTextSheet : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void descriptorListsTheTextTabFirst();
    void selectionShowsHintBannerAndHiddenToolbar();
    void clickAgainOpensTheEditorOverTheZone_data();
    void clickAgainOpensTheEditorOverTheZone();
    void selectingAnotherItemStoresThenChangesSelection();
    void screenSwitchStoresUnderTheLoadedScreen();
    void pageSaveStoresTheEdition();
    void unchangedEditionStoresNothing();
    void firstKeystrokeMarksThePageOnce();
    void resizingTheViewStoresAndCloses();
    void deletedZoneIsNotEdited();
    void itemsDoNotMoveWhileEditing();
    void marginChangesAreUndoSteps();
    void editorColourMarksThePageWithoutUndoStep();
    void secondLoadAddsNothing();
    void newTextShowsItsEditAreaAndTakesTypedKeys();
};

void TestClassicTextSheet::init()
{
    LanguageManager::instance()->changeLanguage(QStringLiteral("fr"));
}

void TestClassicTextSheet::cleanup()
{
    // The manager is shared and outlives each test's fixture. An edition left open by a failed
    // check is closed here, and the uid is cleared after it because deselecting alone leaves it
    // set, as deletedZoneIsNotEdited() shows.
    TextEditorGuiManager::instance()->saveAndClose();
    TextEditorGuiManager::instance()->setItemUid(QString());
}

void TestClassicTextSheet::descriptorListsTheTextTabFirst()
{
    DataItemText text;
    const ComponentDescriptor descriptor = text.descriptor();
    // Guards the first() calls below, which must not be made on an empty list.
    QVERIFY(descriptor.sheets.size() >= 1);
    QCOMPARE(descriptor.sheets.first().icon, QStringLiteral(":/components/text.png"));
    QCOMPARE(descriptor.sheets.first().label, QString());
    QVERIFY(descriptor.sheets.first().factory);
    // The factory is called without a parent, so the test owns the new widget and deletes it
    // through the pointer.
    std::unique_ptr<SheetWidget> sheet(descriptor.sheets.first().factory());
    QVERIFY(qobject_cast<SheetTextMainWidget *>(sheet.get()));
}

void TestClassicTextSheet::selectionShowsHintBannerAndHiddenToolbar()
{
    TextSheetFixture f;
    DataItemText *text = f.addText(QPointF(300, 200), QStringLiteral("<p>first</p>"));
    f.show();
    f.select(text);
    QVERIFY(f.sheet());
    // The inspector has to be on screen, since isVisible() is false for a child of an unshown
    // window even when the child itself is not hidden.
    f.inspector.show();
    // Selection alone sets the uid; no edition is open yet.
    QCOMPARE(f.manager()->itemUid(), text->getUID());
    QVERIFY(f.sheet()->hintLabel()->isVisible());
    QCOMPARE(f.sheet()->hintLabel()->text(), QStringLiteral("Edit text zone by clicking"));
    // The cast gives both sides the same pointer type, which QCOMPARE needs.
    QCOMPARE(f.sheet()->adoptedToolbar(), static_cast<WebViewEditorToolbar *>(f.toolbar()));
    QVERIFY(f.toolbar()->isHidden());
    QCOMPARE(f.toolbar()->minimumHeight(), 700);
    bool bannerShown = false;
    for (QLabel *label : f.sheet()->findChildren<QLabel *>())
        bannerShown |= label->text() == QStringLiteral("Deprecated element !") && label->isVisible();
    QVERIFY(bannerShown);
    QCOMPARE(f.toolbar()->marginSpinBox()->value(), text->innerMarginValue());
}

void TestClassicTextSheet::clickAgainOpensTheEditorOverTheZone_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("full size") << 1.0;
    QTest::newRow("half size") << 0.5;
}

void TestClassicTextSheet::clickAgainOpensTheEditorOverTheZone()
{
    QFETCH(double, zoom);
    TextSheetFixture f;
    DataItemText *text = f.addText(QPointF(300, 200), QStringLiteral("<p>first</p>"));
    f.show();
    f.fixture.view->setZoom(zoom);
    // Lets layout work queued by the zoom finish before opening, because resizing the view closes
    // an edition.
    QCoreApplication::sendPostedEvents();
    f.select(text);
    f.inspector.show();
    QSignalSpy states(f.manager(), &TextEditorGuiManager::stateEditionChanged);
    // Emptied so that finding Arial afterwards proves that opening fills the list, rather than
    // that it was left from before.
    f.toolbar()->familyComboBox()->clear();
    QVERIFY(f.open(text));
    QCOMPARE(states.count(), 1);
    // The font choices are the project's.
    QVERIFY(f.toolbar()->familyComboBox()->findData(QStringLiteral("Arial"), Qt::UserRole) >= 0);
    QVERIFY(f.toolbar()->weightComboBox()->count() > 0);
    QVERIFY(f.sheet()->hintLabel()->isHidden());
    QVERIFY(f.toolbar()->isVisible());
    QVERIFY(f.editor()->isVisible());
    PageItem *item = f.fixture.itemOf(text);
    QVERIFY(!item->contentItem()->isVisible());
    // The content is hidden without changing its content state, so the two must not be treated as
    // one flag.
    QCOMPARE(item->contentState(), ContentState::Normal);
    // The zone's rectangle as the view shows it.
    const QRect shown = f.fixture.view->mapFromScene(item->mapRectToScene(item->rect())).boundingRect();
    // Mapping to the view rounds to whole pixels, so one pixel of difference is accepted for the
    // position. The size is compared exactly: at zoom 0.5 the 240 by 120 zone gives 120 by 60.
    QVERIFY2(qAbs(f.editor()->geometry().left() - shown.left()) <= 1 &&
                 qAbs(f.editor()->geometry().top() - shown.top()) <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(f.editor()->x()).arg(f.editor()->y())));
    QCOMPARE(f.editor()->size(), QSize(qRound(240 * zoom), qRound(120 * zoom)));
    QCOMPARE(f.editor()->zoomFactor(), zoom);
    QCOMPARE(f.editor()->toHTML(), QStringLiteral("<p>first</p>"));

    // Closing must reverse each visible effect of opening: hint and page content return, editor
    // and toolbar disappear.
    f.manager()->saveAndClose();
    QVERIFY(f.sheet()->hintLabel()->isVisible());
    QVERIFY(item->contentItem()->isVisible());
    QVERIFY(f.editor()->isHidden());
    QVERIFY(f.toolbar()->isHidden());
}

void TestClassicTextSheet::selectingAnotherItemStoresThenChangesSelection()
{
    TextSheetFixture f;
    DataItemText *text = f.addText(QPointF(300, 200), QStringLiteral("<p>first</p>"));
    TestComponent *other = addComponent(f.fixture.page, QPointF(700, 500));
    f.show();
    f.select(text);
    QVERIFY(f.open(text));
    f.type({Qt::Key_X});
    // Counted after the key was typed, so the one further step expected below comes from storing
    // the edition.
    const int steps = f.stack()->count();
    QStringList order;
    // The connections end with this object. Being declared after the list, it is destroyed first,
    // so the shared senders cannot call a lambda that refers to a dead list.
    QObject context;
    connect(f.manager(), &TextEditorGuiManager::contentEditionSaved, &context,
            [&order]() { order << "saved"; });
    connect(f.manager(), &TextEditorGuiManager::stateEditionChanged, &context,
            [&order](bool editing) { order << (editing ? "opened" : "closed"); });
    connect(GuiEditorSignalConnector::instance(), &GuiEditorSignalConnector::selectionSceneChange, &context,
            [&order]() { order << "selection"; });
    f.select(other);
    // Content is stored and the edition closed before listeners hear of the new selection, so they
    // already find the new text in the page data.
    QCOMPARE(order, QStringList({"saved", "closed", "selection"}));
    QCOMPARE(f.storedHtml(text), QStringLiteral("<p>firstx</p>"));
    QCOMPARE(f.stack()->count(), steps + 1);
    QCOMPARE(f.stack()->text(f.stack()->count() - 1), QStringLiteral("MODIFY_PROPERTIES"));
    QVERIFY(!f.manager()->isEditing());
    QVERIFY(f.editor()->isHidden());
    QVERIFY(f.fixture.itemOf(text)->contentItem()->isVisible());

    f.stack()->undo();
    QCOMPARE(f.storedHtml(text), QStringLiteral("<p>first</p>"));
}

void TestClassicTextSheet::screenSwitchStoresUnderTheLoadedScreen()
{
    TextSheetFixture f;
    DataItemText *text = f.addText(QPointF(300, 200), QStringLiteral("<p>first</p>"));
    f.show();
    f.select(text);
    QVERIFY(f.open(text));
    // Changes the page's DOM directly, then adds a TinyMCE undo level so that the editor registers
    // the change; the next check confirms that the manager noticed it.
    f.editor()->runJavaScript(
        QStringLiteral("(function(){var ed=tinymce.activeEditor;"
                       "ed.getBody().firstChild.innerHTML='<span style=\"font-size: 30px;\">"
                       "big</span>';ed.undoManager.add();})()"));
    QVERIFY(f.manager()->isModified());
    // The edition was loaded for S1024, so its content belongs there even though S320 is current
    // once the switch is done.
    ScreenRespManager::instance()->changeScreen(S320);
    QVERIFY(!f.manager()->isEditing());
    const QString stored = f.storedHtml(text, S1024);
    QVERIFY2(stored.contains(QLatin1String(">big</span></p>")) && stored.contains(QLatin1String("30px")),
             qPrintable(stored));
    // The phone's screen takes the edit from the screen it was made on,
    // its size scaled to the phone's width, never the laptop's size.
    const QString phone = f.storedHtml(text, S320);
    QVERIFY2(phone.contains(QLatin1String(">big</span></p>")) && !phone.contains(QLatin1String("30px")),
             qPrintable(phone));
    // The screen manager is shared, and the other tests work on S1024.
    ScreenRespManager::instance()->changeScreen(S1024);
}

void TestClassicTextSheet::pageSaveStoresTheEdition()
{
    TextSheetFixture f;
    DataItemText *text = f.addText(QPointF(300, 200), QStringLiteral("<p>first</p>"));
    f.show();
    f.select(text);
    QVERIFY(f.open(text));
    f.type({Qt::Key_S});
    // Emitted by hand, so the test covers the reaction to an upcoming save without writing a page.
    emit ManagerCurrentPage::instance()->currentPageAboutToBeSaved();
    QVERIFY(!f.manager()->isEditing());
    QCOMPARE(f.storedHtml(text), QStringLiteral("<p>firsts</p>"));
}

void TestClassicTextSheet::unchangedEditionStoresNothing()
{
    TextSheetFixture f;
    DataItemText *text = f.addText(QPointF(300, 200), QStringLiteral("<p>first</p>"));
    f.show();
    f.select(text);
    QVERIFY(f.open(text));
    const int steps = f.stack()->count();
    // Ending an untouched edition must be silent: no saved signal, no undo step and the same HTML.
    // Otherwise merely opening a text would change the page.
    QSignalSpy saved(f.manager(), &TextEditorGuiManager::contentEditionSaved);
    f.fixture.scene->clearSelection();
    QVERIFY(!f.manager()->isEditing());
    QCOMPARE(saved.count(), 0);
    QCOMPARE(f.stack()->count(), steps);
    QCOMPARE(f.storedHtml(text), QStringLiteral("<p>first</p>"));
}

void TestClassicTextSheet::firstKeystrokeMarksThePageOnce()
{
    TextSheetFixture f;
    DataItemText *text = f.addText(QPointF(300, 200), QStringLiteral("<p>first</p>"));
    f.show();
    f.select(text);
    QVERIFY(f.open(text));
    // Cleared after opening so that only typing is measured. The first key sets the flag and
    // signals it; the second finds it set, so two keys give one signal.
    f.fixture.scene->setFlagModified(false);
    QSignalSpy marks(f.fixture.scene, &Scene::flagModifiedChanged);
    f.type({Qt::Key_A, Qt::Key_B});
    QCOMPARE(marks.count(), 1);
    QVERIFY(f.fixture.scene->isModified());
}

void TestClassicTextSheet::resizingTheViewStoresAndCloses()
{
    TextSheetFixture f;
    DataItemText *text = f.addText(QPointF(300, 200), QStringLiteral("<p>first</p>"));
    f.show();
    f.select(text);
    QVERIFY(f.open(text));
    f.type({Qt::Key_R});
    // The size must differ from the current one, as Qt sends no resize event otherwise.
    f.fixture.view->resize(1000, 700);
    QVERIFY(!f.manager()->isEditing());
    QVERIFY(f.editor()->isHidden());
    QCOMPARE(f.storedHtml(text), QStringLiteral("<p>firstr</p>"));
}

void TestClassicTextSheet::deletedZoneIsNotEdited()
{
    TextSheetFixture f;
    DataItemText *text = f.addText(QPointF(300, 200), QStringLiteral("<p>first</p>"));
    f.show();
    f.select(text);
    // Copied before the removal, so the later lookups do not need the text object.
    const QString uid = text->getUID();
    f.fixture.scene->clearSelection();
    // Pushing a command runs it at once, which takes the text out of the scene, as the next check
    // confirms.
    f.stack()->push(new AddRemoveCommand(f.fixture.scene, 1, 0, text));
    QVERIFY(!f.fixture.scene->findItemByUid(uid));
    QCOMPARE(f.manager()->itemUid(), uid);
    QSignalSpy states(f.manager(), &TextEditorGuiManager::stateEditionChanged);
    // The manager still holds the uid of a text the scene no longer has. Starting must then do
    // nothing at all, not even open and close again, which the state count would reveal.
    f.manager()->startEdition();
    QVERIFY(!f.manager()->isEditing());
    QVERIFY(f.editor()->isHidden());
    QCOMPARE(states.count(), 0);
}

void TestClassicTextSheet::itemsDoNotMoveWhileEditing()
{
    TextSheetFixture f;
    DataItemText *text = f.addText(QPointF(300, 200), QStringLiteral("<p>first</p>"));
    TestComponent *other = addComponent(f.fixture.page, QPointF(700, 500));
    f.show();
    f.select(text);
    QVERIFY(f.open(text));
    PageItem *item = f.fixture.itemOf(other);
    const QPointF before = item->pos();
    // The same move is tried twice: during the edition the item stays where it was, after closing
    // it goes 60 to the right. The open editor covers a fixed spot, so a moving page would no
    // longer match it.
    item->setPos(before + QPointF(60, 0));
    QCOMPARE(item->pos(), before);
    f.manager()->saveAndClose();
    item->setPos(before + QPointF(60, 0));
    QCOMPARE(item->pos(), before + QPointF(60, 0));
}

void TestClassicTextSheet::marginChangesAreUndoSteps()
{
    TextSheetFixture f;
    DataItemText *text = f.addText(QPointF(300, 200), QStringLiteral("<p>first</p>"));
    f.show();
    f.select(text);
    QVERIFY(f.open(text));
    // Counted with the edition already open, so opening it does not enter into the steps checked
    // below.
    const int steps = f.stack()->count();
    const int before = text->innerMarginValue();
    f.toolbar()->marginSpinBox()->setValue(before + 7);
    QCOMPARE(text->innerMarginValue(), before + 7);
    QCOMPARE(f.stack()->count(), steps + 1);
    // The open edition shows the new margin at once.
    const QString css = f.editor()
                            ->runJavaScript(QStringLiteral(
                                "tinymce.activeEditor.getDoc().getElementById('zqEditorCss').textContent"))
                            .toString();
    QVERIFY2(css.contains(QStringLiteral("margin-left: %1px !important;").arg(before + 7)), qPrintable(css));
    // Changing it back is a second step: one undo goes back to the first change.
    f.toolbar()->marginSpinBox()->setValue(before);
    QCOMPARE(text->innerMarginValue(), before);
    // The two changes must not merge although they come from one control: undo gives before + 7
    // first, then before.
    QCOMPARE(f.stack()->count(), steps + 2);
    f.stack()->undo();
    // Read from the data the scene item holds now, since after an undo this need not be the object
    // that text points to.
    QCOMPARE(dynamic_cast<DataItemText *>(f.fixture.itemOf(text)->data())->innerMarginValue(), before + 7);
    f.stack()->undo();
    QCOMPARE(dynamic_cast<DataItemText *>(f.fixture.itemOf(text)->data())->innerMarginValue(), before);
}

void TestClassicTextSheet::editorColourMarksThePageWithoutUndoStep()
{
    TextSheetFixture f;
    DataItemText *text = f.addText(QPointF(300, 200), QStringLiteral("<p>first</p>"));
    f.show();
    f.select(text);
    f.fixture.scene->setFlagModified(false);
    const int steps = f.stack()->count();
    ColorPicker *picker = f.toolbar()->colorPicker();
    // Both picker signals are sent by hand: the colour reaches the text and the editor's palette,
    // and the page is marked modified, while the undo count stays the same.
    emit picker->colorSelected(QColor(Qt::red));
    emit picker->modified();
    QCOMPARE(text->editorBackground().color(), QColor(Qt::red));
    QCOMPARE(f.editor()->palette().color(QPalette::Base), QColor(Qt::red));
    QCOMPARE(f.stack()->count(), steps);
    QVERIFY(f.fixture.scene->isModified());

    // Once the tab is gone, the picker no longer writes into the text.
    f.fixture.scene->clearSelection();
    emit picker->colorSelected(QColor(Qt::blue));
    QCOMPARE(text->editorBackground().color(), QColor(Qt::red));
}

void TestClassicTextSheet::secondLoadAddsNothing()
{
    TextSheetFixture f;
    DataItemText *text = f.addText(QPointF(300, 200), QStringLiteral("<p>first</p>"));
    f.show();
    f.select(text);
    SheetTextMainWidget *sheet = f.sheet();
    QVERIFY(sheet);
    const int widgets = sheet->contentLayout()->count();
    SelectionChangeObject again;
    again.kind = SelectionChangeObject::KIND_ONE;
    again.item = f.fixture.itemOf(text);
    // Handed straight to the tab, this repeats the load that selecting already did. The widget
    // count and the toolbar's place at index 2 must not change.
    sheet->traitSelectionChangeFromScene(again);
    QCOMPARE(sheet->contentLayout()->count(), widgets);
    QCOMPARE(sheet->contentLayout()->indexOf(f.toolbar()), 2);
    const int steps = f.stack()->count();
    // One change must still make one step; a control connected a second time by the repeated load
    // could make more.
    f.toolbar()->marginSpinBox()->setValue(text->innerMarginValue() + 1);
    QCOMPARE(f.stack()->count(), steps + 1);
}

EDITOR_TEST_MAIN(TestClassicTextSheet)
#include "tst_classictextsheet.moc"

void TestClassicTextSheet::newTextShowsItsEditAreaAndTakesTypedKeys()
{
    TextSheetFixture f;
    // Starts with no HTML at all, unlike the other tests, so the editor has to offer a place to
    // type by itself.
    DataItemText *text = f.addText(QPointF(300, 200), QString());
    f.show();
    f.select(text);
    f.inspector.show();
    // Key events reach the editor only through an active window; the caret is left to the opening
    // itself.
    QApplication::setActiveWindow(f.fixture.view->window());
    QVERIFY(f.open(text));
    // The editor's frame must be shown, or nothing typed reaches the text.
    const QString visibility = f.editor()
                                   ->runJavaScript(QStringLiteral(
                                       "getComputedStyle(document.querySelector('.tox-tinymce')).visibility"))
                                   .toString();
    QCOMPARE(visibility, QStringLiteral("visible"));
    // Keys as the user types them once the edition is open: no script
    // puts the caret in the text first.
    QTest::keyClicks(f.editor(), QStringLiteral("Bonjour"));
    // Looks for the word alone, as the markup the editor puts around it in an empty text is not
    // fixed here; the stored HTML is checked the same way after closing.
    QVERIFY2(f.editor()->toHTML().contains(QStringLiteral("Bonjour")), qPrintable(f.editor()->toHTML()));
    f.manager()->saveAndClose();
    QVERIFY2(f.storedHtml(text).contains(QStringLiteral("Bonjour")), qPrintable(f.storedHtml(text)));
}
