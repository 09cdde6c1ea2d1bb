/*
 * Qt Test cases that work the menus as a user does, by triggering entries, pressing keys or
 * opening the context menu, and then read the effect on the scene, the undo stack, the files or
 * the dialogs. Cases about the state of the edit entries build a bare MenuEdition on a
 * SceneFixture; those that depend on focus, shortcuts or other menus take a whole window from
 * MainWindowFixture. A modal dialog would block the test, so the code that answers it is installed
 * before the entry is triggered. Shared state such as the clipboard, the isolation filter, the
 * settings and the help addresses is put back for the next case.
 */
#include "ArchiveTestSupport.h"
#include "BaseSettingsSheet.h"
#include "ColorCtrlFrame.h"
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ConnexionWalletDialog.h"
#include "CoreAppUrlUtils.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/ScreenKey.h"
#include "DragDrop/MimeTypes.h"
#include "DragDrop/StyleExchangeRequest.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/SceneEditorActionsHandler.h"
#include "EditorTestMain.h"
#include "FileUtils.h"
#include "GeneralGui/BasePageTreeWidget.h"
#include "GeneralGui/ButtonTvo.h"
#include "GeneralGui/MainWindow.h"
#include "ImportExport/ConfirmSavePublicationSettingsDialog.h"
#include "ImportExport/ProjectImportExport.h"
#include "LinkModel/EntityLink.h"
#include "LinkModel/EntityRefPage.h"
#include "MainToolBarAndMenu/MenuEdition.h"
#include "MainToolBarAndMenu/MenuFile.h"
#include "MainToolBarAndMenu/QuorMainMenuBar.h"
#include "MainToolBarAndMenu/QuorMainToolbar.h"
#include "MainWindowFixture.h"
#include "ManagerCurrentPage/ManagerFilterVisibility.h"
#include "NextModalDialog.h"
#include "PageTreesFixture.h"
#include "Project/AppSettings.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Project.h"
#include "SceneFixture.h"
#include "ScopedInterfaceCatalogue.h"
#include "ScopedNoTranslationPlugin.h"
#include "ScriptedMessageBoxes.h"
#include "ScriptedWindowSwitcher.h"
#include "SettingsProject/SettingsProjectDialog.h"
#include "SettingsProject/TrVoAppPreferencesDialog.h"
#include "TestSettings.h"
#include "WebSynchronization/Logger/LoggerSynchronization.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGraphicsSceneContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace {

// A component that gives and takes a style, as the program's image kind is
// labelled in the properties entries.
class StyledTestComponent : public TestComponent
{
    S_OBJECT(StyledTestComponent)
public:
    // The type given is also the type accepted, so such a component can take the style of another
    // of its kind. The label is what the copy entry shows in brackets, as
    // copyPropertiesFollowsTheSelection() checks.
    void exchangeStyle(StyleExchangeRequest &request) override
    {
        request.label = QStringLiteral("Image");
        request.typeName = QStringLiteral("ImageStyle");
        request.acceptedTypes = QStringList{request.typeName};
    }
};

// Returns the first action whose text matches exactly, or null. Sub-menus are not searched. Hidden
// and disabled actions are found as well, which the state checks rely on. The text must be the
// displayed one, so a case that loads a translation has to pass the translated text.
QAction *actionWithText(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

// Collects the addresses handed to the browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QStringList opened;
public slots:
    // Called by name through Qt's meta-object system, since setUrlHandler() receives the name
    // "open" as a string. It has to remain a slot that takes a single QUrl.
    void open(const QUrl &url) { opened.append(url.toString()); }
};

// The Edit menu and the page's context menu, the menu bar and its File,
// Tools, Display and Help entries, as the user reaches them.
class TestMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerTestComponents();
        // This file's own component class gets its class id here, once, before a case creates one.
        Serializable::initClassIdOf<StyledTestComponent>(QStringLiteral("StyledTestComponent"));
    }
    // Runs after each data row. The isolation filter and the clipboard outlive the fixtures, so
    // what one row leaves in them would change the entry states seen by the next.
    void cleanup()
    {
        ManagerFilterVisibility::instance()->clear();
        QApplication::clipboard()->clear();
    }

    void entryStates_data();
    void entryStates();
    void pasteFollowsTheClipboard_data();
    void pasteFollowsTheClipboard();
    void copyPropertiesFollowsTheSelection_data();
    void copyPropertiesFollowsTheSelection();
    void contextMenuLeavesOutUndoAndSelection();
    void menuBarEntriesAndShortcuts();
    void colorFieldKeepsTheClipboardKeys_data();
    void colorFieldKeepsTheClipboardKeys();
    void deleteOutsideThePageKeepsTheComponents_data();
    void deleteOutsideThePageKeepsTheComponents();
    void saveEntryWritesThePageAndClearsItsMark();
    void ctrlZUndoesOneStep();
    void oppositeEntriesAreStepsOfTheirOwn_data();
    void oppositeEntriesAreStepsOfTheirOwn();
    void conversionEntryOnlyForOneClassicText_data();
    void conversionEntryOnlyForOneClassicText();
    void convertedTextHoldsEveryLanguageInOneParagraph();
    void toolsMenuOffersTheAutoTranslator_data();
    void toolsMenuOffersTheAutoTranslator();
    void zoomKeys();
    void openProjectSavesTheCurrentPageFirst();
    void forcedRebuildEmptiesTheGeneratedSite();
    void forcedReindexationResetsTheTextIndex();
    void forcedReindexationNamesThePageItCouldNotSave();
    void documentationAndContactOpenTheirPages();
    void helpEntriesLeadSomewhere_data();
    void helpEntriesLeadSomewhere();
    void archiveExportSavesTheOpenProjectFirst();
    void archiveEntryNamesTheFileOffered();
    void preferencesOpenOnTheirSheet_data();
    void preferencesOpenOnTheirSheet();
    void websiteSettingsOpenOverTheEditor_data();
    void websiteSettingsOpenOverTheEditor();
    void websiteSettingsNeedAnOpenProject();
    void toolsMenuOpensTheConnectionWallet();
};

