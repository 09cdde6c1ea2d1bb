/*
 * Runs the actions of PageActionHandler against a real project in a temporary folder. PanelFixture
 * loads the project and fills a pages tree and a templates tree; a test then picks the current
 * item or current page, calls one action, and checks the project, the trees, the page folders, the
 * saved files and the message boxes. Deleting through a tree and choosing the homepage go by the
 * tree's current item, while copying and duplicating take the page from ManagerCurrentPage. The
 * current project, the current page and the clipboard are shared by the whole process, so the
 * fixture resets the first two when it ends.
 */
#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2_LineEdit.h"
#include "DragDrop/DragContainerObject.h"
#include "DragDrop/MimeTypes.h"
#include "EditorTestMain.h"
#include "GeneralGui/BasePageTreeWidget.h"
#include "HTMLUtils.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/VirtualFolderItem.h"
#include "Project/VirtualFolderRoot.h"
#include "ProjectGui/PageActionHandler.h"
#include "ProjectTestHelpers.h"
#include "ScriptedMessageBoxes.h"
#include "TestComponent.h"

#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>

namespace {

// Data roles of the tree items: the first holds a page uid or a folder id, the second tells which
// of the two it is.
constexpr int ROLE_ID = Qt::UserRole + 1;
constexpr int ROLE_FOLDER = Qt::UserRole + 3;

// A loaded project made current with the pages "Homepage" and "About", the
// layers "My first template" and "Top" besides the two masters, and the two
// trees of the page panel, each with one item per page (pages tree) or
// template (templates tree) at root level, plus an empty folder "empty" and a
// folder "full" holding a nested item of "About" in the pages tree.
struct PanelFixture
{
    PanelFixture()
    {
        project = loadProject(projectFolder(dir));
        // Made current before the folder root is set below, as the folders are matched with the
        // pages of the current project.
        ProjectProxyGlobal::instance()->setCurrentProject(project.get());
        home = project->homePage();
        // Only a source for the XML: the project builds its own page from the text, so later
        // changes to this local object would not reach it. The component gives the page an item
        // whose copying can be checked.
        PageData about;
        about.setLabel(QStringLiteral("About"));
        about.items().append(new TestComponent());
        project->insertPageFromXml(about.toString());
        PageTemplateData top;
        top.setLabel(QStringLiteral("Top"));
        project->insertPageFromXml(top.toString());

        VirtualFolderItem &root = project->projectData().virtualFolders();
        // Needed before the addFolder calls below, which would otherwise return empty ids.
        folders()->setRoot(&root);
        // The list mixes pages and templates; kind 1 is a page and everything else goes to the
        // templates tree. These items get no text, which is why itemOf has to find them by uid.
        for (BasePage *page : project->basePages())
            addItem(page->kind() == 1 ? pagesTree : templatesTree, nullptr, page->uid(), false);
        QTreeWidgetItem *empty =
            addItem(pagesTree, nullptr, folders()->addFolder(QStringLiteral("empty")), true);
        empty->setText(0, QStringLiteral("empty"));
        QTreeWidgetItem *full =
            addItem(pagesTree, nullptr, folders()->addFolder(QStringLiteral("full")), true);
        full->setText(0, QStringLiteral("full"));
        // A second item with the uid of "About", this time inside a folder. Its own text keeps it
        // apart from the root-level item of the same page.
        addItem(pagesTree, full, page(QStringLiteral("About"))->uid(), false)
            ->setText(0, QStringLiteral("nested"));
        // Mirrors the nested item in the folder data. Together with the entry in the root below,
        // "About" is filed in two places, so the delete test can see that both entries disappear.
        folders()
            ->findFolder(itemOf(QStringLiteral("full"))->data(0, ROLE_ID).toString())
            ->addPage(page(QStringLiteral("About"))->uid());
        root.addPage(page(QStringLiteral("About"))->uid());
        // Adding the folders marked them as modified. Clearing and setting the root again gives
        // the tests an unmodified start, which the delete test needs for its check of the flag.
        folders()->clear();
        folders()->setRoot(&root);
    }
    // The body runs before the members are destroyed, so the shared pointers are cleared while the
    // project and its pages still exist.
    ~PanelFixture()
    {
        ManagerCurrentPage::instance()->setCurrentPagePointer(nullptr);
        ProjectProxyGlobal::instance()->setCurrentProject(nullptr);
    }

