// Generation runs of the synthetic project (500 pages of 40 components, 3
// work screens, 2 languages) into the preview folder, beside the same
// content built as a Hugo site in the same run, in three scenarios: a full
// run, a run with nothing changed and a run after one component moved.
//
// The site search: a refresh pass indexing every page in both languages,
// beside a pass after one page was saved in one language (its counter
// "of_full" is its time over the full pass's, to stay under 0.01), and the
// writing of one language's search index file ("per_page").
//
// The floor of the nothing-changed run is what any incremental run has to
// read: the page files and "logger.xml" parsed with QXmlStreamReader alone.
// Its counter "x_floor" is the run's time over the floor's.
#include "../support/SyntheticProject.h"
#include "Project/AppSettings.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Page.h"
#include "Project/ProjectData.h"
#include "Registry/ClassRegistry.h"
#include "ResourceHandlers/StaticResources/StaticWebResourcesHandler.h"
#include "WebSynchronization/BaseGenerableObject.h"
#include "WebSynchronization/FullTextSearch/FullTextIndexRefresh.h"
#include "WebSynchronization/Logger/LoggerSynchronization.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>

namespace {

const int PREVIEW = 1;

// The synthetic project opened as the loading job opens it, with the sync
// root in a temporary home.
struct OpenProject
{
    OpenProject() : project(std::make_unique<Project>(nullptr, synthetic().folder))
    {
        qputenv("HOME", home.path().toUtf8());
        QString error;
        if (!project->lockFolder(&error) || !project->load(&error))
            qFatal("cannot open the synthetic project: %s", qUtf8Printable(error));
        project->staticResourcesHandler()->computeSignaturePacks();
    }

    bool run()
    {
        SynchronizationProjectContext context;
        context.setGenerationType(PREVIEW);
        ProjectLangSettings &languages = project->langSettings();
        context.setLanguages(languages, languages.activeLanguageCodes());
        return context.exec(project.get(), AppSettings::instance(), nullptr);
    }

    // Moves one component of one page by a pixel on the widest screen.
    void moveOneComponent()
    {
        BasePage *page = project->pages().at(PAGES / 2);
        auto *component = static_cast<TestComponent *>(page->pageData()->items()[COMPONENTS / 2]);
        DataItemGeometry &geometry = component->record(SCREENS.first())->geometry();
        geometry.setPos(geometry.pos() + QPointF(1, 0));
        page->setModified();
    }

    QTemporaryDir home;
    std::unique_ptr<Project> project;
};

OpenProject &openProject()
{
    static OpenProject open;
    return open;
}

// The same content as a Hugo site: one page per page and language, each
// component a shortcode carrying its text and its box on the three screens.
struct HugoSite
{
    HugoSite()
    {
        folder = dir.path() + QLatin1Char('/');
        writeText("config.toml", "baseURL = \"http://127.0.0.1/\"\n"
                                 "disableKinds = [\"taxonomy\", \"term\", \"RSS\", \"sitemap\", "
                                 "\"robotsTXT\", \"404\"]\n"
                                 "defaultContentLanguage = \"en\"\n"
                                 "[languages.en]\ncontentDir = \"content/en\"\nweight = 1\n"
                                 "[languages.fr]\ncontentDir = \"content/fr\"\nweight = 2\n");
        writeText("layouts/_default/baseof.html",
                  "<!doctype html><html lang=\"{{ .Lang }}\"><head><meta charset=\"utf-8\">"
                  "<title>{{ .Title }}</title></head><body>{{ block \"main\" . }}{{ end }}</body></html>\n");
        writeText("layouts/_default/single.html",
                  "{{ define \"main\" }}<div class=\"blockPage\">{{ .Content }}</div>{{ end }}\n");
        writeText("layouts/_default/list.html", "{{ define \"main\" }}{{ .Title }}{{ end }}\n");
        writeText("layouts/index.html", "<!doctype html><title>{{ .Title }}</title>\n");
        writeText("layouts/shortcodes/comp.html",
                  "<div id=\"{{ .Get \"id\" }}\">{{ .Inner }}</div><style>"
                  "#{{ .Get \"id\" }}{position:absolute;left:{{ .Get \"x0\" }}px;top:{{ .Get \"y0\" }}px;"
                  "width:{{ .Get \"w0\" }}px;height:{{ .Get \"h0\" }}px}"
                  "@media (max-width:1023px){#{{ .Get \"id\" }}{left:{{ .Get \"x1\" }}px;"
                  "top:{{ .Get \"y1\" }}px;width:{{ .Get \"w1\" }}px;height:{{ .Get \"h1\" }}px}}"
                  "@media (max-width:767px){#{{ .Get \"id\" }}{left:{{ .Get \"x2\" }}px;"
                  "top:{{ .Get \"y2\" }}px;width:{{ .Get \"w2\" }}px;height:{{ .Get \"h2\" }}px}}"
                  "</style>\n");
        for (BasePage *page : openProject().project->pages())
            writePage(page);
    }

