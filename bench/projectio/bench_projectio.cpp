// Loading and saving a project of 500 pages of 40 components (3 work screens,
// 2 languages), beside their floors: parsing the same files with
// QXmlStreamReader alone, and writing the same bytes.
#include "../support/SyntheticProject.h"
#include "DatasMultiPart/PageTemplateData.h"
#include "Registry/ClassRegistry.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <memory>

namespace {

void perPage(benchmark::State &state)
{
    state.counters["per_page"] =
        benchmark::Counter(synthetic().files.size(),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The synthetic project opened as the application opens a project: loaded,
// then announced as loaded to whoever waits for it; null when it cannot be,
// or when its pictures are not known then (a save would skip their work).
std::unique_ptr<Project> openProject()
{
    auto project = std::make_unique<Project>(nullptr, synthetic().folder);
    if (!project->load())
        return nullptr;
    emit project->loaded();
    for (const QString &uid : synthetic().pictureUids) {
        if (!project->resourcesHandler()->findFile(uid))
            return nullptr;
    }
    return project;
}

void BM_LoadProject(benchmark::State &state)
{
    for (auto _ : state) {
        const std::unique_ptr<Project> project = openProject();
        if (!project) {
            state.SkipWithError("load failed");
            break;
        }
        benchmark::DoNotOptimize(project->basePages().size());
    }
    perPage(state);
}

void BM_ParseFloor(benchmark::State &state)
{
    for (auto _ : state) {
        for (const auto &file : synthetic().files) {
            QFile in(file.first);
            in.open(QIODevice::ReadOnly);
            QXmlStreamReader reader(&in);
            while (!reader.atEnd())
                reader.readNext();
            if (reader.hasError())
                state.SkipWithError("parse failed");
        }
    }
    perPage(state);
}

// The documents alone, read by the serialization layer and kept as the
// project keeps them, without the project around them: tells the project's
// own share of the load.
void BM_ReadDocuments(benchmark::State &state)
{
    for (auto _ : state) {
        std::vector<std::unique_ptr<BasePageData>> kept;
        for (const auto &file : synthetic().files) {
            std::unique_ptr<BasePageData> document;
            if (file.first.contains(QLatin1String("/templates/")))
                document = std::make_unique<PageTemplateData>();
            else
                document = std::make_unique<PageData>();
            if (!document->read(file.first))
                state.SkipWithError("read failed");
            kept.push_back(std::move(document));
        }
    }
    perPage(state);
}

// The documents alone, written by the serialization layer.
void BM_WriteDocuments(benchmark::State &state)
{
    const std::unique_ptr<Project> project = openProject();
    if (!project) {
        state.SkipWithError("load failed");
        return;
    }
    for (auto _ : state) {
        for (BasePage *page : project->basePages()) {
            if (!page->pageData()->save())
                state.SkipWithError("write failed");
        }
    }
    perPage(state);
}

// The save of the whole project, every page modified, as closing a project
// whose pages all changed saves it.
void BM_SaveProject(benchmark::State &state)
{
    const std::unique_ptr<Project> project = openProject();
    if (!project) {
        state.SkipWithError("load failed");
        return;
    }
    for (auto _ : state) {
        project->markAllPagesModified();
        if (!project->save()) {
            state.SkipWithError("save failed");
            break;
        }
    }
    perPage(state);
}

template<class File> void writeFloor(benchmark::State &state)
{
    for (auto _ : state) {
        for (const auto &file : synthetic().files) {
            File out(file.first);
            out.open(QIODevice::WriteOnly);
            out.write(file.second);
            if constexpr (std::is_same_v<File, QSaveFile>)
                out.commit();
        }
    }
    perPage(state);
}

void BM_WriteFloorAtomic(benchmark::State &state)
{
    writeFloor<QSaveFile>(state);
}

void BM_WriteFloorPlain(benchmark::State &state)
{
    writeFloor<QFile>(state);
}

} // namespace

BENCHMARK(BM_ParseFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadDocuments)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteFloorPlain)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteFloorAtomic)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteDocuments)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    registerPersistentClasses();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Without the project every benchmark would time nothing.
    if (!synthetic().error.isEmpty())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
