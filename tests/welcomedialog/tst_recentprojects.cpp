/*
 * Drives a list widget of recently opened projects against real project folders in a temporary
 * directory, and compares its rows, settings and signals with what is on disk. Most tests make
 * folders with makeProjectFolder, pass them to listOf, which registers them in AppSettings and
 * returns a filled, visible list, and then act on a row or on the current row. AppSettings and
 * ProjectProxyGlobal are shared by all tests, so cleanup resets that state after each one. Message
 * boxes and modal dialogs are scripted before the call that raises them.
 */
#include "Button.h"
#include "EditorTestMain.h"
#include "NestedFoldersDocument.h"
#include "NextModalDialog.h"
#include "ScriptedMessageBoxes.h"
#include "WelcomeDialog/EditProjectNameDialog.h"
#include "WelcomeDialog/ListProjectDelegate.h"
#include "WelcomeDialog/ListProjectWidget.h"
#include "WelcomeDialog/ListWidgetRemovableItem.h"
#include "WelcomeTestHelpers.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The recent projects list: its rows, their rename and removal, and the
// keys that open a row.
class TestRecentProjects : public QObject
{
    Q_OBJECT

    QTemporaryDir mNativeSettings;
    // Recreated by init() before each test and each data row, so folder names such as Bakery can
    // be reused without clashing. Destroying it deletes the folders.
    std::unique_ptr<QTemporaryDir> mDir;

    // The trailing slash matters: file names are appended directly to the result, and paths are
    // compared as plain strings.
    QString folderOf(const QString &name) const { return mDir->path() + "/" + name + "/"; }
    // A list filled from the recent projects, which are the given folders.
    std::unique_ptr<ListProjectWidget> listOf(const QStringList &folders)
    {
        // The project opened last comes first in the list, so the folders are opened from the
        // back. For {A, B}, B is opened and then A, which puts A in row 0 and B in row 1, the
        // order of the argument.
        for (auto it = folders.crbegin(); it != folders.crend(); ++it)
            AppSettings::instance()->openProject(*it);
        auto list = std::make_unique<ListProjectWidget>();
        list->fillFromRecentProjects();
        list->resize(510, 400);
        // A child widget reports isVisible() only when its window is shown, and the open button
        // checks rely on that.
        list->show();
        return list;
    }

private slots:
    void initTestCase();
    void init() { mDir = std::make_unique<QTemporaryDir>(); }
    void cleanup();
    void rows_data();
    void rows();
    void rowTitle_data();
    void rowTitle();
    void rename_data();
    void rename();
    void renameThroughTheDialog();
    void renameOfTheOpenProjectReopensIt();
    void emptyNameKeepsTheDialogOpen();
    void remove_data();
    void remove();
    void keys_data();
    void keys();
    void openButtonOfTheCurrentRow();
};

void TestRecentProjects::initTestCase()
{
    // Comes before the first use of AppSettings::instance() in this program, so that the settings
    // are already isolated when the tests start to write recent projects.
    isolateNativeSettings(mNativeSettings);
    QVERIFY(AppSettings::instance());
}

void TestRecentProjects::cleanup()
{
    // Goes before the directory is deleted, because a test can leave a project open inside it, as
    // renameOfTheOpenProjectReopensIt does.
    resetProjectsState();
    mDir.reset();
}

void TestRecentProjects::rows_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("exists");
    // An invalid QVariant means that no layout is known. It differs from QVariant(0), which is the
    // classic layout, so the two cases can't be merged into a plain int.
    QTest::addColumn<QVariant>("typeLayout");
    QTest::newRow("classic project") << "classic" << true << true << QVariant(0);
    QTest::newRow("pixel project") << "pixel" << true << true << QVariant(1);
    QTest::newRow("grid project") << "grid" << true << true << QVariant(2);
    QTest::newRow("unparsable document: no layout") << "broken" << false << true << QVariant();
    QTest::newRow("document nested too deep: no layout") << "deep" << false << true << QVariant();
    QTest::newRow("folder gone") << "missing" << false << false << QVariant();
}

void TestRecentProjects::rows()
{
    QFETCH(QString, content);
    QFETCH(bool, readable);
    QFETCH(bool, exists);
    QFETCH(QVariant, typeLayout);
    const QString folder = folderOf("Site");
    // The "missing" case creates nothing on disk, so its path exists only in the recent projects
    // and the row must still be listed.
    if (content == "broken")
        QVERIFY(touchFile(folder + "trvoproject.xml", "<ProjectData><"));
    else if (content == "deep")
        QVERIFY(touchFile(folder + "trvoproject.xml", nestedFoldersProjectDocument(20000)));
    else if (content != "missing")
        makeProjectFolder(folder, typeLayout.toInt());
    const QString other = makeProjectFolder(folderOf("Other"));
    auto list = listOf({folder, other});

    QCOMPARE(list->count(), 2);
    const QListWidgetItem *item = list->item(0);
    // The item roles checked here are 257 for the folder path, 258 for whether the document could
    // be read, 259 for whether the folder exists and 260 for the layout.
    QCOMPARE(item->data(257).toString(), folder);
    QCOMPARE(item->data(258).toBool(), readable);
    QCOMPARE(item->data(259).toBool(), exists);
    QCOMPARE(item->data(260), typeLayout);
    QCOMPARE(item->toolTip(), folder);
    QCOMPARE(list->item(1)->data(257).toString(), other);
    QCOMPARE(list->visualItemRect(item).height(), 60);
    // Painted with the delegate, pictogram included.
    QVERIFY(!list->grab().isNull());
}