    static QTreeWidgetItem *addItem(BasePageTreeWidget &tree, QTreeWidgetItem *parent, const QString &id,
                                    bool folder)
    {
        // The constructor attaches the item, to the parent if there is one and otherwise to the
        // root level of the tree, which then owns it. With a parent the tree argument is not used.
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
        item->setData(0, ROLE_ID, id);
        item->setData(0, ROLE_FOLDER, folder);
        return item;
    }

    VirtualFolderRoot *folders() const { return pagesTree.virtualFolders(); }

    // The page or template with the label; "master" and "masterBottom" name the masters.
    BasePage *page(const QString &label) const
    {
        // The masters cannot be looked up by label: theirs is empty, as the expected "Copy of " in
        // duplicate_data shows for the master.
        if (label == QLatin1String("master"))
            return project->masterTemplate();
        if (label == QLatin1String("masterBottom"))
            return project->masterBottomTemplate();
        for (BasePage *candidate : project->basePages()) {
            if (candidate->pageData()->label() == label)
                return candidate;
        }
        return nullptr;
    }

    // The item of the folder or nested item with the text, else the
    // root-level item of the page with the label.
    QTreeWidgetItem *itemOf(const QString &label) const
    {
        // Searches by text first, at any depth and in the pages tree before the templates tree.
        // This finds "empty", "full" and "nested", the items that were given a text.
        for (const BasePageTreeWidget *tree : {&pagesTree, &templatesTree}) {
            const QList<QTreeWidgetItem *> named =
                tree->findItems(label, Qt::MatchExactly | Qt::MatchRecursive, 0);
            if (!named.isEmpty())
                return named.first();
        }
        // Falls back to the page's uid and looks at root level only, so "About" gives its
        // root-level item and not the nested one with the same uid. For an unknown label the page
        // is null, the loop does not start and the result is null.
        const BasePage *found = page(label);
        for (const BasePageTreeWidget *tree : {&pagesTree, &templatesTree}) {
            for (int i = 0; found && i < tree->topLevelItemCount(); ++i) {
                if (tree->topLevelItem(i)->data(0, ROLE_ID).toString() == found->uid())
                    return tree->topLevelItem(i);
            }
        }
        return nullptr;
    }

    // Members are destroyed from the bottom up: the trees first, then the project, and the
    // temporary folder last, so the project's files outlive the project.
    QTemporaryDir dir;
    std::unique_ptr<Project> project;
    // Points into the project, which owns the page.
    Page *home = nullptr;
    // The number passed to the tree matches the page kind and the role column of the delete test:
    // 1 for pages, 2 for templates.
    BasePageTreeWidget pagesTree{nullptr, 1};
    BasePageTreeWidget templatesTree{nullptr, 2};
};

QString pageQuestion()
{
    // Compared character by character with the text of the message box, so wording and spacing
    // must stay the same as the handler's.
    return QStringLiteral("Are you sure you remove this page ? Can will can't to retrieve it");
}

QString templateQuestion()
{
    return QStringLiteral("Are you sure you remove this template ? Can will can't to retrieve it");
}

// Gives the page names that the homepage change and the paste clear.
void nameSitePage(BasePage *page, const QString &name)
{
    // Valid only for a page, since a template has a different data class; callers pass pages only,
    // and duplicate checks the kind first.
    auto *document = static_cast<PageData *>(page->pageData());
    document->properties().setCustomPageName(name);
    document->properties().customName().setPlainText(QStringLiteral("en"), name);
    document->properties().metaTitle().setPlainText(QStringLiteral("en"), name);
    document->properties().metaDescription().setPlainText(QStringLiteral("en"), name);
}

// The uids of the project's pages and templates, sorted.
QStringList pageUids(const Project &project)
{
    QStringList uids;
    for (const BasePage *page : project.basePages())
        uids << page->uid();
    // Sorting makes the lists comparable between a project in memory and the same project loaded
    // again, whatever order the pages are listed in.
    uids.sort();
    return uids;
}

// The names as written in the page's file.
QStringList savedNames(BasePage *page)
{
    // Read from disk into a separate object, so names changed in memory but not saved do not show
    // up.
    PageData saved;
    // A list of one entry can never equal the expected two, so an unreadable file fails the
    // comparison and shows up by name in its output.
    if (!saved.read(page->pageData()->getFilepath()))
        return {QStringLiteral("unreadable")};
    return {saved.properties().customPageName(), saved.properties().customName().toPlainText("en")};
}

} // namespace

