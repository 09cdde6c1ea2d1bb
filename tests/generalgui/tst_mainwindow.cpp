/*
 * Qt Test cases that build the real main window and check its first geometry, its dock and bars,
 * its keyboard undo, and what closing it does to an open project. The cases reach the window's
 * parts through shared singletons such as GuiObjectHandler, ManagerCurrentPage and
 * ProjectProxyGlobal. A case that opens a project therefore clears the current page and project
 * before deleting them, or lets the window's close do so. Cases that need settings create a
 * TestSettings in the temporary directory before they create the window, since the window works
 * with the settings it finds.
 */
#include "EditorPixel/Scene.h"
#include "EditorPixel/SceneEditorActionsHandler.h"
#include "EditorPixel/View.h"
#include "EditorTestMain.h"
#include "GeneralGui/CentralEditorWidget.h"
#include "GeneralGui/DockInspector.h"
#include "GeneralGui/EditorMainWindow.h"
#include "GeneralGui/MainWindow.h"
#include "Inspector/InspectorEditor.h"
#include "Inspector/PageView.h"
#include "MainToolBarAndMenu/QuorMainMenuBar.h"
#include "MainToolBarAndMenu/QuorMainToolbar.h"
#include "MainWindowTitleManager.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "Project/Page.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectTestHelpers.h"
#include "ScriptedMessageBoxes.h"
#include "TestComponent.h"
#include "TestSettings.h"