void TestRecentProjects::rowTitle_data()
{
    QTest::addColumn<QVariant>("typeLayout");
    QTest::addColumn<QString>("title");
    QTest::newRow("classic") << QVariant(0) << "Site";
    QTest::newRow("pixel") << QVariant(1) << "Site #PIXEL";
    QTest::newRow("grid") << QVariant(2) << "Site #GRID";
    // An unknown layout gets no suffix, so its title equals that of a classic project.
    QTest::newRow("unreadable document") << QVariant() << "Site";
}

void TestRecentProjects::rowTitle()
{
    QFETCH(QVariant, typeLayout);
    QFETCH(QString, title);
    QCOMPARE(ListProjectDelegate::rowTitle("Site", typeLayout), title);
}

void TestRecentProjects::rename_data()
{
    QTest::addColumn<QString>("newName");
    // Name of the folder expected after the attempt. It stays "Bakery" when the rename is refused,
    // while "error" holds a fragment of the expected reason, empty on success.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("error");
    QTest::newRow("new name") << "Bakery 2"
                              << "Bakery 2"
                              << "";
    QTest::newRow("blanks at both ends trimmed") << "  Bakery 2 "
                                                 << "Bakery 2"
                                                 << "";
    QTest::newRow("same name: nothing to do") << "Bakery"
                                              << "Bakery"
                                              << "";
    QTest::newRow("name in use") << "Taken"
                                 << "Bakery"
                                 << "Can't rename project to Taken";
    // A folder without any project document still blocks the name.
    QTest::newRow("empty folder in use too") << "Empty"
                                             << "Bakery"
                                             << "Can't rename project to Empty";
    QTest::newRow("going up") << "../x"
                              << "Bakery"
                              << "cannot hold";
    QTest::newRow("two components") << "a/b"
                                    << "Bakery"
                                    << "cannot hold";
    QTest::newRow("parent folder") << ".."
                                   << "Bakery"
                                   << "not a valid name";
}

void TestRecentProjects::rename()
{
    QFETCH(QString, newName);
    QFETCH(QString, folder);
    QFETCH(QString, error);
    const QString old = makeProjectFolder(folderOf("Bakery"));
    makeProjectFolder(folderOf("Taken"));
    QVERIFY(QDir().mkpath(folderOf("Empty")));
    auto list = listOf({old});
    ListWidgetRemovableItem *row = list->rowWidget(list->item(0));

    QString reason;
    // An empty expected error means the rename must succeed. The next check then passes for any
    // reason text, since every string contains the empty one.
    QCOMPARE(row->renameItem(newName, &reason), error.isEmpty());
    QVERIFY2(reason.contains(error), qPrintable(reason));
    const QString expected = folderOf(folder);
    QCOMPARE(list->item(0)->data(257).toString(), expected);
    // The renamed folder has to replace the old entry: a single path is expected, not the old and
    // the new one side by side.
    QCOMPARE(AppSettings::instance()->listOpenedProjects(), QStringList{expected});
    QVERIFY(QFileInfo::exists(expected + "trvoproject.xml"));
    QVERIFY(QFileInfo::exists(folderOf("Taken") + "trvoproject.xml"));
    // Going up from the Bakery folder, "../x" would end here.
    QVERIFY(!QFileInfo::exists(mDir->path() + "/x"));
}

void TestRecentProjects::renameThroughTheDialog()
{
    auto list = listOf({makeProjectFolder(folderOf("Bakery"))});
    list->setCurrentRow(0);
    // Registered before onEditCurrent(), which raises the dialog. The name is set with blanks
    // around it, so the folder "Pastry" expected below also proves the trimming.
    onNextModalDialog<EditProjectNameDialog>([](EditProjectNameDialog *dialog) {
        QCOMPARE(dialog->lineEdit()->text(), QStringLiteral("Bakery"));
        dialog->lineEdit()->setText("  Pastry ");
        dialog->accept();
    });
    ScriptedMessageBoxes boxes;
    list->onEditCurrent();
    QVERIFY(boxes.requests.isEmpty());
    QCOMPARE(list->currentPath(), folderOf("Pastry"));
    QVERIFY(QFileInfo::exists(folderOf("Pastry") + "trvoproject.xml"));
}

