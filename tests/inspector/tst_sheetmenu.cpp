/*
 * Tests the menu component's two inspector tabs, the manager dialog for its entries and the
 * delegate that paints them. MenuSheetFixture puts a default menu on the home page and selects it;
 * tests act on a sheet's controls, or on the dialog through runManager(), then compare the menu on
 * the page, the number of undo steps and sometimes the labels in the web view. Values written
 * directly into a record reach the controls when the selection is cleared and made again. Sizes
 * and presentation belong to one screen's record, colours and entries to the menu as a whole.
 */
#include "CheckBox.h"
#include "ComponentItems/ClassicComponents/Text/TextFontPropertyWidget.h"
#include "ComponentItems/Menu/DataItemMenu.h"
#include "ComponentItems/Menu/MixPropertyMenu.h"
#include "ComponentItems/Menu/Sheets/DelegateMenuTreeView.h"
#include "ComponentItems/Menu/Sheets/MenuColorGrid.h"
#include "ComponentItems/Menu/Sheets/MenuManagerDialog.h"
#include "ComponentItems/Menu/Sheets/PropertyMenuEntryWidget.h"
#include "ComponentItems/Menu/Sheets/PropertyMenuEntryWidgetContentWidget.h"
#include "ComponentItems/Menu/Sheets/SheetMenuMainWidget.h"
#include "ComponentItems/Menu/Sheets/SheetSubMenuWidget.h"
#include "ComponentItems/Menu/Sheets/StateOverSubMenuBox.h"
#include "ComponentItems/Menu/Sheets/StickyMenuBox.h"
#include "ComponentItems/Menu/Sheets/StickyMenuWidget.h"
#include "ComponentItems/Menu/Sheets/SubMenuPropertiesWidget.h"
#include "ComponentItems/Menu/Sheets/XSMenuPropertiesWidget.h"
#include "Controls/Color/ColorPicker.h"
#include "Controls/Link/LinkWidget/LinkWidget.h"
#include "Controls/StateButton/StateButtonWidget.h"
#include "DatasMultiPart/LangKey.h"
#include "EditorTestMain.h"
#include "GuiDraggableItemFrameWork2/ButtonDragItem2.h"
#include "GuiDraggableItemFrameWork2/DraggableItemView.h"
#include "GuiDraggableItemFrameWork2/DraggableViewWidgetItem.h"
#include "GuiDraggableItemFrameWork2/Internal/DraggableItemViewViewport.h"
#include "Inspector/Effects/CornerWidget.h"
#include "Inspector/Effects/ShadowGroupBox.h"
#include "Inspector/InspectorEditor.h"
#include "LinkModel/EntityLinkType.h"
#include "LinkModel/EntityUrl_www.h"
#include "NextModalDialog.h"
#include "Project/Languages/LanguageManager.h"
#include "SceneFixture.h"
#include "ScriptedMessageBoxes.h"
#include "TestSettings.h"
#include "WebView/GraphicsWebView.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QUndoStack>

namespace {

const QString FR = QStringLiteral("fr");
const QString EN = QStringLiteral("en");
// LARGE is the screen the inspector edits in these tests; SMALL has a record of its own to show
// that an edit stays on one screen.
const ScreenResponsive LARGE(QStringLiteral("1024"));
const ScreenResponsive SMALL(QStringLiteral("320"));

// To be called before the action that opens the colour dialog. The colour is captured by value
// because the handler runs after this function has returned.
void chooseNextColor(const QColor &color)
{
    onNextModalDialog<QColorDialog>([color](QColorDialog *dialog) {
        dialog->setCurrentColor(color);
        dialog->accept();
    });
}

// A menu placed from the palette in the current language, with an English
// label on its first entry and a record on both work screens, on the open
// test project's home page (French, English and German), shown and
// selected in the inspector.
struct MenuSheetFixture
{
    // Leaves menu null and the page unshown when the default content does not give a menu; a test
    // that verifies mainSheet() first then stops there.
    MenuSheetFixture()
    {
        ProjectLangSettings &languages = fixture.project->langSettings();
        languages.addEntry(ProjectLangSettingsEntry(QStringLiteral("de")));
        languages.setMultilangEnabled(true);
        // The default content is written for the current language, which init() has set to French;
        // hence the French labels the tests read and type.
        LangKey key;
        key.setCurrentLanguage();
        menu = dynamic_cast<DataItemMenu *>(
            Serializable::newInstanceFromString(QString::fromUtf8(DataItemMenu().defaultContent(key))));
        if (!menu)
            return;
        // The English label is there to show that editing the French one leaves other languages
        // alone.
        menu->entries()[0].label().setPlainText(EN, QStringLiteral("Home"));
        for (const ScreenResponsive &screen : {LARGE, SMALL}) {
            DataResponsiveComp *record = menu->responsiveComp(ScreenKey(screen));
            record->geometry().setSize(QSize(450, 35));
            record->geometry().setPos(QPointF(100, 100));
        }
        fixture.page->pageData()->items().append(menu);
        fixture.show(fixture.page);
        select();
    }
    void select() { fixture.scene->selectItemsWithIds({menu->getUID()}, false); }
    template<class Sheet> Sheet *sheetOf() const
    {
        for (SheetWidget *sheet : inspector.sheets()) {
            if (auto *found = qobject_cast<Sheet *>(sheet))
                return found;
        }
        return nullptr;
    }
    SheetMenuMainWidget *mainSheet() const { return sheetOf<SheetMenuMainWidget>(); }
    SheetSubMenuWidget *subSheet() const { return sheetOf<SheetSubMenuWidget>(); }
    // The selected menu, as the undo stack left it.
    DataItemMenu *edited() const
    {
        return dynamic_cast<DataItemMenu *>(fixture.page->pageData()->items().last());
    }
    // Null when the menu holds no record for that screen, as after removeScreen().
    DataResponsiveMenu *record(const ScreenResponsive &screen) const
    {
        return edited()->responsiveMenu(ScreenKey(screen, false));
    }
    // The labels the menu's element shows in its web view.
    QString shownLabels() const
    {
        // Runs a script in the element's web view that collects the trimmed text of its menu links
        // in document order and joins them, giving for instance "My menu 1|My menu 2|My menu 3".
        // The view can lag behind the document, so a test that expects a change polls the result
        // instead of reading it once.
        PageItem *shown = fixture.itemOf(menu);
        return shown->contentItem()
            ->webView()
            ->runScript(
                QStringLiteral(
                    "(function(){var l=[],a=document.querySelectorAll('.comp_%1 a.trvo-menu-item');"
                    "for(var i=0;i<a.length;++i)l.push(a[i].textContent.trim());return l.join('|');})()")
                    .arg(shown->htmlId()))
            .toString();
    }
    QUndoStack *stack() const { return fixture.scene->undoStack(); }