// Page actions: deleting pages, layers and folders with their refusals,
// making a page the homepage, and copying, pasting and duplicating pages
// through the clipboard.
class TestPageActionHandler : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests, because the fixture's "About" page holds a test component that
    // has to be known when the page is built from XML.
    void initTestCase() { registerTestComponents(); }
    void del_data();
    void del();
    void putCurrentPageAsHomePage_data();
    void putCurrentPageAsHomePage();
    void duplicate_data();
    void duplicate();
    void aCopyGetsItsOwnUpdateUidsAndForms_data();
    void aCopyGetsItsOwnUpdateUidsAndForms();
    void pasteWithoutPages_data();
    void pasteWithoutPages();
    void pasteOfTheOtherTreesKindIsRefused_data();
    void pasteOfTheOtherTreesKindIsRefused();
    void copyWithoutCurrentPage();
};

void TestPageActionHandler::del_data()
{
    // 1 gives the handler the pages tree, 2 the templates tree, and 0 no tree at all.
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("answer");
    // The expected text of the one message box; empty means that no box may appear.
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("removed");

    const int yes = QMessageBox::Yes;
    const QString home = QStringLiteral("Page cant be removed, isHomePage !");
    const QString master = QStringLiteral("Template cant be removed, isMaster !");
    QTest::newRow("a page is removed once confirmed") << 1 << "About"
                                                      << "About" << yes << pageQuestion() << true;
    QTest::newRow("a declined removal keeps the page")
        << 1 << "About"
        << "About" << int(QMessageBox::No) << pageQuestion() << false;
    QTest::newRow("the homepage is refused") << 1 << "Homepage"
                                             << "Homepage" << yes << home << false;
    // This row and the next set the item and the current page against each other: the selected
    // item decides in both, whichever page is current.
    QTest::newRow("the item's page is checked, not the current homepage")
        << 1 << "About"
        << "Homepage" << yes << pageQuestion() << true;
    QTest::newRow("the homepage item is refused while another page is current")
        << 1 << "Homepage"
        << "About" << yes << home << false;
    QTest::newRow("the master template is refused") << 2 << "master"
                                                    << "master" << yes << master << false;
    // "Top" is the current page here, so the refusal can only come from the selected item.
    QTest::newRow("the master bottom template is refused") << 2 << "masterBottom"
                                                           << "Top" << yes << master << false;
    QTest::newRow("a layer is removed once confirmed") << 2 << "Top"
                                                       << "Top" << yes << templateQuestion() << true;
    // "full" contains the nested item of "About". The refusal is a plain warning, so the scripted
    // answer has no influence.
    QTest::newRow("a folder holding items is refused")
        << 1 << "full"
        << "About" << yes << "Folder cant be removed, contains children !" << false;
    QTest::newRow("an empty folder is removed without question") << 1 << "empty"
                                                                 << "About" << yes << "" << true;
    // With no tree there is no selected item to go by, and the current page takes its place.
    QTest::newRow("without tree the current page is removed") << 0 << "About"
                                                              << "About" << yes << pageQuestion() << true;
    QTest::newRow("without tree the current homepage is refused") << 0 << "Homepage"
                                                                  << "Homepage" << yes << home << false;
}

