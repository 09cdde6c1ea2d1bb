/*
 * Exercises the page tree and the template tree of the editor's panel against a real project
 * folder that is rebuilt for each test. A test typically opens the folder through OpenedPanel,
 * acts through actions, menus, key presses or synthetic drag events, then compares the tree items,
 * the emitted signals, the painted pixels and the files read back from disk. The free functions
 * turn user gestures into calls, and the _data functions feed rows to the test of the same name.
 * ManagerCurrentPage, GuiEditorSignalConnector and the clipboard are shared by the whole process,
 * so tests set the current page or clear the clipboard themselves where it matters. A test that
 * needs another project replaces mDir and mFolder before it opens the panel.
 */
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/Scene.h"
#include "EditorTestMain.h"
#include "FileUtils.h"
#include "GeneralGui/AssociationLayerWidget.h"
#include "GeneralGui/PageTreeWidgetItem.h"
#include "GeneralGui/StylizedHeaderView.h"
#include "GeneralGui/TemplateSelectorMenu.h"
#include "Label.h"
#include "LocalisationTools.h"
#include "MainToolBarAndMenu/QuorMainToolbar.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "PageTreesFixture.h"
#include "Project/ProjectData.h"
#include "ScriptedMessageBoxes.h"
#include "ShownToolTip.h"
#include "SignalRecorder.h"
#include "TestComponent.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace PageTreeItemRoles;

namespace {

// The texts of a menu's entries, separators left out; a submenu by its title.
QStringList entriesOf(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        // QMenu keeps separators in actions() too; without this test they would add further
        // strings, and the expected lists would have to mirror the grouping of the menu.
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

// The point is in image pixels. Callers pass widget coordinates of a grabbed viewport, so both
// agree as long as the grab has a device pixel ratio of 1.
QColor pixelAt(const QImage &image, const QPoint &point)
{
    return image.pixelColor(point);
}

// The colour the tree paints now in its markers' column, dy pixels below the
// centre of the item's row.
QColor markerBeside(QTreeWidget *tree, QTreeWidgetItem *item, int dy)
{
    // The rectangle starts after the item's indentation, so 7 pixels to its left is still on the
    // row but outside the item's own cell. A positive dy samples the lower half of the marker, a
    // negative one the upper half.
    const QRect row = tree->visualItemRect(item);
    // Grabs the viewport anew on each call, so a polling check sees a later repaint and not a
    // stale picture.
    return pixelAt(tree->viewport()->grab().toImage(), QPoint(row.left() - 7, row.center().y() + dy));
}

// The drag payload of the tree's item, as a drag of it carries it.
QMimeData *dragPayload(BasePageTreeWidget *source, QTreeWidgetItem *item)
{
    // Making the item current is more than a way to get its index: the tree reports the selection,
    // the current page follows it and the other tree loses its own. After a payload is taken from
    // the templates tree, the pages tree therefore has no current item until something sets one.
    source->setCurrentItem(item);
    // mimeData() returns a new object that belongs to the caller; dragAndDrop() takes it over and
    // deletes it.
    QMimeData *payload = source->model()->mimeData({source->currentIndex()});
    // Only a warning, because QVERIFY contains a plain return and cannot be used in a function
    // that returns a value.
    if (BasePageTreeWidget::dragSourceOf(payload) != source)
        qWarning("the payload does not name its tree");
    return payload;
}

// The viewport point of the item's row, or a point below every row.
QPoint pointOn(QTreeWidget *tree, const QTreeWidgetItem *item)
{
    // A row inside a collapsed folder has no visible rectangle, and the centre of an empty one
    // would name no row, so everything is expanded first.
    tree->expandAll();
    if (item)
        return tree->visualItemRect(item).center();
    // Counts on the rows leaving the bottom of the viewport free; with a tree tall enough to fill
    // it, this point would fall on an item.
    return QPoint(10, tree->viewport()->height() - 5);
}

// Sends a drag enter, a drag move then a drop of the payload at the point; whether the drop was accepted.
bool dragAndDrop(QTreeWidget *target, QMimeData *payload, const QPoint &at, bool *moveAccepted = nullptr)
{
    // No modifier is held and both copy and move are offered, so the choice between them is left
    // to the receiving tree.
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, payload, Qt::LeftButton, Qt::NoModifier);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, payload, Qt::LeftButton, Qt::NoModifier);
    // The enter has to be sent before the others, whatever the order in which the events are
    // built: QApplication passes moves and drops on to the widget that accepted the enter.
    QApplication::sendEvent(target->viewport(), &enter);
    QApplication::sendEvent(target->viewport(), &move);
    // Read apart from the drop, so that a caller can check that the tree already agreed while the
    // drag hovered, not just at the release.
    if (moveAccepted)
        *moveAccepted = move.isAccepted();
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, payload, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target->viewport(), &drop);
    // The payload must not be used after the call, so each drop needs a fresh one from
    // dragPayload().
    delete payload;
    return drop.isAccepted();
}

// Compares through rgb(), which leaves the alpha out and rounds to 8 bits per channel. The
// operator of QColor also compares the colour's specification and its 16-bit channels, which can
// differ between a painted pixel and a colour made from a name.
bool sameColor(const QColor &a, const QColor &b)
{
    return a.rgb() == b.rgb();
}

// The button of the tree's header that triggers the action, found by its
// tooltip as the user finds it; null when there is none.
QPushButton *headerButton(const BasePageTreeWidget *tree, const QAction *action)
{
    for (QPushButton *button : tree->header()->findChildren<QPushButton *>()) {
        // The texts must match exactly, and of two buttons with the same tooltip the first child
        // is returned. An action offered only in the header's menu matches none, which is what
        // sends makeFromHeader() down its second path.
        if (button->toolTip() == action->toolTip())
            return button;
    }
    return nullptr;
}

// Makes a new item with the action as the user does from the tree's
// header: a click on its button, or, for an action without one, on its
// entry in the menu of the header's last button.
void makeFromHeader(const BasePageTreeWidget *tree, QAction *action)
{
    if (QPushButton *button = headerButton(tree, action)) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    // Queued before the click that opens the menu: if the menu runs its own event loop,
    // mouseClick() does not return until the menu is closed, and only a timer can act inside that
    // loop.
    QTimer::singleShot(0, [action] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // The wait comes before actionGeometry() is used, because the entry's rectangle is
        // meaningful once the menu has been laid out and shown.
        if (!menu || !QTest::qWaitForWindowExposed(menu, TEST_WAIT_MS)) {
            qWarning("the header's menu is not shown");
            return;
        }
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
    });
    // findChildren() lists the buttons in the order of the header's children, so this depends on
    // the menu's button coming last. The header must have buttons at all: a tree in selector mode
    // has none, and last() needs a list that is not empty.
    QTest::mouseClick(tree->header()->findChildren<QPushButton *>().last(), Qt::LeftButton);
    // A desktop gives the activation back to the window once its menu has
    // closed; the offscreen platform leaves no window active.
    QApplication::setActiveWindow(tree->window());
}

// The items of both trees of the panel.
int itemCount(const OpenedPanel &panel)
{
    int count = 0;
    // The casts give both pointers one type, which the braced list needs to be iterated.
    for (QTreeWidget *tree :
         {static_cast<QTreeWidget *>(panel.pages), static_cast<QTreeWidget *>(panel.templates)}) {
        // The iterator walks nested items as well, collapsed or not, so an item made inside a
        // folder counts like one at the top level.
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            ++count;
    }
    return count;
}

// Renames the tree's current item by typing the text into the editor the rename action opens.
void typeName(BasePageTreeWidget *tree, const QString &text)
{
    tree->renameAction()->trigger();
    // An item view places the editor of a cell on its viewport, so the line edit is looked for
    // there and not among the tree's other children.
    auto *editor = tree->viewport()->findChild<QLineEdit *>();
    // A failure here leaves this helper alone, not the test that called it; the test is marked as
    // failed but goes on with its next statement.
    QVERIFY(editor);
    // Replaces the proposed name as a whole, so the text reaches the tree exactly as given,
    // leading and double spaces included.
    editor->setText(text);
    // The standard item delegate commits on Return through a queued call, so the new name may not
    // be in place when this returns. The callers poll for the effect with the QTRY macros.
    QTest::keyClick(editor, Qt::Key_Return);
}

} // namespace

