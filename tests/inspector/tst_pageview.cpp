/*
 * Checks the page panel at the left of the main window: its width, its toolbar signals, the text
 * under its button and the painted selection mark. LoadedWindow builds a whole window and
 * announces a loaded project through the global proxy; the tests then click the pages button or
 * send the loaded signal again. The current project and page are global state, so LoadedWindow
 * clears them when it goes. Two tests need no project and build a bare PageView instead.
 */
#include "EditorTestMain.h"
#include "GeneralGui/ButtonTvo.h"
#include "GeneralGui/EditorUiStyle.h"
#include "GeneralGui/LeftButtonWrapWidget.h"
#include "GeneralGui/LeftToolbar.h"
#include "GeneralGui/MainWindow.h"
#include "Inspector/PageView.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectTestHelpers.h"
#include "TestComponent.h"

#include <QLabel>
#include <QSignalSpy>

namespace {

// The main window of the application, shown, with a project of that page
// layout kind loaded.
struct LoadedWindow
{
    explicit LoadedWindow(int layoutKind)
    {
        project = loadProject(projectFolder(dir));
        // The kind has to be set before loaded() is emitted below, since slots run by that signal
        // see the project as it is at that moment.
        project->projectData().setProjectTypeLayout(layoutKind);
        window.showNormal();
        window.resize(1400, 900);
        pageView = window.findChild<PageView *>();
        ProjectProxyGlobal::instance()->setCurrentProject(project.get());
        emit project->loaded();
    }
    ~LoadedWindow()
    {
        // A destructor's body runs before its members go, so the globals drop their pointers while
        // the project still exists.
        ManagerCurrentPage::instance()->setCurrentPagePointer(nullptr);
        ProjectProxyGlobal::instance()->setCurrentProject(nullptr);
    }
    ButtonTvo *pagesButton() const { return pageView->leftToolbar()->pagesButton(); }

    // Members are destroyed from the bottom up: the window first, then the project, then the
    // folder it was loaded from.
    QTemporaryDir dir;
    std::unique_ptr<Project> project;
    MainWindow window;
    PageView *pageView = nullptr;
};

// Each channel is alpha * over + (1 - alpha) * under, rounded. With alpha 0.2, 200 over 50 gives
// 40 + 40 = 80.
QColor blended(const QColor &over, qreal alpha, const QColor &under)
{
    auto channel = [alpha](int a, int b) {
        return qRound(alpha * a + (1 - alpha) * b);
    };
    return QColor(channel(over.red(), under.red()), channel(over.green(), under.green()),
                  channel(over.blue(), under.blue()));
}

// Accepts a difference of one per channel, as painting may round differently from blended().
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 1 && qAbs(a.green() - b.green()) <= 1 && qAbs(a.blue() - b.blue()) <= 1;
}

} // namespace

class TestPageView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerTestComponents(); }

    void registersItself()
    {
        PageView view;
        QCOMPARE(GuiObjectHandler::instance()->pageView(), &view);
    }

    void projectLoadClosesThePanel()
    {
        LoadedWindow loaded(0);
        QVERIFY(loaded.pageView);
        loaded.pagesButton()->click();
        QVERIFY(loaded.pageView->isSheetOpen());

        // Repeats the signal with the panel open: it must shrink the panel and uncheck the button
        // too.
        emit loaded.project->loaded();
        QTRY_COMPARE_WITH_TIMEOUT(loaded.pageView->width(), 74, TEST_WAIT_MS);
        QVERIFY(!loaded.pageView->isSheetOpen());
        QVERIFY(!loaded.pagesButton()->isChecked());
    }

    void pagesButtonOpensAndClosesThePanel()
    {
        LoadedWindow loaded(0);
        QTRY_COMPARE_WITH_TIMEOUT(loaded.pageView->width(), 74, TEST_WAIT_MS);
        const QSize windowSize = loaded.window.size();
        LeftToolbar *toolbar = loaded.pageView->leftToolbar();
        // The spies start once the panel is closed after the load, so a close on load is not
        // counted. Each click must add one signal to its own spy and none to the other.
        QSignalSpy opened(toolbar, &LeftToolbar::sheetV2Changed);
        QSignalSpy closed(toolbar, &LeftToolbar::requestCloseSheet);

        loaded.pagesButton()->click();
        QCOMPARE(opened.count(), 1);
        QCOMPARE(closed.count(), 0);
        QVERIFY(loaded.pageView->isSheetOpen());
        QTRY_COMPARE_WITH_TIMEOUT(loaded.pageView->width(), 324, TEST_WAIT_MS);
        QCOMPARE(loaded.window.size(), windowSize);

        loaded.pagesButton()->click();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(opened.count(), 1);
        QVERIFY(!loaded.pageView->isSheetOpen());
        QTRY_COMPARE_WITH_TIMEOUT(loaded.pageView->width(), 74, TEST_WAIT_MS);
        QCOMPARE(loaded.window.size(), windowSize);
    }

    void layoutKindUnderTheButton_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("classic project shows nothing") << 0 << QString();
        QTest::newRow("pixel project") << 1 << QStringLiteral("PIXEL");
        QTest::newRow("grid project") << 2 << QStringLiteral("GRID");
    }
    void layoutKindUnderTheButton()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        LoadedWindow loaded(kind);
        auto *label = loaded.pageView->leftToolbar()->findChild<QLabel *>();
        QVERIFY(label);
        QCOMPARE(label->text(), text);
    }

    // A square of the light grey at alpha 0.2 over the bar, 50 pixels wide,
    // behind the pages button from the start.
    void selectionSquareFromTheStart()
    {
        PageView view;
        view.resize(74, 400);
        view.show();
        auto *wrapper = view.leftToolbar()->findChild<LeftButtonWrapWidget *>();
        QVERIFY(wrapper);
        QTRY_VERIFY_WITH_TIMEOUT(wrapper->isVisible(), TEST_WAIT_MS);
        const QImage shown = wrapper->grab().toImage();
        const QPoint centre(shown.width() / 2, shown.height() / 2);
        const QColor bar = EditorUiStyle::color(30);
        const QColor mark = blended(EditorUiStyle::color(2), 0.2, bar);
        for (const QPoint &inside :
             {centre + QPoint(-24, -24), centre + QPoint(24, 24), centre + QPoint(-24, 24)})
            QVERIFY2(near(shown.pixelColor(inside), mark), qPrintable(shown.pixelColor(inside).name()));
        // A 50 pixel square around the centre runs from -25 to 24, so -26 and 25 are the first
        // columns outside it.
        for (const QPoint &outside : {centre + QPoint(-26, 0), centre + QPoint(25, 0)})
            QVERIFY2(near(shown.pixelColor(outside), bar), qPrintable(shown.pixelColor(outside).name()));
    }
};

EDITOR_TEST_MAIN(TestPageView)
#include "tst_pageview.moc"