    SceneFixture fixture;
    InspectorEditor inspector;
    DataItemMenu *menu = nullptr;
};

// The manager of the selected menu, as the edit button opens it, given to
// the action; the answer of the action closes it.
void runManager(MenuSheetFixture &f, std::function<void(MenuManagerDialog *)> action)
{
    // Registered before the click, which runs the dialog and returns once it is closed. Tests
    // therefore read edited() right after this call, and their actions may capture local variables
    // by reference.
    onNextModalDialog<MenuManagerDialog>(action);
    f.mainSheet()->editButton()->click();
}

MixPropertyMenu rowOf(const QString &xml)
{
    MixPropertyMenu row;
    row.fromString(xml);
    return row;
}

DraggableItemViewViewport *viewportOf(MenuManagerDialog *dialog)
{
    return dialog->treeView()->itemViewport();
}

// Depth first: an item is compared before its children and these before its next sibling, so "c"
// of nestedEntries() is found through "a" and "b". The first match wins, so labels looked up here
// should be unique; null when none matches.
DraggableViewWidgetItem *itemLabelled(const QList<DraggableViewWidgetItem *> &items, const QString &label)
{
    for (DraggableViewWidgetItem *item : items) {
        if (item->properties().value(DelegateMenuTreeView::LABEL_ROLE).toString() == label)
            return item;
        if (DraggableViewWidgetItem *found = itemLabelled(item->children(), label))
            return found;
    }
    return nullptr;
}

PropertyMenuEntryWidgetContentWidget *formOf(MenuManagerDialog *dialog)
{
    return dialog->propertyPane()->form();
}

// A menu whose entries are "a" (linked to an address) with the child "b",
// itself with the child "c", then "d" with the child "e"; labels in French.
QList<DataItemMenuEntry> nestedEntries()
{
    // The uid is given here because the entries are put into the menu directly and do not pass
    // through the manager, which gives uids on OK.
    auto entry = [](const QString &label) {
        DataItemMenuEntry made;
        made.ensureUuid();
        made.label().setPlainText(FR, label);
        return made;
    };
    // Built from the inside out: the lists hold entries by value, so "c" has to be in "b" before
    // "b" is put into "a".
    DataItemMenuEntry b = entry(QStringLiteral("b"));
    b.children().append(entry(QStringLiteral("c")));
    DataItemMenuEntry a = entry(QStringLiteral("a"));
    auto *address = new EntityUrl_www;
    address->setUrl(QStringLiteral("https://example.org/a"));
    a.link().setType(LINK_URL);
    a.link().setTarget(address);
    a.children().append(b);
    DataItemMenuEntry d = entry(QStringLiteral("d"));
    d.children().append(entry(QStringLiteral("e")));
    return {a, d};
}

// Sends the enter, move and drop events of a drag in the order Qt delivers them, without a real
// drag loop. The result is what the viewport answered to the drop alone, not to the enter or the
// move.
void dropOn(DraggableItemViewViewport *viewport, const QPoint &point, const QMimeData &mime, bool *accepted)
{
    QDragEnterEvent enter(point, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(point, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(point, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    *accepted = drop.isAccepted();
}

} // namespace

// The menu's main and sub-menu tabs and its manager, on the real scene,
// inspector and undo stack.
class TestSheetMenu : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. The language manager is one shared
    // instance, so a language left by an earlier test would change the labels the fixture creates.
    void init() { LanguageManager::instance()->changeLanguage(FR); }
    void controlsFollowThePresentation_data();
    void controlsFollowThePresentation();
    void barStateHasNoUnderline();
    void aNewPresentationIsOneStepAndReLaysOut();
    void storedSizesSurviveANewPresentation_data();
    void storedSizesSurviveANewPresentation();
    void uniformRenderingTakesTheBackgroundAsGradient();
    void typedSizeIsStoredForTheCurrentScreenOnly();
    void severalSelectedLeaveTheControls();
    void subMenuTabFollowsThePresentation_data();
    void subMenuTabFollowsThePresentation();
    void listSizesAreShownAndStoredBack_data();
    void listSizesAreShownAndStoredBack();
    void stickyHeaderStoresTheWholeBoxInOneStep();
    void stickyColourReachesTheRecordThroughTheBox();
    void overHeaderStoresTheSwitch();
    void languagesEntryOfASiteInOneLanguage();
    void languagesEntryOfAMultilingualSite();
    void newItemGetsItsUidOnOk();
    void labelsAreStoredSimplifiedInTheirLanguage_data();
    void labelsAreStoredSimplifiedInTheirLanguage();
    void formOffersMenuLinksAndHidesForLanguages();
    void treeStaysWithinThreeLevels();
    void chooserOfParents_data();
    void chooserOfParents();
    void cancelChangesNothing();
    void okIsOneStepShownInTheView();
    void paintsItems_data();
    void paintsItems();
    void decorationRects_data();
    void decorationRects();
    void dialogSizeAndRememberedGeometry();
    void addChildShownAtTheDefaultSizeSelectsTheChild();
};

void TestSheetMenu::controlsFollowThePresentation_data()
{
    QTest::addColumn<int>("presentation");
    QTest::newRow("a bar shows its look") << int(DataResponsiveMenu::PRESENTATION_HORIZONTAL);
    QTest::newRow("a collapsed menu shows the small-screen panel")
        << int(DataResponsiveMenu::PRESENTATION_COLLAPSED);
}

void TestSheetMenu::controlsFollowThePresentation()
{
    QFETCH(int, presentation);
    MenuSheetFixture f;
    QVERIFY(f.mainSheet());
    f.record(LARGE)->setPresentation(presentation);
    // The record was changed without the inspector knowing; clearing and repeating the selection
    // makes the sheets load it again.
    f.fixture.scene->clearSelection();
    f.select();
    SheetMenuMainWidget *sheet = f.mainSheet();
    QVERIFY(sheet);
    const bool collapsed = presentation == DataResponsiveMenu::PRESENTATION_COLLAPSED;
    QCOMPARE(sheet->presentationCombo()->currentData().toInt(), presentation);
    QVERIFY(!sheet->editButton()->isHidden());
    QVERIFY(!sheet->presentationCombo()->isHidden());
    // For a collapsed menu the panel must not be hidden and the bar's controls must be; for a bar
    // it is the other way round. The edit button and the presentation combo box stay in both
    // cases.
    QCOMPARE(sheet->collapsedPanel()->isHidden(), !collapsed);
    for (QWidget *barControl : std::initializer_list<QWidget *>{
             sheet->typeCombo(), sheet->fontWidget(), sheet->cornerWidget(), sheet->normalStateWidget(),
             sheet->stickyBox(), sheet->overBox(), sheet->shadowBox()})
        QCOMPARE(barControl->isHidden(), collapsed);
}

// The bar's items are written without underline whatever the state holds:
// the tab offers no control for it.
void TestSheetMenu::barStateHasNoUnderline()
{
    MenuSheetFixture f;
    SheetMenuMainWidget *sheet = f.mainSheet();
    QVERIFY(sheet);
    QVERIFY(!sheet->normalStateWidget()->underlineCheckBox());
    // The caption is searched for as well, since it could be left behind without its check box.
    for (const QLabel *label : sheet->findChildren<QLabel *>())
        QVERIFY2(label->text() != QLatin1String("Underlined"), qPrintable(label->text()));
}

void TestSheetMenu::aNewPresentationIsOneStepAndReLaysOut()
{
    MenuSheetFixture f;
    QVERIFY(f.mainSheet());
    const int steps = f.stack()->count();
    QComboBox *presentation = f.mainSheet()->presentationCombo();
    const int row = presentation->findData(int(DataResponsiveMenu::PRESENTATION_COLLAPSED));
    presentation->setCurrentIndex(row);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice of the user, so the
    // test emits it.
    emit presentation->activated(row);
    QVERIFY(f.record(LARGE)->isCollapsed());
    // The presentation belongs to a screen's record: the 320 record must stay as it was.
    QVERIFY(!f.record(SMALL)->isCollapsed());
    QCOMPARE(f.stack()->count(), steps + 1);
    QVERIFY(!f.mainSheet()->collapsedPanel()->isHidden());
    QVERIFY(f.mainSheet()->typeCombo()->isHidden());
    f.stack()->undo();
    QVERIFY(!f.record(LARGE)->isCollapsed());
}

void TestSheetMenu::storedSizesSurviveANewPresentation_data()
{
    QTest::addColumn<int>("stored");
    QTest::newRow("sizes carried over to a wider screen") << 320;
    QTest::newRow("sizes carried down to the smallest") << 1;
}

// Sizes beyond the fields' range, which only a carry-over writes, are shown
// and kept as stored when the presentation changes.
void TestSheetMenu::storedSizesSurviveANewPresentation()
{
    QFETCH(int, stored);
    MenuSheetFixture f;
    QVERIFY(f.mainSheet());
    f.record(LARGE)->fontSize() = stored;
    f.record(LARGE)->collapsedFontSize() = stored;
    f.fixture.scene->clearSelection();
    f.select();
    // The field has to show the stored size, 320px or 1px, and not the nearest size within its
    // range.
    QCOMPARE(f.mainSheet()->fontWidget()->fontSizeCombo()->currentText().trimmed(),
             QStringLiteral("%1px").arg(stored));
    QComboBox *presentation = f.mainSheet()->presentationCombo();
    const int row = presentation->findData(int(DataResponsiveMenu::PRESENTATION_COLLAPSED));
    presentation->setCurrentIndex(row);
    emit presentation->activated(row);
    QVERIFY(f.record(LARGE)->isCollapsed());
    // If a field had bounded its number when loading, storing the presentation could write the
    // bounded number back into the record.
    QCOMPARE(f.record(LARGE)->fontSize(), stored);
    QCOMPARE(f.record(LARGE)->collapsedFontSize(), stored);
}

void TestSheetMenu::uniformRenderingTakesTheBackgroundAsGradient()
{
    MenuSheetFixture f;
    QVERIFY(f.mainSheet());
    QVERIFY(f.edited()->normalState().linked());
    // The two colours must differ beforehand, or their equality after the change would prove
    // nothing.
    QVERIFY(f.edited()->normalState().gradientColor().color() !=
            f.edited()->normalState().backgroundColor().color());
    const int steps = f.stack()->count();
    QComboBox *type = f.mainSheet()->typeCombo();
    type->setFocus();
    // The key selects the next entry as a user would, so the combo box emits its own signals.
    QTest::keyClick(type, Qt::Key_Down);
    QCOMPARE(f.edited()->renderingType(), int(BUTTON_RENDERING_UNIFORM));
    QCOMPARE(f.edited()->normalState().gradientColor().color(),
             f.edited()->normalState().backgroundColor().color());
    // The rendering type and the gradient colour change in one step, so one undo takes back the
    // pair.
    QCOMPARE(f.stack()->count(), steps + 1);
}

void TestSheetMenu::typedSizeIsStoredForTheCurrentScreenOnly()
{
    MenuSheetFixture f;
    QVERIFY(f.mainSheet());
    const int smallSize = f.record(SMALL)->fontSize();
    QComboBox *size = f.mainSheet()->fontWidget()->fontSizeCombo();
    size->setEditText(QStringLiteral("17"));
    // setEditText() alone is not a confirmed entry; activated() stands for the user's
    // confirmation. The size was typed without a unit and is shown as 17px after the reload.
    emit size->activated(size->currentIndex());
    QCOMPARE(f.record(LARGE)->fontSize(), 17);
    QCOMPARE(f.record(SMALL)->fontSize(), smallSize);
    f.fixture.scene->clearSelection();
    f.select();
    QCOMPARE(f.mainSheet()->fontWidget()->fontSizeCombo()->currentText().trimmed(), QStringLiteral("17px"));
    // Stored back as it is shown.
    size = f.mainSheet()->fontWidget()->fontSizeCombo();
    // The field now reads "17px": its own display text has to be accepted and give 17 again.
    emit size->activated(size->currentIndex());
    QCOMPARE(f.record(LARGE)->fontSize(), 17);
}

void TestSheetMenu::severalSelectedLeaveTheControls()
{
    MenuSheetFixture f;
    QVERIFY(f.subSheet());
    SubMenuPropertiesWidget *panel = f.subSheet()->panel();
    const QString size = panel->fontWidget()->fontSizeCombo()->currentText();
    const QColor background = panel->colors()->backgroundPicker()->color();
    // The values behind the panel are changed first, so a reload would show 33 and red and be
    // noticed.
    f.record(LARGE)->subMenuFontSize() = 33;
    f.edited()->subMenu().backgroundColor() = WColorRGBA(Qt::red);
    SelectionChangeObject several;
    several.kind = SelectionChangeObject::KIND_SEVERAL;
    f.subSheet()->traitSelectionChangeFromScene(several);
    QCOMPARE(panel->fontWidget()->fontSizeCombo()->currentText(), size);
    QCOMPARE(panel->colors()->backgroundPicker()->color(), background);
}

void TestSheetMenu::subMenuTabFollowsThePresentation_data()
{
    QTest::addColumn<int>("presentation");
    QTest::addColumn<bool>("withRecord");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("bar: enabled") << 0 << true << true;
    QTest::newRow("collapsed: disabled") << 2 << true << false;
    QTest::newRow("no record: enabled") << 0 << false << true;
}

// The panel edits the lists of a bar, so it is disabled for a collapsed menu. Without a record for
// the screen there is no presentation to go by, and it stays enabled.
void TestSheetMenu::subMenuTabFollowsThePresentation()
{
    QFETCH(int, presentation);
    QFETCH(bool, withRecord);
    QFETCH(bool, enabled);
    MenuSheetFixture f;
    QVERIFY(f.subSheet());
    f.record(LARGE)->setPresentation(presentation);
    if (!withRecord)
        f.edited()->removeScreen(LARGE);
    // Confirms the setup: after removeScreen() the lookup gives null and must not have made a new
    // record.
    QCOMPARE(f.record(LARGE) != nullptr, withRecord);
    f.subSheet()->onSheetShown();
    QCOMPARE(f.subSheet()->panel()->isEnabled(), enabled);
}

void TestSheetMenu::listSizesAreShownAndStoredBack_data()
{
    QTest::addColumn<bool>("collapsedList");
    QTest::newRow("the sub-menu tab edits the bar's lists") << false;
    QTest::newRow("the small-screen panel edits the collapsed list") << true;
}

void TestSheetMenu::listSizesAreShownAndStoredBack()
{
    QFETCH(bool, collapsedList);
    MenuSheetFixture f;
    QVERIFY(f.mainSheet());
    // The list under test gets 17 and the other one a different size: 16 beside the collapsed
    // list, 20 beside the sub-menu. A panel bound to the wrong field would show 16 or 20.
    f.record(LARGE)->subMenuFontSize() = collapsedList ? 16 : 17;
    f.record(LARGE)->collapsedFontSize() = collapsedList ? 17 : 20;
    f.fixture.scene->clearSelection();
    f.select();
    SubMenuPropertiesWidget *panel =
        collapsedList ? f.mainSheet()->collapsedPanel()->listPanel() : f.subSheet()->panel();
    QComboBox *size = panel->fontWidget()->fontSizeCombo();
    QCOMPARE(size->currentText().trimmed(), QStringLiteral("17px"));
    const int steps = f.stack()->count();
    emit size->activated(size->currentIndex());
    QCOMPARE(collapsedList ? f.record(LARGE)->collapsedFontSize() : f.record(LARGE)->subMenuFontSize(), 17);
    size->setEditText(QStringLiteral("21px"));
    emit size->activated(size->currentIndex());
    QCOMPARE(collapsedList ? f.record(LARGE)->collapsedFontSize() : f.record(LARGE)->subMenuFontSize(), 21);
    // The other list keeps its size, 16 or 20, while the edited one goes to 21. The confirmation
    // of the unchanged 17 and that of 21 add one step in total.
    QCOMPARE(collapsedList ? f.record(LARGE)->subMenuFontSize() : f.record(LARGE)->collapsedFontSize(),
             collapsedList ? 16 : 20);
    QCOMPARE(f.stack()->count(), steps + 1);
}

// Switching the sticky menu on stores the whole box: the large option and the blue set beforehand
// must survive the click. A box that wrote its defaults instead would lose them.
void TestSheetMenu::stickyHeaderStoresTheWholeBoxInOneStep()
{
    MenuSheetFixture f;
    f.edited()->sticky().setLarge(true);
    f.edited()->sticky().backgroundColor() = WColorRGBA(QColor(Qt::blue));
    f.fixture.scene->clearSelection();
    f.select();
    QVERIFY(f.mainSheet());
    StickyMenuBox *box = f.mainSheet()->stickyBox();
    QVERIFY(!box->isChecked());
    // The inner options are loaded even while the box itself is off.
    QVERIFY(box->content()->largeBox()->isChecked());
    const int steps = f.stack()->count();
    box->checkBox()->click();
    QVERIFY(f.edited()->sticky().isEnabled());
    QVERIFY(f.edited()->sticky().isLarge());
    QCOMPARE(f.edited()->sticky().backgroundColor().color(), QColor(Qt::blue));
    QCOMPARE(f.stack()->count(), steps + 1);
    f.stack()->undo();
    QVERIFY(!f.edited()->sticky().isEnabled());
}

void TestSheetMenu::stickyColourReachesTheRecordThroughTheBox()
{
    MenuSheetFixture f;
    QVERIFY(f.mainSheet());
    StickyMenuBox *box = f.mainSheet()->stickyBox();
    ColorPicker *picker = box->content()->colorPicker();
    const QColor before = f.edited()->sticky().backgroundColor().color();
    // The picker shows a copy: changing it alone leaves the record.
    picker->setWColorMuted(WColorRGBA(QColor(Qt::green)));
    QCOMPARE(f.edited()->sticky().backgroundColor().color(), before);
    const int steps = f.stack()->count();
    chooseNextColor(QColor(Qt::red));
    picker->openChooser();
    QCOMPARE(f.edited()->sticky().backgroundColor().color(), QColor(Qt::red));
    // Choosing a colour must not switch the sticky menu on or make it large.
    QVERIFY(!f.edited()->sticky().isEnabled());
    QVERIFY(!f.edited()->sticky().isLarge());
    QCOMPARE(f.stack()->count(), steps + 1);
}

void TestSheetMenu::overHeaderStoresTheSwitch()
{
    MenuSheetFixture f;
    QVERIFY(f.mainSheet());
    StateOverSubMenuBox *box = f.mainSheet()->overBox();
    // Loaded without a step.
    QVERIFY(box->isChecked());
    const int steps = f.stack()->count();
    // The box starts checked, so the first click stores false and the second true.
    box->checkBox()->click();
    QVERIFY(!f.edited()->overState().isEnabled());
    QCOMPARE(f.stack()->count(), steps + 1);
    box->checkBox()->click();
    QVERIFY(f.edited()->overState().isEnabled());
}

void TestSheetMenu::languagesEntryOfASiteInOneLanguage()
{
    MenuSheetFixture f;
    f.fixture.project->langSettings().setMultilangEnabled(false);
    DataItemMenuEntry languages;
    languages.setEntryType(DataItemMenuEntry::ENTRY_LANGUAGES);
    f.edited()->entries().append(languages);
    // Built directly instead of through runManager(), since nothing here needs the dialog to run
    // or to close.
    MenuManagerDialog dialog(f.mainSheet(), f.edited());
    // With one language there is nothing to switch between, so no button offers the entry; one
    // that is already stored must still be listed.
    QVERIFY(!dialog.multilangButton());
    DraggableViewWidgetItem *row = viewportOf(&dialog)->roots().last();
    QCOMPARE(row->properties().value(DelegateMenuTreeView::TYPE_ROLE).toInt(),
             int(DataItemMenuEntry::ENTRY_LANGUAGES));
    QCOMPARE(row->properties().value(Qt::UserRole).toInt(), 0);
}

void TestSheetMenu::languagesEntryOfAMultilingualSite()
{
    MenuSheetFixture f;
    {
        // Destroyed at the end of the block without accept(), so the entry added here is not
        // stored and the second dialog starts again from three.
        MenuManagerDialog dialog(f.mainSheet(), f.edited());
        QVERIFY(dialog.multilangButton());
        dialog.multilangButton()->click();
        // The button puts the entry first, before the three of the menu.
        DraggableViewWidgetItem *first = viewportOf(&dialog)->roots().first();
        QCOMPARE(first->properties().value(DelegateMenuTreeView::TYPE_ROLE).toInt(),
                 int(DataItemMenuEntry::ENTRY_LANGUAGES));
        QCOMPARE(viewportOf(&dialog)->roots().size(), 4);
    }
    MenuManagerDialog dialog(f.mainSheet(), f.edited());
    dialog.resize(800, 600);
    // Shown for real, because a drop is resolved by the items' geometry, which is empty until the
    // layout has run.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, TEST_WAIT_MS));
    DraggableItemViewViewport *viewport = viewportOf(&dialog);
    QTRY_VERIFY_WITH_TIMEOUT(viewport->roots().last()->geometry().height() > 0, TEST_WAIT_MS);
    // Dropped on the lower band of the last entry: after it.
    DraggableViewWidgetItem *last = viewport->roots().last();
    QMimeData mime;
    MixPropertyMenu languages;
    languages.entry().setEntryType(DataItemMenuEntry::ENTRY_LANGUAGES);
    // The drag carries the whole row as XML under this format name; the viewport makes the new
    // item from it.
    mime.setData(QStringLiteral("zq5"), languages.toString(QString()).toUtf8());
    bool accepted = false;
    dropOn(viewport, last->geometry().topLeft() + QPoint(100, last->geometry().height() - 3), mime,
           &accepted);
    QVERIFY(accepted);
    QCOMPARE(viewport->roots().size(), 4);
    QCOMPARE(viewport->roots().last()->properties().value(DelegateMenuTreeView::TYPE_ROLE).toInt(),
             int(DataItemMenuEntry::ENTRY_LANGUAGES));
}

void TestSheetMenu::newItemGetsItsUidOnOk()
{
    MenuSheetFixture f;
    QVERIFY(f.mainSheet());
    runManager(f, [](MenuManagerDialog *dialog) {
        viewportOf(dialog)->addNewItem();
        DraggableViewWidgetItem *added = viewportOf(dialog)->currentItemWidget();
        const MixPropertyMenu row = rowOf(added->data());
        QCOMPARE(row.entry().label().toPlainText(FR), QStringLiteral("New menu item"));
        // The uid stays empty while the dialog is open and is given when it is accepted.
        QVERIFY(row.entry().uuid().isEmpty());
        QCOMPARE(formOf(dialog)->labelEdit()->text(), QStringLiteral("New menu item"));
        dialog->accept();
    });
    QCOMPARE(f.edited()->entries().size(), 4);
    // Three entries of the default menu and the new one make four. A duplicate uid would shrink
    // the set below four; one empty uid would not, so it is looked for separately.
    QSet<QString> uids;
    for (const DataItemMenuEntry &entry : f.edited()->entries())
        uids.insert(entry.uuid());
    QCOMPARE(uids.size(), 4);
    QVERIFY(!uids.contains(QString()));
}

void TestSheetMenu::labelsAreStoredSimplifiedInTheirLanguage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("blanks only: empty") << QStringLiteral("   ") << QString();
    QTest::newRow("blanks trimmed and reduced") << QStringLiteral("  a   b ") << QStringLiteral("a b");
}

void TestSheetMenu::labelsAreStoredSimplifiedInTheirLanguage()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    MenuSheetFixture f;
    QVERIFY(f.mainSheet());
    runManager(f, [typed](MenuManagerDialog *dialog) {
        QLineEdit *edit = formOf(dialog)->labelEdit();
        // The typed text replaces the French label of the first entry, which the form edits when
        // the dialog opens.
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        dialog->accept();
    });
    QCOMPARE(f.edited()->entries().first().label().toPlainText(FR), stored);
    // Storing one language must leave the others: English keeps the label given by the fixture.
    QCOMPARE(f.edited()->entries().first().label().toPlainText(EN), QStringLiteral("Home"));
}

