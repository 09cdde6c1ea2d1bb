#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextComponentEditor.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextEditorGuiManager.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/View.h"
#include "EditorTestMain.h"
#include "FileSizeLimit.h"
#include "FileUtils.h"
#include "GeneralGui/AssociationLayerWidget.h"
#include "GeneralGui/LeftSheetPagesV2.h"
#include "GeneralGui/MainWindow.h"
#include "GeneralGui/PageTreeWidget.h"
#include "GeneralGui/TemplateTreeWidget.h"
#include "Inspector/InspectorEditor.h"
#include "MainToolBarAndMenu/DraggableButtonComponent.h"
#include "MainToolBarAndMenu/MenuFile.h"
#include "MainToolBarAndMenu/QuorMainMenuBar.h"
#include "MainToolBarAndMenu/QuorMainToolbar.h"
#include "MainToolBarAndMenu/TitleCurrentPageWidget.h"
#include "MainWindowTitleManager.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "Project/VirtualFolderRoot.h"
#include "ProjectTestHelpers.h"
#include "ScriptedMessageBoxes.h"
#include "ScriptedWindowSwitcher.h"
#include "ViewButtonBox.h"
#include "WelcomeDialog/EditProjectNameDialog.h"
#include "WelcomeDialog/ListProjectWidget.h"
#include "WelcomeDialog/ProjectManagerDialog.h"
#include "WelcomeTestHelpers.h"
#include "WorkingProjectFolderHelper.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

Scene *scene()
{
    return GuiObjectHandler::instance()->editorScene();
}

View *view()
{
    return GuiObjectHandler::instance()->view();
}

TextEditorGuiManager *textEditor()
{
    return TextEditorGuiManager::instance();
}

void mouse(QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons)
{
    QWidget *viewport = view()->viewport();
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// What the editor shows of a project.
struct EditorContent
{
    // Shown on the scene: the page's items, its height handle.
    int sceneItems = 0;
    int pageTreeItems = 0;
    int templateTreeItems = 0;
    // The page panel's choice of layers for the page.
    bool layersOffered = false;
    bool textEdited = false;
    bool textEditorShown = false;
    int inspectorSheets = 0;
    QString pageTitle;

    static EditorContent of(const MainWindow *window)
    {
        EditorContent content;
        const QList<QGraphicsItem *> items = scene()->items();
        content.sceneItems = int(std::count_if(items.begin(), items.end(),
                                               [](const QGraphicsItem *item) { return item->isVisible(); }));
        const auto *panel = window->findChild<LeftSheetPagesV2 *>();
        content.pageTreeItems = panel->pagesTree()->topLevelItemCount();
        content.templateTreeItems = panel->templatesTree()->topLevelItemCount();
        content.layersOffered = panel->associationLayerWidget()->isEnabled();
        content.textEdited = textEditor()->isEditing();
        content.textEditorShown = textEditor()->editor()->isVisible();
        content.inspectorSheets = GuiObjectHandler::instance()->inspector()->sheets().size();
        content.pageTitle = window->findChild<TitleCurrentPageWidget *>()->pageNameLabel()->text();
        return content;
    }
    bool isEmpty() const
    {
        return sceneItems == 0 && pageTreeItems == 0 && templateTreeItems == 0 && !layersOffered &&
               !textEdited && !textEditorShown && inspectorSheets == 0 && pageTitle.isEmpty();
    }
    QByteArray describe() const
    {
        return QStringLiteral("scene items %1, pages %2, templates %3, layers offered %4, edition %5, "
                              "editor shown %6, inspector tabs %7, page title \"%8\"")
            .arg(sceneItems)
            .arg(pageTreeItems)
            .arg(templateTreeItems)
            .arg(layersOffered)
            .arg(textEdited)
            .arg(textEditorShown)
            .arg(inspectorSheets)
            .arg(pageTitle)
            .toUtf8();
    }
};

} // namespace

// A project closed in any way the project manager closes one, or by closing
// the main window, leaves nothing of itself in the main window: the window
// over a site, its page showing components and a classic text being edited;
// File > Open project, and the project manager as the user drives it.
class TestProjectClosing : public QObject
{
    Q_OBJECT

    QTemporaryDir mNativeSettings;
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<ScopedHome> mHome;
    std::unique_ptr<MainWindow> mWindow;

    QString folderOf(const QString &name) const { return mDir->path() + "/" + name + "/"; }

