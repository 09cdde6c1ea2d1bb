/*
 * Tests how VirtualFolderRoot edits the tree of VirtualFolderItem objects handed to it with
 * setRoot. Most tests build a fresh FolderFixture, run the one operation named by a data row, and
 * compare the resulting tree, written out as text, with the text in the row. Rows name folders by
 * label while the operations take ids, so the fixture translates between the two. Two tests leave
 * this pattern: reconcile loads a project from a temporary folder to get real page files, and
 * foldersFromPaths builds its tree from slash-separated paths by way of FolderPathNode.
 */
#include "AppTestMain.h"
#include "OpenTestProject.h"
#include "Project/FolderPathNode.h"
#include "Project/VirtualFolderItem.h"
#include "Project/VirtualFolderRoot.h"
#include "ProjectTestHelpers.h"

namespace {

// The folder tree as text: each folder as its label, its own pages in
// brackets and its sub-folders in parentheses, siblings joined by ",".
QString describeFolders(const QList<VirtualFolderItem> &folders);

// Recurses together with describeFolders, one call per level. A folder "a" with page "p1" and an
// empty sub-folder "b" gives "a[p1](b)". Pages and sub-folders keep their stored order, so
// comparing two texts also compares the order.
QString describeFolder(const VirtualFolderItem &folder)
{
    QString text = folder.label();
    // Empty parts are left out completely, so a folder that loses its last page shrinks from
    // "d[p3]" to "d".
    if (!folder.pages().isEmpty())
        text += QLatin1Char('[') + folder.pages().join(QLatin1Char(' ')) + QLatin1Char(']');
    if (!folder.folders().isEmpty())
        text += QLatin1Char('(') + describeFolders(folder.folders()) + QLatin1Char(')');
    return text;
}

// An empty list gives an empty string, which the row "an empty path adds nothing" relies on.
QString describeFolders(const QList<VirtualFolderItem> &folders)
{
    QStringList parts;
    for (const VirtualFolderItem &folder : folders)
        parts << describeFolder(folder);
    return parts.join(QLatin1Char(','));
}

// The root folder of the tests: root[r](a[p1](b(c[p1 p2])),d[p3]), with the
// folders found by label.
struct FolderFixture
{
    FolderFixture()
    {
        // The label matters only for roundTrip, which describes the root itself; tree() starts one
        // level lower and idOf treats "root" as a special case.
        root.setLabel(QStringLiteral("root"));
        root.addPage(QStringLiteral("r"));
        // The root has to be set before the first addFolder, because without one addFolder returns
        // an empty id and adds nothing.
        folders.setRoot(&root);
        // With no current folder set yet, "a" and "d" both land directly under the root. After
        // that the current folder steps down from "a" to "b", so each addFolder or addPage goes
        // one level deeper.
        const QString a = folders.addFolder(QStringLiteral("a"));
        folders.addFolder(QStringLiteral("d"));
        folders.setCurrentFolderId(a);
        folders.addPage(QStringLiteral("p1"));
        const QString b = folders.addFolder(QStringLiteral("b"));
        folders.setCurrentFolderId(b);
        const QString c = folders.addFolder(QStringLiteral("c"));
        // These pages are put on the folder item itself, so the current folder can stay at "b".
        // "p1" is now in both "a" and "c", which the rows about a page with two places need.
        folders.findFolder(c)->addPage(QStringLiteral("p1"));
        folders.findFolder(c)->addPage(QStringLiteral("p2"));
        folders.findFolder(idOf(QStringLiteral("d")))->addPage(QStringLiteral("p3"));
        // Back to no current folder, so that a test's own addPage or addFolder acts on the root
        // folder unless it chooses another.
        folders.setCurrentFolderId(QString());
    }

    // The id of the folder with the label ("root" for the root folder);
    // the label itself when no folder has it.
    QString idOf(const QString &label) const
    {
        // The search below starts with the root's children and would never meet the root itself.
        if (label == QLatin1String("root"))
            return root.folderId();
        // Breadth-first search: folders are taken from the front and their children added at the
        // back, so if two folders shared a label the one nearer the root would win.
        QList<const VirtualFolderItem *> pending;
        for (const VirtualFolderItem &folder : root.folders())
            pending << &folder;
        while (!pending.isEmpty()) {
            const VirtualFolderItem *folder = pending.takeFirst();
            if (folder->label() == label)
                return folder->folderId();
            for (const VirtualFolderItem &child : folder->folders())
                pending << &child;
        }
        // A label such as "x" thus passes through as an id that no folder has, which is how the
        // rows ask for unknown folders.
        return label;
    }

    // Leaves out the root's own label and pages; pageOperations compares the root's pages in a
    // separate column.
    QString tree() const { return describeFolders(root.folders()); }