// QTest calls init() and cleanup() around each data row as well as each plain test, so a row that
// renames, moves or deletes something starts from a freshly written site and leaves nothing to the
// next.
class TestPageTrees : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> mDir;
    // Lies inside mDir and is valid only while that directory exists, so the two are replaced
    // together.
    QString mFolder;

    // A new folder holding the site.
    void writeSite()
    {
        // Assigning a new directory destroys the former one and removes its content from disk.
        mDir = std::make_unique<QTemporaryDir>();
        mFolder = projectFolder(*mDir);
        // Called from init(), so a failure to write the project keeps QTest from running the test
        // function on a missing folder.
        QVERIFY(ProjectBuilder::write(mFolder, buildSite));
    }

private slots:
    // Runs once, ahead of the first init(), so the components are registered before a project is
    // written or opened.
    void initTestCase() { registerTestComponents(); }
    void init() { writeSite(); }
    // The locals of a test, its OpenedPanel among them, are already gone by now, so the project is
    // closed before its folder is removed.
    void cleanup() { mDir.reset(); }

    void order()
    {
        // Puts a project with telling labels in place of the site that init() has just written.
        mDir = std::make_unique<QTemporaryDir>();
        mFolder = projectFolder(*mDir);
        QVERIFY(ProjectBuilder::write(mFolder, [](Project &project) {
            // The home page gets the label that sorts last, so that its place at the front can
            // only come from being the home page.
            project.homePage()->setLabel(QStringLiteral("z"));
            ProjectBuilder::addFolder(project, QString(), QStringLiteral("F"));
            ProjectBuilder::addFolder(project, QStringLiteral("F"), QStringLiteral("folder"));
            // "b" is added before "a", so the order of creation differs from the expected one.
            ProjectBuilder::putInFolder(project, QStringLiteral("F"),
                                        ProjectBuilder::addPage(project, QStringLiteral("b"))->uid());
            ProjectBuilder::putInFolder(project, QStringLiteral("F"),
                                        ProjectBuilder::addPage(project, QStringLiteral("a"))->uid());
            ProjectBuilder::putInFolder(project, QStringLiteral("F"), project.homePage()->uid());
            // Renames the layers that a new project has besides its two masters. The expected list
            // holds "Zeta" once, so there must be exactly one of them.
            for (PageTemplate *layer : project.templates()) {
                if (!layer->isMasterOrMasterBottom())
                    layer->setLabel(QStringLiteral("Zeta"));
            }
            // Added after the layer renamed "Zeta" although it sorts before it, again to tell
            // sorting from the order of creation.
            ProjectBuilder::addLayer(project, QStringLiteral("Alpha"), 1, SiteColors::FOOTER);
        }));
        OpenedPanel panel(mFolder);
        QVERIFY2(panel.opened, qPrintable(panel.error));

        // Plain sorting by label would give a, b, folder, z. The home page comes first in its
        // folder instead, and the other pages follow by label with the sub-folder at the end.
        QCOMPARE(OpenedPanel::childTexts(panel.pages, panel.item("F")),
                 (QStringList{"z", "a", "b", "folder"}));
        const QStringList templates{"[MASTER]", "[MASTER bottom]", "Alpha", "Zeta"};
        QCOMPARE(OpenedPanel::childTexts(panel.templates, nullptr), templates);

        QHeaderView *header = panel.templates->header();
        // A click on the header away from its buttons turns the sort order round; x = 20 is taken
        // to be clear of them.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(20, header->height() / 2));
        QStringList reversed = templates;
        // The whole list is turned round, so the masters, first before the click, must come last
        // after it: Zeta, Alpha, [MASTER bottom], [MASTER].
        std::reverse(reversed.begin(), reversed.end());
        QCOMPARE(OpenedPanel::childTexts(panel.templates, nullptr), reversed);
    }

    // The rows give kind 1 to pages, 2 to templates and 0 to folders and to a uid without a page.
    // The layer kind is 0 for a top layer and 1 for a bottom one, and stays 0 for whatever is not
    // a template.
    void fill_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("selectorMode");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("homePage");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("layerKind");
        QTest::addColumn<bool>("isTemplate");
        QTest::addColumn<bool>("master");
        QTest::addColumn<bool>("masterBottom");
        QTest::addColumn<QString>("topColor");
        QTest::addColumn<QString>("bottomColor");
        QTest::addColumn<int>("flags");

        // Each set of flags extends the one before: selector mode and the masters stop at
        // checkable, the home page at editable, and ordinary pages, layers and folders can also be
        // dragged and dropped on.
        const int checkable = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
        const int editable = checkable | Qt::ItemIsEditable;
        const int movable = editable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
        // Stands for an invalid colour, which fill() turns into an empty string before it
        // compares.
        const QString none;
        QTest::newRow("home page: editable only") << "Home" << false << true << true << false << 1 << 0
                                                  << false << false << false << none << none << editable;
        QTest::newRow("page with a top layer: its colour above")
            << "About" << false << true << false << false << 1 << 0 << false << false << false
            << SiteColors::HEADER << none << movable;
        QTest::newRow("page with only a bottom layer: its colour below")
            << "Contact" << false << true << false << false << 1 << 0 << false << false << false << none
            << SiteColors::FOOTER << movable;
        QTest::newRow("master: neither editable nor draggable")
            << "master" << false << true << false << false << 2 << 0 << true << true << false
            << SiteColors::MASTER << none << checkable;
        // A template shows its own colour in the top colour even when it is a bottom layer, as
        // here and in the Footer row; the bottom colour is used for the bottom layer of a page.
        QTest::newRow("master bottom: neither editable nor draggable")
            << "master bottom" << false << true << false << false << 2 << 1 << true << false << true
            << SiteColors::MASTER_BOTTOM << none << checkable;
        QTest::newRow("top layer") << "Header" << false << true << false << false << 2 << 0 << true << false
                                   << false << SiteColors::HEADER << none << movable;
        QTest::newRow("bottom layer") << "Footer" << false << true << false << false << 2 << 1 << true
                                      << false << false << SiteColors::FOOTER << none << movable;
        QTest::newRow("folder") << "folder Company" << false << true << false << true << 0 << 0 << false
                                << false << false << none << none << movable;
        // The flags are -1 because they are not compared for an item that was not filled.
        QTest::newRow("vanished uid") << "vanished" << false << false << false << false << 0 << 0 << false
                                      << false << false << none << none << -1;
        // The same page as in the second row, which is movable there: selector mode takes away
        // editing, dragging and dropping but leaves the colours.
        QTest::newRow("ordinary page in selector mode: checkable only")
            << "About" << true << true << false << false << 1 << 0 << false << false << false
            << SiteColors::HEADER << none << checkable;
        QTest::newRow("layer in selector mode: checkable only")
            << "Footer" << true << true << false << false << 2 << 1 << true << false << false
            << SiteColors::FOOTER << none << checkable;
        QTest::newRow("folder in selector mode: checkable only")
            << "folder Company" << true << true << false << true << 0 << 0 << false << false << false << none
            << none << checkable;
    }
    void fill()
    {
        QFETCH(QString, label);
        QFETCH(bool, selectorMode);
        QFETCH(bool, filled);
        OpenedPanel panel(mFolder);
        QVERIFY2(panel.opened, qPrintable(panel.error));

        // The item belongs to no tree, so what is read back below was put there by the fill
        // functions and not by a tree's own handling.
        QTreeWidgetItem item;
        QString id;
        // The prefix marks a folder row and is 7 characters long, so "folder Company" looks up
        // "Company". Folders are found by label and pages through the panel, hence the two
        // branches.
        if (label.startsWith(QLatin1String("folder "))) {
            const VirtualFolderItem *folder =
                ProjectBuilder::findFolder(panel.project->projectData().virtualFolders(), label.mid(7));
            QVERIFY(folder);
            id = folder->folderId();
            PageTreeWidgetItem::fillFolder(&item, *folder, selectorMode);
            QCOMPARE(item.text(0), label.mid(7));
        } else {
            // The vanished row has no page on purpose: fillPage() then gets a uid that the project
            // does not know and has to report false.
            const BasePage *page = label == QLatin1String("vanished") ? nullptr : panel.page(label);
            id = page ? page->uid() : vanishedUid();
            QCOMPARE(PageTreeWidgetItem::fillPage(&item, id, selectorMode), filled);
            QCOMPARE(item.text(0), page ? page->displayName() : QStringLiteral("??? ") + id);
            QCOMPARE(shownToolTip(item.toolTip(0)), item.text(0));
        }
        // Holds the folder id for folders and the uid for pages, and is set for the vanished uid
        // too although fillPage() returned false.
        QCOMPARE(item.data(0, ID).toString(), id);
        QTEST(item.data(0, HOME_PAGE).toBool(), "homePage");
        QTEST(item.data(0, FOLDER).toBool(), "folder");
        QTEST(item.data(0, DOCUMENT_KIND).toInt(), "kind");
        QTEST(item.data(0, LAYER_KIND).toInt(), "layerKind");
        QTEST(item.data(0, TEMPLATE).toBool(), "isTemplate");
        QTEST(item.data(0, MASTER).toBool(), "master");
        QTEST(item.data(0, MASTER_BOTTOM).toBool(), "masterBottom");
        const QColor top = item.data(0, TOP_COLOR).value<QColor>();
        const QColor bottom = item.data(0, BOTTOM_COLOR).value<QColor>();
        // An invalid QColor still answers name() with "#000000", so validity is tested first;
        // otherwise a missing colour would look like black.
        QTEST(top.isValid() ? top.name() : QString(), "topColor");
        QTEST(bottom.isValid() ? bottom.name() : QString(), "bottomColor");
        QFETCH(int, flags);
        if (filled)
            QCOMPARE(int(item.flags()), flags);
    }

    void selectorModeHidesTheHeaderButtons()
    {
        // A tree on its own is enough here, as the header and its buttons are made without a panel
        // or a project.
        PageTreeWidget tree;
        auto *header = qobject_cast<StylizedHeaderView *>(tree.header());
        QVERIFY(header);
        QCOMPARE(header->findChildren<QPushButton *>().size(), 2);
        tree.setSelectorMode(true);
        // Counts children, not visible buttons: setSelectorMode() has to take the buttons out of
        // the header at once. Hiding them, or deleting them later from the event loop, would leave
        // 2.
        QCOMPARE(header->findChildren<QPushButton *>().size(), 0);
    }

    void markers()
    {
        OpenedPanel panel(mFolder);
        QVERIFY2(panel.opened, qPrintable(panel.error));
        // The pixel checks below need a tree that is shown and has its real width; before the
        // layout is done the rectangles of the rows are not the final ones.
        QTRY_VERIFY_WITH_TIMEOUT(panel.pages->isVisible(), TEST_WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(panel.pages->viewport()->width() > 100, TEST_WAIT_MS);

        const QColor footer(SiteColors::FOOTER);
        const auto besideContact = [&panel](int dy) {
            return markerBeside(panel.pages, panel.item("Contact"), dy);
        };
        // "Contact" has a bottom layer and no top one, so the colour must appear 4 pixels below
        // the centre. It is polled, since painting follows the opening with a delay, and the
        // message shows the colour found.
        QTRY_VERIFY2_WITH_TIMEOUT(sameColor(besideContact(4), footer), qPrintable(besideContact(4).name()),
                                  TEST_WAIT_MS);
        // The upper half must show neither layer's colour, which proves that the marker is split
        // and not filled as a whole.
        QVERIFY(!sameColor(besideContact(-4), footer));
        QVERIFY(!sameColor(besideContact(-4), QColor(SiteColors::HEADER)));

        const QColor color(SiteColors::HEADER);
        // Samples the right-most column that belongs to the marker, 3 pixels in from the row's
        // right edge.
        const auto headerMarker = [&panel] {
            const QRect header = panel.templates->visualItemRect(panel.item("Header"));
            return pixelAt(panel.templates->viewport()->grab().toImage(),
                           QPoint(header.right() - 3, header.center().y()));
        };
        QTRY_VERIFY_WITH_TIMEOUT(sameColor(headerMarker(), color), TEST_WAIT_MS);
        // Taken after the poll has seen the marker, and used for all samples below, so they
        // describe one and the same frame.
        const QImage templates = panel.templates->viewport()->grab().toImage();
        const QRect header = panel.templates->visualItemRect(panel.item("Header"));
        const int y = header.center().y();
        // 13 pixels wide, ending 3 pixels before the row's right edge.
        for (int x : {header.right() - 3, header.right() - 15})
            QVERIFY2(sameColor(pixelAt(templates, QPoint(x, y)), color), qPrintable(QString::number(x)));
        // The nearest columns outside the marker. It spans right - 15 to right - 3, which makes 13
        // columns, so right - 2 and right - 16 must already have another colour.
        for (int x : {header.right() - 2, header.right() - 16})
            QVERIFY2(!sameColor(pixelAt(templates, QPoint(x, y)), color), qPrintable(QString::number(x)));
        // A point 8 pixels in from the right is well within the span where another layer has its
        // marker, so this shows that the master gets none.
        const QRect master = panel.templates->visualItemRect(panel.item("master"));
        QVERIFY(!sameColor(pixelAt(templates, QPoint(master.right() - 8, master.center().y())),
                           QColor(SiteColors::MASTER)));
    }

    void creation()
    {
        OpenedPanel panel(mFolder);
        QVERIFY2(panel.opened, qPrintable(panel.error));
        // A page is current once a project is open, and a new page goes into the folder of the
        // current item. Clearing the selection makes the first page land at the top level; the
        // next ones follow it there, since the page just made is current.
        panel.panel->clearPageSelection();
        for (int i = 0; i < 3; ++i)
            panel.pages->newItemAction()->trigger();
        // A name already taken gets a number after a space, counting from 1, so three pages show
        // both the plain name and the counting.
        for (const QString &name : QStringList{"New page", "New page (1)", "New page (2)"}) {
            const BasePage *page = panel.page(name);
            QVERIFY2(page, qPrintable(name));
            QCOMPARE(page->kind(), 1);
            QVERIFY(panel.item(name));
        }
        // The new page was inserted at the top level, made current and opened.
        QCOMPARE(panel.pages->currentItem(), panel.item("New page (2)"));
        QCOMPARE(ManagerCurrentPage::instance()->currentPage(), panel.page("New page (2)"));

        // The colour expected below stands fifth in the list in templateColours(), so the four
        // before it must already belong to templates of the site for the new layer to reach it.
        panel.templates->newBottomLayerAction()->trigger();
        auto *layer = qobject_cast<PageTemplate *>(panel.page("New template bottom"));
        QVERIFY(layer);
        QCOMPARE(layer->layerKind(), 1);
        // The standard colours in order: the first one no template uses.
        QCOMPARE(layer->editorColor().name(), QStringLiteral("#3498db"));

        // Cleared again before each folder, so that both are made at the top level: the check
        // below reads the root's own folders and would miss a nested one.
        panel.panel->clearPageSelection();
        panel.pages->newFolderAction()->trigger();
        panel.panel->clearPageSelection();
        panel.pages->newFolderAction()->trigger();
        // Read from the file and not from the open project, so a folder action that changed the
        // project without saving it would fail here.
        const std::unique_ptr<ProjectData> disk = projectOnDisk(mFolder);
        QVERIFY(disk);
        QStringList labels;
        for (const VirtualFolderItem &folder : disk->virtualFolders().folders())
            labels << folder.label();
        // The project keeps its folders in the order of creation, unlike the sorted tree. The
        // number follows the label without a space, in contrast to the names of pages.
        QCOMPARE(labels, (QStringList{"Company", "Store", "New Folder", "New Folder(1)"}));
    }

    void newPageInTheCurrentFolder()
    {
        OpenedPanel panel(mFolder);
        QVERIFY2(panel.opened, qPrintable(panel.error));
        // "Team" is a page inside "Company". With a page current, the new one becomes its sibling
        // and not its child.
        panel.pages->setCurrentItem(panel.item("Team"));
        panel.pages->newItemAction()->trigger();
        QCOMPARE(panel.pages->currentItem()->parent(), panel.item("Company"));
        // The place in the tree is not enough: the folder's own list of uids is what the project
        // records, so it is checked as well.
        const QString uid = panel.page("New page")->uid();
        QVERIFY(ProjectBuilder::findFolder(panel.project->projectData().virtualFolders(), "Company")
                    ->pages()
                    .contains(uid));
    }

    // What the user types once a new page, template or folder is made from
    // a tree's header goes to the new item, ready to be named: Space or a
    // name with spaces makes no other item, and F2 opens the name again once
    // it was left. The header's buttons never take the keyboard.
    void newItemsFromTheHeaderTakeTheKeyboard_data()
    {
        // The maker is a key into a map that the test builds, because the trees and actions do not
        // exist yet when the rows are made.
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<QString>("name");
        const auto typed = [](const QString &text) {
            QTestEventList keys;
            keys.addKeyClicks(text);
            keys.addKeyClick(Qt::Key_Return);
            return keys;
        };
        // Should the space replace the proposed name, the text is blank and, as in
        // renaming_data(), changes nothing; should it be added at an end, collapsing removes it.
        // Either way "New page" remains, unless the key reached a header button and pressed it.
        QTestEventList space;
        space.addKeyClick(Qt::Key_Space);
        space.addKeyClick(Qt::Key_Return);
        // Escape closes the editor, so F2 has to reach the tree itself. A header button holding
        // the keyboard at that moment would swallow it.
        QTestEventList leftThenF2;
        leftThenF2.addKeyClick(Qt::Key_Escape);
        leftThenF2.addKeyClick(Qt::Key_F2);
        leftThenF2.addKeyClicks(QStringLiteral("Prices"));
        leftThenF2.addKeyClick(Qt::Key_Return);
        QTest::newRow("Space goes into the new page's name and makes no other page")
            << "new page" << space << "New page";
        QTest::newRow("a name with spaces typed at once names the new page")
            << "new page" << typed(QStringLiteral("Our team")) << "Our team";
        QTest::newRow("F2 opens the new page's name again once it was left")
            << "new page" << leftThenF2 << "Prices";
        QTest::newRow("a new top template takes the name typed at once")
            << "new top template" << typed(QStringLiteral("Top banner")) << "Top banner";
        QTest::newRow("a new bottom template takes the name typed at once")
            << "new bottom template" << typed(QStringLiteral("Legal notes")) << "Legal notes";
        QTest::newRow("a new folder from the header's menu takes the name typed at once")
            << "new folder" << typed(QStringLiteral("Old news")) << "Old news";
    }
    void newItemsFromTheHeaderTakeTheKeyboard()
    {
        QFETCH(QString, maker);
        QFETCH(QTestEventList, keys);
        QFETCH(QString, name);
        OpenedPanel panel(mFolder);
        QVERIFY2(panel.opened, qPrintable(panel.error));
        // QApplication::focusWidget() answers for the active window, so without an active window
        // the focus checks below could not succeed.
        QApplication::setActiveWindow(&panel.window);
        QVERIFY(QTest::qWaitForWindowActive(&panel.window, TEST_WAIT_MS));
        const QMap<QString, QPair<BasePageTreeWidget *, QAction *>> makers{
            {"new page", {panel.pages, panel.pages->newItemAction()}},
            {"new folder", {panel.pages, panel.pages->newFolderAction()}},
            {"new top template", {panel.templates, panel.templates->newItemAction()}},
            {"new bottom template", {panel.templates, panel.templates->newBottomLayerAction()}}};
        BasePageTreeWidget *tree = makers.value(maker).first;
        // Taken before the click, to compare against once the keys have been sent.
        const int before = itemCount(panel);

        makeFromHeader(tree, makers.value(maker).second);
        // The new item's name is open for typing.
        QTRY_VERIFY_WITH_TIMEOUT(tree->viewport()->isAncestorOf(QApplication::focusWidget()), TEST_WAIT_MS);
        // The focus widget is asked for again for every event: after Escape it is the tree that
        // must get F2, and after F2 the new editor that must get the letters.
        for (QTestEvent *key : keys)
            key->simulate(QApplication::focusWidget());

        // Return gives the name to the item once the editor has closed.
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() == tree, TEST_WAIT_MS);
        // Exactly one more item in both trees together, so no key press triggered a button a
        // second time.
        QCOMPARE(itemCount(panel), before + 1);
        QCOMPARE(tree->currentItem()->text(0), name);
        QCOMPARE(panel.item(name), tree->currentItem());
        // Covers pages and templates, which must already be written under their new name. A folder
        // has no page, so panel.page() gives null and the folder is looked up in the project.
        if (const BasePage *page = panel.page(name))
            QVERIFY(!page->isModified());
        else
            QVERIFY(ProjectBuilder::findFolder(panel.project->projectData().virtualFolders(), name));
    }

    // A name still being typed when the next page is made from the header
    // stays with the page it was typed for.
    void aNameBeingTypedStaysWithItsPage()
    {
        OpenedPanel panel(mFolder);
        QVERIFY2(panel.opened, qPrintable(panel.error));
        QApplication::setActiveWindow(&panel.window);
        QVERIFY(QTest::qWaitForWindowActive(&panel.window, TEST_WAIT_MS));
        makeFromHeader(panel.pages, panel.pages->newItemAction());
        QTRY_VERIFY_WITH_TIMEOUT(panel.pages->viewport()->isAncestorOf(QApplication::focusWidget()),
                                 TEST_WAIT_MS);
        // No Return follows, so the editor is still open with an uncommitted text when the second
        // page is made.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("First"));
        makeFromHeader(panel.pages, panel.pages->newItemAction());
        // Goes to whatever has the focus now. It has to be the editor of the second page; if the
        // first were still open, both words would end up in one name.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Second"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() == panel.pages, TEST_WAIT_MS);
        QVERIFY(panel.page("First"));
        QVERIFY(panel.page("Second"));
        // A name that was lost, or given to the wrong page, would leave one page with the proposed
        // name, which this rules out.
        QVERIFY(!panel.page("New page"));
        QCOMPARE(panel.item("First")->text(0), QStringLiteral("First"));
        QCOMPARE(panel.pages->currentItem(), panel.item("Second"));
    }

    // The rows for pages and layers go through page files, the folder row through the project's
    // folders; renaming() tells them apart by whether panel.page() finds the label.
    void renaming_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("white space collapsed") << "About"
                                               << "  A   B  "
                                               << "A B";
        // 70 characters go in and the first 64 are kept, so the text is cut and not refused.
        QTest::newRow("cut to 64 characters") << "About" << QString(70, 'x') << QString(64, 'x');
        QTest::newRow("blank text changes nothing") << "About"
                                                    << "   "
                                                    << "About";
        QTest::newRow("layer renamed") << "Footer"
                                       << "Bottom bar"
                                       << "Bottom bar";
        // A slash and an ampersand must survive unchanged, both in the tree and in the stored
        // folder.
        QTest::newRow("folder stored as typed") << "Company"
                                                << "A/B & C"
                                                << "A/B & C";
        QTest::newRow("a name that looks like markup is shown as it stands") << "About"
                                                                             << "<h1>Big</h1> & <i>"
                                                                             << "<h1>Big</h1> & <i>";
    }
    void renaming()
    {
        QFETCH(QString, label);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        OpenedPanel panel(mFolder);
        QVERIFY2(panel.opened, qPrintable(panel.error));
        BasePage *page = panel.page(label);
        // Looked up before the rename, because the label no longer finds the item afterwards. The
        // pointer is used for the checks below, so renaming must keep the same item.
        QTreeWidgetItem *item = panel.item(label);
        // The item itself tells which tree to use, so the same test serves pages, folders and
        // templates.
        BasePageTreeWidget *tree = qobject_cast<BasePageTreeWidget *>(item->treeWidget());
        tree->setCurrentItem(item);
        // Expected once in every row, also for the blank text that leaves the name alone and for
        // the folder, so the signal doubles as the sign that the editing has ended.
        QSignalSpy named(GuiEditorSignalConnector::instance(),
                         &GuiEditorSignalConnector::pageEditorNameChanged);

        typeName(tree, typed);
        QTRY_COMPARE_WITH_TIMEOUT(named.count(), 1, TEST_WAIT_MS);
        QCOMPARE(item->text(0), stored);
        QCOMPARE(shownToolTip(item->toolTip(0)), stored);
        if (page) {
            // Written at once.
            QVERIFY(!page->isModified());
            // Read afresh from the page's file, since a label changed only in memory would satisfy
            // the checks above.
            PageData disk;
            QVERIFY(disk.read(page->pageData()->getFilepath()));
            QCOMPARE(disk.label(), stored);
        } else {
            // A renamed folder is handled differently from a renamed page: the folders stay marked
            // as modified and are not written at this point.
            QVERIFY(ProjectBuilder::findFolder(panel.project->projectData().virtualFolders(), stored));
            QVERIFY(panel.pages->virtualFolders()->isModified());
        }
    }

    void failedWritesAreShownAndStayModified()
    {
        OpenedPanel panel(mFolder);
        QVERIFY2(panel.opened, qPrintable(panel.error));
        // Has to exist before the first failing write, so that the message box it causes is
        // recorded in requests and does not wait for a user.
        ScriptedMessageBoxes boxes;
        BasePage *about = panel.page("About");
        const QString path = about->pageData()->getFilepath();
        // A directory put in place of the file makes writing fail whatever rights the user has,
        // which taking away the write permission would not do for an administrator. The guard
        // below is declared after the panel, so it runs first when the test ends.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
        // Writable again before the project closes.
        const auto restore = qScopeGuard([path] { QDir(path).removeRecursively(); });
        // Kept as a pointer, since after the rename the label "About" would find nothing.
        QTreeWidgetItem *aboutItem = panel.item("About");
        panel.pages->setCurrentItem(aboutItem);

        typeName(panel.pages, QStringLiteral("Renamed"));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.requests.size(), 1, TEST_WAIT_MS);
        QVERIFY2(boxes.requests.first().text.contains(path), qPrintable(boxes.requests.first().text));
        // The page stays modified, so the change that did not reach the disk is still known to be
        // unsaved.
        QVERIFY(about->isModified());

        // Emptied so that the next count covers the drop alone.
        boxes.requests.clear();
        bool moved = false;
        // The drop is accepted although the file cannot be written: the layer is set on the page,
        // and the failed save is reported separately by one box that names the path.
        QVERIFY(dragAndDrop(panel.pages, dragPayload(panel.templates, panel.item("Footer")),
                            pointOn(panel.pages, aboutItem), &moved));
        QVERIFY(moved);
        QCOMPARE(boxes.requests.size(), 1);
        QVERIFY(boxes.requests.first().text.contains(path));
        QVERIFY(about->isModified());
    }

    void failedProjectWriteIsShownAndStaysModified()
    {
        OpenedPanel panel(mFolder);
        QVERIFY2(panel.opened, qPrintable(panel.error));
        ScriptedMessageBoxes boxes;
        // The same trick as for a page, here on the project file, which is where a moved folder is
        // recorded.
        const QString path = panel.project->projectFilePath();
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
        // Writable again before the project closes.
        const auto restore = qScopeGuard([path] { QDir(path).removeRecursively(); });

        // "Shop" lies in "Store", so the drop moves "Archive" out of "Company" and makes the tree
        // save the project.
        QVERIFY(dragAndDrop(panel.pages, dragPayload(panel.pages, panel.item("Archive")),
                            pointOn(panel.pages, panel.item("Shop"))));
        QCOMPARE(boxes.requests.size(), 1);
        QVERIFY2(boxes.requests.first().text.contains(path), qPrintable(boxes.requests.first().text));
        QVERIFY(panel.project->isModified());
    }

    // The expected lists are compared in order, so a row fixes both which entries are present and
    // their sequence. Role 1 stands for the pages tree and 2 for the templates tree.
    void contextMenus_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("entries");
        const QString rename = LocalisationTools::trQtMessages(22);
        const QString del = LocalisationTools::trQtMessages(9);
        const QString newFolder = LocalisationTools::trQtMessages(24);
        // Copy, paste and duplicate, in this order; the numbers 11 and 12 serve
        // entriesThatCannotActAreDisabled() for copy and paste too. They are appended as a group,
        // since a menu has either all three or none.
        const QStringList clipboard{LocalisationTools::trQtMessages(11), LocalisationTools::trQtMessages(12),
                                    LocalisationTools::trQtMessages(26)};
        const QString newPage = QStringLiteral("Insert a new page");
        const QString home = QStringLiteral("Put current page as homepage");
        const QStringList newLayers{"Insert a new layer", "Insert a new bottom layer"};
        QTest::newRow("no current item: new page, new folder, home page")
            << 1 << QString() << QStringList{newPage, newFolder, home};
        // The home page entry is left out for a folder, yet the row above has it with nothing
        // current; there it is shown but disabled.
        QTest::newRow("folder: no copy, paste, duplicate or home page")
            << 1 << "Company" << QStringList{newPage, rename, del, newFolder};
        QTest::newRow("page: every entry")
            << 1 << "Contact" << (QStringList{newPage, rename, del, newFolder, home} + clipboard);
        QTest::newRow("home page: no home page entry")
            << 1 << "Home" << (QStringList{newPage, rename, del, newFolder} + clipboard);
        QTest::newRow("master: no colour submenu")
            << 2 << "master" << (newLayers + QStringList{rename, del} + clipboard);
        QTest::newRow("master bottom: no colour submenu")
            << 2 << "master bottom" << (newLayers + QStringList{rename, del} + clipboard);
        QTest::newRow("other layer: colour submenu")
            << 2 << "Footer"
            << (newLayers + QStringList{rename, del} + clipboard + QStringList{"Choose template color"});
    }
    void contextMenus()
    {
        QFETCH(int, role);
        QFETCH(QString, current);
        OpenedPanel panel(mFolder);
        QVERIFY2(panel.opened, qPrintable(panel.error));
        // The two trees have different classes, so both sides are cast to the common base to give
        // the conditional one type.
        BasePageTreeWidget *tree = role == 1 ? static_cast<BasePageTreeWidget *>(panel.pages)
                                             : static_cast<BasePageTreeWidget *>(panel.templates);
        // Opening a project makes a page current, so the row without a current item needs the
        // selection cleared explicitly.
        panel.panel->clearPageSelection();
        if (!current.isEmpty())
            tree->setCurrentItem(panel.item(current));
        // The caller owns the menu that buildContextMenu() returns. It is declared after the
        // panel, so it goes away before the trees do.
        std::unique_ptr<QMenu> menu(tree->buildContextMenu());
        QTEST(entriesOf(menu.get()), "entries");
    }

    // Entries shown although they cannot act are disabled: making the home
    // page without a current page, pasting without a copied page.
    void entriesThatCannotActAreDisabled_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("disabled");
        const QString paste = LocalisationTools::trQtMessages(12);
        const QString home = QStringLiteral("Put current page as homepage");
        QTest::newRow("no current item: no home page")
            << QString() << false << QStringList() << QStringList{home};
        QTest::newRow("a page and nothing copied: no paste")
            << "Contact" << false << QStringList{home} << QStringList{paste};
        QTest::newRow("a page and a copied page: paste")
            << "Contact" << true << QStringList{home, paste} << QStringList();
    }
    void entriesThatCannotActAreDisabled()
    {
        QFETCH(QString, current);
        QFETCH(bool, copied);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, disabled);
        OpenedPanel panel(mFolder);
        QVERIFY2(panel.opened, qPrintable(panel.error));
        // The clipboard outlives a test, so a page copied by an earlier row or test would
        // otherwise enable the paste entry.
        QGuiApplication::clipboard()->clear();
        if (copied) {
            panel.pages->setCurrentItem(panel.item(QStringLiteral("Contact")));
            std::unique_ptr<QMenu> menu(panel.pages->buildContextMenu());
            const QList<QAction *> actions = menu->actions();
            // Finds the copy entry by its text and triggers it from the menu, so that the
            // clipboard is filled the way a user fills it.
            const auto copy = std::find_if(actions.begin(), actions.end(), [](const QAction *action) {
                return action->text() == LocalisationTools::trQtMessages(11);
            });
            QVERIFY(copy != actions.end());
            (*copy)->trigger();
        }
        // Copying needed "Contact" to be current; clearing afterwards gives each row its own
        // current item, or none.
        panel.panel->clearPageSelection();
        if (!current.isEmpty())
            panel.pages->setCurrentItem(panel.item(current));
        // Built after the clipboard and the current item are set, as the enabled state checked
        // below is that of a newly built menu.
        std::unique_ptr<QMenu> menu(panel.pages->buildContextMenu());
        for (const QAction *action : menu->actions()) {
            // Entries named in neither list pass both checks, so a row speaks only about the
            // entries it names.
            QVERIFY2(!enabled.contains(action->text()) || action->isEnabled(), qPrintable(action->text()));
            QVERIFY2(!disabled.contains(action->text()) || !action->isEnabled(), qPrintable(action->text()));
        }
        // The loop above would pass for an entry that is missing altogether, so the presence of
        // each named entry is checked separately.
        QStringList listed = entriesOf(menu.get());
        for (const QString &text : enabled + disabled)
            QVERIFY2(listed.contains(text), qPrintable(text));
    }

    void templateColours()
    {
        OpenedPanel panel(mFolder);
        QVERIFY2(panel.opened, qPrintable(panel.error));
        panel.templates->setCurrentItem(panel.item("Footer"));
        std::unique_ptr<QMenu> menu(panel.templates->buildContextMenu());
        // The colour entry is the last one of the menu, and its menu() is null if it is not a
        // submenu, which the next line catches.
        QMenu *colours = menu->actions().last()->menu();
        QVERIFY(colours);
        const QStringList standard{"#1abc9c", "#9b59b6", "#bdc3c7", "#f1c40f", "#3498db", "#e67e22",
                                   "#c0392b", "#2ecc71", "#81ecec", "#a29bfe", "#fd79a8", "#fdcb6e"};
        QCOMPARE(colours->actions().size(), standard.size());
        for (int i = 0; i < standard.size(); ++i) {
            QAction *action = colours->actions().at(i);
            // The label has a leading space and capitals, while the property and the painted icon
            // are compared with the lower-case form that QColor::name() gives.
            QCOMPARE(action->text(), QStringLiteral(" ") + standard.at(i).toUpper());
            QCOMPARE(action->property("col").toString(), standard.at(i));
            // Samples the middle of the 16 by 16 icon, away from an edge or frame that could have
            // another colour.
            QCOMPARE(action->icon().pixmap(16, 16).toImage().pixelColor(8, 8).name(), standard.at(i));
        }
        QSignalSpy changed(ManagerCurrentPage::instance(), &ManagerCurrentPage::pageTemplateChanged);
        // The entry at index 6 is "#c0392b", a colour that neither layer used in this test has
        // beforehand.
        colours->actions().at(6)->trigger();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(panel.item("Footer")->data(0, TOP_COLOR).value<QColor>().name(), standard.at(6));
        // "Contact" has "Footer" as its bottom layer, so its item must take the new colour too. A
        // change that refreshed just the template's own item would fail here.
        QCOMPARE(panel.item("Contact")->data(0, BOTTOM_COLOR).value<QColor>().name(), standard.at(6));
        PageTemplateData disk;
        QVERIFY(disk.read(panel.page("Footer")->pageData()->getFilepath()));
        QCOMPARE(disk.labelColor().name(), standard.at(6));
    }

    // The two trees act as one selection: at most one of them has a current item, and the current
    // page follows it.
    void selectionInOneTreeClearsTheOther()
    {
        OpenedPanel panel(mFolder);
        QVERIFY2(panel.opened, qPrintable(panel.error));
        panel.pages->setCurrentItem(panel.item("Contact"));
        QCOMPARE(ManagerCurrentPage::instance()->currentPage(), panel.page("Contact"));
        // Attached after "Contact" was selected, so the counts start with the switch to the other
        // tree.
        QSignalSpy pagesSelection(panel.pages, &QTreeWidget::itemSelectionChanged);
        QSignalSpy templatesSelection(panel.templates, &QTreeWidget::itemSelectionChanged);

        panel.templates->setCurrentItem(panel.item("Footer"));
        QVERIFY(panel.pages->selectedItems().isEmpty());
        QVERIFY(!panel.pages->currentItem());
        // The other tree must be cleared silently. A selection signal from it could be taken for a
        // user's choice and change the current page again.
        QCOMPARE(pagesSelection.count(), 0);
        QCOMPARE(ManagerCurrentPage::instance()->currentPage(), panel.page("Footer"));

        // Choosing "Footer" made the templates tree emit by itself, so the spy is emptied before
        // the way back is tested.
        templatesSelection.clear();
        panel.pages->setCurrentItem(panel.item("About"));
        QVERIFY(panel.templates->selectedItems().isEmpty());
        QVERIFY(!panel.templates->currentItem());
        QCOMPARE(templatesSelection.count(), 0);
        QCOMPARE(ManagerCurrentPage::instance()->currentPage(), panel.page("About"));
    }

    // A page under the pointer stands for the folder that holds it. "Archive" on "About" means
    // "Company", where it already is, and is refused; on "Shop" it means "Store" and is allowed.
    // "Contact" is at the top level, so dropping "Store" on it would change nothing.
    void dropTest_data()
    {
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QString>("under");
        QTest::addColumn<int>("targetRole");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("folder onto its own sub-folder: refused") << "Company"
                                                                 << "Archive" << 1 << false;
        QTest::newRow("folder onto itself: refused") << "Company"
                                                     << "Company" << 1 << false;
        QTest::newRow("folder onto its present parent: refused") << "Archive"
                                                                 << "About" << 1 << false;
        QTest::newRow("folder onto a page of another folder: allowed") << "Archive"
                                                                       << "Shop" << 1 << true;
        QTest::newRow("folder to the top level: allowed") << "Archive" << QString() << 1 << true;
        QTest::newRow("top-level folder to the top level: refused") << "Store"
                                                                    << "Contact" << 1 << false;
        // The home page may not be moved, neither into a folder nor to the top level, in line with
        // the flags that fill_data() expects for it.
        QTest::newRow("home page onto a folder: refused") << "Home"
                                                          << "Company" << 1 << false;
        QTest::newRow("home page to the top level: refused") << "Home" << QString() << 1 << false;
        QTest::newRow("page into another folder: allowed") << "About"
                                                           << "Store" << 1 << true;
        QTest::newRow("page onto a page of its own folder: refused") << "About"
                                                                     << "Team" << 1 << false;
        QTest::newRow("page to the top level: allowed") << "About" << QString() << 1 << true;
        QTest::newRow("page onto the templates tree: refused") << "Contact"
                                                               << "Header" << 2 << false;
        QTest::newRow("layer onto the templates tree: refused") << "Footer"
                                                                << "Header" << 2 << false;
        // A layer can be given to a page alone: the rows below refuse a folder and the empty area,
        // and the one above the templates tree.
        QTest::newRow("layer onto a page: allowed") << "Footer"
                                                    << "About" << 1 << true;
        QTest::newRow("layer onto a folder: refused") << "Footer"
                                                      << "Company" << 1 << false;
        QTest::newRow("layer onto no item: refused") << "Footer" << QString() << 1 << false;
    }
    void dropTest()
    {
        QFETCH(QString, dragged);
        QFETCH(QString, under);
        QFETCH(int, targetRole);
        OpenedPanel panel(mFolder);
        QVERIFY2(panel.opened, qPrintable(panel.error));
        const BasePageTreeWidget *target = targetRole == 1
                                               ? static_cast<BasePageTreeWidget *>(panel.pages)
                                               : static_cast<BasePageTreeWidget *>(panel.templates);
        // Asks canDrop() directly, without events, so the rule is tested apart from the handling
        // of the drag. An empty label becomes a null item, which stands for the area below the
        // rows.
        QTEST(PageTreeWidget::canDrop(target, panel.item(dragged),
                                      under.isEmpty() ? nullptr : panel.item(under)),
              "allowed");
    }

    void droppingOnTheTemplatesTreeIsRefused()
    {
        OpenedPanel panel(mFolder);
        QVERIFY2(panel.opened, qPrintable(panel.error));
        // Taken before the drag, because QTreeWidget's own handling of an accepted drop would
        // insert or move rows and change the number.
        const int count = panel.templates->topLevelItemCount();
        bool moved = true;
        QVERIFY(!dragAndDrop(panel.templates, dragPayload(panel.templates, panel.item("Footer")),
                             pointOn(panel.templates, panel.item("Header")), &moved));
        QCOMPARE(panel.templates->topLevelItemCount(), count);
    }

    void movingAFolderSavesTheProject()
    {
        OpenedPanel panel(mFolder);
        QVERIFY2(panel.opened, qPrintable(panel.error));
        bool moved = false;
        // The folder lands beside the page it is dropped on, so "Archive" is expected under
        // "Store" and not under "Shop".
        QVERIFY(dragAndDrop(panel.pages, dragPayload(panel.pages, panel.item("Archive")),
                            pointOn(panel.pages, panel.item("Shop")), &moved));
        QVERIFY(moved);
        QCOMPARE(panel.item("Archive")->parent(), panel.item("Store"));
        QCOMPARE(panel.pages->currentItem(), panel.item("Archive"));

        // The panel is still open here, so the move must have been saved by the drop itself and
        // not by closing the project.
        const std::unique_ptr<ProjectData> disk = projectOnDisk(mFolder);
        QVERIFY(disk);
        VirtualFolderItem *store = ProjectBuilder::findFolder(disk->virtualFolders(), "Store");
        QCOMPARE(store->folders().size(), 1);
        QCOMPARE(store->folders().first().label(), QStringLiteral("Archive"));
        // Checks the source too, since a move that only added the folder to its new parent would
        // leave it in two places.
        QVERIFY(ProjectBuilder::findFolder(disk->virtualFolders(), "Company")->folders().isEmpty());
    }

    void movingAPageSavesTheProject()
    {
        OpenedPanel panel(mFolder);
        QVERIFY2(panel.opened, qPrintable(panel.error));
        // Folders list their pages by uid, so the uid is what has to be looked for in the saved
        // project.
        const QString about = panel.page("About")->uid();
        QVERIFY(dragAndDrop(panel.pages, dragPayload(panel.pages, panel.item("About")),
                            pointOn(panel.pages, panel.item("Store"))));
        QCOMPARE(panel.item("About")->parent(), panel.item("Store"));
        // And back to the top level, which the project's folders record as the root folder's own.
        QVERIFY(dragAndDrop(panel.pages, dragPayload(panel.pages, panel.item("Contact")),
                            pointOn(panel.pages, panel.item("Company"))));
        // The null item gives a point below the rows, which means the top level. "Contact" was put
        // into "Company" first, so that there is a real move back.
        QVERIFY(dragAndDrop(panel.pages, dragPayload(panel.pages, panel.item("Contact")),
                            pointOn(panel.pages, nullptr)));
        QVERIFY(!panel.item("Contact")->parent());

        const std::unique_ptr<ProjectData> disk = projectOnDisk(mFolder);
        QVERIFY(disk);
        QVERIFY(ProjectBuilder::findFolder(disk->virtualFolders(), "Store")->pages().contains(about));
        QVERIFY(!ProjectBuilder::findFolder(disk->virtualFolders(), "Company")->pages().contains(about));
        const QString contact = panel.page("Contact")->uid();
        QVERIFY(!ProjectBuilder::findFolder(disk->virtualFolders(), "Company")->pages().contains(contact));
        // Exactly once: after the way out and back, the root folder must neither lack the page nor
        // list it twice.
        QCOMPARE(disk->virtualFolders().pages().count(contact), 1);
    }

    void droppingABottomLayerOnAPage()
    {
        OpenedPanel panel(mFolder);
        QVERIFY2(panel.opened, qPrintable(panel.error));
        // The marker colours are read from the painted tree at the end, which needs a laid-out
        // viewport.
        QTRY_VERIFY_WITH_TIMEOUT(panel.pages->viewport()->width() > 100, TEST_WAIT_MS);
        // The trailing underscore is needed because Qt defines signals as a macro. One recorder
        // collects the names in the order of emission, which separate spies could not show.
        SignalRecorder signals_;
        ManagerCurrentPage *pages = ManagerCurrentPage::instance();
        signals_.watch(pages, &ManagerCurrentPage::currentPageTemplateChanged, "currentPageTemplateChanged");
        signals_.watch(pages, &ManagerCurrentPage::backgroundPropertiesChanged,
                       "backgroundPropertiesChanged");
        signals_.watch(pages, &ManagerCurrentPage::pageTemplateChanged, "pageTemplateChanged");
        auto *about = qobject_cast<Page *>(panel.page("About"));

        QVERIFY(dragAndDrop(panel.pages, dragPayload(panel.templates, panel.item("Footer")),
                            pointOn(panel.pages, panel.item("About"))));
        // Compares the whole list, so each signal must come once, in this order, and none of the
        // three may be repeated.
        QCOMPARE(signals_.events, (QStringList{"currentPageTemplateChanged", "backgroundPropertiesChanged",
                                               "pageTemplateChanged"}));
        QCOMPARE(about->bottomLayer(), panel.page("Footer"));
        // "About" had a top layer already; a bottom layer must be added beside it and not take its
        // place.
        QCOMPARE(about->layer(), panel.page("Header"));
        QVERIFY(!about->isModified());
        // Both layers must be in the page's file, so the save did not lose the one that was there.
        PageData disk;
        QVERIFY(disk.read(about->pageData()->getFilepath()));
        QVERIFY(disk.templateUuids().contains(panel.page("Footer")->uid()));
        QVERIFY(disk.templateUuids().contains(panel.page("Header")->uid()));
        // Taking the payload made "Footer" current and cleared this tree, so it is the drop that
        // must have made the page current.
        QCOMPARE(panel.pages->currentItem(), panel.item("About"));
        QCOMPARE(pages->currentPage(), about);

        QTRY_VERIFY_WITH_TIMEOUT(
            sameColor(markerBeside(panel.pages, panel.item("About"), 4), QColor(SiteColors::FOOTER)),
            TEST_WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(
            sameColor(markerBeside(panel.pages, panel.item("About"), -4), QColor(SiteColors::HEADER)),
            TEST_WAIT_MS);
    }

    // The inner block closes the project before the file is read, so the check holds whether the
    // stale uid is dropped on opening or on closing.
    void vanishedPagesLeaveTheirFolder()
    {
        {
            OpenedPanel panel(mFolder);
            QVERIFY2(panel.opened, qPrintable(panel.error));
            QCOMPARE(OpenedPanel::childTexts(panel.pages, panel.item("Store")), QStringList{"Shop"});
        }
        const std::unique_ptr<ProjectData> disk = projectOnDisk(mFolder);
        QVERIFY(disk);
        QVERIFY(
            !ProjectBuilder::findFolder(disk->virtualFolders(), "Store")->pages().contains(vanishedUid()));
    }

    // Kind 0 asks for the menu of top layers and 1 for that of bottom layers. The entry for
    // removal comes first, and only if the page has a layer of that kind: "Home" has none and gets
    // "Header" alone.
    void layerMenu_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("checked");
        QTest::newRow("page with its top layer")
            << "About" << 0 << QStringList{"Remove top layer", "Header"} << "Header";
        QTest::newRow("page with its bottom layer")
            << "Contact" << 1 << QStringList{"Remove layer bottom", "Footer"} << "Footer";
        QTest::newRow("page without layer") << "Home" << 0 << QStringList{"Header"} << QString();
        QTest::newRow("template current: no entry") << "Header" << 0 << QStringList{} << QString();
    }
    void layerMenu()
    {
        QFETCH(QString, current);
        QFETCH(int, kind);
        QFETCH(QString, checked);
        OpenedPanel panel(mFolder);
        QVERIFY2(panel.opened, qPrintable(panel.error));
        ManagerCurrentPage::instance()->changeCurrentPage(panel.page(current));
        // Attached before the menu is built, because marking the present layer as checked must not
        // count as choosing it.
        QSignalSpy applied(ManagerCurrentPage::instance(), &ManagerCurrentPage::pageTemplateChanged);
        TemplateSelectorMenu menu(nullptr, kind);
        QTEST(entriesOf(&menu), "entries");
        // Showing the choices applies none.
        QCOMPARE(applied.count(), 0);
        QVERIFY(!panel.page(current)->isModified());
        QStringList checkedEntries;
        // Collects the checked entries in a list, so two checked layers would fail as well as none
        // where one is expected.
        for (const QAction *action : menu.actions()) {
            if (action->isChecked())
                checkedEntries << action->text();
        }
        QCOMPARE(checkedEntries, checked.isEmpty() ? QStringList() : QStringList{checked});
    }

    void layerMenuWithoutBottomLayers()
    {
        mDir = std::make_unique<QTemporaryDir>();
        mFolder = projectFolder(*mDir);
        // Writes a project to which nothing is added. Its templates include a master bottom, as in
        // order(), but that one is not offered, so the menu holds a single entry that says so.
        QVERIFY(ProjectBuilder::write(mFolder, [](Project &) {}));
        OpenedPanel panel(mFolder);
        QVERIFY2(panel.opened, qPrintable(panel.error));
        ManagerCurrentPage::instance()->changeCurrentPage(panel.project->homePage());
        TemplateSelectorMenu menu(nullptr, 1);
        QCOMPARE(entriesOf(&menu), QStringList{"No layer bottom available"});
    }

    void associationPanelFollowsTheCurrentPage()
    {
        OpenedPanel panel(mFolder);
        QVERIFY2(panel.opened, qPrintable(panel.error));
        AssociationLayerWidget *association = panel.panel->associationLayerWidget();
        // Only a direct child is wanted, as a label nested in one of the panel's inner widgets
        // could be found instead.
        auto *title = association->findChild<Label *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(title);
        // Layers belong to pages, so with a template current the panel has nothing to act on: it
        // is disabled and its title is empty.
        panel.templates->setCurrentItem(panel.item("Header"));
        QVERIFY(!association->isEnabled());
        QCOMPARE(title->text(), QString());
        panel.pages->setCurrentItem(panel.item("About"));
        QVERIFY(association->isEnabled());
        QCOMPARE(title->text(), QStringLiteral("Layer association title"));
    }

    void choosingLayers_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("layer");
        QTest::newRow("remove top layer") << "Remove top layer" << QString();
        QTest::newRow("the checked layer again applies it again") << "Header"
                                                                  << "Header";
    }
    void choosingLayers()
    {
        QFETCH(QString, entry);
        QFETCH(QString, layer);
        OpenedPanel panel(mFolder);
        QVERIFY2(panel.opened, qPrintable(panel.error));
        auto *about = qobject_cast<Page *>(panel.page("About"));
        ManagerCurrentPage::instance()->changeCurrentPage(about);
        const QString pagePath = about->pageData()->getFilepath();
        // The file is deleted so that finding it later proves a new write. Without this, the row
        // that applies "Header" again would pass with the old file, whose layers are the same.
        QVERIFY(QFile::remove(pagePath));
        SignalRecorder signals_;
        ManagerCurrentPage *pages = ManagerCurrentPage::instance();
        signals_.watch(pages, &ManagerCurrentPage::currentPageTemplateChanged, "currentPageTemplateChanged");
        signals_.watch(pages, &ManagerCurrentPage::backgroundPropertiesChanged,
                       "backgroundPropertiesChanged");
        signals_.watch(pages, &ManagerCurrentPage::pageTemplateChanged, "pageTemplateChanged");
        // Built after the current page is set, since the entries depend on the layers of that
        // page.
        TemplateSelectorMenu menu(nullptr, 0);
        QSignalSpy done(&menu, &TemplateSelectorMenu::selectionDone);
        for (QAction *action : menu.actions()) {
            if (action->text() == entry)
                action->trigger();
        }
        // Choosing the layer the page already has must emit the same three signals as a real
        // change.
        QCOMPARE(signals_.events, (QStringList{"currentPageTemplateChanged", "backgroundPropertiesChanged",
                                               "pageTemplateChanged"}));
        QCOMPARE(done.count(), 1);
        QCOMPARE(about->layer(), layer.isEmpty() ? nullptr : panel.page(layer));
        // Written again.
        PageData disk;
        QVERIFY(disk.read(pagePath));
        // The file lists "Header" exactly when the row names a layer; after a removal the uid must
        // be gone.
        QCOMPARE(disk.templateUuids().contains(panel.page("Header")->uid()), !layer.isEmpty());
        QCOMPARE(panel.item("About")->data(0, TOP_COLOR).value<QColor>().isValid(), !layer.isEmpty());
    }

    // A page pasted or duplicated through the tree's commands is published
    // at the next run from the tool bar, in every language, beside its
    // original (saved before: renamed).
    void copiedPagesArePublishedInEveryLanguage()
    {
        QTemporaryDir site;
        // Works on a copy, so that renaming and publishing leave the test data as it is. This test
        // does not use the site in mFolder.
        QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), site.path()));
        OpenedPanel panel(projectFolder(site));
        QVERIFY2(panel.opened, qPrintable(panel.error));
        QTemporaryDir local;
        ProjectPublicationSettings &publication = panel.project->projectData().publicationSettings();
        publication.setTypePublication(2);
        publication.localSettings().setLocalFolder(local.path());
        // The tool bar is found below the panel's window, where publishing is then started as a
        // user would start it.
        auto *toolbar = panel.window.findChild<QuorMainToolbar *>();
        QVERIFY(toolbar);
        BasePage *about = panel.page(QStringLiteral("About"));
        panel.pages->setCurrentItem(panel.item(QStringLiteral("About")));
        QCOMPARE(ManagerCurrentPage::instance()->currentPage(), about);
        typeName(panel.pages, QStringLiteral("About us"));
        // The rename ends after typeName() returns, so the copy has to wait for the new label;
        // copied earlier, the pages could be named after "About".
        QTRY_COMPARE_WITH_TIMEOUT(about->pageData()->label(), QStringLiteral("About us"), TEST_WAIT_MS);
        panel.pages->copyAction()->trigger();
        panel.pages->pasteAction()->trigger();
        // Selects the original again, so that duplicating starts from it and not from whatever
        // item the paste left current. The second copy then gets the number: "Copy of About us
        // (1)".
        panel.pages->setCurrentItem(panel.item(QStringLiteral("About us")));
        panel.pages->duplicateAction()->trigger();
        // The run's notice, where no notification area shows it.
        ScriptedMessageBoxes boxes;
        // The files are looked for directly afterwards, without waiting, so the publication must
        // be finished when this call returns.
        toolbar->publishSite();

        // A page's file in a language is named after its uid, in the language's folder.
        QStringList languages = panel.project->langSettings().activeLanguageCodes();
        // Sorted, as is the list of folders found, because a directory walk gives no fixed order.
        languages.sort();
        QCOMPARE(languages.size(), 2);
        const QString folder = panel.project->generationFolderPath(Project::GENERATION_LOCAL);
        for (const QString &label : {QStringLiteral("About us"), QStringLiteral("Copy of About us"),
                                     QStringLiteral("Copy of About us (1)")}) {
            const BasePage *page = panel.page(label);
            QVERIFY2(page, qPrintable(label));
            QStringList published;
            // Notes the parent folder of each matching HTML file. A language without a file, or
            // one with two, makes the list differ from the languages.
            for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
                const QFileInfo file(it.next());
                if (file.fileName().contains(page->uid()) && file.suffix() == QLatin1String("html"))
                    published << file.dir().dirName();
            }
            published.sort();
            QVERIFY2(published == languages, qPrintable(label + ": " + published.join(' ')));
        }
    }

    void firstPageOnLoad_data()
    {
        QTest::addColumn<bool>("inFolders");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a top-level home page") << false << "Home";
        // Folders are taken in the tree's sorted order, so "A" comes before "B" and "p" before
        // "q", although "B" and "q" were added first. The home page is in "B" and is passed over.
        QTest::newRow("every page in folders: the first page depth first") << true << "p";
    }
    void firstPageOnLoad()
    {
        QFETCH(bool, inFolders);
        QFETCH(QString, expected);
        if (inFolders) {
            mDir = std::make_unique<QTemporaryDir>();
            mFolder = projectFolder(*mDir);
            // Moves every page into a folder, the home page too, so that nothing is left at the
            // top level to be chosen first.
            QVERIFY(ProjectBuilder::write(mFolder, [](Project &project) {
                project.homePage()->setLabel(QStringLiteral("z"));
                ProjectBuilder::addFolder(project, QString(), QStringLiteral("B"));
                ProjectBuilder::addFolder(project, QString(), QStringLiteral("A"));
                ProjectBuilder::putInFolder(project, QStringLiteral("A"),
                                            ProjectBuilder::addPage(project, QStringLiteral("q"))->uid());
                ProjectBuilder::putInFolder(project, QStringLiteral("A"),
                                            ProjectBuilder::addPage(project, QStringLiteral("p"))->uid());
                ProjectBuilder::putInFolder(project, QStringLiteral("B"), project.homePage()->uid());
            }));
        }
        OpenedPanel panel(mFolder);
        QVERIFY2(panel.opened, qPrintable(panel.error));
        QCOMPARE(panel.pages->currentItem(), panel.item(expected));
        QCOMPARE(ManagerCurrentPage::instance()->currentPage(), panel.page(expected));
        // The tree, the page manager and the editor's scene each keep their own current page, so
        // all three are compared.
        QCOMPARE(GuiObjectHandler::instance()->editorScene()->currentPage(), panel.page(expected));
    }
};

// The moc output is included after the class because a class with Q_OBJECT in a source file has no
// header for moc to compile separately.
EDITOR_TEST_MAIN(TestPageTrees)
#include "tst_pagetrees.moc"