    void writePage(BasePage *page)
    {
        QString text;
        QTextStream out(&text);
        out << "---\ntitle: \"" << page->pageData()->label() << "\"\n---\n";
        for (DataSerializableItem *item : page->pageData()->items()) {
            auto *component = dynamic_cast<TestComponent *>(item);
            if (!component)
                continue;
            out << "{{< comp id=\"c" << component->getUID() << "\"";
            for (int s = 0; s < SCREENS.size(); ++s) {
                const DataItemGeometry &geometry = component->record(SCREENS.at(s))->geometry();
                out << " x" << s << "=\"" << geometry.pos().x() << "\" y" << s << "=\"" << geometry.pos().y()
                    << "\" w" << s << "=\"" << geometry.size().width() << "\" h" << s << "=\""
                    << geometry.size().height() << "\"";
            }
            out << " >}}" << component->mText << "{{< /comp >}}\n";
        }
        out.flush();
        for (const QString &language : LANGUAGES)
            writeText("content/" + language + "/" + page->uid() + ".md", text);
    }

    void writeText(const QString &relative, const QString &text)
    {
        QDir().mkpath(QFileInfo(folder + relative).path());
        QFile file(folder + relative);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
            qFatal("cannot write the Hugo site");
    }

    bool build()
    {
        QProcess hugo;
        hugo.setProcessChannelMode(QProcess::MergedChannels);
        hugo.start("hugo", {"--quiet", "--source", folder, "--destination", folder + "public"});
        return hugo.waitForFinished(-1) && hugo.exitStatus() == QProcess::NormalExit && hugo.exitCode() == 0;
    }

    void clean() { QDir(folder + "public").removeRecursively(); }

    QTemporaryDir dir;
    QString folder;
};

HugoSite &hugoSite()
{
    static HugoSite site;
    return site;
}

void perPage(benchmark::State &state)
{
    state.counters["per_page"] = benchmark::Counter(PAGES, benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
}

// Seconds of one pass over the page files and logger.xml with
// QXmlStreamReader alone.
double parseFloorOnce()
{
    QStringList paths;
    for (const auto &file : synthetic().files)
        paths << file.first;
    paths << openProject().project->syncLogger(PREVIEW)->logFolder() +
                 LoggerSynchronization::loggerFileName();
    QElapsedTimer timer;
    timer.start();
    for (const QString &path : qAsConst(paths)) {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qUtf8Printable(path));
        QXmlStreamReader reader(&in);
        while (!reader.atEnd())
            reader.readNext();
        if (reader.hasError())
            qFatal("cannot parse %s", qUtf8Printable(path));
    }
    return timer.nsecsElapsed() / 1e9;
}

double floorSeconds()
{
    static const double seconds = [] {
        openProject().run();
        std::vector<double> passes;
        for (int i = 0; i < 5; ++i)
            passes.push_back(parseFloorOnce());
        std::sort(passes.begin(), passes.end());
        return passes.at(passes.size() / 2);
    }();
    return seconds;
}

void BM_ParseFloor(benchmark::State &state)
{
    openProject().run();
    for (auto _ : state)
        benchmark::DoNotOptimize(parseFloorOnce());
    perPage(state);
}

void BM_FullRun(benchmark::State &state)
{
    OpenProject &open = openProject();
    for (auto _ : state) {
        state.PauseTiming();
        open.project->clearGeneratedFiles();
        state.ResumeTiming();
        if (!open.run())
            state.SkipWithError("run failed");
    }
    perPage(state);
}

void BM_NothingChanged(benchmark::State &state)
{
    OpenProject &open = openProject();
    const double floor = floorSeconds();
    QElapsedTimer timer;
    qint64 total = 0;
    for (auto _ : state) {
        timer.start();
        if (!open.run())
            state.SkipWithError("run failed");
        total += timer.nsecsElapsed();
    }
    perPage(state);
    state.counters["x_floor"] = total / 1e9 / state.iterations() / floor;
}

void BM_OneComponentMoved(benchmark::State &state)
{
    OpenProject &open = openProject();
    open.run();
    for (auto _ : state) {
        state.PauseTiming();
        open.moveOneComponent();
        state.ResumeTiming();
        if (!open.run())
            state.SkipWithError("run failed");
    }
    perPage(state);
}

// Gives every page of the synthetic project a title, a description and
// keywords in both languages (the texts the site search indexes); once.
Project *searchProject()
{
    static Project *project = [] {
        Project *opened = openProject().project.get();
        const QList<Page *> pages = opened->pages();
        for (int p = 0; p < pages.size(); ++p) {
            PagePropertiesDatas &properties = pages.at(p)->pageData()->properties();
            for (const QString &code : LANGUAGES) {
                properties.metaTitle().setPlainText(
                    code, QStringLiteral("Page %1 of the site (%2)").arg(p).arg(code));
                properties.metaDescription().setPlainText(
                    code, QStringLiteral("A description of page %1 with words the visitors may search for: "
                                         "prices, opening hours, the team, contact %2, news and events.")
                              .arg(p)
                              .arg(code));
                properties.keywordsByLang().setPlainText(
                    code, QStringLiteral("keyword%1, topic %2").arg(p).arg(p % 7));
            }
        }
        return opened;
    }();
    return project;
}

// Seconds of one full refresh pass: every document waits for indexing.
double fullSearchPassOnce()
{
    Project *project = searchProject();
    project->resetFullText();
    QElapsedTimer timer;
    timer.start();
    syncFullTextIndex(project, false);
    return timer.nsecsElapsed() / 1e9;
}

void BM_SearchFullRefresh(benchmark::State &state)
{
    Project *project = searchProject();
    for (auto _ : state) {
        state.PauseTiming();
        project->resetFullText();
        state.ResumeTiming();
        syncFullTextIndex(project, false);
    }
    perPage(state);
}

void BM_SearchOnePageEdited(benchmark::State &state)
{
    Project *project = searchProject();
    std::vector<double> passes;
    for (int i = 0; i < 3; ++i)
        passes.push_back(fullSearchPassOnce());
    std::sort(passes.begin(), passes.end());
    const double full = passes.at(1);
    Page *page = project->pages().at(PAGES / 2);
    QElapsedTimer timer;
    qint64 total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        page->markFullTextLanguage(LANGUAGES.last());
        state.ResumeTiming();
        timer.start();
        syncFullTextIndex(project, false);
        total += timer.nsecsElapsed();
    }
    state.counters["of_full"] = total / 1e9 / state.iterations() / full;
}