void TestPageActionHandler::del()
{
    QFETCH(int, role);
    QFETCH(QString, target);
    QFETCH(QString, current);
    QFETCH(int, answer);
    QFETCH(QString, message);
    QFETCH(bool, removed);

    PanelFixture fixture;
    // Without a role the pages tree is still used to look up the target and its uid, but the
    // handler is not told about it.
    BasePageTreeWidget *tree = role == 2 ? &fixture.templatesTree : &fixture.pagesTree;
    PageActionHandler handler;
    handler.setTree(role ? tree : nullptr);
    QTreeWidgetItem *item = fixture.itemOf(target);
    QVERIFY(item);
    // Id and kind are copied now because the item may be gone after the deletion.
    const QString id = item->data(0, ROLE_ID).toString();
    const bool folder = item->data(0, ROLE_FOLDER).toBool();
    tree->setCurrentItem(item);
    const int itemCount = tree->topLevelItemCount();
    // Remembers whether the page was filed in a folder at all, since only then can the folder
    // check below see a difference.
    const bool placed = fixture.folders()->allFolderPages().contains(id);
    ManagerCurrentPage::instance()->setCurrentPagePointer(fixture.page(current));
    // Created after the current page is set, so that the count contains only signals from the
    // deletion.
    QSignalSpy changed(ManagerCurrentPage::instance(), &ManagerCurrentPage::pageTemplateChanged);
    ScriptedMessageBoxes boxes;
    // The answer has to be queued beforehand, as the question is asked and answered inside the del
    // call.
    boxes.answers << QMessageBox::StandardButton(answer);

    handler.del();

    // At most one box per request, and its kind follows from its text: texts starting with "Are
    // you sure" are questions, all others are warnings.
    QCOMPARE(boxes.requests.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(boxes.requests.first().text, message);
        QCOMPARE(boxes.requests.first().kind, message.startsWith(QLatin1String("Are you sure"))
                                                  ? MessageBoxKalve::Question
                                                  : MessageBoxKalve::Warning);
    }
    if (folder) {
        QCOMPARE(fixture.folders()->findFolder(id) == nullptr, removed);
    } else {
        QCOMPARE(fixture.project->findBasePage(id) == nullptr, removed);
        // The pages tree's folders forget a removed page, wherever it was placed.
        if (role == 1)
            QCOMPARE(fixture.folders()->allFolderPages().contains(id), placed && !removed);
        const bool confirmed =
            message.startsWith(QLatin1String("Are you sure")) && answer == QMessageBox::Yes;
        // One signal for a confirmed removal through a tree. Declined or refused removals send
        // none, and neither does a removal without a tree.
        QCOMPARE(changed.count(), role && confirmed ? 1 : 0);
    }
    // Checked only if the handler was given the tree. Removing "About" takes one root-level item
    // away; its nested item is not part of this count.
    if (role)
        QCOMPARE(tree->topLevelItemCount(), removed ? itemCount - 1 : itemCount);
    // The pages tree marks its folders modified after every page removal
    // request, answered or refused, and after a folder removal.
    if (role == 1)
        QCOMPARE(fixture.folders()->isModified(), !folder || removed);
}

void TestPageActionHandler::putCurrentPageAsHomePage_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    // Tells whether the action is carried out, not whether the homepage becomes another page.
    QTest::addColumn<bool>("changed");

    QTest::newRow("a root page becomes the homepage") << "About"
                                                      << "" << true;
    // Counts as changed although the page stays the same: it becomes the current page and loses
    // its names like any new homepage.
    QTest::newRow("the homepage stays the homepage") << "Homepage"
                                                     << "" << true;
    // The nested item stands for the same page as in the first row, so it is the item's place
    // inside a folder that leads to the refusal.
    QTest::newRow("a page inside a folder is refused")
        << "nested"
        << "This page cant be turned into home page, you have to move in root before !" << false;
    QTest::newRow("a folder item is ignored") << "empty"
                                              << "" << false;
    QTest::newRow("without current item nothing happens") << ""
                                                          << "" << false;
}