void TestSheetMenu::formOffersMenuLinksAndHidesForLanguages()
{
    MenuSheetFixture f;
    MenuManagerDialog dialog(f.mainSheet(), f.edited());
    PropertyMenuEntryWidgetContentWidget *form = formOf(&dialog);
    // 219 is 128 + 64 + 16 + 8 + 2 + 1, so six kinds of link are allowed, the same mask the
    // palette button has in the link tab.
    QCOMPARE(form->linkWidget()->allowedTypes(), 219);
    QCOMPARE(form->linkWidget()->minimumHeight(), 50);
    // The children must also be found by these object names, so renaming one breaks the lookup
    // even if the accessors still work.
    QCOMPARE(form->findChild<QLineEdit *>(QStringLiteral("edit_label")), form->labelEdit());
    QCOMPARE(form->findChild<LinkWidget *>(QStringLiteral("widget_link")), form->linkWidget());
    QVERIFY(form->findChild<QLabel *>(QStringLiteral("label")));
    QVERIFY(form->findChild<QLabel *>(QStringLiteral("label_2")));
    QVERIFY(!form->isHidden());
    // The click adds the languages entry and makes it current; the form does not serve that entry
    // and hides.
    dialog.multilangButton()->click();
    QVERIFY(form->isHidden());
}