void TestMenus::entryStates_data()
{
    // The keyword names a situation that entryStates() builds. The four lists then hold the texts
    // of entries expected enabled, disabled, visible and hidden. An entry that is in none of a
    // row's lists is not checked by that row.
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    // These four follow the same rule in the first three rows: disabled with nothing selected or
    // with a template's component, enabled with one editable component.
    const QStringList clipboard{"Delete", "Cut", "Copy", "Duplicate"};
    QTest::newRow("nothing selected: no delete, cut, copy, duplicate or alignment")
        << "none" << QStringList() << clipboard + QStringList{"Disposition components", "Unselect all"}
        << QStringList() << QStringList{"Isolate selected elements", "Close isolation"};
    QTest::newRow("a template component: no delete, cut, copy or duplicate")
        << "template" << QStringList() << clipboard << QStringList() << QStringList();
    QTest::newRow("one editable component: delete, cut, copy and duplicate")
        << "one" << clipboard + QStringList{"Lock element", "Attach selected elements to page bottom"}
        << QStringList{"Disposition components", "Unlock element", "Detach selected elements",
                       "Detach selected elements from page bottom"}
        << QStringList{"Isolate selected elements"} << QStringList{"Close isolation"};
    QTest::newRow("two editable components: alignment and grouping")
        << "two" << QStringList{"Disposition components", "Attach selected elements"} << QStringList()
        << QStringList() << QStringList();
    QTest::newRow("a grouped selection can be detached")
        << "grouped" << QStringList{"Detach selected elements"} << QStringList() << QStringList()
        << QStringList();
    QTest::newRow("attached to the page bottom can be detached from it")
        << "bottom" << QStringList{"Detach selected elements from page bottom"}
        << QStringList{"Attach selected elements to page bottom"} << QStringList() << QStringList();
    QTest::newRow("a locked component can be unlocked, not deleted")
        << "locked" << QStringList{"Unlock element"} << QStringList{"Lock element", "Delete", "Copy"}
        << QStringList() << QStringList();
    // Reuses the "one" situation: component b stays unselected, so there is still something to
    // select.
    QTest::newRow("something left unselected: select all")
        << "one" << QStringList{"Select all"} << QStringList() << QStringList() << QStringList();
    QTest::newRow("everything selected: nothing more to select")
        << "all" << QStringList() << QStringList{"Select all"} << QStringList() << QStringList();
    QTest::newRow("everything shown selected, the rest hidden: nothing more to select")
        << "all shown" << QStringList() << QStringList{"Select all"} << QStringList() << QStringList();
    QTest::newRow("isolation on: close isolation instead of isolate")
        << "isolated" << QStringList() << QStringList() << QStringList{"Close isolation"}
        << QStringList{"Isolate selected elements"};
}

// The menu bar's Edit menu is built before the selection changes; each
// change refreshes it.
void TestMenus::entryStates()
{
    QFETCH(QString, selection);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    SceneFixture fixture;
    // Two components on the page and one on its template. Their group, bottom and lock values are
    // set before the page is shown, so they belong to the starting state and are not undo steps.
    TestComponent *a = addComponent(fixture.page, QPointF(200, 200));
    TestComponent *b = addComponent(fixture.page, QPointF(500, 200));
    TestComponent *onTemplate = addComponent(fixture.master(), QPointF(200, 500));
    if (selection == QLatin1String("grouped")) {
        a->setGroupUid(QStringLiteral("G"));
        b->setGroupUid(QStringLiteral("G"));
    }
    a->setTypeLockToBottom(selection == QLatin1String("bottom") ? 1 : 0);
    a->setLocked(selection == QLatin1String("locked"));
    // The page shows a template's components selectable when they are locked.
    onTemplate->setLocked(true);
    fixture.show(fixture.page);
    MenuEdition menu(fixture.view.get(), fixture.scene->undoStack(), fixture.scene->actionsHandler(), false);

    QStringList uids;
    // Component b is hidden while a and the template's component get selected. That makes two
    // selected out of three, yet nothing visible is left to select.
    if (selection == QLatin1String("all shown"))
        fixture.scene->findItemByUid(b->getUID())->setVisible(false);
    if (selection == QLatin1String("template"))
        uids << onTemplate->getUID();
    else if (selection == QLatin1String("all"))
        uids << a->getUID() << b->getUID() << onTemplate->getUID();
    else if (selection == QLatin1String("all shown"))
        uids << a->getUID() << onTemplate->getUID();
    else if (selection == QLatin1String("two") || selection == QLatin1String("grouped"))
        uids << a->getUID() << b->getUID();
    else if (selection != QLatin1String("none"))
        uids << a->getUID();
    // "one", "bottom", "locked" and "isolated" have all reached the last branch and select
    // component a alone. "none" leaves the list empty, so the loop does nothing.
    for (const QString &uid : uids)
        fixture.scene->findItemByUid(uid)->setItemSelected(true);
    // An item that refused the selection would leave the row testing another situation than its
    // name says. For "all" the count must be 3.
    QCOMPARE(fixture.scene->selectedEditorItems().size(), uids.size());
    // Isolation works on the selected elements, so it has to come after the selection.
    if (selection == QLatin1String("isolated")) {
        fixture.scene->actionsHandler()->isolateSelectedElements();
        QVERIFY(ManagerFilterVisibility::instance()->isIsolationActive());
    }

    // Prints the text of a missing entry, because the failed QVERIFY(action) in the loops would
    // not tell which one it was.
    auto find = [&menu](const QString &text) {
        QAction *action = actionWithText(&menu, text);
        if (!action)
            qWarning() << "no entry" << text;
        return action;
    };
    for (const QString &text : enabled) {
        QAction *action = find(text);
        QVERIFY(action);
        QVERIFY2(action->isEnabled(), qPrintable(text));
    }
    for (const QString &text : disabled) {
        QAction *action = find(text);
        QVERIFY(action);
        QVERIFY2(!action->isEnabled(), qPrintable(text));
    }
    // QAction::isVisible() is the action's own property, so it can be read although the menu has
    // never been opened.
    for (const QString &text : shown) {
        QAction *action = find(text);
        QVERIFY(action);
        QVERIFY2(action->isVisible(), qPrintable(text));
    }
    for (const QString &text : hidden) {
        QAction *action = find(text);
        QVERIFY(action);
        QVERIFY2(!action->isVisible(), qPrintable(text));
    }
}

void TestMenus::pasteFollowsTheClipboard_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("enabled");
    // Text and components can be pasted. An empty clipboard and a picture on its own leave the
    // entry disabled.
    QTest::newRow("an empty clipboard") << "none" << false;
    QTest::newRow("text") << "text" << true;
    QTest::newRow("components") << "items" << true;
    QTest::newRow("a picture only") << "image" << false;
}

void TestMenus::pasteFollowsTheClipboard()
{
    QFETCH(QString, content);
    QFETCH(bool, enabled);
    SceneFixture fixture;
    fixture.show(fixture.page);
    // Built before the clipboard is filled, so the entry has to follow a change of content and not
    // just its state at construction.
    MenuEdition menu(fixture.view.get(), fixture.scene->undoStack(), fixture.scene->actionsHandler(), false);
    QAction *paste = actionWithText(&menu, QStringLiteral("Paste"));
    QVERIFY(paste);

    // The clipboard takes ownership of this object. In the "none" row it stays empty and still
    // replaces whatever the clipboard held.
    auto *mime = new QMimeData;
    // The components row carries an empty container element, and Paste is expected enabled all the
    // same: the format decides, not the number of components inside.
    if (content == QLatin1String("text"))
        mime->setText(QStringLiteral("Hello"));
    else if (content == QLatin1String("items"))
        mime->setData(MimeTypes::items(), "<DragContainerObject/>");
    else if (content == QLatin1String("image"))
        mime->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QApplication::clipboard()->setMimeData(mime);

    QCOMPARE(paste->isEnabled(), enabled);
}

void TestMenus::copyPropertiesFollowsTheSelection_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("shown");
    QTest::newRow("one component giving a style") << 1 << true;
    QTest::newRow("two components") << 2 << false;
}