void TestPageActionHandler::putCurrentPageAsHomePage()
{
    QFETCH(QString, target);
    QFETCH(QString, message);
    QFETCH(bool, changed);

    PanelFixture fixture;
    PageActionHandler handler;
    handler.setTree(&fixture.pagesTree);
    Page *formerHome = fixture.home;
    BasePage *about = fixture.page(QStringLiteral("About"));
    // Both pages are named and saved first, so that the checks can tell names cleared in the files
    // from names that were never written.
    nameSitePage(formerHome, QStringLiteral("index-old"));
    nameSitePage(about, QStringLiteral("about-us"));
    QVERIFY(formerHome->save());
    QVERIFY(about->save());
    fixture.pagesTree.setCurrentItem(target.isEmpty() ? nullptr : fixture.itemOf(target));
    ScriptedMessageBoxes boxes;

    handler.putCurrentPageAsHomePage();

    QCOMPARE(boxes.requests.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(boxes.requests.first().text, message);
    // The homepage moves only in the "About" row; in all the others it is still the former one.
    BasePage *expectedHome = changed && target == QLatin1String("About") ? about : formerHome;
    QCOMPARE(fixture.project->homePage(), expectedHome);
    // The fixture sets no current page, so after an ignored or refused request there must still be
    // none.
    QCOMPARE(ManagerCurrentPage::instance()->currentPage(), changed ? expectedHome : nullptr);
    // The former and the new homepage lose their names, in memory and in
    // their files, and nothing is left to save.
    for (BasePage *page : {static_cast<BasePage *>(formerHome), about}) {
        const QString kept = page == about ? QStringLiteral("about-us") : QStringLiteral("index-old");
        // In the "About" row both pages are cleared. In the "Homepage" row former and new homepage
        // are the same page, so "About" keeps "about-us".
        const bool cleared = changed && (page == formerHome || page == expectedHome);
        const QStringList expected = cleared ? QStringList{QString(), QString()} : QStringList{kept, kept};
        QCOMPARE(savedNames(page), expected);
        QCOMPARE(static_cast<PageData *>(page->pageData())->properties().customPageName(), expected.first());
        QVERIFY(!page->isModified());
    }
    if (changed) {
        // Read back from the project file, because the new homepage must be stored and not just
        // set in memory.
        ProjectData saved;
        QVERIFY(saved.read(fixture.project->projectFilePath()));
        QCOMPARE(saved.homepage(), expectedHome->uid());
    }
}

void TestPageActionHandler::duplicate_data()
{
    QTest::addColumn<QString>("source");
    // This column and the next name an extra page or layer that is inserted before duplicating and
    // occupies the label the copy would get.
    QTest::addColumn<QString>("takenPage");
    QTest::addColumn<QString>("takenTemplate");
    // Given to the project's existing layers before duplicating; empty leaves them without a
    // colour.
    QTest::addColumn<QString>("layerColors");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("color");

    QTest::newRow("a page copy is named after its label") << "About"
                                                          << ""
                                                          << ""
                                                          << ""
                                                          << "Copy of About"
                                                          << "";
    QTest::newRow("a taken copy name gets a number") << "About"
                                                     << "Copy of About"
                                                     << ""
                                                     << ""
                                                     << "Copy of About (1)"
                                                     << "";
    // Names are compared within one kind only, so a layer with this label does not force a number
    // onto the page.
    QTest::newRow("a template of the copy's name does not count for a page") << "About"
                                                                             << ""
                                                                             << "Copy of About"
                                                                             << ""
                                                                             << "Copy of About"
                                                                             << "";
    // With the existing layers on "#1abc9c", that colour is in use and the copy gets "#9b59b6"
    // instead.
    QTest::newRow("a layer copy takes the palette colour used least") << "Top"
                                                                      << ""
                                                                      << ""
                                                                      << "#1abc9c"
                                                                      << "Copy of Top"
                                                                      << "#9b59b6";
    QTest::newRow("no palette colour used gives the first") << "Top"
                                                            << ""
                                                            << ""
                                                            << ""
                                                            << "Copy of Top"
                                                            << "#1abc9c";
    QTest::newRow("a page of the copy's name does not count for a layer") << "Top"
                                                                          << "Copy of Top"
                                                                          << ""
                                                                          << ""
                                                                          << "Copy of Top"
                                                                          << "#1abc9c";
    // The master's label is empty, so only the prefix with its trailing space remains.
    QTest::newRow("the master's copy is an ordinary layer") << "master"
                                                            << ""
                                                            << ""
                                                            << "#1abc9c"
                                                            << "Copy of "
                                                            << "#9b59b6";
}

void TestPageActionHandler::duplicate()
{
    QFETCH(QString, source);
    QFETCH(QString, takenPage);
    QFETCH(QString, takenTemplate);
    QFETCH(QString, layerColors);
    QFETCH(QString, label);
    QFETCH(QString, color);

    PanelFixture fixture;
    if (!takenPage.isEmpty()) {
        PageData page;
        page.setLabel(takenPage);
        fixture.project->insertPageFromXml(page.toString());
    }
    if (!takenTemplate.isEmpty()) {
        PageTemplateData layer;
        layer.setLabel(takenTemplate);
        fixture.project->insertPageFromXml(layer.toString());
    }
    for (PageTemplate *layer : fixture.project->templates())
        layer->setEditorColor(QColor(layerColors));
    BasePage *original = fixture.page(source);
    QVERIFY(original);
    if (original->kind() == 1)
        nameSitePage(original, QStringLiteral("about-us"));
    ManagerCurrentPage::instance()->setCurrentPagePointer(original);
    PageActionHandler handler;
    handler.setTree(original->kind() == 1 ? &fixture.pagesTree : &fixture.templatesTree);
    // Connected after the extra page or layer is inserted, so that only the copy is counted.
    QSignalSpy created(fixture.project.get(), &Project::pageCreated);

    handler.duplicate();

    QCOMPARE(created.count(), 1);
    // The first argument of the first signal is the new page.
    auto *copy = created.first().first().value<BasePage *>();
    QCOMPARE(copy->kind(), original->kind());
    QVERIFY(copy->uid() != original->uid());
    QCOMPARE(copy->pageData()->label(), label);
    // An invalid QColor would still return a name, "#000000", so it is turned into the empty
    // string that page rows expect.
    QCOMPARE(copy->pageData()->labelColor().isValid() ? copy->pageData()->labelColor().name() : QString(),
             color);
    QCOMPARE(copy->pageData()->items().size(), original->pageData()->items().size());
    if (auto *layer = qobject_cast<PageTemplate *>(copy))
        QVERIFY(!layer->isMasterOrMasterBottom());
    if (auto *page = qobject_cast<Page *>(copy)) {
        PagePropertiesDatas &properties = page->pageData()->properties();
        QCOMPARE(properties.customPageName(), QString());
        // Asks for no language entries at all, which is stricter than an empty text for "en".
        QVERIFY(properties.customName().keys().isEmpty());
        QVERIFY(properties.metaTitle().keys().isEmpty());
        QVERIFY(properties.metaDescription().keys().isEmpty());
        // The names are cleared on the copy alone; the source page must still have its own.
        QCOMPARE(static_cast<PageData *>(original->pageData())->properties().customPageName(),
                 QStringLiteral("about-us"));
    }
    // The clipboard holds the original afterwards.
    DragContainerObject held;
    // Duplicating goes through the clipboard and replaces what was there. The bytes are the UTF-8
    // text of a container with a single page, still under the uid of the source.
    QVERIFY(held.fromString(
        QString::fromUtf8(QGuiApplication::clipboard()->mimeData()->data(MimeTypes::pages()))));
    QCOMPARE(held.count(), 1);
    QCOMPARE(held.first()->getUID(), original->uid());
}

void TestPageActionHandler::aCopyGetsItsOwnUpdateUidsAndForms_data()
{
    QTest::addColumn<bool>("duplicated");
    QTest::newRow("duplicated") << true;
    QTest::newRow("copied, then pasted") << false;
}

// The update uids under which the publication records what a page and its
// forms generate, and the script a form posts to, are the copy's own: the
// copy is published at the next run, and its form posts to its own script
// with its own inputs.
void TestPageActionHandler::aCopyGetsItsOwnUpdateUidsAndForms()
{
    QFETCH(bool, duplicated);

    PanelFixture fixture;
    BasePage *original = fixture.page(QStringLiteral("About"));
    auto *form = new DataItemForm;
    auto *input = new DataItemFormV2_LineEdit;
    // The page takes over the objects themselves, so the two pointers can be used later to compare
    // the original with its copy.
    original->pageData()->items().append(form);
    original->pageData()->items().append(input);
    // Saved as the editor saves a page: the form is named after its uid.
    QVERIFY(original->save());
    // Possible only after the first save, which gives the form the name the input refers to. The
    // second save writes this link to the page's file.
    input->setAssociatedFormUid(form->uuidSendButton());
    QVERIFY(original->save());
    ManagerCurrentPage::instance()->setCurrentPagePointer(original);
    PageActionHandler handler;
    handler.setTree(&fixture.pagesTree);
    QSignalSpy created(fixture.project.get(), &Project::pageCreated);

    if (duplicated) {
        handler.duplicate();
    } else {
        // copy takes the current page and paste adds it through the handler's tree; the result has
        // to match that of duplicate in every check below.
        handler.copy();
        handler.paste();
    }

    QCOMPARE(created.count(), 1);
    const auto *copy = created.first().first().value<BasePage *>();
    // As the publication and the next session read it.
    PageData written;
    QVERIFY(written.read(copy->pageData()->getFilepath()));
    const QString pageKey = written.syncInstance().uuidUpdate();
    QVERIFY(!pageKey.isEmpty());
    QVERIFY(pageKey != original->pageData()->syncInstance().uuidUpdate());
    DataItemForm *copiedForm = nullptr;
    DataItemFormV2Input *copiedInput = nullptr;
    // The page also holds the fixture's test component, so the form and the input are picked out
    // by type and not by position.
    for (DataSerializableItem *item : written.items()) {
        if (auto *found = dynamic_cast<DataItemForm *>(item))
            copiedForm = found;
        else if (auto *found = dynamic_cast<DataItemFormV2Input *>(item))
            copiedInput = found;
    }
    QVERIFY(copiedForm && copiedInput);
    // The form's name is derived from the copy's own uid, so it cannot be a leftover of the
    // original's name.
    QCOMPARE(copiedForm->uuidSendButton(), HTMLUtils::formatCompliantFolder(copiedForm->getUID()));
    QVERIFY(copiedForm->uuidSendButton() != form->uuidSendButton());
    const QString formKey = copiedForm->sendProps().syncInstance().uuidUpdate();
    QVERIFY(!formKey.isEmpty());
    QVERIFY(formKey != form->sendProps().syncInstance().uuidUpdate());
    // The copied input must follow the copied form, while the original input stays tied to the
    // original form. A copy that kept the old link would fail the first check, one that relinked
    // the source the second.
    QCOMPARE(copiedInput->associatedFormUid(), copiedForm->uuidSendButton());
    QCOMPARE(input->associatedFormUid(), form->uuidSendButton());
}

void TestPageActionHandler::pasteWithoutPages_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("content");

    // The text looks like a page label, but it is offered in a different format than pages.
    QTest::newRow("plain text") << "text/plain" << QByteArray("Copy of About");
    // The right format with XML that breaks off, so reading the container has to fail without
    // adding a page.
    QTest::newRow("pages format that is no container") << MimeTypes::pages() << QByteArray("<PageData><x");
    // Well-formed and readable, but with nothing in it to insert.
    QTest::newRow("a container of no page")
        << MimeTypes::pages() << DragContainerObject().toString().toUtf8();
}