void TestSheetMenu::treeStaysWithinThreeLevels()
{
    MenuSheetFixture f;
    f.edited()->entries() = nestedEntries();
    DataItemMenuEntry languages;
    languages.setEntryType(DataItemMenuEntry::ENTRY_LANGUAGES);
    f.edited()->entries().append(languages);
    MenuManagerDialog dialog(f.mainSheet(), f.edited());
    dialog.resize(800, 600);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, TEST_WAIT_MS));
    DraggableItemViewViewport *viewport = viewportOf(&dialog);
    const QList<DraggableViewWidgetItem *> &roots = viewport->roots();
    // "a", "b" and "c" sit on levels one, two and three, and level three is the last. The
    // languages entry takes no child although it is a root.
    QVERIFY(itemLabelled(roots, QStringLiteral("a"))->canAddChild());
    QVERIFY(itemLabelled(roots, QStringLiteral("b"))->canAddChild());
    QVERIFY(!itemLabelled(roots, QStringLiteral("c"))->canAddChild());
    QVERIFY(!roots.last()->canAddChild());

    // "d" and its child moved into "b" would make a fourth level; below it, a third.
    DraggableViewWidgetItem *b = itemLabelled(roots, QStringLiteral("b"));
    QTRY_VERIFY_WITH_TIMEOUT(b->geometry().height() > 0, TEST_WAIT_MS);
    // Marks "d" as the item being moved, as a started drag would; the payload below is empty
    // because the item is already in the tree.
    itemLabelled(roots, QStringLiteral("d"))->setDragging(true);
    QMimeData move;
    move.setData(QStringLiteral("zq5"), QByteArray());
    // "d" dropped into "b" would land on level three and its child "e" on level four. The refusal
    // has to come from the height of the moved branch: "d" alone would still fit.
    const QPoint middle = b->geometry().topLeft() + QPoint(100, 25);
    QDragEnterEvent enter(middle, Qt::MoveAction, &move, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent over(middle, Qt::MoveAction, &move, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &over);
    QVERIFY(!over.isAccepted());
    // Sent although the move was refused: the drop must be turned down on its own and leave the
    // tree as it was, with "c" in "b" and three roots.
    QDropEvent drop(middle, Qt::MoveAction, &move, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    viewport->clearDraggingFlags();
    QCOMPARE(b->children().size(), 1);
    QCOMPARE(viewport->roots().size(), 3);
}

void TestSheetMenu::chooserOfParents_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("change");
    // enabledBefore is read after the change but in the same dialog, enabledAfterReopening in a
    // second one.
    QTest::addColumn<bool>("enabledBefore");
    QTest::addColumn<bool>("enabledAfterReopening");
    QTest::newRow("a parent shows its link, disabled") << "a" << QString() << false << false;
    QTest::newRow("a leaf given a child stays enabled until reopened") << "e"
                                                                       << "add child" << true << false;
    QTest::newRow("a parent whose children were removed stays disabled until reopened")
        << "b"
        << "remove children" << false << true;
}

