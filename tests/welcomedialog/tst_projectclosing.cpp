#include "../httpserver/PreviewPorts.h"
#include "BrowserLauncher.h"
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
#include "GeneralGui/ButtonTvo.h"
#include "GeneralGui/LeftSheetPagesV2.h"
#include "GeneralGui/MainWindow.h"
#include "GeneralGui/PageTreeWidget.h"
#include "GeneralGui/TemplateTreeWidget.h"
#include "HttpServer/PopupPanelQrCode.h"
#include "ImportExport/ProjectImportExport.h"
#include "Inspector/Geometry/SheetGeometryWidget.h"
#include "Inspector/InspectorEditor.h"
#include "MainToolBarAndMenu/DraggableButtonComponent.h"
#include "MainToolBarAndMenu/MenuEdition.h"
#include "MainToolBarAndMenu/MenuFile.h"
#include "MainToolBarAndMenu/QuorMainMenuBar.h"
#include "MainToolBarAndMenu/QuorMainToolbar.h"
#include "MainToolBarAndMenu/TitleCurrentPageWidget.h"
#include "MainWindowTitleManager.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "PaletteAddition.h"
#include "Project/VirtualFolderRoot.h"
#include "ProjectFileLocker.h"
#include "ProjectGui/Languages/LanguageSelectorWidget.h"
#include "ProjectGui/Screens/ScreenRespWidget.h"
#include "ProjectTestHelpers.h"
#include "ReadOnlyFolder.h"
#include "ScriptedMessageBoxes.h"
#include "ScriptedWindowSwitcher.h"
#include "SpinBox.h"
#include "ViewButtonBox.h"
#include "WelcomeDialog/EditProjectNameDialog.h"
#include "WelcomeDialog/ListProjectWidget.h"
#include "WelcomeDialog/ProjectManagerDialog.h"
#include "WelcomeTestHelpers.h"
#include "WorkingProjectFolderHelper.h"

#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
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
// File > Open project, and the project manager as the user drives it. What
// is being typed is written; no lock of the folder, no preview of the site
// and no entry that acts on a project stays behind.
class TestProjectClosing : public QObject
{
    Q_OBJECT

    QTemporaryDir mNativeSettings;
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<ScopedHome> mHome;
    std::unique_ptr<MainWindow> mWindow;

    QString folderOf(const QString &name) const { return mDir->path() + "/" + name + "/"; }
    // The addresses given to the browser.
    QStringList mOpened;