void TestMenus::copyPropertiesFollowsTheSelection()
{
    QFETCH(int, selected);
    QFETCH(bool, shown);
    SceneFixture fixture;
    auto *a = addTo(fixture.page, QPointF(200, 200), new StyledTestComponent);
    auto *b = addTo(fixture.page, QPointF(500, 200), new StyledTestComponent);
    fixture.show(fixture.page);
    MenuEdition menu(fixture.view.get(), fixture.scene->undoStack(), fixture.scene->actionsHandler(), false);
    QAction *copy = nullptr;
    // Found by its shortcut, because the entry's text changes with the selected component.
    for (QAction *action : menu.actions()) {
        if (action->shortcut() == QKeySequence(Qt::SHIFT + Qt::Key_C))
            copy = action;
    }
    QVERIFY(copy);
    // With nothing selected the entry is hidden, so the first row proves that the selection made
    // it appear.
    QVERIFY(!copy->isVisible());

    fixture.scene->selectItemsWithIds(
        selected == 1 ? QStringList{a->getUID()} : QStringList{a->getUID(), b->getUID()}, false);
    QCOMPARE(copy->isVisible(), shown);
    if (shown)
        QCOMPARE(copy->text(), QStringLiteral("Copy properties of selected component (Image)"));
}

void TestMenus::contextMenuLeavesOutUndoAndSelection()
{
    SceneFixture fixture;
    addComponent(fixture.page, QPointF(200, 200));
    fixture.show(fixture.page);

    QStringList visible;
    QList<QKeySequence> shortcuts;
    // The menu runs its own event loop, and sendEvent() returns once it is closed. The reading is
    // therefore queued beforehand: the timer fires inside that loop, copies what is shown and
    // closes the menu.
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // In a lambda this returns from the lambda alone and the case goes on. The list of texts
        // then stays empty, and the check for "Copy" further down fails too.
        QVERIFY(menu);
        for (QAction *action : menu->actions()) {
            // actions() also returns the hidden entries, which the user does not see.
            if (action->isVisible() && !action->isSeparator()) {
                visible << action->text();
                shortcuts << action->shortcut();
            }
        }
        menu->close();
    });
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    // The page position of the component is turned into scene coordinates, so that the click lands
    // on it.
    event.setScenePos(fixture.scene->mapFromPage(QPointF(200, 200)));
    event.setScreenPos(QPoint(10, 10));
    QApplication::sendEvent(fixture.scene, &event);

    QVERIFY2(visible.contains(QStringLiteral("Copy")), qPrintable(visible.join(", ")));
    QVERIFY(!visible.contains(QStringLiteral("Select all")));
    QVERIFY(!visible.contains(QStringLiteral("Unselect all")));
    // Undo and redo are looked for by their keys, which identify them whatever their texts say.
    QVERIFY(!shortcuts.contains(QKeySequence(QKeySequence::Undo)));
    QVERIFY(!shortcuts.contains(QKeySequence(QKeySequence::Redo)));
}

void TestMenus::menuBarEntriesAndShortcuts()
{
    MainWindowFixture fixture;
    QVERIFY(fixture.bar);
    QStringList titles;
    for (QAction *action : fixture.bar->actions())
        titles << action->text();
    // The comparison covers the order of the menus as well as their names.
    QCOMPARE(titles, (QStringList{"File", "Edit", "Tools", "Display", "Help"}));

    MenuEdition *edit = fixture.bar->menuEdition();
    QVERIFY(edit);
    // Compares pointers: the menu must reuse the window's own actions. A second pair with the same
    // keys would make the shortcuts ambiguous, and neither action would fire.
    QCOMPARE(edit->undoAction(), fixture.window->undoAction());
    QCOMPARE(edit->redoAction(), fixture.window->redoAction());
    QVERIFY(edit->actions().contains(edit->undoAction()));
    QVERIFY(edit->actions().contains(edit->redoAction()));
    QCOMPARE(edit->undoAction()->shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
    QCOMPARE(edit->redoAction()->shortcuts(), QKeySequence::keyBindings(QKeySequence::Redo));
    const QList<QPair<QString, QKeySequence>> expected{
        {"Duplicate", QKeySequence(Qt::CTRL + Qt::Key_D)},
        {"Select all", QKeySequence(QKeySequence::SelectAll)},
        {"Unselect all", QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_A)},
        {"Delete", QKeySequence(QKeySequence::Delete)},
        {"Copy", QKeySequence(QKeySequence::Copy)},
        {"Paste", QKeySequence(QKeySequence::Paste)},
    };
    for (const auto &entry : expected) {
        QAction *action = actionWithText(edit, entry.first);
        QVERIFY2(action, qPrintable(entry.first));
        QVERIFY(action->isVisible());
        QCOMPARE(action->shortcut(), entry.second);
    }
    QList<QKeySequence> all;
    // The entries that copy and paste properties are looked up by shortcut, as their texts can
    // vary with the selection.
    for (QAction *action : edit->actions())
        all << action->shortcut();
    QVERIFY(all.contains(QKeySequence(Qt::SHIFT + Qt::Key_C)));
    QVERIFY(all.contains(QKeySequence(Qt::SHIFT + Qt::Key_V)));
    QVERIFY(!actionWithText(edit, QStringLiteral("Convert text zone to smt format")));
}

void TestMenus::colorFieldKeepsTheClipboardKeys_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("fieldAfter");
    QTest::addColumn<QString>("clipboardAfter");
    // Gives eight rows, four commands by two ways of calling them. The field starts with "#ff0000"
    // selected and the clipboard with "#00ff00". A cut thus leaves the field empty and "#ff0000"
    // in the clipboard, while a delete empties the field and leaves "#00ff00".
    for (bool byKey : {true, false}) {
        const QString how = byKey ? QStringLiteral("key") : QStringLiteral("menu entry");
        QTest::newRow(qPrintable("copy by " + how + " copies the field's text"))
            << "Copy" << byKey << "#ff0000"
            << "#ff0000";
        QTest::newRow(qPrintable("cut by " + how + " cuts the field's text"))
            << "Cut" << byKey << QString() << "#ff0000";
        QTest::newRow(qPrintable("paste by " + how + " pastes into the field"))
            << "Paste" << byKey << "#00ff00"
            << "#00ff00";
        QTest::newRow(qPrintable("delete by " + how + " empties the field"))
            << "Delete" << byKey << QString() << "#00ff00";
    }
}

void TestMenus::colorFieldKeepsTheClipboardKeys()
{
    QFETCH(QString, entry);
    QFETCH(bool, byKey);
    QFETCH(QString, fieldAfter);
    QFETCH(QString, clipboardAfter);
    MainWindowFixture fixture;
    // Two components are selected, so that a command sent to the page instead of the field would
    // have something to copy, cut or delete.
    fixture.scene->selectItemsWithIds({fixture.firstUid, fixture.secondUid}, false);
    // The count is compared again at the end: a command that reached the page would have added a
    // step.
    const int steps = fixture.scene->undoStack()->count();
    QApplication::clipboard()->setText(QStringLiteral("#00ff00"));

    // As a child of the window's central widget, the field shares the window's focus and shortcuts
    // and is deleted with it.
    auto *field = new ColorCtrlFrame(fixture.window->centralWidget());
    field->setColor(Qt::red);
    field->show();
    field->lineEdit()->setFocus();
    field->lineEdit()->selectAll();
    // The whole case depends on the field really having the focus, so this is checked before the
    // command is given.
    QCOMPARE(QApplication::focusWidget(), field->lineEdit());

    QAction *action = actionWithText(fixture.bar->menuEdition(), entry);
    QVERIFY(action);
    // By key, either the field or the menu's action may take the command. By trigger(), it is the
    // action that has to pass it on to the focused field. Both ways must end with the same texts.
    if (byKey)
        QTest::keySequence(fixture.window.get(), action->shortcut());
    else
        action->trigger();

    QCOMPARE(field->lineEdit()->text(), fieldAfter);
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
    // Copying the selected components would have put this format in the clipboard.
    QVERIFY(!QApplication::clipboard()->mimeData()->hasFormat(MimeTypes::items()));
    QCOMPARE(fixture.scene->undoStack()->count(), steps);
    QVERIFY(fixture.scene->findItemByUid(fixture.firstUid));
    QVERIFY(fixture.scene->findItemByUid(fixture.secondUid));
}