// The link chooser is off for an entry that has children, but this is not updated while the tree
// is being edited. So "e" stays enabled after it gets a child and is disabled at the next opening;
// "b" goes the other way once "c" is removed.
void TestSheetMenu::chooserOfParents()
{
    QFETCH(QString, label);
    QFETCH(QString, change);
    QFETCH(bool, enabledBefore);
    QFETCH(bool, enabledAfterReopening);
    MenuSheetFixture f;
    f.edited()->entries() = nestedEntries();
    ScriptedMessageBoxes boxes(QMessageBox::Yes);
    // Read inside the dialog, compared once it is closed.
    bool before = !enabledBefore;
    int shownKind = 0;
    runManager(f, [&](MenuManagerDialog *dialog) {
        DraggableItemViewViewport *viewport = viewportOf(dialog);
        DraggableViewWidgetItem *item = itemLabelled(viewport->roots(), label);
        if (change == QLatin1String("add child")) {
            viewport->setCurrentItem(item);
            item->addChildButton()->click();
        } else if (change == QLatin1String("remove children")) {
            DraggableViewWidgetItem *child = item->children().first();
            viewport->setCurrentItem(child);
            child->removeButton()->click();
        }
        // Selected again by label, since adding or removing a child can make another item current,
        // and the form shows the current item.
        viewport->setCurrentItem(itemLabelled(viewport->roots(), label));
        before = formOf(dialog)->linkWidget()->isEnabled();
        shownKind = formOf(dialog)->linkWidget()->kindCombo()->currentData().toInt();
        // Accepted so that the second manager opens on the changed entries.
        dialog->accept();
    });
    QCOMPARE(before, enabledBefore);
    if (label == QLatin1String("a"))
        QCOMPARE(shownKind, int(LINK_URL));
    // Starts as the opposite of what is expected, so a manager that did not open cannot pass.
    bool after = !enabledAfterReopening;
    runManager(f, [&](MenuManagerDialog *dialog) {
        DraggableItemViewViewport *viewport = viewportOf(dialog);
        viewport->setCurrentItem(itemLabelled(viewport->roots(), label));
        after = formOf(dialog)->linkWidget()->isEnabled();
        dialog->reject();
    });
    QCOMPARE(after, enabledAfterReopening);
    // A parent keeps its link.
    const auto *kept =
        dynamic_cast<const EntityUrl_www *>(f.edited()->entries().first().link().linkTargetConst());
    QVERIFY(kept);
    QCOMPARE(kept->url(), QStringLiteral("https://example.org/a"));
}