    // Declared before the folders member, which keeps a pointer to it, so that it is destroyed
    // after that member.
    VirtualFolderItem root;
    VirtualFolderRoot folders;
};

} // namespace

// Virtual folders: editing the folder tree, reconciling it with the
// project's pages, and building folders from page paths.
class TestVirtualFolders : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first and then runs its partner once for each row, so
    // every row starts with its own fixture.
    void folderOperations_data();
    void folderOperations();
    void pageOperations_data();
    void pageOperations();
    void addToCurrentFolder_data();
    void addToCurrentFolder();
    void reconcile();
    void foldersWithoutRoot();
    void roundTrip();
    void foldersFromPaths_data();
    void foldersFromPaths();
};

void TestVirtualFolders::folderOperations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("tree");

    const QString initial = QStringLiteral("a[p1](b(c[p1 p2])),d[p3]");
    // The moved folder is appended after the target's existing children, hence "d" behind "c".
    QTest::newRow("moving a folder into another") << "move"
                                                  << "d"
                                                  << "b" << true << "a[p1](b(c[p1 p2],d[p3]))";
    // "c" lies inside "a" (a, b, c), so the move would cut the branch off from the tree. It still
    // counts as done: "a" goes to the end of the root's list with everything below it, which is
    // why "d" now comes first.
    QTest::newRow("moving a folder into its own sub-folder puts it at the root")
        << "move"
        << "a"
        << "c" << true << "d[p3],a[p1](b(c[p1 p2]))";
    // "b" leaves "a" and takes "c" along, so the whole branch appears after "d" at root level.
    QTest::newRow("moving a folder to an unknown target puts it at the root")
        << "move"
        << "b"
        << "x" << true << "a[p1],d[p3],b(c[p1 p2])";
    QTest::newRow("moving the root folder is refused") << "move"
                                                       << "root"
                                                       << "d" << false << initial;
    QTest::newRow("moving an unknown folder is refused") << "move"
                                                         << "x"
                                                         << "d" << false << initial;
    // Only the copy of "p1" inside "c" goes with the branch; the one in "a" stays.
    QTest::newRow("removing a folder removes its sub-folders") << "remove"
                                                               << "b"
                                                               << "" << true << "a[p1],d[p3]";
    QTest::newRow("removing the root folder is refused") << "remove"
                                                         << "root"
                                                         << "" << false << initial;
    QTest::newRow("removing an unknown folder is refused") << "remove"
                                                           << "x"
                                                           << "" << false << initial;
    QTest::newRow("renaming a folder") << "rename"
                                       << "c"
                                       << "e" << true << "a[p1](b(e[p1 p2])),d[p3]";
}

void TestVirtualFolders::folderOperations()
{
    QFETCH(QString, operation);
    QFETCH(QString, folder);
    QFETCH(QString, argument);
    QFETCH(bool, result);
    QFETCH(QString, tree);

    FolderFixture fixture;
    // Looked up before the operation, since a removed or renamed folder can no longer be found by
    // its old label.
    const QString id = fixture.idOf(folder);
    // Stays true for a rename, whose call is not checked for a result; the rename row therefore
    // expects true, and the tree text shows whether it worked.
    bool done = true;
    if (operation == QLatin1String("move"))
        done = fixture.folders.moveFolder(id, fixture.idOf(argument));
    else if (operation == QLatin1String("remove"))
        done = fixture.folders.removeFolder(id);
    else
        fixture.folders.renameFolder(id, argument);

    QCOMPARE(done, result);
    QCOMPARE(fixture.tree(), tree);
    // The folder keeps its id wherever it goes.
    if (result && operation != QLatin1String("remove"))
        QCOMPARE(fixture.idOf(operation == QLatin1String("rename") ? argument : folder), id);
}