void TestMenus::deleteOutsideThePageKeepsTheComponents_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("the pages tree") << "tree";
    QTest::newRow("a text field") << "field";
}

void TestMenus::deleteOutsideThePageKeepsTheComponents()
{
    QFETCH(QString, focus);
    MainWindowFixture fixture;
    // A question raised by the key gets No for an answer, so it neither blocks the case nor
    // removes anything.
    ScriptedMessageBoxes boxes(QMessageBox::No);
    const QString uid = fixture.firstUid;
    fixture.scene->selectItemsWithIds({uid}, false);
    QWidget *target = nullptr;
    if (focus == QLatin1String("tree")) {
        target = fixture.window->findChild<BasePageTreeWidget *>();
        // The pages panel's sheet, brought to the front.
        for (QWidget *shown = target; shown && shown->parentWidget(); shown = shown->parentWidget()) {
            // Walks up from the tree to the window. At each stacked widget on the way, the branch
            // that holds the tree is made the current one. A widget on a hidden sheet would not
            // become the focus widget, and the check further down would fail.
            if (auto *stack = qobject_cast<QStackedWidget *>(shown->parentWidget()))
                stack->setCurrentWidget(shown);
        }
    } else {
        target = new QLineEdit(QStringLiteral("text"), fixture.window->centralWidget());
        target->show();
    }
    QVERIFY(target);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);

    QTest::keyClick(target, Qt::Key_Delete);

    QVERIFY(fixture.scene->findItemByUid(uid));
    QCOMPARE(fixture.scene->undoStack()->count(), 0);
    // On the page, Delete removes the selection.
    GuiObjectHandler::instance()->view()->setFocus();
    // The counterpart of the first half: the same key does delete once the page view has the
    // focus, so the component was kept because of the focus and not because the key does nothing.
    QTest::keyClick(fixture.window.get(), Qt::Key_Delete);
    QVERIFY(!fixture.scene->findItemByUid(uid));
}

// The save entry answers while a project is open, whether or not the page
// is marked modified (a number typed into a field without Enter is taken by
// the save); the title's mark shows the page's unsaved changes and goes
// once the save wrote them.
void TestMenus::saveEntryWritesThePageAndClearsItsMark()
{
    MainWindowFixture fixture;
    QAction *save = fixture.bar->menuFile()->saveAction();
    // The entry is enabled although nothing has been modified yet.
    QVERIFY(save->isEnabled());
    QVERIFY(!fixture.window->isWindowModified());

    fixture.scene->selectItemsWithIds({fixture.firstUid}, false);
    // The first component starts at (200, 150), so this step takes it to (210, 150), the position
    // looked for in the file.
    fixture.scene->actionsHandler()->moveSelectionBy(QPoint(10, 0));
    QVERIFY(fixture.window->isWindowModified());

    save->trigger();
    QVERIFY(!fixture.window->isWindowModified());
    QVERIFY(save->isEnabled());
    // The file is read into separate page data, so the check sees what was written and not what
    // the program holds in memory.
    PageData written;
    QVERIFY(written.read(fixture.project->homePage()->pageData()->getFilepath()));
    auto *stored = dynamic_cast<TestComponent *>(written.itemByUid(fixture.firstUid));
    QVERIFY(stored);
    QCOMPARE(stored->record(QStringLiteral("1024"))->geometry().pos(), QPointF(210, 150));

    // An edit after the save has to bring the mark back.
    fixture.scene->actionsHandler()->moveSelectionBy(QPoint(0, 10));
    QVERIFY(fixture.window->isWindowModified());
}

void TestMenus::ctrlZUndoesOneStep()
{
    MainWindowFixture fixture;
    fixture.scene->selectItemsWithIds({fixture.firstUid}, false);
    fixture.scene->actionsHandler()->moveSelectionBy(QPoint(10, 0));
    fixture.scene->selectItemsWithIds({fixture.secondUid}, false);
    fixture.scene->actionsHandler()->deleteSelectedElements();
    EditorUndoRedoStack *stack = fixture.scene->undoStack();
    // Step one is the move of the first component, step two the deletion of the second.
    QCOMPARE(stack->index(), 2);

    QTest::keyClick(fixture.window.get(), Qt::Key_Z, Qt::ControlModifier);

    // One key press goes back one step: the deletion is undone and the move stays, hence x = 210.
    // Had the key acted twice, the index would be 0 and the first component back at x = 200.
    QCOMPARE(stack->index(), 1);
    QVERIFY(fixture.scene->findItemByUid(fixture.secondUid));
    QCOMPARE(fixture.pagePosOf(fixture.firstUid), QPointF(210, 150));
}

void TestMenus::oppositeEntriesAreStepsOfTheirOwn_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("lock then unlock") << "Lock element"
                                      << "Unlock element";
    QTest::newRow("attach to the page bottom then detach") << "Attach selected elements to page bottom"
                                                           << "Detach selected elements from page bottom";
    QTest::newRow("attach together then detach") << "Attach selected elements"
                                                 << "Detach selected elements";
}