    // The File menu's entry with the shortcut.
    QAction *fileEntry(QKeySequence::StandardKey key) const
    {
        auto *bar = qobject_cast<QuorMainMenuBar *>(mWindow->menuBar());
        for (QAction *entry : bar->menuFile()->actions()) {
            if (entry->shortcuts().contains(QKeySequence(key)))
                return entry;
        }
        return nullptr;
    }
    // File > Open project, the project manager run by the action.
    void openProjectManager(const std::function<void(ProjectManagerDialog *)> &action)
    {
        const ScriptedWindowSwitcher switcher([&](WindowSwitcherDialog *dialog) {
            dialog->show();
            action(qobject_cast<ProjectManagerDialog *>(dialog));
            return dialog->result();
        });
        fileEntry(QKeySequence::Open)->trigger();
    }
    // Opens the recent project of the folder by its row and OK.
    void reopen(const QString &folder)
    {
        openProjectManager([&](ProjectManagerDialog *dialog) {
            dialog->recentList()->selectItemByPath(folder);
            dialog->okButton()->click();
        });
    }
    // A classic text added as the palette's button adds it, the page saved
    // (File > Save), then the text opened for edition by a click on it;
    // null when the edition did not open.
    PageItem *editNewText() const
    {
        std::unique_ptr<DraggableButtonComponent> button(
            DraggableButtonComponent::forClass(nullptr, QStringLiteral("DataItemText"), 1));
        connect(button.get(), &DraggableButton::dataClicked, &QuorMainToolbar::addNewComponentThroughClick);
        button->click();
        const QList<PageItem *> selected = scene()->selectedPageItems();
        if (selected.size() != 1)
            return nullptr;
        fileEntry(QKeySequence::Save)->trigger();
        const QPoint centre = view()->mapFromScene(selected.first()->sceneBoundingRect().center());
        mouse(QEvent::MouseButtonPress, centre, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, centre, Qt::NoButton);
        const bool ready = QTest::qWaitFor(
            [] { return textEditor()->isEditing() && textEditor()->editor()->isEditorReady(); }, 30000);
        return ready ? selected.first() : nullptr;
    }
    static QString storedHtml(const QString &uid)
    {
        auto *item = dynamic_cast<PageItem *>(scene()->findItemByUid(uid));
        auto *text = item ? dynamic_cast<DataItemText *>(item->dataItemBase()) : nullptr;
        LangKey key;
        key.setCurrentLanguage();
        DataMultiLingualText *record = text ? text->multilingualText(key) : nullptr;
        return record ? record->htmlForScreen(item->pageContext().screenKey().screen()) : QString();
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void aClosedProjectLeavesNothingInTheEditor_data();
    void aClosedProjectLeavesNothingInTheEditor();
    void aProjectThatCannotBeWrittenStaysInTheEditor();
};

void TestProjectClosing::initTestCase()
{
    isolateNativeSettings(mNativeSettings);
    QVERIFY(AppSettings::instance());
}

void TestProjectClosing::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mHome = std::make_unique<ScopedHome>();
    AppSettings *settings = AppSettings::instance();
    settings->setDisplayWarningMessage(false);
    settings->setOpenProjectsDialog(true);
    // The project manager its constructor shows is closed at once.
    mWindow = std::make_unique<MainWindow>();
    mWindow->show();
}

void TestProjectClosing::cleanup()
{
    mWindow.reset();
    resetProjectsState();
    WorkingProjectFolderHelper::setCustomFolder(QString());
    mHome.reset();
    mDir.reset();
}

void TestProjectClosing::aClosedProjectLeavesNothingInTheEditor_data()
{
    QTest::addColumn<QString>("closing");
    QTest::addColumn<bool>("typed");
    QTest::newRow("a new working folder, then Cancel, the text typed into") << "working folder" << true;
    QTest::newRow("a new working folder, then Cancel, the edition only opened") << "working folder" << false;
    QTest::newRow("another project opened from the recent list") << "other project" << true;
    QTest::newRow("the open project renamed in the recent list") << "rename" << false;
    QTest::newRow("the main window closed") << "quit" << true;
}

