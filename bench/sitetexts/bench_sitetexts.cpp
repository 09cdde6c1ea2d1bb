// The site-texts search over the synthetic project (500 pages, 2 languages)
// with a smart text on every page: one search with a query, beside a
// do-nothing explorer walked over the same project by Project::exploreItems
// in the same run. Its counter "x_walk" is the search's time over the walk's
// (to stay within 3).
#include "../support/SyntheticProject.h"
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "Registry/ClassRegistry.h"
#include "TranslationMessageTool/ThreadResultsTranslationMessage.h"
#include "WebSynchronization/FullTextSearch/FullTextIndexRefresh.h"
#include "WebSynchronization/SExplorerProject.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

// The synthetic project opened, a smart text added to every page and the
// site-search words brought up to date, as the tool finds it when it opens.
struct OpenProject
{
    OpenProject() : project(std::make_unique<Project>(nullptr, synthetic().folder))
    {
        project->load();
        int index = 0;
        for (BasePage *page : project->basePages()) {
            auto *text = new DataItemSmartText();
            text->textContainer().forceOneBlock();
            SmtMultiLangTextItem &datas = text->textContainer().block(0).datas();
            datas.setPlainText("en", QStringLiteral("Welcome to page %1 of the bench").arg(index));
            datas.setPlainText("fr", QStringLiteral("Bienvenue sur la page %1 du banc").arg(index));
            page->pageData()->items().append(text);
            ++index;
        }
        syncFullTextIndex(project.get(), true);
    }

    std::unique_ptr<Project> project;
};

OpenProject &openProject()
{
    static OpenProject open;
    return open;
}

// Visits everything and keeps nothing.
class WalkingExplorer : public SExplorerProject
{};

// The best of three walks.
double walkSeconds()
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 3; ++i) {
        WalkingExplorer explorer;
        explorer.setWithTemplates(false);
        QElapsedTimer timer;
        timer.start();
        openProject().project->exploreItems(&explorer);
        best = std::min(best, timer.nsecsElapsed());
    }
    return best / 1e9;
}

// One search run to its end, its thread deleted.
int searchOnce(const TranslationMessageToolContext &context)
{
    int delivered = 0;
    auto *thread = new ThreadResultsTranslationMessage(context);
    QObject::connect(
        thread, &ThreadResultsTranslationMessage::infoRetrieved, thread,
        [&delivered](const WrapperResultTranslationItem &) { ++delivered; }, Qt::DirectConnection);
    thread->start(QThread::InheritPriority);
    thread->wait();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return delivered;
}

void BM_SearchWithQuery(benchmark::State &state)
{
    TranslationMessageToolContext context;
    context.project = openProject().project.get();
    context.lang1 = QStringLiteral("fr");
    context.lang2 = QStringLiteral("en");
    context.criterias.setQuery(QStringLiteral("bienvenue page"));
    const double walk = walkSeconds();
    QElapsedTimer timer;
    qint64 total = 0;
    for (auto _ : state) {
        timer.start();
        if (searchOnce(context) == 0)
            state.SkipWithError("the search found no text");
        total += timer.nsecsElapsed();
    }
    state.counters["x_walk"] = total / 1e9 / state.iterations() / walk;
}

} // namespace

BENCHMARK(BM_SearchWithQuery)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    registerPersistentClasses();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    openProject();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
