#include "EditorPixel/Scene.h"
#include "EditorPixel/View.h"
#include "EditorTestMain.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenLayoutExtrapolator.h"
#include "Project/Screens/ScreenRespManager.h"
#include "ScreenRecordsOnDisk.h"

#include <QSignalSpy>

// A screen change seen from the editor's scene: the per-screen records the
// extrapolation derives while the scene still shows the screen before.
class TestSceneScreenChange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerTestComponents(); }

    // The editor's view exists before any project is open; switching
    // screens then changes no document.
    void screenSwitchWithoutProject()
    {
        ProjectProxyGlobal::instance()->setCurrentProject(nullptr);
        View view(nullptr);
        QSignalSpy changed(ScreenRespManager::instance(), &ScreenRespManager::screenChanged);
        ScreenRespManager::instance()->changeScreen(ScreenResponsive("320"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(ScreenRespManager::instance()->current(), ScreenResponsive("320"));
    }

    void screenChangeWritesTemplatesNow()
    {
        QTemporaryDir dir;
        auto project = loadProject(projectFolder(dir));
        QVERIFY(project);
        Page *page = project->homePage();
        PageTemplate *master = project->masterTemplate();
        const ScreenResponsive mobile("320");
        addTestComponent(page, "1024", QSize(300, 100), QPointF(500, 200));
        addTestComponent(master, "1024", QSize(300, 100), QPointF(500, 200));
        const QByteArray pageBefore = fileContent(page->pageData()->getFilepath());
        View view(nullptr);
        ManagerCurrentPage::instance()->setCurrentPagePointer(page);

        ScreenLayoutExtrapolator::onScreenChangeProcessing(project.get(), view.editorScene(), SCREEN_1024,
                                                           mobile);
        ManagerCurrentPage::instance()->setCurrentPagePointer(nullptr);
        QVERIFY(diskHasScreen(master, mobile));
        // The page holds its derived records; its next save writes them.
        QVERIFY(page->pageData()->hasPageResponsiveData(mobile));
        QVERIFY(dynamic_cast<DataItemBase *>(page->pageData()->items().last())->hasResponsiveData(mobile));
        QCOMPARE(fileContent(page->pageData()->getFilepath()), pageBefore);
    }
};

EDITOR_TEST_MAIN(TestSceneScreenChange)
#include "tst_scenescreenchange.moc"
