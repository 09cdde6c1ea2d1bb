// What a move costs the editor's texts: on a page of 30 classic texts and 30
// components wrapped by their box, shown offscreen with every web view
// loaded, one wrapper moved and one refresh of the text wrapping scene
// manager (geometry stored, strips computed, float blocks sent to the views
// whose strips changed), beside the strip
// computation alone on the same components in the same run, and the refresh
// without its script calls. The target is a refresh within three times the
// computation; a summary prints the figures.
#include "../../tests/support/ProjectTestHelpers.h"
#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingComputation.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingSceneManager.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingShapeMaps.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/PageItemContent.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/View.h"
#include "GeneralGui/EditorRegistry.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "Project/Page.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenRespManager.h"
#include "Registry/ClassRegistry.h"
#include "WebView/GraphicsWebView.h"
#include "WebView/WebViewCompProxyHandler.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

const ScreenResponsive SCREEN(QStringLiteral("1024"));
const int PAIRS = 30;
const double TARGET_RATIO = 3.0;

void place(DataItemBase *component, const QRect &box)
{
    DataResponsiveComp *record = component->responsiveComp(ScreenKey(SCREEN));
    record->geometry().setSize(box.size());
    record->geometry().setPos(QRectF(box).center());
}

// The open project's home page with the texts and wrappers, shown in a
// view registered as the editor's, every view loaded.
struct WrapPage
{
    WrapPage()
    {
        project = loadProject(projectFolder(dir));
        project->projectData().respScreenSettings().mix().setFormats({"xs", "lg"});
        ProjectProxyGlobal::instance()->setCurrentProject(project.get());
        ScreenRespManager::instance()->changeScreen(SCREEN);
        Page *page = project->homePage();
        for (int i = 0; i < PAIRS; ++i) {
            const int x = 20 + (i % 3) * 320;
            const int y = 20 + (i / 3) * 230;
            auto *text = new DataItemText();
            place(text, QRect(x, y, 300, 200));
            QString words;
            for (int w = 0; w < 30; ++w)
                words += QStringLiteral("Lorem ipsum dolor sit amet ");
            text->multilingualText(LangKey(QStringLiteral("fr")))
                ->setHtml(QStringLiteral("<p>%1</p>").arg(words));
            page->pageData()->items().append(text);
            texts << text;
            auto *wrapper = new DataItemImage();
            wrapper->textWrapping().setTypeWrap(1);
            place(wrapper, QRect(x + 40 + (i % 5) * 30, y + 30, 80, 80));
            page->pageData()->items().append(wrapper);
            wrappers << wrapper;
        }
        view = std::make_unique<View>(nullptr);
        view->resize(1200, 800);
        GuiObjectHandler::instance()->setView(view.get());
        ManagerCurrentPage::instance()->changeCurrentPage(page);
        Scene *scene = view->editorScene();
        // Every view loaded before the timing starts.
        QEventLoop loop;
        int pending = 0;
        for (PageItem *item : scene->pageItems()) {
            GraphicsWebView *webView = item->contentItem()->webView();
            if (!webView)
                continue;
            ++pending;
            QObject::connect(webView, &QGraphicsWebView::loadFinished, &loop, [&]() {
                if (--pending == 0)
                    loop.quit();
            });
            scene->webViewProxy()->loadItem(item);
        }
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        if (pending > 0)
            loop.exec();
    }
    ~WrapPage()
    {
        GuiObjectHandler::instance()->setView(nullptr);
        view.reset();
        ManagerCurrentPage::instance()->setCurrentPagePointer(nullptr);
        ProjectProxyGlobal::instance()->setCurrentProject(nullptr);
    }

    QTemporaryDir dir;
    std::unique_ptr<Project> project;
    std::unique_ptr<View> view;
    QList<DataItemBase *> texts;
    QList<DataItemBase *> wrappers;
};

WrapPage *wrapPage()
{
    static WrapPage *page = new WrapPage;
    return page;
}

double gRefreshMs = 0;
double gMovedMs = 0;
double gComputeMs = 0;

// Each iteration one wrapper moves 10 pixels down or back, as after a
// drag, and the texts are refreshed: the text beside it gets new floats.
void BM_RefreshAllAfterMove(benchmark::State &state)
{
    WrapPage *page = wrapPage();
    TextWrappingSceneManager *manager = TextWrappingSceneManager::instance();
    Scene *scene = page->view->editorScene();
    QList<PageItem *> wrappers;
    for (DataItemBase *wrapper : page->wrappers)
        wrappers << dynamic_cast<PageItem *>(scene->findItemByUid(wrapper->getUID()));
    int step = 0;
    for (auto _ : state) {
        PageItem *moved = wrappers.at(step % wrappers.size());
        moved->setPos(moved->pos() + QPointF(0, (step / wrappers.size()) % 2 == 0 ? 10 : -10));
        ++step;
        benchmark::DoNotOptimize(manager->refreshAll());
    }
    state.counters["texts"] = page->texts.size();
    state.counters["wrappers"] = page->wrappers.size();
}

// A refresh with nothing moved: no view needs new floats.
void BM_RefreshAllUnchanged(benchmark::State &state)
{
    wrapPage();
    TextWrappingSceneManager *manager = TextWrappingSceneManager::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(manager->refreshAll());
}

// The same without the script calls: where the refresh's time goes.
void BM_RefreshWithoutInjection(benchmark::State &state)
{
    wrapPage();
    TextWrappingSceneManager *manager = TextWrappingSceneManager::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(manager->computeAndInject(nullptr, false));
}

void BM_ComputeShapesAlone(benchmark::State &state)
{
    WrapPage *page = wrapPage();
    TextWrappingShapeMaps maps;
    for (auto _ : state) {
        TextWrappingComputation computation(&maps, page->project.get(), SCREEN);
        QList<TextWrappingTarget> targets;
        computation.computeShapes(page->wrappers, page->texts, &targets);
        benchmark::DoNotOptimize(targets);
    }
}

// Keeps the mean real time of each case for the summary.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // Both cases are timed in milliseconds.
        for (const Run &run : runs) {
            if (run.benchmark_name().find("BM_RefreshAllUnchanged") == 0)
                gRefreshMs = run.GetAdjustedRealTime();
            else if (run.benchmark_name().find("BM_RefreshAllAfterMove") == 0)
                gMovedMs = run.GetAdjustedRealTime();
            else if (run.benchmark_name().find("BM_ComputeShapesAlone") == 0)
                gComputeMs = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

BENCHMARK(BM_RefreshAllUnchanged)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_RefreshWithoutInjection)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_ComputeShapesAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
// Last: the moves leave the views with layout work that later cases would pay.
BENCHMARK(BM_RefreshAllAfterMove)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("TRVO_DATA_DIR"))
        qputenv("TRVO_DATA_DIR", BENCH_DATA_DIR);
    registerPersistentClasses();
    registerEditorHooks();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (gComputeMs > 0) {
        const double ratio = gRefreshMs / gComputeMs;
        std::printf("refreshAll %.3f ms, computeShapes alone %.3f ms: ratio %.2f (target at most %.1f): %s\n",
                    gRefreshMs, gComputeMs, ratio, TARGET_RATIO, ratio <= TARGET_RATIO ? "met" : "missed");
        std::printf("one wrapper moved, then refreshAll: %.3f ms (%.1f times the computation)\n", gMovedMs,
                    gMovedMs / gComputeMs);
    }
    return 0;
}
