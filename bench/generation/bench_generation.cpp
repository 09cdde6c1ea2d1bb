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
//
// The page writer: a full local publication (empty folder and change log)
// per page and language, beside Hugo building the same pages in the same
// languages from the component HTML (as raw content) and the style sheets
// the publication wrote; then a local publication after one component of
// one page moved. Its counter "x_floor" is its time over the disk floor
// measured in the same folders (target: 2 or less): the same number of
// files of the same sizes as it must write (the page's document, the
// page's HTML file and style sheet in each language, "logger.xml" and the
// sync transfer log), each through a save file, synced and renamed;
// "of_full" is its time over the full publication's. That run must write
// and queue that page's HTML file and style sheet in each language, and
// nothing else: the benchmark stops with an error otherwise.
//
// The FTP publication: a full publication of the site to a local FTP server
// (pyftpdlib on 127.0.0.1, TLS only, tests/support/ftp_test_server.py), then
// a publication after one component of one page moved, whose counter
// "of_full" is its time over the full publication's (to stay under 0.01).
// Its uploads must be exactly that page's HTML file and style sheet in each
// language: the benchmark stops with an error otherwise.
#include "../../tests/support/FtpTestServer.h"
#include "../support/SyntheticProject.h"
#include "HTMLUtils.h"
#include "Project/AppSettings.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Page.h"
#include "Project/ProjectData.h"
#include "Registry/ClassRegistry.h"
#include "ResourceHandlers/StaticResources/StaticWebResourcesHandler.h"
#include "WebSynchronization/BaseGenerableObject.h"
#include "WebSynchronization/FullTextSearch/FullTextIndexRefresh.h"
#include "WebSynchronization/Logger/LoggerSynchronization.h"
#include "WebSynchronization/Logger/TransfertEntry.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>

namespace {

const int PREVIEW = 1;
const int FTP = 2;
const int LOCAL = 3;
const QString REMOTE_FOLDER = QStringLiteral("www");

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

    bool run(int type = PREVIEW, SynchronizationProjectContext *used = nullptr)
    {
        SynchronizationProjectContext context;
        SynchronizationProjectContext *run = used ? used : &context;
        run->setGenerationType(type);
        ProjectLangSettings &languages = project->langSettings();
        run->setLanguages(languages, languages.activeLanguageCodes());
        return run->exec(project.get(), AppSettings::instance(), nullptr);
    }

    // Publishes locally into a folder of the temporary home.
    void publishLocally()
    {
        ProjectPublicationSettings &publication = project->projectData().publicationSettings();
        publication.setTypePublication(2);
        publication.localSettings().setLocalFolder(home.filePath(QStringLiteral("site")));
    }