void TestPageActionHandler::pasteWithoutPages()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, content);

    PanelFixture fixture;
    PageActionHandler handler;
    handler.setTree(&fixture.pagesTree);
    auto *mime = new QMimeData();
    mime->setData(format, content);
    // The clipboard takes ownership of the mime data, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(mime);
    const int pages = fixture.project->basePages().size();

    handler.paste();

    QCOMPARE(fixture.project->basePages().size(), pages);
}

void TestPageActionHandler::pasteOfTheOtherTreesKindIsRefused_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("targetRole");
    QTest::addColumn<QString>("message");
    QTest::newRow("a page pasted among the templates")
        << "About" << 2 << "A page cannot be pasted among the templates.";
    QTest::newRow("a template pasted among the pages")
        << "Top" << 1 << "A template cannot be pasted among the pages.";
}

// Copied from its own tree, pasted through the other tree's paste action:
// the project, the trees and the page folders stay as they were, also once
// the project is closed and opened again.
void TestPageActionHandler::pasteOfTheOtherTreesKindIsRefused()
{
    QFETCH(QString, source);
    QFETCH(int, targetRole);
    QFETCH(QString, message);

    PanelFixture fixture;
    BasePage *copied = fixture.page(source);
    ManagerCurrentPage::instance()->setCurrentPagePointer(copied);
    // The page is copied in the tree of its own kind and pasted in the opposite one: targetRole 1
    // means the pages tree is the target.
    BasePageTreeWidget &own = targetRole == 1 ? fixture.templatesTree : fixture.pagesTree;
    BasePageTreeWidget &target = targetRole == 1 ? fixture.pagesTree : fixture.templatesTree;
    // Uses the trees' own actions in place of a separate handler, so the connection from action to
    // handler is tested as well.
    own.copyAction()->trigger();
    // The state is recorded after the copy and before the paste, so any difference comes from the
    // paste.
    const QStringList pagesBefore = pageUids(*fixture.project);
    const QStringList filedBefore = fixture.folders()->allFolderPages();
    const int itemsBefore = target.topLevelItemCount();
    QSignalSpy created(fixture.project.get(), &Project::pageCreated);
    ScriptedMessageBoxes boxes;

    target.pasteAction()->trigger();

    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().text, message);
    QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Warning);
    QCOMPARE(created.count(), 0);
    QCOMPARE(pageUids(*fixture.project), pagesBefore);
    QCOMPARE(fixture.folders()->allFolderPages(), filedBefore);
    QCOMPARE(target.topLevelItemCount(), itemsBefore);

    // Closed before loading the same folder again, so the comparison is made with what was written
    // to disk. The temporary folder still exists, as it belongs to the fixture.
    QVERIFY(fixture.project->close());
    std::unique_ptr<Project> reopened = loadProject(fixture.project->folderPath());
    QVERIFY(reopened);
    QCOMPARE(pageUids(*reopened), pagesBefore);
    // A separate folder root for the reopened project, since the one in the pages tree still
    // refers to the data of the first.
    VirtualFolderRoot reopenedFolders;
    reopenedFolders.setRoot(&reopened->projectData().virtualFolders());
    QCOMPARE(reopenedFolders.allFolderPages(), filedBefore);
}

void TestPageActionHandler::copyWithoutCurrentPage()
{
    // The fixture chooses no current page, so copy has nothing to put on the clipboard and must
    // leave the text there alone.
    PanelFixture fixture;
    PageActionHandler handler;
    auto *mime = new QMimeData();
    mime->setText(QStringLiteral("kept"));
    QGuiApplication::clipboard()->setMimeData(mime);

    handler.copy();

    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

EDITOR_TEST_MAIN(TestPageActionHandler)
#include "tst_pageactionhandler.moc"
