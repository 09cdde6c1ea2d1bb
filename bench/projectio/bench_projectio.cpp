// Loading and saving a project of 500 pages of 40 components (3 work screens,
// 2 languages), beside their floors: parsing the same files with
// QXmlStreamReader alone, and writing the same bytes.
#include "../../tests/support/TestComponent.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"
#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/PageTemplateData.h"
#include "Project/BasePage.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Registry/ClassRegistry.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

const int PAGES = 500;
const int COMPONENTS = 40;
const QStringList SCREENS = {"1024", "768", "320"};
const QStringList LANGUAGES = {"en", "fr"};

// A component of the benchmark: the tests' component kind (per-screen and
// per-language records and a text of its own, as the content kinds have),
// placed on every screen and marked in every language.
TestComponent *newComponent(int index)
{
    auto *component = new TestComponent();
    for (int s = 0; s < SCREENS.size(); ++s)
        component->place(SCREENS.at(s), QSize(300 >> s, 120), QPointF(100 + index * 3, 50 + index * 40));
    for (const QString &code : LANGUAGES) {
        auto *record = static_cast<DatasMultilingualComp *>(component->multilingualData(LangKey(code)));
        record->setVisibleInLanguage(index % 3 != 0);
    }
    component->mText = QStringLiteral("Component %1 of the benchmark page, with some text").arg(index);
    return component;
}

// The synthetic project, built once: its folder, and the bytes of every
// page and template file.
struct SyntheticProject
{
    SyntheticProject()
    {
        folder = dir.path() + QLatin1Char('/');
        ProjectData document;
        document.respScreenSettings().mix().setFormats({"lg", "sm", "xs"});
        for (const QString &code : LANGUAGES)
            document.langSettings().addEntry(ProjectLangSettingsEntry(code));
        document.langSettings().setMultilangEnabled(true);
        document.write(folder + Project::projectFileName());
        QDir().mkpath(folder + QStringLiteral("pages"));
        for (int p = 0; p < PAGES; ++p) {
            PageData page;
            page.setLabel(QStringLiteral("Page %1").arg(p));
            for (int c = 0; c < COMPONENTS; ++c) {
                page.items().append(newComponent(c));
            }
            page.write(folder + QStringLiteral("pages/") + page.getUID() + QStringLiteral(".xml"));
        }
        // The first load adds the homepage and the templates, and saves them.
        Project project(nullptr, folder);
        project.load();
        project.close();
        for (const QString &sub : {QStringLiteral("pages/"), QStringLiteral("templates/")}) {
            for (const QFileInfo &file :
                 QDir(folder + sub).entryInfoList({"*.xml"}, QDir::Files, QDir::Name)) {
                QFile in(file.filePath());
                in.open(QIODevice::ReadOnly);
                files.append({file.filePath(), in.readAll()});
            }
        }
    }

    QTemporaryDir dir;
    QString folder;
    QList<QPair<QString, QByteArray>> files;
};

SyntheticProject &synthetic()
{
    static SyntheticProject project;
    return project;
}

void perPage(benchmark::State &state)
{
    state.counters["per_page"] =
        benchmark::Counter(synthetic().files.size(),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LoadProject(benchmark::State &state)
{
    for (auto _ : state) {
        Project project(nullptr, synthetic().folder);
        if (!project.load())
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(project.basePages().size());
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
    Project project(nullptr, synthetic().folder);
    project.load();
    for (auto _ : state) {
        for (BasePage *page : project.basePages()) {
            if (!page->pageData()->save())
                state.SkipWithError("write failed");
        }
    }
    perPage(state);
}

void BM_SaveProject(benchmark::State &state)
{
    Project project(nullptr, synthetic().folder);
    project.load();
    for (auto _ : state) {
        project.markAllPagesModified();
        if (!project.save())
            state.SkipWithError("save failed");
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
    registerTestComponents();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    synthetic();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