void TestSheetMenu::cancelChangesNothing()
{
    MenuSheetFixture f;
    QVERIFY(f.mainSheet());
    // Waits for the first rendering, so that the later comparison starts from a view that shows
    // the menu.
    QTRY_COMPARE_WITH_TIMEOUT(f.shownLabels(), QStringLiteral("My menu 1|My menu 2|My menu 3"), TEST_WAIT_MS);
    const QString before = f.edited()->toString();
    const int steps = f.stack()->count();
    runManager(f, [](MenuManagerDialog *dialog) {
        QTest::keyClicks(formOf(dialog)->labelEdit(), QStringLiteral(" changed"));
        viewportOf(dialog)->addNewItem();
        dialog->reject();
    });
    QCOMPARE(f.edited()->toString(), before);
    QCOMPARE(f.stack()->count(), steps);
    QCOMPARE(f.shownLabels(), QStringLiteral("My menu 1|My menu 2|My menu 3"));
}

void TestSheetMenu::okIsOneStepShownInTheView()
{
    MenuSheetFixture f;
    QVERIFY(f.mainSheet());
    QTRY_COMPARE_WITH_TIMEOUT(f.shownLabels(), QStringLiteral("My menu 1|My menu 2|My menu 3"), TEST_WAIT_MS);
    const int steps = f.stack()->count();
    runManager(f, [](MenuManagerDialog *dialog) {
        QLineEdit *edit = formOf(dialog)->labelEdit();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Accueil"));
        dialog->accept();
    });
    QCOMPARE(f.stack()->count(), steps + 1);
    // The stack counts at once, whereas the view is updated later and has to be waited for, after
    // the undo as well.
    QTRY_COMPARE_WITH_TIMEOUT(f.shownLabels(), QStringLiteral("Accueil|My menu 2|My menu 3"), TEST_WAIT_MS);
    f.stack()->undo();
    QCOMPARE(f.edited()->entries().first().label().toPlainText(FR), QStringLiteral("My menu 1"));
    QTRY_COMPARE_WITH_TIMEOUT(f.shownLabels(), QStringLiteral("My menu 1|My menu 2|My menu 3"), TEST_WAIT_MS);
}