void TestProjectClosing::aClosedProjectLeavesNothingInTheEditor()
{
    QFETCH(QString, closing);
    QFETCH(bool, typed);
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), folderOf("Site")));
    const QString other = makeProjectFolder(folderOf("Other"));
    // Both recent projects, the site the last opened.
    AppSettings::instance()->openProject(other);
    AppSettings::instance()->openProject(folderOf("Site"));
    reopen(folderOf("Site"));
    QCOMPARE(openProjectName(), QStringLiteral("Site"));
    QApplication::setActiveWindow(mWindow.get());
    QVERIFY(QTest::qWaitForWindowActive(mWindow.get()));
    QVERIFY(!scene()->currentPageItems().isEmpty());
    const QPointer<Project> site = ProjectProxyGlobal::currentProject();

    PageItem *text = editNewText();
    QVERIFY(text);
    const QString uid = text->uid();
    const QPoint textCentre = view()->mapFromScene(text->sceneBoundingRect().center());
    if (typed) {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Bonjour"));
        QTRY_VERIFY(textEditor()->isModified());
    }

    // What the editor shows once everyone has heard that the project closes.
    std::optional<EditorContent> atClosing;
    const QMetaObject::Connection heard =
        connect(ProjectProxyGlobal::instance(), &ProjectProxyGlobal::closed, this, [&] {
            if (!atClosing)
                atClosing = EditorContent::of(mWindow.get());
        });
    ScriptedMessageBoxes boxes;
    if (closing == QLatin1String("quit"))
        mWindow->close();
    else
        openProjectManager([&](ProjectManagerDialog *dialog) {
            if (closing == QLatin1String("working folder")) {
                QVERIFY(QDir().mkpath(folderOf("Elsewhere")));
                onNextWorkingFolderChoice(folderOf("Elsewhere"));
                boxButton(dialog, QStringLiteral("Preferences"))->click();
                boxButton(dialog, QStringLiteral("Cancel"))->click();
            } else if (closing == QLatin1String("other project")) {
                dialog->recentList()->selectItemByPath(other);
                dialog->okButton()->click();
            } else {
                dialog->recentList()->selectItemByPath(folderOf("Site"));
                onNextModalDialog<EditProjectNameDialog>([](EditProjectNameDialog *rename) {
                    rename->lineEdit()->setText(QStringLiteral("Renamed"));
                    rename->accept();
                });
                dialog->findChild<QPushButton *>(QStringLiteral("recent_action_%1").arg(ViewButtonBox::Edit))
                    ->click();
                boxButton(dialog, QStringLiteral("Cancel"))->click();
            }
        });
    disconnect(heard);
    // The project goes at the next turn of the event loop, its pages with it.
    QTRY_VERIFY(!site);
    // The mouse over the view, where the text and the rest of the page were.
    QWidget *viewport = view()->viewport();
    mouse(QEvent::MouseMove, textCentre, Qt::NoButton);
    for (int y = 10; y < viewport->height(); y += 40) {
        for (int x = 10; x < viewport->width(); x += 40)
            mouse(QEvent::MouseMove, QPoint(x, y), Qt::NoButton);
    }
    QVERIFY(boxes.requests.isEmpty());
    QVERIFY(atClosing);
    QVERIFY2(atClosing->isEmpty(), atClosing->describe().constData());

    const QString siteFolder = folderOf(closing == QLatin1String("rename") ? "Renamed" : "Site");
    if (closing == QLatin1String("working folder") || closing == QLatin1String("quit")) {
        QCOMPARE(openProjectName(), QString());
        const EditorContent now = EditorContent::of(mWindow.get());
        QVERIFY2(now.isEmpty(), now.describe().constData());
        QVERIFY2(!mWindow->windowTitle().contains(QLatin1String("Site")), qPrintable(mWindow->windowTitle()));
        QCOMPARE(MainWindowTitleManager::instance()->subTitle(), QString());
    } else {
        QCOMPARE(openProjectName(), QString(closing == QLatin1String("rename") ? "Renamed" : "Other"));
        QCOMPARE(MainWindowTitleManager::instance()->subTitle(), openProjectName());
    }

    reopen(siteFolder);
    QCOMPARE(openProjectName(), QDir(siteFolder).dirName());
    QCOMPARE(MainWindowTitleManager::instance()->subTitle(), openProjectName());
    QVERIFY(!textEditor()->isEditing());
    // Nothing typed was lost: written with the page before the project closed.
    QTRY_VERIFY(scene()->findItemByUid(uid));
    QCOMPARE(storedHtml(uid).contains(QLatin1String("Bonjour")), typed);
}

// The main window closed while a change of the page folders waits and the
// disk is full: the project cannot be written, the user keeps it open, and
// the editor still shows all of it, the change of the folders included.
void TestProjectClosing::aProjectThatCannotBeWrittenStaysInTheEditor()
{
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), folderOf("Site")));
    AppSettings::instance()->openProject(folderOf("Site"));
    reopen(folderOf("Site"));
    QCOMPARE(openProjectName(), QStringLiteral("Site"));
    const EditorContent before = EditorContent::of(mWindow.get());
    QVERIFY(before.sceneItems > 0 && before.pageTreeItems > 0);
    auto *pages = qobject_cast<PageTreeWidget *>(mWindow->findChild<LeftSheetPagesV2 *>()->pagesTree());
    QVERIFY(pages);
    pages->virtualFolders()->setModified();

    ScriptedMessageBoxes boxes(QMessageBox::No);
    {
        const FileSizeLimit full(64);
        QVERIFY(full.isActive());
        mWindow->close();
    }
    QCOMPARE(boxes.requests.size(), 1);
    QVERIFY2(boxes.requests.first().text.contains(QLatin1String("could not be saved")),
             qPrintable(boxes.requests.first().text));
    QVERIFY(mWindow->isVisible());
    QCOMPARE(openProjectName(), QStringLiteral("Site"));
    const EditorContent after = EditorContent::of(mWindow.get());
    QCOMPARE(after.sceneItems, before.sceneItems);
    QCOMPARE(after.pageTreeItems, before.pageTreeItems);
    QCOMPARE(after.templateTreeItems, before.templateTreeItems);
    QCOMPARE(after.pageTitle, before.pageTitle);
    QVERIFY(pages->virtualFolders()->root());
}

EDITOR_TEST_MAIN(TestProjectClosing)
#include "tst_projectclosing.moc"