    // The texts of the menu's enabled entries; no entry, shown or not, has
    // a placeholder text.
    static QStringList enabledEntries(const QMenu *menu)
    {
        QStringList enabled;
        for (QAction *entry : menu->actions()) {
            [&] {
                QVERIFY2(!entry->text().startsWith(QLatin1Char('#')), qPrintable(entry->text()));
            }();
            if (entry->isVisible() && entry->isEnabled() && !entry->isSeparator())
                enabled << entry->text();
        }
        return enabled;
    }
    // The enabled entries of the page's context menu, opened by a right
    // click in the middle of the view.
    static QStringList contextMenuEntries()
    {
        QStringList enabled;
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            enabled = enabledEntries(menu);
            menu->close();
        });
        QWidget *viewport = view()->viewport();
        const QPoint centre = viewport->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, centre, viewport->mapToGlobal(centre));
        QApplication::sendEvent(viewport, &event);
        return enabled;
    }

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
    // A classic text added as the palette's button adds it, selected; null
    // when none was added.
    static PageItem *addNewText() { return addThroughPalette(QStringLiteral("DataItemText")); }
    // A new classic text, the page saved (File > Save), then the text opened
    // for edition by a click on it; null when the edition did not open.
    PageItem *editNewText() const
    {
        PageItem *text = addNewText();
        if (!text)
            return nullptr;
        fileEntry(QKeySequence::Save)->trigger();
        const QPoint centre = view()->mapFromScene(text->sceneBoundingRect().center());
        mouse(QEvent::MouseButtonPress, centre, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, centre, Qt::NoButton);
        const bool ready = QTest::qWaitFor(
            [] { return textEditor()->isEditing() && textEditor()->editor()->isEditorReady(); },
            TEST_WAIT_MS);
        return ready ? text : nullptr;
    }
    // The rotation field of the selected component, its tab shown by its
    // button; null when there is none.
    static SpinBox *rotationField()
    {
        InspectorEditor *inspector = GuiObjectHandler::instance()->inspector();
        const QList<SheetWidget *> sheets = inspector->sheets();
        for (int index = 0; index < sheets.size(); ++index) {
            if (qobject_cast<SheetGeometryWidget *>(sheets.at(index))) {
                inspector->tabButtons().at(index)->click();
                return sheets.at(index)->findChild<SpinBox *>(QStringLiteral("edit_rotation"));
            }
        }
        return nullptr;
    }
    // Clicks into the field and replaces its text as the user types it,
    // ending with Enter or not.
    static void typeInto(SpinBox *field, const QString &text, bool enter)
    {
        QTest::mouseClick(field->findChild<QLineEdit *>(), Qt::LeftButton);
        QVERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        if (enter)
            QTest::keyClick(field, Qt::Key_Return);
    }
    // Copies the site and makes a second project, both recent projects, and
    // opens the site in the active main window.
    void openSiteBesideOther()
    {
        QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), folderOf("Site")));
        AppSettings::instance()->openProject(makeProjectFolder(folderOf("Other")));
        AppSettings::instance()->openProject(folderOf("Site"));
        reopen(folderOf("Site"));
        QCOMPARE(openProjectName(), QStringLiteral("Site"));
        QApplication::setActiveWindow(mWindow.get());
        QVERIFY(QTest::qWaitForWindowActive(mWindow.get(), TEST_WAIT_MS));
        QVERIFY(!scene()->currentPageItems().isEmpty());
    }
    // Closes the open site as the user does (closing says how); the folder
    // the site has then.
    QString closeSite(const QString &closing)
    {
        if (closing == QLatin1String("quit")) {
            mWindow->close();
            return folderOf("Site");
        }
        openProjectManager([&](ProjectManagerDialog *dialog) {
            if (closing == QLatin1String("working folder")) {
                QVERIFY(QDir().mkpath(folderOf("Elsewhere")));
                onNextWorkingFolderChoice(folderOf("Elsewhere"));
                boxButton(dialog, QStringLiteral("Preferences"))->click();
                boxButton(dialog, QStringLiteral("Cancel"))->click();
            } else if (closing == QLatin1String("other project")) {
                dialog->recentList()->selectItemByPath(folderOf("Other"));
                dialog->okButton()->click();
            } else if (closing == QLatin1String("other folder")) {
                onNextModalDialog<QFileDialog>([this](QFileDialog *files) {
                    files->setDirectory(QDir::cleanPath(folderOf("Other")));
                    files->selectFile(QDir::cleanPath(folderOf("Other")));
                    static_cast<QDialog *>(files)->accept();
                });
                dialog->getProjectFolderToOpen();
            } else if (closing == QLatin1String("archive")) {
                const QString archive = mDir->path() + "/Imported.trvo";
                QString error;
                QVERIFY2(
                    ProjectImportExport::zipArchive(folderOf("Other"), "Imported", archive, &error, false),
                    qPrintable(error));
                onNextModalDialog<QFileDialog>([archive](QFileDialog *files) {
                    files->selectFile(archive);
                    static_cast<QDialog *>(files)->accept();
                });
                dialog->getProjectArchiveToOpen();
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
        return folderOf(closing == QLatin1String("rename") ? "Renamed" : "Site");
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
    void anEditUnderWayIsWrittenByEveryClose_data();
    void anEditUnderWayIsWrittenByEveryClose();
    void aProjectClosedUnsavedInAFolderThatRefusedWritesOpensAgain();
    void theClosedProjectIsNoLongerServed();
    void withoutAProjectItsEntriesAreDisabled();
};

void TestProjectClosing::initTestCase()
{
    isolateNativeSettings(mNativeSettings);
    QVERIFY(AppSettings::instance());
    BrowserLauncher::setOpenHook([this](const QUrl &url) {
        mOpened << url.toString();
        return true;
    });
}

void TestProjectClosing::init()
{
    mOpened.clear();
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
    openSiteBesideOther();
    const QPointer<Project> site = ProjectProxyGlobal::currentProject();

    PageItem *text = editNewText();
    QVERIFY(text);
    const QString uid = text->uid();
    const QPoint textCentre = view()->mapFromScene(text->sceneBoundingRect().center());
    if (typed) {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Bonjour"));
        QTRY_VERIFY_WITH_TIMEOUT(textEditor()->isModified(), TEST_WAIT_MS);
    }

    // What the editor shows once everyone has heard that the project closes.
    std::optional<EditorContent> atClosing;
    const QMetaObject::Connection heard =
        connect(ProjectProxyGlobal::instance(), &ProjectProxyGlobal::closed, this, [&] {
            if (!atClosing)
                atClosing = EditorContent::of(mWindow.get());
        });
    ScriptedMessageBoxes boxes;
    const QString siteFolder = closeSite(closing);
    disconnect(heard);
    // The project goes at the next turn of the event loop, its pages with it.
    QTRY_VERIFY_WITH_TIMEOUT(!site, TEST_WAIT_MS);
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
    QTRY_VERIFY_WITH_TIMEOUT(scene()->findItemByUid(uid), TEST_WAIT_MS);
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

void TestProjectClosing::anEditUnderWayIsWrittenByEveryClose_data()
{
    QTest::addColumn<QString>("closing");
    QTest::newRow("another project opened from the recent list") << "other project";
    QTest::newRow("another project folder opened") << "other folder";
    QTest::newRow("an archive imported") << "archive";
    QTest::newRow("a new working folder, then Cancel") << "working folder";
    QTest::newRow("the open project renamed in the recent list") << "rename";
    QTest::newRow("the main window closed") << "quit";
}

// A number typed into a field of the inspector without Enter is taken by
// the close, as a change of focus takes it: the component turned by 33
// degrees is written turned by 44.
void TestProjectClosing::anEditUnderWayIsWrittenByEveryClose()
{
    QFETCH(QString, closing);
    openSiteBesideOther();
    const QPointer<Project> site = ProjectProxyGlobal::currentProject();
    PageItem *text = addNewText();
    QVERIFY(text);
    const QString uid = text->uid();
    SpinBox *rotation = rotationField();
    QVERIFY(rotation);
    typeInto(rotation, QStringLiteral("33"), true);
    QCOMPARE(qRound(text->rotation()), 33);
    typeInto(rotation, QStringLiteral("44"), false);
    QCOMPARE(qRound(text->rotation()), 33);

    ScriptedMessageBoxes boxes;
    const QString siteFolder = closeSite(closing);
    QTRY_VERIFY_WITH_TIMEOUT(!site, TEST_WAIT_MS);
    QVERIFY(boxes.requests.isEmpty());
    reopen(siteFolder);
    QCOMPARE(openProjectName(), QDir(siteFolder).dirName());
    QTRY_VERIFY_WITH_TIMEOUT(scene()->findItemByUid(uid), TEST_WAIT_MS);
    QCOMPARE(qRound(scene()->findItemByUid(uid)->rotation()), 44);
}

// "Close it without saving?" answered Yes for a project whose folder
// refused writes: once the folder can be written, the project opens again
// in the same run, and its next close leaves no lock behind.
void TestProjectClosing::aProjectClosedUnsavedInAFolderThatRefusedWritesOpensAgain()
{
    openSiteBesideOther();
    const QPointer<Project> site = ProjectProxyGlobal::currentProject();
    // A change for the close to write.
    QVERIFY(addNewText());
    const QString lock = folderOf("Site") + ProjectFileLocker::lockFileName();
    QVERIFY(QFileInfo::exists(lock));

    ScriptedMessageBoxes boxes(QMessageBox::Yes);
    {
        const ReadOnlyFolder readOnly(folderOf("Site"));
        QVERIFY(readOnly.isActive());
        closeSite(QStringLiteral("other project"));
        // The folder refused the removal of the lock file too.
        QVERIFY(QFileInfo::exists(lock));
    }
    QCOMPARE(boxes.requests.size(), 1);
    QVERIFY2(boxes.requests.first().text.contains(QLatin1String("Close it without saving?")),
             qPrintable(boxes.requests.first().text));
    QCOMPARE(openProjectName(), QStringLiteral("Other"));
    QTRY_VERIFY_WITH_TIMEOUT(!site, TEST_WAIT_MS);

    reopen(folderOf("Site"));
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(openProjectName(), QStringLiteral("Site"));
    reopen(folderOf("Other"));
    QCOMPARE(openProjectName(), QStringLiteral("Other"));
    QVERIFY(!QFileInfo::exists(lock));
}

// A preview made while a rotation is typed and not entered shows it; the
// project's close stops serving it, on the loopback address and on the
// local network, and the mobile test's popup goes with it.
void TestProjectClosing::theClosedProjectIsNoLongerServed()
{
    bool portFree = false;
    for (int port = MiniHttpServer::FIRST_PORT;
         port < MiniHttpServer::FIRST_PORT + MiniHttpServer::PORT_ATTEMPTS; ++port)
        portFree = portFree || isPortFree(port);
    if (!portFree)
        QSKIP("the preview's ports are taken by other programs");
    openSiteBesideOther();
    auto *toolbar = mWindow->findChild<QuorMainToolbar *>();
    PageItem *text = addNewText();
    QVERIFY(text);
    SpinBox *rotation = rotationField();
    QVERIFY(rotation);
    typeInto(rotation, QStringLiteral("44"), false);
    QTest::keyClick(mWindow.get(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(mOpened.size(), 1);
    // The page was written turned, before the preview was made of it.
    QCOMPARE(qRound(text->rotation()), 44);
    QVERIFY(!scene()->isModified());
    MiniHttpServer *server = toolbar->previewServer();
    QVERIFY(server && server->isRunning());
    const QString page = mOpened.first();
    QCOMPARE(httpGet(page).status, 200);
    toolbar->qrButton()->click();
    const QPointer<PopupPanelQrCode> popup = toolbar->qrPopup();
    QVERIFY(popup && popup->isVisible());
    popup->lanAccessCheckBox()->setChecked(true);
    QVERIFY(server->isLanAccessEnabled());

    ScriptedMessageBoxes boxes;
    closeSite(QStringLiteral("working folder"));
    QCOMPARE(openProjectName(), QString());
    QVERIFY(!popup || !popup->isVisible());
    QVERIFY(!server->isRunning());
    QVERIFY(!server->isLanAccessEnabled());
    // Nothing answers there any more.
    QCOMPARE(httpGet(page).status, 0);
    QVERIFY(!toolbar->qrButton()->isEnabled());

    // The next project's mobile test previews it anew, on the loopback
    // address until the user opens it to the network again.
    reopen(folderOf("Site"));
    toolbar->qrButton()->click();
    QVERIFY(server->isRunning());
    QCOMPARE(server->listeningPorts(), QStringLiteral("127.0.0.1:%1").arg(server->port()));
    QVERIFY(toolbar->qrPopup() && !toolbar->qrPopup()->lanAccessCheckBox()->isChecked());
    const QString served = QStringLiteral("http://127.0.0.1:%1%2").arg(server->port()).arg(QUrl(page).path());
    QCOMPARE(httpGet(served).status, 200);
    QCOMPARE(mOpened.size(), 1);
    QVERIFY(boxes.requests.isEmpty());
}

// With no project open, no entry of the tool bar, the menus, the page's
// context menu or the palette acts as though one were: all are disabled,
// but for the project manager, the zoom, the preferences and the
// application's own entries. No entry ever shows a placeholder text.
void TestProjectClosing::withoutAProjectItsEntriesAreDisabled()
{
    openSiteBesideOther();
    auto *toolbar = mWindow->findChild<QuorMainToolbar *>();
    auto *bar = qobject_cast<QuorMainMenuBar *>(mWindow->menuBar());
    QVERIFY(enabledEntries(bar->menuEdition()).contains(QStringLiteral("Select all")));
    // What a paste would take.
    QApplication::clipboard()->setText(QStringLiteral("a text"));
    QVERIFY(addNewText());
    const QImage settingsShown = toolbar->settingsButton()->grab().toImage();
    const QStringList withProject = contextMenuEntries();
    QVERIFY2(withProject.contains(QStringLiteral("Paste")), qPrintable(withProject.join(", ")));

    ScriptedMessageBoxes boxes;
    closeSite(QStringLiteral("working folder"));
    QCOMPARE(openProjectName(), QString());

    QList<QWidget *> toolbarEntries{
        toolbar->paletteButton(),    toolbar->settingsButton(), toolbar->screenSelector(),
        toolbar->languageSelector(), toolbar->previewButton(),  toolbar->publishButton(),
        toolbar->visitButton(),      toolbar->qrButton(),       toolbar->titleWidget()->settingsButton()};
    for (DraggableButtonComponent *button : toolbar->quickAddButtons())
        toolbarEntries << button;
    for (QWidget *entry : toolbarEntries)
        QVERIFY2(!entry->isEnabled(), entry->metaObject()->className());
    QVERIFY(!toolbar->previewAction()->isEnabled());
    // Its light picture shows it too.
    QVERIFY(toolbar->settingsButton()->grab().toImage() != settingsShown);
    QVERIFY(toolbar->logoButton()->isEnabled());
    toolbar->paletteButton()->click();
    QVERIFY(!toolbar->palettePopup());

    QCOMPARE(enabledEntries(bar->menuFile()), (QStringList{"Open project", "Quit"}));
    QCOMPARE(enabledEntries(bar->menuEdition()), QStringList());
    const QStringList tools = enabledEntries(bar->menuTools());
    QVERIFY2(!tools.contains(
                 QCoreApplication::translate("MessageManagerDialog", "WebSite messages translation title")),
             qPrintable(tools.join(", ")));
    QCOMPARE(contextMenuEntries(), QStringList());
    QVERIFY(boxes.requests.isEmpty());
}

EDITOR_TEST_MAIN(TestProjectClosing)
#include "tst_projectclosing.moc"