void TestSheetMenu::paintsItems_data()
{
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("pen");
    QTest::newRow("selected entry") << true << true << 1 << "Home" << QColor("#337ab7") << QColor(Qt::white);
    QTest::newRow("other entry") << true << false << 1 << "Home" << QColor("#e1e8f7") << QColor(Qt::black);
    // Three languages are active in the fixture: French, English and the German it adds. With
    // multilingual mode off the count drops to one.
    QTest::newRow("languages entry counts the active languages")
        << true << false << 2 << "3 List of multilang" << QColor("#e1e8f7") << QColor(Qt::black);
    QTest::newRow("languages entry of a site in one language")
        << false << false << 2 << "1 List of multilang" << QColor("#e1e8f7") << QColor(Qt::black);
}

// Compares the delegate's picture with one drawn here by plain painter calls, pixel by pixel. The
// order of drawing matters: the outline and the text go over the fill.
void TestSheetMenu::paintsItems()
{
    QFETCH(bool, multilingual);
    QFETCH(bool, selected);
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QColor, fill);
    QFETCH(QColor, pen);
    MenuSheetFixture f;
    f.fixture.project->langSettings().setMultilangEnabled(multilingual);
    LangKey lang(FR);
    DelegateMenuTreeView delegate(nullptr, &lang);
    MixPropertyMenu row;
    row.entry().setEntryType(type);
    row.entry().label().setPlainText(FR, QStringLiteral("Home"));
    QMap<int, QVariant> properties;
    // The delegate paints from these properties and not from the XML, so they are loaded first.
    delegate.loadItemProperties(row.toString(QString()), &properties);
    DraggableItemPaintOption option;
    option.rect = QRect(0, 0, 300, 50);
    option.selected = selected;
    // One row taller than the item: drawRect() with a one-pixel pen puts the bottom line at y =
    // 50, outside the 50 rows of the rectangle. The right line at x = 300 falls off the image in
    // both pictures.
    QImage painted(300, 51, QImage::Format_ARGB32);
    painted.fill(Qt::transparent);
    {
        QPainter painter(&painted);
        delegate.paintItem(&painter, option, properties);
    }
    // The expected picture: the fill, a gray outline and the text 36.25 px
    // from the left, vertically centred.
    QImage expected(300, 51, QImage::Format_ARGB32);
    expected.fill(Qt::transparent);
    {
        QPainter painter(&expected);
        painter.fillRect(option.rect, fill);
        painter.setPen(QColor(Qt::gray));
        painter.drawRect(option.rect);
        painter.setPen(pen);
        // The text starts 5 px after the remove button, which ends at 6.25 + 25 = 31.25 for a
        // height of 50.
        painter.drawText(QRectF(36.25, 0, 300 - 36.25, 50), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    QCOMPARE(painted, expected);
}

void TestSheetMenu::decorationRects_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRectF>("rect");
    // For the item of 300 x 50: 0.7 x 50 = 35, centred at (50 - 35) / 2 = 7.5, and ending at
    // 296.25, which is 3.75 from the right. The remove button is 25 high, centred at 12.5 and 6.25
    // from the left. For these two the side margin is a quarter of the height left over.
    QTest::newRow("add child: right, 0.7 of the height") << 1 << QRectF(261.25, 7.5, 35, 35);
    QTest::newRow("remove: left, half the height") << 2 << QRectF(6.25, 12.5, 25, 25);
    QTest::newRow("any other kind") << 0 << QRectF(0, 0, 20, 20);
}