// Each entry of the window's Edit menu and its opposite are two undo steps:
// Ctrl+Z goes back through each state, redo forward through each again.
void TestMenus::oppositeEntriesAreStepsOfTheirOwn()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    MainWindowFixture fixture;
    fixture.scene->selectItemsWithIds({fixture.firstUid, fixture.secondUid}, false);
    MenuEdition *edit = fixture.bar->menuEdition();
    // What the entries change of the first component.
    auto state = [&fixture] {
        return QStringLiteral("%1 %2 %3")
            .arg(fixture.first->isLocked())
            .arg(fixture.first->typeLockToBottom())
            .arg(!fixture.first->groupUid().isEmpty());
    };
    const QString before = state();
    QAction *action = actionWithText(edit, first);
    QVERIFY(action && action->isEnabled());
    action->trigger();
    const QString changed = state();
    QVERIFY(changed != before);
    // Looked up after the first entry has run, because it is the new state that has to enable the
    // opposite one.
    action = actionWithText(edit, second);
    QVERIFY(action && action->isEnabled());
    action->trigger();
    QCOMPARE(state(), before);
    EditorUndoRedoStack *stack = fixture.scene->undoStack();
    // Two opposite changes end where they began, but must not merge or cancel out. With fewer than
    // two steps, the first undo could not stop at the changed state.
    QCOMPARE(stack->count(), 2);

    // The stack index goes 2, 1, 0, then 1 and 2 again, and the state is compared at each stop:
    // changed, before, changed, before.
    QTest::keyClick(fixture.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(state(), changed);
    QTest::keyClick(fixture.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(state(), before);
    QTest::keyClick(fixture.window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(state(), changed);
    QTest::keyClick(fixture.window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(state(), before);
}

void TestMenus::conversionEntryOnlyForOneClassicText_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<bool>("offered");
    QTest::newRow("one classic text") << "text" << true;
    QTest::newRow("a classic text and another component") << "two" << false;
    QTest::newRow("another component") << "other" << false;
    QTest::newRow("nothing, a click beside the components") << "none" << false;
}

// Offered by the context menu of a right click on the text.
void TestMenus::conversionEntryOnlyForOneClassicText()
{
    QFETCH(QString, selection);
    QFETCH(bool, offered);
    SceneFixture fixture;
    auto *text = new DataItemText;
    addTo(fixture.page, QPointF(200, 200), text);
    TestComponent *other = addComponent(fixture.page, QPointF(500, 200));
    fixture.show(fixture.page);
    QStringList uids;
    // The "two" row satisfies both conditions and so selects both components; "none" satisfies
    // neither.
    if (selection == QLatin1String("text") || selection == QLatin1String("two"))
        uids << text->getUID();
    if (selection == QLatin1String("two") || selection == QLatin1String("other"))
        uids << other->getUID();
    fixture.scene->selectItemsWithIds(uids, false);

    QStringList visible;
    // Queued ahead of the event for the same reason as in contextMenuLeavesOutUndoAndSelection():
    // the menu has to be read and closed while it is open.
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction *action : menu->actions()) {
            if (action->isVisible())
                visible << action->text();
        }
        menu->close();
    });
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    // (700, 600) lies beside both components. The other rows click on the text at (200, 200). In
    // the "other" row the text is clicked while the other component is the selected one, and the
    // entry must not be offered.
    const QPointF at = selection == QLatin1String("none") ? QPointF(700, 600) : QPointF(200, 200);
    event.setScenePos(fixture.scene->mapFromPage(at));
    event.setScreenPos(QPoint(10, 10));
    QApplication::sendEvent(fixture.scene, &event);

    // Without this check, the rows that expect no conversion entry would also pass if no menu had
    // opened at all.
    QVERIFY(!visible.isEmpty());
    QCOMPARE(visible.contains(QStringLiteral("Convert text zone to smt format")), offered);
}

void TestMenus::convertedTextHoldsEveryLanguageInOneParagraph()
{
    SceneFixture fixture;
    auto *text = new DataItemText;
    addTo(fixture.page, QPointF(200, 200), text);
    const ScreenResponsive screen(QStringLiteral("1024"));
    // Two blocks of source, a heading and a paragraph, which the conversion has to join into one.
    text->multilingualText(LangKey(QStringLiteral("en")))
        ->setHtmlFromEditor(screen, QStringLiteral("<h1 class=\"t\">Title</h1>\n<p>Body</p>"));
    EntityLink link;
    link.setType(LINK_PAGE);
    auto *target = new EntityRefPage();
    target->setPageUid(QStringLiteral("page-2"));
    link.setTarget(target);
    // The classic text keeps a link as its XML, encoded in base64 in the href attribute. The raw
    // bytes are kept here to be compared with those that the conversion stores.
    const QByteArray linkXml = link.toString().toUtf8();
    text->multilingualText(LangKey(QStringLiteral("fr")))
        ->setHtmlFromEditor(screen,
                            QStringLiteral("<p><span class=\"x\">Voir</span> <a href=\"%1\">la page</a></p>")
                                .arg(QString::fromLatin1(linkXml.toBase64())));
    fixture.show(fixture.page);
    fixture.scene->selectItemsWithIds({text->getUID()}, false);
    // A copy of the classic text as it stands, compared after the conversion to show that it was
    // not touched.
    const QString classicXml = text->toString();
    // With true as its last argument the menu has the conversion entry, which the window's Edit
    // menu leaves out. No undo stack is passed, yet the conversion must add its step to the
    // scene's own stack.
    MenuEdition menu(fixture.view.get(), nullptr, fixture.scene->actionsHandler(), true);
    QVERIFY(menu.convertTextAction());
    EditorUndoRedoStack *stack = fixture.scene->undoStack();
    const int steps = stack->count();

    menu.convertTextAction()->trigger();

    // The whole conversion is one step, so a single undo removes its result.
    QCOMPARE(stack->count(), steps + 1);
    QList<DataItemSmartText *> smartTexts;
    for (DataSerializableItem *item : fixture.page->pageData()->items()) {
        if (auto *smart = dynamic_cast<DataItemSmartText *>(item))
            smartTexts << smart;
    }
    QCOMPARE(smartTexts.size(), 1);
    DataItemSmartText *smart = smartTexts.first();
    // The classic text stays on the page beside the new one, so the two need different
    // identifiers.
    QVERIFY(smart->getUID() != text->getUID());
    QVERIFY(fixture.scene->findItemByUid(smart->getUID()));
    // Both languages share this single block, and each has its own version of the text in it.
    QCOMPARE(smart->textContainer().blockCount(), 1);
    SmtTextBlockData &block = smart->textContainer().block(0);
    // "<p>Title <br /> Body</p>", as the smart text writes it.
    QCOMPARE(block.getForceLangDatas(QStringLiteral("en")).html(), QStringLiteral("<p>Title <br/> Body</p>"));
    const SmtTextTranslatableItem &french = block.getForceLangDatas(QStringLiteral("fr"));
    // The span and its class are dropped and the link is kept. Its href becomes data-link="0", the
    // index of the link in the block's list, where the decoded XML now stands.
    QCOMPARE(french.html(), QStringLiteral("<p>Voir <a data-link=\"0\">la page</a></p>"));
    QCOMPARE(french.linkDatas(), QList<QByteArray>{linkXml});
    QVERIFY(!block.styleWrapper().isSharedStyle());
    // The classic text stays as it was.
    QVERIFY(fixture.scene->findItemByUid(text->getUID()));
    QCOMPARE(text->toString(), classicXml);

    // Copied before the undo, after which the smart text may no longer be there to be asked.
    const QString smartUid = smart->getUID();
    stack->undo();
    QVERIFY(!fixture.scene->findItemByUid(smartUid));
    QVERIFY(fixture.scene->findItemByUid(text->getUID()));
}

void TestMenus::toolsMenuOffersTheAutoTranslator_data()
{
    QTest::addColumn<bool>("withPlugin");
    QTest::addColumn<QStringList>("entries");
    // "-" marks a separator, so that its place can be compared along with the texts.
    QTest::newRow("translation plug-in: the auto-translator after a separator")
        << true
        << QStringList{"Connection wallet", "Preferences", "WebSite messages translation title", "-",
                       "title Auto Translator Dialog"};
    QTest::newRow("no translation plug-in: no auto-translator")
        << false << QStringList{"Connection wallet", "Preferences", "WebSite messages translation title"};
}

void TestMenus::toolsMenuOffersTheAutoTranslator()
{
    QFETCH(bool, withPlugin);
    QFETCH(QStringList, entries);
    // Declared before the window so that the plug-in is already missing when the Tools menu is
    // built, and stays so until the window is destroyed.
    std::unique_ptr<ScopedNoTranslationPlugin> noPlugin;
    if (!withPlugin)
        noPlugin = std::make_unique<ScopedNoTranslationPlugin>();
    MainWindowFixture fixture;
    const QList<QAction *> actions = fixture.bar->menuTools()->actions();
    QStringList texts;
    for (QAction *action : actions)
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    // The whole list is compared, so an extra entry or a changed order fails as well as a missing
    // one.
    QCOMPARE(texts, entries);
}