void TestVirtualFolders::pageOperations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("rootPages");
    QTest::addColumn<QString>("tree");

    // "p1" is in "a" and in "c". Both entries go, so "a" loses its brackets and "c" keeps only
    // "p2".
    QTest::newRow("a page placed in two folders leaves both when removed") << "remove"
                                                                           << "p1"
                                                                           << "" << true << "r"
                                                                           << "a(b(c[p2])),d[p3]";
    QTest::newRow("removing a page of the root folder") << "remove"
                                                        << "r"
                                                        << "" << true << ""
                                                        << "a[p1](b(c[p1 p2])),d[p3]";
    QTest::newRow("removing an unknown page") << "remove"
                                              << "x"
                                              << "" << false << "r"
                                              << "a[p1](b(c[p1 p2])),d[p3]";
    // Unlike removal, a move touches one entry only: "p1" leaves "a", the first folder holding it,
    // and is appended in "d", while "c" keeps its own entry.
    QTest::newRow("moving a page from its first folder") << "move"
                                                         << "p1"
                                                         << "d" << true << "r"
                                                         << "a(b(c[p1 p2])),d[p3 p1]";
    // The root's pages change from "r" to "r p3", and "d" is left without pages.
    QTest::newRow("moving a page to an unknown folder puts it in the root folder") << "move"
                                                                                   << "p3"
                                                                                   << "x" << true << "r p3"
                                                                                   << "a[p1](b(c[p1 p2])),d";
    QTest::newRow("moving an unknown page is refused") << "move"
                                                       << "x"
                                                       << "d" << false << "r"
                                                       << "a[p1](b(c[p1 p2])),d[p3]";
    // The fixture leaves no current folder, so the page is added to the root folder, which already
    // lists it.
    QTest::newRow("adding a page twice keeps one entry") << "add"
                                                         << "r"
                                                         << "" << true << "r"
                                                         << "a[p1](b(c[p1 p2])),d[p3]";
}

void TestVirtualFolders::pageOperations()
{
    QFETCH(QString, operation);
    QFETCH(QString, page);
    QFETCH(QString, target);
    QFETCH(bool, result);
    QFETCH(QString, rootPages);
    QFETCH(QString, tree);

    FolderFixture fixture;
    bool done = true;
    if (operation == QLatin1String("remove"))
        done = fixture.folders.removePage(page);
    else if (operation == QLatin1String("move"))
        done = fixture.folders.movePage(page, fixture.idOf(target));
    else
        fixture.folders.addPage(page);

    QCOMPARE(done, result);
    QCOMPARE(fixture.root.pages().join(QLatin1Char(' ')), rootPages);
    QCOMPARE(fixture.tree(), tree);
}

void TestVirtualFolders::addToCurrentFolder_data()
{
    QTest::addColumn<QString>("current");
    // Only tells whether an id is expected: "new" stands for some non-empty id and is never
    // compared with the real one.
    QTest::addColumn<QString>("folderId");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("modified");

    QTest::newRow("no current folder: the root folder") << ""
                                                        << "new"
                                                        << "a[p1](b(c[p1 p2])),d[p3],n" << true;
    QTest::newRow("into the current folder") << "d"
                                             << "new"
                                             << "a[p1](b(c[p1 p2])),d[p3](n)" << true;
    QTest::newRow("a current folder that is gone adds nothing") << "x"
                                                                << ""
                                                                << "a[p1](b(c[p1 p2])),d[p3]" << false;
}

void TestVirtualFolders::addToCurrentFolder()
{
    QFETCH(QString, current);
    QFETCH(QString, folderId);
    QFETCH(QString, tree);
    QFETCH(bool, modified);

    FolderFixture fixture;
    // Building the fixture already added folders and so marked the tree modified. Clearing and
    // setting the same root again starts from an unmodified state; without it the row that expects
    // false could not hold.
    fixture.folders.clear();
    fixture.folders.setRoot(&fixture.root);
    fixture.folders.setCurrentFolderId(current.isEmpty() ? QString() : fixture.idOf(current));
    const QString id = fixture.folders.addFolder(QStringLiteral("n"));

    QCOMPARE(id.isEmpty(), folderId.isEmpty());
    QCOMPARE(fixture.tree(), tree);
    QCOMPARE(fixture.folders.isModified(), modified);
    if (!id.isEmpty())
        QCOMPARE(fixture.idOf(QStringLiteral("n")), id);
}

void TestVirtualFolders::reconcile()
{
    QTemporaryDir dir;
    const QString placed = writePageFile(projectFolder(dir), QStringLiteral("placed"));
    const QString free = writePageFile(projectFolder(dir), QStringLiteral("free"));
    std::unique_ptr<Project> project = loadProject(projectFolder(dir));
    QVERIFY(project);
    ProjectProxyGlobal::instance()->setCurrentProject(project.get());
    VirtualFolderItem &root = project->projectData().virtualFolders();
    // The tree is filled through the items themselves before setRoot, so these changes do not
    // count as modifications in the check further down. "gone" has no page file behind it.
    root.addFolder(QStringLiteral("a"));
    root.folders()[0].addPage(placed);
    root.addPage(QStringLiteral("gone"));

    VirtualFolderRoot folders;
    // The project is current only while the root is set. The checks below run without a current
    // project, so the pages that are in no folder must have been collected by this point.
    folders.setRoot(&root);
    ProjectProxyGlobal::instance()->setCurrentProject(nullptr);

    // Templates never appear; the root's own pages come first.
    QCOMPARE(folders.unassignedPages(), QStringList{free});
    // Unassigned pages are listed with the root folder although it holds no entry for them, and
    // "gone" stays listed although the project has no such page.
    QCOMPARE(root.pagesWithRoot(&folders), (QStringList{QStringLiteral("gone"), free}));
    QCOMPARE(root.folders()[0].pagesWithRoot(&folders), QStringList{placed});
    QCOMPARE(folders.findContainer(free), &root);
    // Removing an unassigned page reports success but changes nothing: there is no entry to take
    // out, so the page stays unassigned and the tree unmodified.
    QVERIFY(folders.removePage(free));
    QCOMPARE(folders.unassignedPages(), QStringList{free});
    QVERIFY(!folders.isModified());

    folders.clear();
    QVERIFY(!folders.root());
    QVERIFY(folders.unassignedPages().isEmpty());
}