    // Moves one component of one page by a pixel on the widest screen.
    BasePage *movedPage() const { return project->pages().at(PAGES / 2); }
    void moveOneComponent()
    {
        BasePage *page = movedPage();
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
struct NoPages
{};

struct HugoSite
{
    // An empty folder for another site's files.
    explicit HugoSite(NoPages) {}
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

// The pages of a local publication as a Hugo site: per page and language,
// the HTML of its components as raw content and its style sheet, linked
// from a layout of the same skeleton.
struct HugoRawSite
{
    explicit HugoRawSite(const QString &site)
    {
        hugo.folder = hugo.dir.path() + QLatin1Char('/');
        hugo.writeText("config.toml", "baseURL = \"http://127.0.0.1/\"\n"
                                      "disableKinds = [\"taxonomy\", \"term\", \"RSS\", \"sitemap\", "
                                      "\"robotsTXT\", \"404\"]\n"
                                      "defaultContentLanguage = \"en\"\n"
                                      "defaultContentLanguageInSubdir = true\n"
                                      "[markup.goldmark.renderer]\nunsafe = true\n"
                                      "[languages.en]\ncontentDir = \"content/en\"\nweight = 1\n"
                                      "[languages.fr]\ncontentDir = \"content/fr\"\nweight = 2\n");
        hugo.writeText(
            "layouts/_default/baseof.html",
            "<!doctype html><html lang=\"{{ .Lang }}\"><head><meta charset=\"utf-8\">"
            "<title>{{ .Title }}</title><link rel=\"stylesheet\" href=\"{{ .File.BaseFileName }}.css\">"
            "</head><body><div class=\"blockPagecontainer\"><div class=\"blockPage\">"
            "{{ block \"main\" . }}{{ end }}</div></div></body></html>\n");
        hugo.writeText("layouts/_default/single.html", "{{ define \"main\" }}{{ .Content }}{{ end }}\n");
        hugo.writeText("layouts/_default/list.html", "{{ define \"main\" }}{{ .Title }}{{ end }}\n");
        hugo.writeText("layouts/index.html", "<!doctype html><title>{{ .Title }}</title>\n");
        const QString open = QStringLiteral("<div class=\"blockPage\">\r\n");
        const QString close = QStringLiteral("\r\n</div>\r\n");
        for (const QString &language : LANGUAGES) {
            for (const QFileInfo &page : QDir(site + language).entryInfoList({"*.html"}, QDir::Files)) {
                QFile in(page.filePath());
                in.open(QIODevice::ReadOnly);
                const QString html = QString::fromUtf8(in.readAll());
                const int start = html.indexOf(open) + open.size();
                const QString components = html.mid(start, html.indexOf(close, start) - start);
                const QString name = page.completeBaseName();
                hugo.writeText("content/" + language + "/" + name + ".md",
                               "---\ntitle: \"" + name + "\"\n---\n" + components + "\n");
                QFile css(site + language + "/" + name + ".css");
                css.open(QIODevice::ReadOnly);
                hugo.writeText("static/" + language + "/" + name + ".css", QString::fromUtf8(css.readAll()));
                ++pages;
            }
        }
    }

    HugoSite hugo{NoPages{}};
    int pages = 0;
};

void perPage(benchmark::State &state, int count = PAGES)
{
    state.counters["per_page"] = benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
}

// Every page in every language.
void perPageAndLanguage(benchmark::State &state)
{
    perPage(state, PAGES * LANGUAGES.size());
}

// Seconds of one full local publication into an empty folder with an
// empty change log.
double fullLocalRunOnce()
{
    OpenProject &open = openProject();
    open.project->clearGeneratedFiles();
    QElapsedTimer timer;
    timer.start();
    if (!open.run(LOCAL))
        qFatal("the local publication failed");
    return timer.nsecsElapsed() / 1e9;
}

QString siteFolder()
{
    return openProject().project->generationFolderPath(LOCAL);
}

// The site of a full local publication.
QString publishedSite()
{
    fullLocalRunOnce();
    return siteFolder();
}

HugoRawSite &hugoRawSite()
{
    static HugoRawSite site(publishedSite());
    return site;
}

// The moved page's HTML file and style sheet in each language, sorted.
QStringList movedPageFiles()
{
    // A page without custom name is named after its uid, made CSS-compliant.
    const QString name = HTMLUtils::formatCompliantcssId(openProject().movedPage()->uid());
    QStringList expected;
    for (const QString &language : LANGUAGES)
        expected << language + "/" + name + ".html" << language + "/" + name + ".css";
    expected.sort();
    return expected;
}

// The files the run wrote and queued, when they are exactly the moved page's
// HTML file and style sheet in each language; otherwise what went wrong.
QString oneComponentMovedProblem(const SynchronizationProjectContext &context)
{
    OpenProject &open = openProject();
    const QStringList expected = movedPageFiles();
    if (context.generationObjects().size() != 1 ||
        context.generationObjects().first()->typeName() != QLatin1String("PageGenerationObject")) {
        QStringList names;
        for (const BaseGenerableObject *object : context.generationObjects())
            names << object->typeName();
        return QStringLiteral("the run generated: ") + names.join(QStringLiteral(", "));
    }
    QStringList queued;
    for (const TransfertEntry &entry : open.project->syncLogger(LOCAL)->pendingTransfers())
        queued << entry.path;
    queued.sort();
    if (queued != expected)
        return QStringLiteral("queued: ") + queued.join(QStringLiteral(", "));
    return QString();
}

// The files a local run after one moved component must write: the page's
// document, its HTML file and style sheet in each language, "logger.xml"
// and the sync transfer log.
QStringList oneChangeWrittenFiles()
{
    OpenProject &open = openProject();
    QStringList paths{open.movedPage()->pageData()->getFilepath()};
    for (const QString &file : movedPageFiles())
        paths << siteFolder() + file;
    const QString logs = open.project->syncLogger(LOCAL)->logFolder();
    paths << logs + LoggerSynchronization::loggerFileName()
          << logs + LoggerSynchronization::syncTransfertFileName();
    return paths;
}

// Seconds of the disk work such a run cannot avoid: files of the same sizes
// and count, each written beside its model through a save file (written,
// synced, renamed over the former one), as the run writes its own.
double oneChangeDiskFloorOnce()
{
    QList<QPair<QString, QByteArray>> probes;
    for (const QString &path : oneChangeWrittenFiles()) {
        const QFileInfo model(path);
        if (!model.exists())
            qFatal("the run wrote no %s", qUtf8Printable(path));
        probes.append({path + QStringLiteral(".floor"), QByteArray(int(model.size()), 'x')});
    }
    const auto writeAll = [&probes] {
        for (const auto &probe : qAsConst(probes)) {
            QSaveFile file(probe.first);
            if (!file.open(QIODevice::WriteOnly) || file.write(probe.second) != probe.second.size() ||
                !file.commit())
                qFatal("cannot write %s", qUtf8Printable(probe.first));
        }
    };
    writeAll(); // the former files the timed pass replaces
    QElapsedTimer timer;
    timer.start();
    writeAll();
    const double seconds = timer.nsecsElapsed() / 1e9;
    for (const auto &probe : qAsConst(probes))
        QFile::remove(probe.first);
    return seconds;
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

void BM_LocalFullRun(benchmark::State &state)
{
    openProject().publishLocally();
    for (auto _ : state) {
        state.PauseTiming();
        openProject().project->clearGeneratedFiles();
        state.ResumeTiming();
        if (!openProject().run(LOCAL))
            state.SkipWithError("run failed");
    }
    perPageAndLanguage(state);
}

void BM_LocalOneComponentMoved(benchmark::State &state)
{
    OpenProject &open = openProject();
    open.publishLocally();
    std::vector<double> passes;
    for (int i = 0; i < 3; ++i)
        passes.push_back(fullLocalRunOnce());
    std::sort(passes.begin(), passes.end());
    const double full = passes.at(1);
    LoggerSynchronization *log = open.project->syncLogger(LOCAL);
    QElapsedTimer timer;
    qint64 total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Everything queued so far was sent.
        for (const TransfertEntry &entry : log->pendingTransfers())
            log->markTransferDone(entry.path);
        if (!log->saveTransferLogs())
            state.SkipWithError("the transfer logs cannot be written");
        open.moveOneComponent();
        SynchronizationProjectContext context;
        state.ResumeTiming();
        timer.start();
        if (!open.run(LOCAL, &context))
            state.SkipWithError("run failed");
        total += timer.nsecsElapsed();
        const QString problem = oneComponentMovedProblem(context);
        if (!problem.isEmpty()) {
            qWarning("%s", qUtf8Printable(problem));
            state.SkipWithError("the run did not write that page's files alone");
            break;
        }
    }
    std::vector<double> floors;
    for (int i = 0; i < 5; ++i)
        floors.push_back(oneChangeDiskFloorOnce());
    std::sort(floors.begin(), floors.end());
    const double run = total / 1e9 / state.iterations();
    state.counters["of_full"] = run / full;
    state.counters["floor_ms"] = floors.at(2) * 1e3;
    state.counters["x_floor"] = run / floors.at(2);
}

FtpTestServer &ftpServer()
{
    static FtpTestServer server;
    static const bool started = [] {
        QString error;
        if (!server.start(QStringLiteral(FTP_TEST_SERVER_SCRIPT), FtpTestServer::TlsOnly, &error))
            qFatal("the FTP server did not start: %s", qUtf8Printable(error));
        return true;
    }();
    Q_UNUSED(started);
    return server;
}

// The project publishes to the local FTP server.
void publishByFtp()
{
    FtpTestServer &server = ftpServer();
    ProjectPublicationSettings &publication = openProject().project->projectData().publicationSettings();
    publication.setTypePublication(1);
    ServerSettings &settings = publication.serverSettings();
    settings.setHost(QStringLiteral("127.0.0.1"));
    settings.setPort(server.port());
    settings.setUser(FtpTestServer::user());
    settings.setRemoteFolder(REMOTE_FOLDER);
    settings.setTrustedCertificateFile(server.certificateFile());
    if (!settings.storePassword(FtpTestServer::password()))
        qFatal("the FTP password cannot be stored");
}

// Seconds of one full FTP publication: empty www folder and change logs, so
// that every file is generated and sent.
double fullFtpRunOnce()
{
    OpenProject &open = openProject();
    open.project->clearGeneratedFiles();
    SynchronizationProjectContext context;
    QElapsedTimer timer;
    timer.start();
    if (!open.run(FTP, &context))
        qFatal("the FTP publication failed: %s", qUtf8Printable(context.errorMessage()));
    return timer.nsecsElapsed() / 1e9;
}

void BM_FtpFullPublication(benchmark::State &state)
{
    publishByFtp();
    OpenProject &open = openProject();
    int files = 0;
    for (auto _ : state) {
        state.PauseTiming();
        open.project->clearGeneratedFiles();
        ftpServer().markLog();
        SynchronizationProjectContext context;
        state.ResumeTiming();
        if (!open.run(FTP, &context))
            state.SkipWithError(qUtf8Printable(context.errorMessage()));
        files = ftpServer().stored().size();
    }
    state.counters["files"] = files;
    perPageAndLanguage(state);
}

void BM_FtpOneComponentMoved(benchmark::State &state)
{
    publishByFtp();
    OpenProject &open = openProject();
    const double full = fullFtpRunOnce();
    QStringList expected;
    for (const QString &file : movedPageFiles())
        expected << REMOTE_FOLDER + QLatin1Char('/') + file;
    QElapsedTimer timer;
    qint64 total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        open.moveOneComponent();
        ftpServer().markLog();
        SynchronizationProjectContext context;
        state.ResumeTiming();
        timer.start();
        if (!open.run(FTP, &context))
            state.SkipWithError(qUtf8Printable(context.errorMessage()));
        total += timer.nsecsElapsed();
        QStringList stored = ftpServer().stored();
        stored.sort();
        if (stored != expected) {
            qWarning("uploaded: %s", qUtf8Printable(stored.join(QStringLiteral(", "))));
            state.SkipWithError("the publication did not upload that page's files alone");
            break;
        }
    }
    state.counters["full_s"] = full;
    state.counters["of_full"] = total / 1e9 / state.iterations() / full;
}

void BM_HugoRawFullBuild(benchmark::State &state)
{
    openProject().publishLocally();
    HugoRawSite &site = hugoRawSite();
    if (site.pages != PAGES * LANGUAGES.size())
        state.SkipWithError("the publication did not write every page");
    for (auto _ : state) {
        state.PauseTiming();
        site.hugo.clean();
        state.ResumeTiming();
        if (!site.hugo.build())
            state.SkipWithError("hugo failed");
    }
    perPageAndLanguage(state);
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
BENCHMARK(BM_LocalFullRun)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HugoRawFullBuild)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LocalOneComponentMoved)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_FtpFullPublication)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_FtpOneComponentMoved)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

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