void TestMenus::zoomKeys()
{
    MainWindowFixture fixture;
    // The keys are followed up to the connector's signals; the scale of the view is not looked at.
    QSignalSpy in(GuiEditorSignalConnector::instance(), &GuiEditorSignalConnector::zoomIn);
    QSignalSpy out(GuiEditorSignalConnector::instance(), &GuiEditorSignalConnector::zoomOut);

    QTest::keyClick(fixture.window.get(), Qt::Key_Plus, Qt::ControlModifier);
    // Both counters are read after each key, which would reveal a key tied to the wrong signal or
    // to both.
    QCOMPARE(in.count(), 1);
    QCOMPARE(out.count(), 0);
    QTest::keyClick(fixture.window.get(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(in.count(), 1);
    QCOMPARE(out.count(), 1);
}

void TestMenus::openProjectSavesTheCurrentPageFirst()
{
    MainWindowFixture fixture;
    const QString uid = fixture.firstUid;
    const QString pagePath = fixture.project->homePage()->pageData()->getFilepath();
    fixture.scene->selectItemsWithIds({uid}, false);
    fixture.scene->actionsHandler()->moveSelectionBy(QPoint(0, 30));

    QPointF storedWhenShown;
    bool shown = false;
    // Runs in place of the project window, at the moment it would open. It reads the page file
    // right then, which shows whether the save came first, and answers Rejected so that no other
    // project is opened.
    ScriptedWindowSwitcher switcher([&](WindowSwitcherDialog *) {
        shown = true;
        PageData written;
        // If the file cannot be read or lacks the component, the position stays at (0, 0) and the
        // comparison at the end fails.
        if (written.read(pagePath)) {
            if (auto *stored = dynamic_cast<TestComponent *>(written.itemByUid(uid)))
                storedWhenShown = stored->record(QStringLiteral("1024"))->geometry().pos();
        }
        return int(QDialog::Rejected);
    });
    QAction *open = actionWithText(fixture.bar->menuFile(), QStringLiteral("Open project"));
    QVERIFY(open);
    QCOMPARE(open->shortcut(), QKeySequence(QKeySequence::Open));
    open->trigger();

    QVERIFY(shown);
    // The component started at (200, 150) and was moved down by 30.
    QCOMPARE(storedWhenShown, QPointF(200, 180));
}

void TestMenus::forcedRebuildEmptiesTheGeneratedSite()
{
    ScopedHome home;
    MainWindowFixture fixture;
    Project *project = fixture.project.get();
    // Each of the two generation types has its own site folder and its own logger. Both get
    // content, so that clearing just one of them would be noticed.
    for (int type : {1, 2}) {
        const QString site = project->generationFolderPath(type);
        QVERIFY(QDir().mkpath(site + "trvo_res"));
        QVERIFY(writeFile(site + "index.html", "<html/>"));
    }
    for (int type : {1, 2}) {
        // The logger must have something to forget: a key that was met and a file generated for
        // it.
        project->syncLogger(type)->markKeyMet(QStringLiteral("key"));
        project->syncLogger(type)->setGeneratedFiles(QStringLiteral("key"), {QStringLiteral("index.html")});
    }

    QAction *rebuild =
        actionWithText(fixture.bar->menuFile(), QStringLiteral("Force rebuild entire website"));
    QVERIFY(rebuild);
    ScriptedMessageBoxes boxes;
    rebuild->trigger();

    // The site is written at the next generations: the user is told so.
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Information);
    QCOMPARE(boxes.requests.first().text,
             QStringLiteral("The whole site will be written again at its next preview and at its next "
                            "publication."));
    // QDir::isEmpty() counts sub-folders as well as files, so the trvo_res folders have to be gone
    // along with the index pages.
    QVERIFY(QDir(project->syncFolderPath()).isEmpty());
    for (int type : {1, 2}) {
        // The record has to go with the files. A logger that still knew the key would describe
        // files that no longer exist.
        QVERIFY(!project->syncLogger(type)->hasKey(QStringLiteral("key")));
        QVERIFY(!project->syncLogger(type)->isKeyMet(QStringLiteral("key")));
    }
}

void TestMenus::forcedReindexationResetsTheTextIndex()
{
    MainWindowFixture fixture;
    Project *project = fixture.project.get();
    BasePage *page = project->homePage();
    // The index state is kept in two places, the page's data and the project's. Both get an entry
    // here and both must end up empty.
    page->pageData()->fullTextDatas().textModifications().insert(QStringLiteral("en"), false);
    project->projectData().fullTextDatas().textModifications().insert(QStringLiteral("en"), false);
    // Beside the home page, a page of the search and one kept from search
    // engines, which the site search leaves out too.
    QVERIFY(ProjectBuilder::addPage(*project, QStringLiteral("Contact")));
    Page *hidden = ProjectBuilder::addPage(*project, QStringLiteral("Hidden"));
    QVERIFY(hidden);
    hidden->pageData()->properties().setSeoIgnored(true);
    // Puts the entries on disk first, so that an empty list read back later is the work of the
    // menu entry.
    QVERIFY(project->save());

    QAction *reindex = actionWithText(fixture.bar->menuFile(),
                                      QStringLiteral("Force rebuild Text indexation entire website"));
    QVERIFY(reindex);
    ScriptedMessageBoxes boxes;
    reindex->trigger();

    // The project has three pages: the home page, Contact and Hidden. Hidden is left out of the
    // search, so the message counts 2.
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Information);
    QCOMPARE(boxes.requests.first().text,
             QStringLiteral("The search index will be rebuilt from the texts of 2 page(s) at the next "
                            "preview and at the next publication."));
    QVERIFY(project->projectData().fullTextDatas().textModifications().isEmpty());
    // Read back from the file: the page must have been saved after its list was emptied, not just
    // changed in memory.
    PageData written;
    QVERIFY(written.read(page->pageData()->getFilepath()));
    QVERIFY(written.fullTextDatas().textModifications().isEmpty());
}

// The index is still rebuilt by the next generation, from the documents in
// memory; the user learns which page is not saved.
void TestMenus::forcedReindexationNamesThePageItCouldNotSave()
{
    MainWindowFixture fixture;
    Project *project = fixture.project.get();
    Page *contact = ProjectBuilder::addPage(*project, QStringLiteral("Contact"));
    QVERIFY(contact);
    contact->pageData()->fullTextDatas().textModifications().insert(QStringLiteral("en"), false);
    // The page has to be written once so that there is a file to replace with a directory.
    QVERIFY(project->save());
    // A directory in place of the page's file cannot be written, even by root.
    const QString pagePath = contact->pageData()->getFilepath();
    QVERIFY(QFile::remove(pagePath) && QDir().mkpath(pagePath));

    ScriptedMessageBoxes boxes;
    actionWithText(fixture.bar->menuFile(), QStringLiteral("Force rebuild Text indexation entire website"))
        ->trigger();

    QCOMPARE(boxes.requests.size(), 1);
    const MessageBoxKalve::Request &box = boxes.requests.first();
    // The same entry reports success as information; a page that could not be saved turns the box
    // into a warning.
    QCOMPARE(box.kind, MessageBoxKalve::Warning);
    QVERIFY2(box.text.startsWith("The search index will be rebuilt at the next preview and at the next "
                                 "publication, but a page could not be saved:\n"),
             qPrintable(box.text));
    QVERIFY2(box.text.contains(QFileInfo(pagePath).fileName()), qPrintable(box.text));
    // The list in memory is emptied even though the file could not be written, and that is what
    // the next generation works from.
    QVERIFY(contact->pageData()->fullTextDatas().textModifications().isEmpty());
    // The page keeps its modified mark, which records that its file is behind what is in memory.
    QVERIFY(contact->isModified());
}