void TestRecentProjects::renameOfTheOpenProjectReopensIt()
{
    const QString old = makeProjectFolder(folderOf("Bakery"));
    QString error;
    // Opened before the list is built, so that the rename hits the current project and not merely
    // a folder on disk.
    QVERIFY2(ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(), old, &error),
             qPrintable(error));
    auto list = listOf({old});
    ScriptedMessageBoxes boxes;
    QVERIFY2(list->rowWidget(list->item(0))->renameItem("Pastry", &error), qPrintable(error));

    const Project *project = ProjectProxyGlobal::currentProject();
    QVERIFY(project);
    QCOMPARE(project->folderPath(), folderOf("Pastry"));
    QVERIFY(project->isLoaded());
    QCOMPARE(AppSettings::instance()->lastOpenedProject(), folderOf("Pastry"));
    QVERIFY(!QFileInfo::exists(old));
    // The reopened project holds the new folder: nobody else can lock it.
    Project other(nullptr, folderOf("Pastry"));
    QVERIFY(!other.lockFolder(nullptr));
}

void TestRecentProjects::emptyNameKeepsTheDialogOpen()
{
    EditProjectNameDialog dialog(nullptr, "Bakery");
    QCOMPARE(dialog.size(), QSize(350, 130));
    dialog.show();
    ScriptedMessageBoxes boxes;
    dialog.lineEdit()->setText("   ");
    // Called directly on a dialog that was shown without exec(). Three blanks count as an empty
    // name: one message box appears and the dialog stays visible. The second call, with " Pastry
    // ", closes it and adds no further box to check.
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(boxes.requests.size(), 1);
    dialog.lineEdit()->setText(" Pastry ");
    dialog.accept();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.projectName(), QStringLiteral("Pastry"));
}

void TestRecentProjects::remove_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("confirmed") << int(QMessageBox::Yes);
    QTest::newRow("refused") << int(QMessageBox::No);
}

void TestRecentProjects::remove()
{
    QFETCH(int, answer);
    const QString first = makeProjectFolder(folderOf("Bakery"));
    const QString second = makeProjectFolder(folderOf("Pastry"));
    auto list = listOf({first, second});
    QSignalSpy removed(list.get(), &ListWithRemovableItemWidget::itemRemoved);
    QSignalSpy changed(list.get(), &ListWithRemovableItemWidget::listItemsChanged);
    list->setCurrentRow(0);
    ScriptedMessageBoxes boxes;
    // The answer is queued before the removal, which asks for confirmation while it runs.
    boxes.answers << QMessageBox::StandardButton(answer);
    list->onRemoveCurrent();

    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().text, QStringLiteral("Confirm remove recent projet Bakery entry ?"));
    QCOMPARE(boxes.requests.first().defaultButton, QMessageBox::No);
    const bool confirmed = answer == QMessageBox::Yes;
    // Refusing must leave everything untouched: two rows, no signals and both paths in their
    // order. Confirming drops one row and emits each signal once.
    QCOMPARE(list->count(), confirmed ? 1 : 2);
    QCOMPARE(removed.count(), confirmed ? 1 : 0);
    QCOMPARE(changed.count(), confirmed ? 1 : 0);
    QCOMPARE(AppSettings::instance()->listOpenedProjects(),
             confirmed ? QStringList{second} : QStringList({first, second}));
    // The folder stays on disk.
    QVERIFY(QFileInfo::exists(first + "trvoproject.xml"));
}

void TestRecentProjects::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Return opens") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
    QTest::newRow("Enter of the number pad does not")
        << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false;
    QTest::newRow("other key") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << false;
}

void TestRecentProjects::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, opens);
    const QString second = makeProjectFolder(folderOf("Pastry"));
    auto list = listOf({makeProjectFolder(folderOf("Bakery")), second});
    // The second row is made current so that the path in the signal shows that the key acts on the
    // current row and not just on the first.
    list->setCurrentRow(1);
    QSignalSpy selected(list.get(), &ListWithRemovableItemWidget::itemSelected);
    QTest::keyClick(list.get(), Qt::Key(key), modifiers);
    // The spy is created after setCurrentRow(), so only what the key press emits is counted.
    QCOMPARE(selected.count(), opens ? 1 : 0);
    if (opens)
        QCOMPARE(selected.first().first().toString(), second);
}

void TestRecentProjects::openButtonOfTheCurrentRow()
{
    const QString pastry = makeProjectFolder(folderOf("Pastry"));
    auto list = listOf({makeProjectFolder(folderOf("Bakery")), pastry});
    list->setCurrentRow(1);
    ListWidgetRemovableItem *first = list->rowWidget(list->item(0));
    ListWidgetRemovableItem *second = list->rowWidget(list->item(1));
    // Only the current row shows its open button. With row 1 current the first row's button is
    // hidden, and moving to row 0 below swaps the two.
    QVERIFY(!first->openButton()->isVisible());
    QVERIFY(second->openButton()->isVisible());
    // The button fills the left edge of the row, 40 pixels wide and as high as the row itself.
    QCOMPARE(second->openButton()->geometry(), QRect(0, 0, 40, second->height()));

    QSignalSpy selected(list.get(), &ListWithRemovableItemWidget::itemSelected);
    second->openButton()->click();
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().toString(), pastry);
    list->setCurrentRow(0);
    QVERIFY(first->openButton()->isVisible());
    QVERIFY(!second->openButton()->isVisible());
}

// The generated moc code is included last because the Q_OBJECT class is defined in this source
// file, and that code needs the full class definition.
EDITOR_TEST_MAIN(TestRecentProjects)
#include "tst_recentprojects.moc"