void BM_SearchIndexFile(benchmark::State &state)
{
    Project *project = searchProject();
    fullSearchPassOnce();
    SynchronizationProjectContext context;
    context.setGenerationType(PREVIEW);
    context.setProject(project);
    context.setLanguages(project->langSettings(), {LANGUAGES.last()});
    if (!project->syncLogger(PREVIEW)->initLogs())
        state.SkipWithError("no change log");
    const std::unique_ptr<BaseGenerableObject> object(
        project->projectData().fullTextSyncInstances()[LANGUAGES.last()].createGenerationObject());
    for (auto _ : state) {
        if (!object->generate(&context))
            state.SkipWithError("not written");
    }
    perPage(state);
}

void BM_HugoFullBuild(benchmark::State &state)
{
    HugoSite &site = hugoSite();
    for (auto _ : state) {
        state.PauseTiming();
        site.clean();
        state.ResumeTiming();
        if (!site.build())
            state.SkipWithError("hugo failed");
    }
    perPage(state);
}

void BM_HugoNothingChanged(benchmark::State &state)
{
    HugoSite &site = hugoSite();
    site.build();
    for (auto _ : state) {
        if (!site.build())
            state.SkipWithError("hugo failed");
    }
    perPage(state);
}

void BM_HugoOneComponentMoved(benchmark::State &state)
{
    HugoSite &site = hugoSite();
    OpenProject &open = openProject();
    site.build();
    for (auto _ : state) {
        state.PauseTiming();
        open.moveOneComponent();
        site.writePage(open.project->pages().at(PAGES / 2));
        state.ResumeTiming();
        if (!site.build())
            state.SkipWithError("hugo failed");
    }
    perPage(state);
}

} // namespace

BENCHMARK(BM_ParseFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FullRun)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NothingChanged)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OneComponentMoved)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchFullRefresh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchOnePageEdited)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchIndexFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HugoFullBuild)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HugoNothingChanged)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HugoOneComponentMoved)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TRVO_DATA_DIR", TRVO_STAGED_DATA_DIR);
    QStandardPaths::setTestModeEnabled(true);
    registerPersistentClasses();
    registerTestComponents();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    synthetic();
    openProject();
    hugoSite();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