void TestVirtualFolders::foldersWithoutRoot()
{
    // No root is ever set here. Each operation has to answer with its failure value, which is
    // false, an empty id or an empty list, instead of reaching for a tree.
    VirtualFolderRoot folders;
    QVERIFY(!folders.moveFolder(QStringLiteral("a"), QString()));
    QVERIFY(!folders.removeFolder(QStringLiteral("a")));
    QVERIFY(!folders.removePage(QStringLiteral("p")));
    QVERIFY(!folders.movePage(QStringLiteral("p"), QString()));
    QVERIFY(folders.addFolder(QStringLiteral("a")).isEmpty());
    QVERIFY(folders.allFolderPages().isEmpty());
}

void TestVirtualFolders::roundTrip()
{
    FolderFixture fixture;
    VirtualFolderItem read;
    QVERIFY(read.fromString(fixture.root.toString()));
    QCOMPARE(describeFolder(read), describeFolder(fixture.root));
    // The text form shows no ids, so they are compared separately for the root and for "b", the
    // first child of the first child.
    QCOMPARE(read.folderId(), fixture.root.folderId());
    QCOMPARE(read.folders().at(0).folders().at(0).folderId(), fixture.idOf(QStringLiteral("b")));
    // Depth-first with repeats kept: "r" from the root, "p1" from "a", "p1" and "p2" from "c",
    // then "p3" from "d".
    QCOMPARE(fixture.folders.allFolderPages(), (QStringList{"r", "p1", "p1", "p2", "p3"}));
}

void TestVirtualFolders::foldersFromPaths_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QStringList>("mapped");

    // Both paths share one "a", and a trailing slash makes no difference. The map also has an
    // entry for the parent folder, and its keys always end in a slash.
    QTest::newRow("a/b/ then a/c") << QStringList{"a/b/", "a/c"} << "a(b,c)"
                                   << QStringList{"a/", "a/b/", "a/c/"};
    QTest::newRow("empty parts are dropped") << QStringList{"/x//y/"} << "x(y)" << QStringList{"x/", "x/y/"};
    QTest::newRow("an empty path adds nothing") << QStringList{""} << "" << QStringList{};
    // "b/z" goes into the existing "b" instead of making a second one. The tree keeps the order of
    // first appearance, while the keys come out sorted because QMap orders them.
    QTest::newRow("siblings keep their order")
        << QStringList{"b", "a", "b/z"} << "b(z),a" << QStringList{"a/", "b/", "b/z/"};
}

void TestVirtualFolders::foldersFromPaths()
{
    QFETCH(QStringList, paths);
    QFETCH(QString, tree);
    QFETCH(QStringList, mapped);

    QList<FolderPathNode> nodes;
    // All paths are merged into one node list first; only then are folders created from it, so
    // paths with a common beginning share their folders.
    for (const QString &path : paths)
        addFolderPath(nodes, path);
    VirtualFolderItem root;
    QMap<QString, QString> folderIds;
    createFoldersFromPathTree(folderIds, nodes, root);

    QCOMPARE(describeFolders(root.folders()), tree);
    QCOMPARE(folderIds.keys(), mapped);
    VirtualFolderRoot folders;
    folders.setRoot(&root);
    for (auto it = folderIds.cbegin(); it != folderIds.cend(); ++it) {
        // Each path must lead to a folder that really exists in the tree, and the last part of the
        // path must be that folder's label: "a/b/" ends in "b/". The null check comes first
        // because a failed QVERIFY2 leaves the function before the pointer is used.
        const VirtualFolderItem *folder = folders.findFolder(it.value());
        QVERIFY2(folder, qPrintable(it.key()));
        QVERIFY(it.key().endsWith(folder->label() + QLatin1Char('/')));
    }
}

APP_TEST_MAIN(TestVirtualFolders)
#include "tst_virtualfolders.moc"