void TestSheetMenu::decorationRects()
{
    QFETCH(int, kind);
    QFETCH(QRectF, rect);
    QCOMPARE(DelegateMenuTreeView::decorationRect(QRectF(0, 0, 300, 50), kind), rect);
}

void TestSheetMenu::dialogSizeAndRememberedGeometry()
{
    QTemporaryDir settingsFolder;
    // Points the settings at an empty folder before the fixture is made, so no geometry of an
    // earlier run is found.
    TestSettings settings(settingsFolder.path());
    MenuSheetFixture f;
    QVERIFY(f.mainSheet());
    runManager(f, [](MenuManagerDialog *dialog) {
        // 500 x 500 at least, and never narrower than its content.
        QCOMPARE(dialog->minimumHeight(), 500);
        QVERIFY(dialog->minimumWidth() >= 500);
        QVERIFY(dialog->minimumWidth() >= dialog->layout()->minimumSize().width());
        QCOMPARE(dialog->propertyPane()->maximumWidth(), 350);
        // The size has to exceed the minimum, or it would be bounded. The second opening must get
        // it from what the first one remembered, although that one was cancelled.
        dialog->resize(777, 666);
        dialog->reject();
    });
    runManager(f, [](MenuManagerDialog *dialog) {
        QCOMPARE(dialog->size(), QSize(777, 666));
        dialog->reject();
    });
}

// Opened at its own size (no geometry remembered): the tree needs no
// horizontal scrolling and shows the "+" of a hovered entry inside its
// viewport; the child it adds is the entry highlighted and the one the form
// edits. Read inside the dialog, compared once it is closed.
void TestSheetMenu::addChildShownAtTheDefaultSizeSelectsTheChild()
{
    QTemporaryDir settingsFolder;
    TestSettings settings(settingsFolder.path());
    MenuSheetFixture f;
    QVERIFY(f.mainSheet());
    // The results start at values the checks reject, so one that the action did not reach fails
    // its check.
    int scrollRange = -1;
    QRect plusShown;
    QRect viewportArea;
    bool laidOut = false;
    bool firstSelectedAtOpening = false;
    bool childCurrent = false;
    bool childSelected = false;
    bool firstSelectedAfter = true;
    QString edited;
    runManager(f, [&](MenuManagerDialog *dialog) {
        DraggableItemView *view = dialog->treeView();
        DraggableItemViewViewport *viewport = viewportOf(dialog);
        DraggableViewWidgetItem *first = viewport->roots().first();
        laidOut = QTest::qWaitForWindowExposed(dialog, TEST_WAIT_MS) &&
                  QTest::qWaitFor([first] { return first->geometry().height() > 0; }, TEST_WAIT_MS);
        scrollRange = view->horizontalScrollBar()->maximum();
        viewportArea = view->viewport()->rect();
        firstSelectedAtOpening = first->isSelected();
        // The enter event stands for hovering, without moving the real pointer.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(first, &enter);
        QAbstractButton *plus = first->addChildButton();
        // The rectangle stays empty if the button does not show, which the isEmpty() check turns
        // into a failure; otherwise it is moved into the viewport's coordinates to be compared
        // with its area.
        if (plus->isVisible())
            plusShown = QRect(plus->mapTo(view->viewport(), QPoint()), plus->size());
        QTest::mouseClick(plus, Qt::LeftButton);
        // value(0) gives null when no child was added; the tests of child below keep that case
        // from crashing.
        DraggableViewWidgetItem *child = first->children().value(0);
        childCurrent = child && viewport->currentItemWidget() == child;
        childSelected = child && child->isSelected();
        firstSelectedAfter = first->isSelected();
        edited = formOf(dialog)->labelEdit()->text();
        dialog->reject();
    });
    QVERIFY2(laidOut, "the dialog was not shown with its first item laid out within a minute");
    QCOMPARE(scrollRange, 0);
    QVERIFY(firstSelectedAtOpening);
    QVERIFY2(!plusShown.isEmpty() && viewportArea.contains(plusShown),
             qPrintable(QStringLiteral("+ at %1,%2 %3x%4 in %5x%6")
                            .arg(plusShown.x())
                            .arg(plusShown.y())
                            .arg(plusShown.width())
                            .arg(plusShown.height())
                            .arg(viewportArea.width())
                            .arg(viewportArea.height())));
    QVERIFY(childCurrent);
    QVERIFY(childSelected);
    QVERIFY(!firstSelectedAfter);
    QCOMPARE(edited, QStringLiteral("New menu item"));
}

EDITOR_TEST_MAIN(TestSheetMenu)
#include "tst_sheetmenu.moc"
