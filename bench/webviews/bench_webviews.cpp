// Opening a page of components on the editing scene, offscreen: every
// component's web view builds and loads its page. Beside it, as the baseline
// of the web engine itself, the same number of bare Qt WebKit graphics web
// views loading a small fixed page. Each case reports, per component, the
// time until the last view has loaded, for a first (cold) load and for the
// later ones, and the growth of the process's peak resident memory during
// the first load (Linux: the peak is reset through /proc). The editor's
// cases also report each figure as a ratio to the bare views' of the same
// count in the same run ("x_bare_first", "x_bare", "x_bare_memory"; target:
// 2 or less); the screen switch against the bare views' later loads.
#include "../../tests/support/OpenTestProject.h"
#include "../../tests/support/TestComponent.h"
#include "../../tests/webview/PlacedComponent.h"
#include "DatasMultiPart/PageData.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/PageItemContent.h"
#include "EditorPixel/Scene.h"
#include "GeneralGui/EditorRegistry.h"
#include "Project/Screens/ScreenRespManager.h"
#include "Registry/ClassRegistry.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"
#include "WebView/GraphicsWebView.h"
#include "WebView/WebViewCompProxyHandler.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGraphicsScene>
#include <QMap>
#include <QTimer>
#include <QWebSettings>

#include <malloc.h>

#include <algorithm>
#include <memory>