void TestMenus::documentationAndContactOpenTheirPages()
{
    // With French as the language, the documentation exists in "fr" and {{lang}} becomes "fr". The
    // contact page exists in "en" and "de" alone, so its address falls back to "en".
    CoreAppUrlUtils::setCurrentLanguage(QStringLiteral("fr_FR"));
    CoreAppUrlUtils::initDocumentation(QStringLiteral("https://doc.example.org/{{lang}}/"), {"en", "fr"});
    CoreAppUrlUtils::initContactUs(QStringLiteral("https://www.example.org/{{lang}}/contact"), {"en", "de"});
    MainWindowFixture fixture;
    UrlCatcher catcher;
    // From here on, https addresses opened through QDesktopServices go to the catcher and no
    // browser starts.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");

    QMenu *help = fixture.bar->menuHelp();
    actionWithText(help, QStringLiteral("Documentation"))->trigger();
    actionWithText(help, QStringLiteral("Contact us"))->trigger();
    // Removed before the comparison. A failed check returns at once, and the handler would then
    // refer to a destroyed local object.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    QCOMPARE(catcher.opened,
             (QStringList{"https://doc.example.org/fr/", "https://www.example.org/en/contact"}));
    CoreAppUrlUtils::initDocumentation(QString());
    CoreAppUrlUtils::initContactUs(QString());
}

void TestMenus::helpEntriesLeadSomewhere_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("no product site: about alone") << QString() << QStringList{"About"};
    QTest::newRow("a product site: its pages too")
        << "https://www.example.org/"
        << QStringList{"Visit the official website", "Documentation", "Contact us", "About"};
}

// The Help menu shows only entries with a page to open; the version
// check-up has none in a build that names no check-up page.
void TestMenus::helpEntriesLeadSomewhere()
{
    QFETCH(QString, site);
    QFETCH(QStringList, shown);
    CoreAppUrlUtils::initApplicationWebSite(site);
    // Without a site all three addresses are empty, and the entries that need them must be hidden.
    CoreAppUrlUtils::initDocumentation(site.isEmpty() ? site : site + "doc/");
    CoreAppUrlUtils::initContactUs(site.isEmpty() ? site : site + "contact.html");
    MainWindowFixture fixture;
    QStringList visible;
    for (QAction *action : fixture.bar->menuHelp()->actions()) {
        // A hidden entry is still in the menu's list, so visibility is what decides here.
        if (action->isVisible() && !action->isSeparator())
            visible << action->text();
    }
    // The addresses are shared by the whole program. They are cleared before the comparison, so a
    // failing row does not hand them on to the next case.
    CoreAppUrlUtils::initApplicationWebSite(QString());
    CoreAppUrlUtils::initDocumentation(QString());
    CoreAppUrlUtils::initContactUs(QString());
    QCOMPARE(visible, shown);
}

void TestMenus::archiveExportSavesTheOpenProjectFirst()
{
    MainWindowFixture fixture;
    ScopedHome home;
    const QString target = fixture.projectDir.path() + "/Site.trvo";
    const QString pagePath = fixture.project->homePage()->pageData()->getFilepath();
    // The component exists in memory but not yet in the page file. Finding it in the archive later
    // therefore proves that the page was saved on the way.
    QVERIFY(!FileUtils::readFileContent(pagePath).contains(fixture.firstUid.toUtf8()));
    // An edit of the open page and one of the project's settings, neither saved yet.
    fixture.scene->setFlagModified(true);
    fixture.project->projectData().mailSettings().setDefaultSubject(QStringLiteral("Order from the site"));
    // The mail subject is written straight into the project's data, so the project has to be
    // marked as modified by hand.
    fixture.project->setMarkedAsModified();
    ScriptedMessageBoxes boxes;
    // Two dialogs follow each other, the confirmation and then the choice of file. The answer to
    // the second is set up inside the first, before accept() lets the export go on.
    onNextModalDialog<ConfirmSavePublicationSettingsDialog>(
        [&](ConfirmSavePublicationSettingsDialog *question) {
            onNextModalDialog<QFileDialog>([&](QFileDialog *files) {
                files->selectFile(target);
                // QFileDialog makes accept() protected, while it is public in QDialog, hence the
                // cast. The call is virtual, so the file dialog's own version still runs.
                static_cast<QDialog *>(files)->accept();
            });
            question->accept();
        });
    actionWithText(fixture.bar->menuFile(), QStringLiteral("Export project archive (zip)"))->trigger();

    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Information);
    QCOMPARE(boxes.requests.first().text, QStringLiteral("Archive Site.trvo was saved successfully !"));
    // The archive is asked for the page by its path relative to the project folder.
    const QByteArray archived =
        archivedEntry(target, QDir(fixture.project->folderPath()).relativeFilePath(pagePath));
    QVERIFY(archived.contains(fixture.firstUid.toUtf8()));
    QVERIFY(archived.contains(fixture.secondUid.toUtf8()));
    // The setting is looked for in the project file, which shows that the project itself was saved
    // and not just the open page.
    QVERIFY(archivedEntry(target, Project::projectFileName()).contains("Order from the site"));
}

// As the user reads it: the entry names the kind of file that the save
// dialog then offers.
void TestMenus::archiveEntryNamesTheFileOffered()
{
    // Loaded before the window is built, so that the menus get their translated texts.
    ScopedInterfaceCatalogue catalogue;
    QVERIFY(catalogue.isLoaded());
    MainWindowFixture fixture;
    ScopedHome home;
    const QString extension = "." + ProjectImportExport::archiveExtension();
    // The entry now shows a translated text, so it is looked up through the translation of its
    // source text.
    QAction *entry = actionWithText(fixture.bar->menuFile(),
                                    QCoreApplication::translate("MenuFile", "Export project archive (zip)"));
    QVERIFY(entry);
    // The source text speaks of "zip". The text that the user reads must name the real extension
    // and no longer mention zip.
    QVERIFY2(entry->text().contains(extension) && !entry->text().contains("zip"), qPrintable(entry->text()));

    QStringList offered;
    ScriptedMessageBoxes boxes;
    onNextModalDialog<ConfirmSavePublicationSettingsDialog>(
        [&](ConfirmSavePublicationSettingsDialog *question) {
            onNextModalDialog<QFileDialog>([&](QFileDialog *files) {
                // The filters are copied while the dialog is open. It is then cancelled, so no
                // archive is written and no message box is expected at the end.
                offered = files->nameFilters();
                static_cast<QDialog *>(files)->reject();
            });
            question->accept();
        });
    entry->trigger();

    QCOMPARE(offered.size(), 1);
    // For an extension of trvo, the single filter would have to end with "(*.trvo)".
    QVERIFY2(offered.first().endsWith("(*" + extension + ")"), qPrintable(offered.first()));
    QVERIFY(boxes.requests.isEmpty());
}

