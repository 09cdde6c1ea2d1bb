// Opening a page of 200 components on the editing scene, offscreen: every
// component's web view builds and loads its page. Reports the time until the
// last view has loaded and the peak memory of the process per component.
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
#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

namespace {

const int COMPONENTS = 200;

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

long peakResidentKib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_OpenPageOfComponents(benchmark::State &state)
{
    OpenTestProject open;
    open.setWorkFormats({QStringLiteral("lg")});
    const long peakBefore = peakResidentKib();
    for (auto _ : state) {
        PageData document;
        Scene scene(nullptr);
        for (int i = 0; i < COMPONENTS; ++i) {
            auto *component = new BenchComponent;
            component->mText = QStringLiteral("Component %1 of the benchmark page").arg(i);
            component->place(QStringLiteral("1024"), QSize(300, 60), QPointF(160, 40 + i * 70));
            placeComponent(&scene, &document, component);
        }
        int loaded = 0;
        QEventLoop loop;
        const QList<PageItem *> items = scene.pageItems();
        for (PageItem *item : items) {
            QObject::connect(item->contentItem()->webView(), &QGraphicsWebView::loadFinished, &loop, [&]() {
                if (++loaded == COMPONENTS)
                    loop.quit();
            });
        }
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        scene.webViewProxy()->reloadAllItems();
        if (loaded < COMPONENTS)
            loop.exec();
        if (loaded < COMPONENTS)
            state.SkipWithError("not every web view loaded");
    }
    state.counters["components"] = COMPONENTS;
    state.counters["peak_kib_per_component"] = double(peakResidentKib() - peakBefore) / COMPONENTS;
}

} // namespace

BENCHMARK(BM_OpenPageOfComponents)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    registerPersistentClasses();
    registerEditorHooks();
    registerTestComponents();
    Serializable::initClassIdOf<BenchComponent>(QStringLiteral("BenchComponent"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