#include <QAction>
#include <QHBoxLayout>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerTestComponents(); }
    // Qt Test calls this before each test function and again before each data row, so a
    // configuration written by one row cannot be read by the next.
    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mDir->isValid());
    }
    // Destroying the QTemporaryDir also removes the directory from disk, with the configuration a
    // case wrote there.
    void cleanup() { mDir.reset(); }

    void firstRunOpensMaximised_data()
    {
        // Both rows expect a maximised window. They are the two ways of having no geometry to
        // restore: settings that hold none, and no settings at all.
        QTest::addColumn<bool>("withSettings");
        QTest::newRow("settings without a stored geometry") << true;
        QTest::newRow("no settings object") << false;
    }
    void firstRunOpensMaximised()
    {
        QFETCH(bool, withSettings);
        std::unique_ptr<TestSettings> settings;
        if (withSettings)
            settings = std::make_unique<TestSettings>(mDir->filePath("config"));
        // Checks the row's own precondition: a settings object left over from elsewhere would turn
        // the second row into a repeat of the first.
        QCOMPARE(UserApplicationSettings::settings() != nullptr, withSettings);
        MainWindow window;
        QVERIFY(window.windowState().testFlag(Qt::WindowMaximized));
        // Shown by the start-up, not by its constructor.
        QVERIFY(!window.isVisible());
        window.show();
        // The state set during construction has to survive show().
        QVERIFY(window.isMaximized());
    }

    void closingStoresTheGeometryForTheNextRun()
    {
        const QRect geometry(40, 50, 640, 420);
        {
            // This scope is the first run. The window is destroyed before its settings, in reverse
            // order of declaration, and both are gone before the second run builds its own pair on
            // the same directory.
            TestSettings settings(mDir->filePath("config"));
            MainWindow window;
            // A first run starts maximised. Without this call the window would close in that
            // state, and the check that the next one opens without it could not hold.
            window.showNormal();
            window.setGeometry(geometry);
            QVERIFY(window.close());
            // Looked up while the settings object is still alive, so the file has to come from the
            // closing and not from the object's destruction.
            QVERIFY(QFileInfo::exists(UserApplicationSettings::settingsFilePath()));
        }
        TestSettings settings(mDir->filePath("config"));
        MainWindow window;
        QVERIFY(!window.windowState().testFlag(Qt::WindowMaximized));
        // The position is left out, because the platform may place a window elsewhere than asked.
        QCOMPARE(window.geometry().size(), geometry.size());
    }

    void inspectorDockOnTheRightWithoutTitleBar()
    {
        MainWindow window;
        window.show();
        // The main window's central widget is itself a QMainWindow, and the inspector dock belongs
        // to that inner window. Dock areas must therefore be asked of the editor, not of the outer
        // window.
        auto *editor = qobject_cast<EditorMainWindow *>(window.centralWidget());
        QVERIFY(editor);
        auto *dock = editor->findChild<DockInspector *>();
        QVERIFY(dock);
        QCOMPARE(editor->dockWidgetArea(dock), Qt::RightDockWidgetArea);
        QCOMPARE(dock->allowedAreas(), Qt::RightDockWidgetArea);
        QCOMPARE(dock->features(), QDockWidget::NoDockWidgetFeatures);
        QVERIFY(dock->isVisible());
        QVERIFY(qobject_cast<InspectorEditor *>(dock->widget()));
        // The inspector that the program reaches through the handler must be the very widget shown
        // in the dock, not a second instance.
        QCOMPARE(GuiObjectHandler::instance()->inspector(), dock->widget());
        QWidget *titleBar = dock->titleBarWidget();
        // Without a title bar widget of its own, QDockWidget draws the native bar and this pointer
        // is null. A widget of height 0 takes that bar's place, so the content starts at y = 0.
        QVERIFY(titleBar);
        QCOMPARE(titleBar->height(), 0);
        QCOMPARE(dock->widget()->geometry().top(), 0);
    }

    void editorArrangement()
    {
        MainWindow window;
        auto *editor = qobject_cast<EditorMainWindow *>(window.centralWidget());
        QVERIFY(editor);
        // A QMainWindow is a top-level window by default, so this checks that the editor is
        // embedded in its parent.
        QVERIFY(!editor->isWindow());
        auto *layout = qobject_cast<QHBoxLayout *>(editor->centralWidget()->layout());
        QVERIFY(layout);
        QCOMPARE(layout->contentsMargins(), QMargins());
        QCOMPARE(layout->spacing(), 0);
        QCOMPARE(layout->count(), 2);
        auto *pageView = qobject_cast<PageView *>(layout->itemAt(0)->widget());
        QVERIFY(pageView);
        // A plain QWidget supplies the reference: the page view must keep Qt's default policy.
        QCOMPARE(pageView->sizePolicy(), QWidget().sizePolicy());
        QCOMPARE(layout->itemAt(1)->widget(), editor->centralEditorWidget());
        QVERIFY(qobject_cast<CentralEditorWidget *>(editor->centralEditorWidget()));
        QCOMPARE(editor->centralEditorWidget()->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    }

    void toolBarMenuBarAndTitle()
    {
        MainWindow window;
        window.show();
        auto *toolbar = window.findChild<QuorMainToolbar *>();
        QVERIFY(toolbar);
        QCOMPARE(window.toolBarArea(toolbar), Qt::TopToolBarArea);
        QVERIFY(toolbar->isVisible());
        QVERIFY(qobject_cast<QuorMainMenuBar *>(window.menuBar()));
        // Both singletons must point at this window and not at one from an earlier case.
        QCOMPARE(MainWindowTitleManager::instance()->mainWindow(), &window);
        QCOMPARE(GuiObjectHandler::instance()->mainWindow(), &window);
        MainWindowTitleManager::instance()->setSubTitle(QStringLiteral("Site"));
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("Site")));
        // The title manager is shared between cases, so the sub-title is cleared for the next one.
        MainWindowTitleManager::instance()->setSubTitle(QString());
    }

    // Until the page panel picks pages, a loaded project shows its homepage
    // with its components on the window's scene.
    void loadedProjectOpensOnItsHomepage()
    {
        TestSettings settings(mDir->filePath("config"));
        QTemporaryDir projectDir;
        std::unique_ptr<Project> project = loadProject(projectFolder(projectDir));
        QVERIFY(project);
        MainWindow window;
        Scene *scene = GuiObjectHandler::instance()->editorScene();
        QVERIFY(scene);
        QVERIFY(!scene->currentPage());

        // The project was loaded before the window existed. It is made current and its signal is
        // emitted by hand once the window is there to hear it.
        ProjectProxyGlobal::instance()->setCurrentProject(project.get());
        emit project->loaded();
        QCOMPARE(scene->currentPage(), static_cast<BasePage *>(project->homePage()));
        QCOMPARE(ManagerCurrentPage::instance()->currentPage(), static_cast<BasePage *>(project->homePage()));

        // The local project owns the page and is deleted at the end of the case, so the singletons
        // have to let go of both first.
        ManagerCurrentPage::instance()->setCurrentPagePointer(nullptr);
        ProjectProxyGlobal::instance()->setCurrentProject(nullptr);
    }

    // Until the Edit menu shows them, the window's own undo and redo actions
    // are the way to undo from the keyboard.
    void keyboardUndoesAndRedoesASceneChange()
    {
        TestSettings settings(mDir->filePath("config"));
        QTemporaryDir projectDir;
        std::unique_ptr<Project> project = loadProject(projectFolder(projectDir));
        QVERIFY(project);
        // The component joins the page data before the page is shown. It is thus part of the
        // starting state and not an undo step, and undo is still disabled when the case first
        // looks.
        auto *component = new TestComponent();
        component->place(QStringLiteral("1024"), QSize(100, 50), QPointF(200, 150));
        project->homePage()->pageData()->items().append(component);
        const QString uid = component->getUID();
        MainWindow window;
        window.show();
        // The window's shortcuts answer while it is the active window.
        QApplication::setActiveWindow(&window);
        QCOMPARE(QApplication::activeWindow(), &window);
        Scene *scene = GuiObjectHandler::instance()->editorScene();
        ProjectProxyGlobal::instance()->setCurrentProject(project.get());
        emit project->loaded();
        QVERIFY(scene->findItemByUid(uid));

        // One pair in the whole window, that of the scene's stack.
        int undoActions = 0;
        int redoActions = 0;
        for (const QAction *action : window.findChildren<QAction *>()) {
            // An action can carry several key bindings, so the whole list is searched. Two actions
            // with the same active shortcut would be ambiguous, and Qt would then trigger neither.
            undoActions += action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Z)) ? 1 : 0;
            redoActions +=
                action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)) ? 1 : 0;
        }
        QCOMPARE(undoActions, 1);
        QCOMPARE(redoActions, 1);
        QVERIFY(window.undoAction() && window.redoAction());
        QVERIFY(!window.undoAction()->isEnabled());

        scene->selectItemsWithIds({uid}, false);
        scene->actionsHandler()->deleteSelectedElements();
        QVERIFY(!scene->findItemByUid(uid));
        QVERIFY(window.undoAction()->isEnabled());

        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(scene->findItemByUid(uid));
        // The page data is checked beside the scene: an undo that brought back just the drawn item
        // would lose the component at the next save.
        QVERIFY(project->homePage()->pageData()->itemByUid(uid));
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!scene->findItemByUid(uid));
        QVERIFY(!project->homePage()->pageData()->itemByUid(uid));

        ManagerCurrentPage::instance()->setCurrentPagePointer(nullptr);
        ProjectProxyGlobal::instance()->setCurrentProject(nullptr);
    }

    void closingSavesPageThenClosesProject_data()
    {
        // A writable project closed without saving has no row, because no question is asked when
        // the write succeeds.
        QTest::addColumn<bool>("projectWritable");
        QTest::addColumn<bool>("closeWithoutSaving");
        QTest::newRow("the page is saved, then the project closed") << true << false;
        QTest::newRow("a project that cannot be written keeps the window open") << false << false;
        QTest::newRow("a project that cannot be written is left as it is on disk at the user's choice")
            << false << true;
    }
    void closingSavesPageThenClosesProject()
    {
        QFETCH(bool, projectWritable);
        QFETCH(bool, closeWithoutSaving);
        TestSettings settings(mDir->filePath("config"));
        QTemporaryDir projectDir;
        const QString folder = projectFolder(projectDir);
        // Ownership is given up here because a close that succeeds deletes the project. The row
        // that keeps the window open deletes it by hand at the end.
        Project *project = loadProject(folder).release();
        QVERIFY(project);
        ProjectProxyGlobal::instance()->setCurrentProject(project);
        Page *page = project->homePage();
        const QString pagePath = page->pageData()->getFilepath();
        const QByteArray pageBefore = fileContent(pagePath);
        // An image collection that nothing uses: a close that writes the
        // project purges it, one that leaves the project keeps it.
        const QString unusedPicture = project->subFolderPath(Project::FOLDER_PHOTOS) + "unused/picture.png";
        QVERIFY(QDir().mkpath(QFileInfo(unusedPicture).path()) && writeFile(unusedPicture, "png"));
        if (!projectWritable) {
            // A directory in place of the project file cannot be written, even by root.
            QVERIFY(QFile::remove(project->projectFilePath()));
            QVERIFY(QDir().mkpath(project->projectFilePath()));
        }
        MainWindow window;
        window.show();
        View view(nullptr);
        GuiObjectHandler::instance()->setView(&view);
        ManagerCurrentPage *pages = ManagerCurrentPage::instance();
        pages->setCurrentPage(page);
        // The flag replaces a real edit and gives the close a reason to write the page.
        view.editorScene()->setFlagModified(true);
        bool pageSavedWhileOpen = false;
        // Records the order of the close. When the signal arrives, the page file must already have
        // changed and no page may be current any more.
        connect(ProjectProxyGlobal::instance(), &ProjectProxyGlobal::closed, this,
                [&] { pageSavedWhileOpen = fileContent(pagePath) != pageBefore && !pages->currentPage(); });
        ScriptedMessageBoxes boxes;
        // The writable row leaves this answer unused, since it expects no box.
        boxes.answers << (closeWithoutSaving ? QMessageBox::Yes : QMessageBox::No);
        const QPointer<Project> closing = project;

        // close() returns false when the window refuses to close. The three rows expect true,
        // false and true.
        QCOMPARE(window.close(), projectWritable || closeWithoutSaving);
        // The connection and the view are released ahead of the checks. A failed QVERIFY returns
        // at once, and would leave a lambda that refers to dead locals and a handler that points
        // at a destroyed view.
        disconnect(ProjectProxyGlobal::instance(), &ProjectProxyGlobal::closed, this, nullptr);
        GuiObjectHandler::instance()->setView(nullptr);
        // Holds in all three rows: the page is written even when the project file cannot be.
        QVERIFY(fileContent(pagePath) != pageBefore);
        QVERIFY(!view.editorScene()->isModified());
        QCOMPARE(window.isVisible(), !projectWritable && !closeWithoutSaving);
        QCOMPARE(boxes.requests.size(), projectWritable ? 0 : 1);
        if (!projectWritable) {
            // The user is told why before choosing.
            QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Question);
            QVERIFY2(boxes.requests.first().text.contains(folder + "trvoproject.xml"),
                     qPrintable(boxes.requests.first().text));
        }
        if (projectWritable || closeWithoutSaving) {
            QVERIFY(pageSavedWhileOpen);
            QVERIFY(!pages->currentPage());
            QVERIFY(!ProjectProxyGlobal::currentProject());
            // No event loop runs in the test, so pending deferred deletions are delivered by hand
            // before the QPointer is asked whether the project is gone.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!closing);
            // After a normal close the unused picture is purged. After a close without saving it
            // is still there, and so is the directory put in place of the project file.
            QCOMPARE(QFileInfo::exists(unusedPicture), closeWithoutSaving);
            QCOMPARE(QFileInfo(folder + "trvoproject.xml").isDir(), closeWithoutSaving);
            // The folder is free for the next opening.
            Project next(nullptr, folder);
            // Taking the lock shows that the closed project gave it up.
            QVERIFY(next.lockFolder(nullptr));
            return;
        }
        // Nothing is lost: the project and its page stay open and current.
        QCOMPARE(ProjectProxyGlobal::currentProject(), project);
        QVERIFY(project->isModified());
        QCOMPARE(pages->currentPage(), page);
        QVERIFY(QFileInfo::exists(unusedPicture));
        // The project is deleted by hand in this row, so the singletons drop the page and the
        // project first.
        pages->setCurrentPagePointer(nullptr);
        ProjectProxyGlobal::instance()->setCurrentProject(nullptr);
        delete project;
    }

private:
    // Held by pointer so that init() can replace it; it is null between cleanup() and the next
    // init().
    std::unique_ptr<QTemporaryDir> mDir;
};

EDITOR_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