void TestMenus::preferencesOpenOnTheirSheet_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("Tools, Preferences: the preference sheet") << "Tools"
                                                              << "Preferences"
                                                              << "Preferences";
    QTest::newRow("Help, About: the about sheet") << "Help"
                                                  << "About"
                                                  << "About";
}

// The preferences open over the main window on the sheet of their entry,
// announced as a modal dialog, and say nothing of a later version.
void TestMenus::preferencesOpenOnTheirSheet()
{
    QFETCH(QString, menu);
    QFETCH(QString, entry);
    QFETCH(QString, sheet);
    MainWindowFixture fixture;
    // The preferences edit the application's own settings object.
    fixture.settings.release();
    // The application's settings object takes the place of the fixture's while the dialog is open.
    QVERIFY(AppSettings::instance());
    ScriptedMessageBoxes boxes;
    QSignalSpy raising(GuiEditorSignalConnector::instance(),
                       &GuiEditorSignalConnector::importantDialogAboutToRaise);
    QString shown;
    QWidget *parent = nullptr;
    // The callback just records what it sees and closes the dialog. The checks come later, because
    // a failed one in here would return from the lambda alone.
    onNextModalDialog<TrVoAppPreferencesDialog>([&](TrVoAppPreferencesDialog *dialog) {
        shown = dialog->currentSheet()->title();
        parent = dialog->parentWidget();
        dialog->reject();
    });
    // The row names its menu by title, so the menu is looked up in the bar; it stays null if no
    // title matches.
    QMenu *found = nullptr;
    for (QAction *action : fixture.bar->actions()) {
        if (action->text() == menu)
            found = action->menu();
    }
    QVERIFY(found);
    actionWithText(found, entry)->trigger();
    // The fixture's settings are back in place before the checks, because a failed check returns
    // at once and the fixture would then be destroyed with the wrong settings installed.
    delete AppSettings::instance();
    fixture.settings.install();
    QCOMPARE(shown, sheet);
    QCOMPARE(parent, fixture.window.get());
    // The dialog must be announced exactly once before it is raised.
    QCOMPARE(raising.count(), 1);
    QCOMPARE(boxes.requests.size(), 0);
}

void TestMenus::websiteSettingsOpenOverTheEditor_data()
{
    QTest::addColumn<bool>("fromToolBar");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("Edit menu, OK: selection cleared, languages announced") << false << true;
    QTest::newRow("tool bar button, OK: selection cleared, languages announced") << true << true;
    QTest::newRow("tool bar button, Cancel: nothing changes") << true << false;
}

// The settings dialog opens over the main window on its first sheet, from
// the Edit menu and from the tool bar; OK leaves the scene without a
// selection and announces the language configuration once.
void TestMenus::websiteSettingsOpenOverTheEditor()
{
    QFETCH(bool, fromToolBar);
    QFETCH(bool, accepted);
    MainWindowFixture fixture;
    // A selection is needed beforehand: OK has to clear it and Cancel has to leave it.
    fixture.scene->findItemByUid(fixture.firstUid)->setItemSelected(true);
    QCOMPARE(fixture.scene->selectedEditorItems().size(), 1);
    QSignalSpy announced(LanguageManager::instance(), &LanguageManager::langConfigurationChanged);
    // -1 is no valid position, so the check for sheet 0 fails if the dialog never opens.
    int sheet = -1;
    QWidget *parent = nullptr;
    onNextModalDialog<SettingsProjectDialog>([&](SettingsProjectDialog *dialog) {
        sheet = dialog->sheets().indexOf(dialog->currentSheet());
        parent = dialog->parentWidget();
        if (accepted)
            dialog->accept();
        else
            dialog->reject();
    });
    if (fromToolBar) {
        QuorMainToolbar *toolbar = fixture.window->findChild<QuorMainToolbar *>();
        QVERIFY(toolbar);
        QCOMPARE(toolbar->settingsButton()->toolTip(), QStringLiteral("Global website settings"));
        toolbar->settingsButton()->click();
    } else {
        QAction *entry =
            actionWithText(fixture.bar->menuEdition(), QStringLiteral("Global website settings"));
        QVERIFY(entry);
        entry->trigger();
    }
    QCOMPARE(sheet, 0);
    // The parent may be the window or a widget inside it, so it is the top-level window that is
    // compared.
    QVERIFY(parent && parent->window() == fixture.window.get());
    // OK gives no selection and one announcement; Cancel keeps the one selected component and
    // announces nothing.
    QCOMPARE(fixture.scene->selectedEditorItems().size(), accepted ? 0 : 1);
    QCOMPARE(announced.count(), accepted ? 1 : 0);
}

// Without an open project the settings entries are disabled; they follow
// the project's opening and closing.
void TestMenus::websiteSettingsNeedAnOpenProject()
{
    // Builds the window by hand, because the case has to start without an open project.
    QTemporaryDir configDir;
    TestSettings settings(configDir.path());
    MainWindow window;
    QuorMainToolbar *toolbar = window.findChild<QuorMainToolbar *>();
    QVERIFY(toolbar);
    auto *bar = qobject_cast<QuorMainMenuBar *>(window.menuBar());
    QAction *entry = actionWithText(bar->menuEdition(), QStringLiteral("Global website settings"));
    QVERIFY(entry);
    // The same action and button are kept for the whole case, so their state has to change in
    // place as the project opens and closes.
    QVERIFY(!entry->isEnabled());
    QVERIFY(!toolbar->settingsButton()->isEnabled());

    QTemporaryDir projectDir;
    // The sample project is copied, so that opening and closing it does not write into the test
    // data.
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), projectDir.path()));
    QString error;
    // Opened through the global proxy, as the program does, so that the window learns of it; the
    // error text is printed if the opening fails.
    QVERIFY2(ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(),
                                                         projectFolder(projectDir), &error),
             qPrintable(error));
    QVERIFY(entry->isEnabled());
    QVERIFY(toolbar->settingsButton()->isEnabled());

    // Closing through the same proxy must disable both entries again, and it leaves no current
    // project behind.
    QVERIFY(ProjectProxyGlobal::instance()->closeProject(&error));
    QVERIFY(!entry->isEnabled());
    QVERIFY(!toolbar->settingsButton()->isEnabled());
}

void TestMenus::toolsMenuOpensTheConnectionWallet()
{
    MainWindowFixture fixture;
    ScriptedMessageBoxes boxes;
    bool shown = false;
    onNextModalDialog<ConnexionWalletDialog>([&](ConnexionWalletDialog *wallet) {
        // Finding the button by its object name shows that the dialog came up with its content.
        shown = wallet->findChild<QAbstractButton *>(QStringLiteral("button_new")) != nullptr;
        wallet->reject();
    });
    actionWithText(fixture.bar->menuTools(), QStringLiteral("Connection wallet"))->trigger();
    QVERIFY(shown);
    // The wallet must open and close without a message box.
    QCOMPARE(boxes.requests.size(), 0);
}

EDITOR_TEST_MAIN(TestMenus)
#include "tst_menus.moc"