namespace {

// A component writing a paragraph of text, as the text components do.
class BenchComponent : public TestComponent
{
    S_OBJECT(BenchComponent)
public:
    void generateHtml(ItemGenerationContext *context) override
    {
        DataItemBase::generateHtml(context);
        context->html() += wrapHtmlWithScreenVisibility(
            context, QStringLiteral("<div class=\"%1\"><p>%2</p></div>").arg(cssClasses(context), mText));
    }
};

// A page document and the scene showing it.
struct BenchPage
{
    // Owns the components; outlives the scene's items.
    PageData document;
    Scene scene{nullptr};
};

QString componentText(int index)
{
    return QStringLiteral("Component %1 of the benchmark page").arg(index);
}

// Places that many components on the page's scene as a page load places
// them, each on the 1024 screen and, when asked, on the 320 one too; their
// web views.
QList<QGraphicsWebView *> placeComponents(BenchPage *page, int count, bool narrowScreen)
{
    QList<QGraphicsWebView *> views;
    for (int i = 0; i < count; ++i) {
        auto *component = new BenchComponent;
        component->mText = componentText(i);
        component->place(QStringLiteral("1024"), QSize(300, 60), QPointF(160, 40 + i * 70));
        if (narrowScreen)
            component->place(QStringLiteral("320"), QSize(150, 60), QPointF(80, 40 + i * 70));
        views << placeComponent(&page->scene, &page->document, component)->contentItem()->webView();
    }
    return views;
}

// A field of /proc/self/status in KiB, 0 when missing.
long statusKib(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// The growth of the peak resident memory from the moment of start().
class PeakResidentGrowth
{
public:
    void start()
    {
        // The engine's caches and garbage are dropped and freed memory goes
        // back to the system first, so that what an earlier case left behind
        // neither counts nor hides this case's growth.
        QWebSettings::clearMemoryCaches();
        malloc_trim(0);
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
        mStart = statusKib("VmRSS:");
    }
    long kib() const { return statusKib("VmHWM:") - mStart; }

private:
    long mStart = 0;
};

// Waits until every view has finished loading; false when one failed or
// the wait timed out.
template<typename Start> bool loadAll(const QList<QGraphicsWebView *> &views, Start start)
{
    int loaded = 0;
    bool failed = false;
    QEventLoop loop;
    for (QGraphicsWebView *view : views) {
        QObject::connect(view, &QGraphicsWebView::loadFinished, &loop, [&](bool ok) {
            failed = failed || !ok;
            if (++loaded == views.size())
                loop.quit();
        });
    }
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    start();
    if (loaded < views.size())
        loop.exec();
    return loaded == views.size() && !failed;
}

// The figures of a case, per component.
struct PerComponent
{
    double firstMs = 0;
    double laterMs = 0;
    double peakKib = 0;
};

// The bare views' figures of this run, by count of views.
QMap<int, PerComponent> &bareFigures()
{
    static QMap<int, PerComponent> figures;
    return figures;
}

double ratio(double value, double reference)
{
    return reference > 0 ? value / reference : 0;
}

// One iteration: build() makes the views and loads them, timed; the views
// are destroyed outside the timing. The first iteration starts cold, from
// emptied engine caches and with the freed memory given back to the system,
// as the editor's first page of a session does: it gives the memory figure
// and a time of its own; the later ones reuse what the earlier ones freed,
// as the pages opened afterwards do.
template<typename Build> PerComponent runIterations(benchmark::State &state, Build build)
{
    const int count = int(state.range(0));
    PeakResidentGrowth memory;
    memory.start();
    long growthKib = 0;
    qint64 firstMs = 0;
    qint64 laterMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        std::shared_ptr<void> keep;
        if (!build(count, keep))
            state.SkipWithError("not every web view loaded");
        state.PauseTiming();
        if (growthKib == 0) {
            firstMs = timer.elapsed();
            growthKib = memory.kib();
        } else {
            laterMs += timer.elapsed();
        }
        keep.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    PerComponent figures;
    figures.firstMs = double(firstMs) / count;
    figures.laterMs = double(laterMs) / double(state.iterations() - 1) / count;
    figures.peakKib = double(growthKib) / count;
    state.counters["components"] = count;
    state.counters["first_ms_per_component"] = figures.firstMs;
    state.counters["ms_per_component"] = figures.laterMs;
    state.counters["peak_kib_per_component"] = figures.peakKib;
    return figures;
}

// The case's figures over the bare views' of the same count.
void reportRatios(benchmark::State &state, const PerComponent &figures)
{
    const PerComponent bare = bareFigures().value(int(state.range(0)));
    state.counters["x_bare_first"] = ratio(figures.firstMs, bare.firstMs);
    state.counters["x_bare"] = ratio(figures.laterMs, bare.laterMs);
    state.counters["x_bare_memory"] = ratio(figures.peakKib, bare.peakKib);
}

// The baseline: bare graphics web views on a graphics scene, each loading a
// small page of its own.
void BM_BareWebViews(benchmark::State &state)
{
    bareFigures()[int(state.range(0))] = runIterations(state, [](int count, std::shared_ptr<void> &keep) {
        auto scene = std::make_shared<QGraphicsScene>();
        keep = scene;
        QList<QGraphicsWebView *> views;
        for (int i = 0; i < count; ++i) {
            auto *view = new QGraphicsWebView;
            view->setGeometry(QRectF(100, 10 + i * 70, 360, 120));
            scene->addItem(view);
            views << view;
        }
        return loadAll(views, [&]() {
            for (int i = 0; i < views.size(); ++i) {
                views.at(i)->setHtml(QStringLiteral("<!DOCTYPE html><html><body><p>%1</p></body></html>")
                                         .arg(componentText(i)));
            }
        });
    });
}

// The editor: a page document of components placed on the editing scene, as
// a page load places them, then every component's view loaded by the scene's
// web-view proxy.
void BM_OpenPageOfComponents(benchmark::State &state)
{
    OpenTestProject open;
    open.setWorkFormats({QStringLiteral("lg")});
    const PerComponent figures = runIterations(state, [](int count, std::shared_ptr<void> &keep) {
        auto page = std::make_shared<BenchPage>();
        keep = page;
        const QList<QGraphicsWebView *> views = placeComponents(page.get(), count, false);
        return loadAll(views, [&]() { page->scene.webViewProxy()->reloadAllItems(); });
    });
    reportRatios(state, figures);
}

// Switching the screen of an open page: every component's view shows the
// component for the new screen. Timed from the switch until the views that
// reload have loaded.
void BM_SwitchScreenOfOpenPage(benchmark::State &state)
{
    OpenTestProject open;
    open.setWorkFormats({QStringLiteral("lg"), QStringLiteral("xs")});
    const int count = int(state.range(0));
    qint64 elapsedMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ScreenRespManager::instance()->changeScreen(ScreenResponsive(QStringLiteral("1024")));
        auto page = std::make_unique<BenchPage>();
        const QList<QGraphicsWebView *> views = placeComponents(page.get(), count, true);
        if (!loadAll(views, [&]() { page->scene.webViewProxy()->reloadAllItems(); }))
            state.SkipWithError("not every web view loaded");
        QElapsedTimer timer;
        timer.start();
        state.ResumeTiming();
        int started = 0;
        int finished = 0;
        QEventLoop loop;
        for (QGraphicsWebView *view : views) {
            QObject::connect(view, &QGraphicsWebView::loadStarted, &loop, [&]() { ++started; });
            QObject::connect(view, &QGraphicsWebView::loadFinished, &loop, [&]() {
                if (++finished == started)
                    loop.quit();
            });
        }
        ScreenRespManager::instance()->changeScreen(ScreenResponsive(QStringLiteral("320")));
        if (finished < started)
            loop.exec();
        state.PauseTiming();
        elapsedMs += timer.elapsed();
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    ScreenRespManager::instance()->changeScreen(ScreenResponsive(QStringLiteral("1024")));
    state.counters["components"] = count;
    state.counters["ms_per_component"] = double(elapsedMs) / double(state.iterations()) / count;
    state.counters["x_bare"] =
        ratio(double(elapsedMs) / double(state.iterations()) / count, bareFigures().value(count).laterMs);
}

} // namespace

// Enough later loads that one slow turn of a shared machine moves the mean
// of a case only a little.
BENCHMARK(BM_BareWebViews)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(9);
BENCHMARK(BM_OpenPageOfComponents)
    ->Arg(200)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(9);
BENCHMARK(BM_SwitchScreenOfOpenPage)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The editor's pages link the site's style sheets and scripts from the
    // installed data, staged by the build.
    if (qEnvironmentVariableIsEmpty("TRVO_DATA_DIR"))
        qputenv("TRVO_DATA_DIR", BENCH_DATA_DIR);
    registerPersistentClasses();
    registerEditorHooks();
    registerTestComponents();
    Serializable::initClassIdOf<BenchComponent>(QStringLiteral("BenchComponent"));
    QApplication app(argc, argv);
    // The engine's one-time start-up is no case's cost.
    {
        QGraphicsWebView view;
        loadAll({&view}, [&]() { view.setHtml(QStringLiteral("<p>start</p>")); });
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
