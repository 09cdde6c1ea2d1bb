// Generation runs of the synthetic project (500 pages of 40 components of
// the application's own kinds, 3 work screens, 2 languages; see
// SyntheticProject.h) into the preview folder, beside the same content
// built as a Hugo site in the same run, in three scenarios: a full run, a
// run with nothing changed and a run after one component moved. The Hugo
// site holds the same pages in the same languages: the texts as Markdown
// with the same emphasis, the pictures resized by Hugo's image processing
// to the sizes of the run's renditions. Full runs and builds are reported
// per page and language.
//
// Full runs (preview and local publication) are timed warm: from an empty
// folder and change log, after a first run of the same project did what
// only a first run does. Beside them, once: "cold_s", the first full run of
// a copy of the project as it was made, opened anew; Hugo's full build cold
// ("hugo_cold_s": empty site and empty cache of resized pictures) and warm
// ("hugo_warm_s": the cache kept from a build before). Ratios: "x_hugo" our
// warm run over Hugo's cold build, "x_hugo_warm" over Hugo's warm build,
// "cold_x_hugo" our cold run over Hugo's cold build (target: 1 or less).
// The full runs and Hugo's builds report the site they wrote: "files" and
// "MB", its pictures ("pic_files", "pic_MB") and the pictures of distinct
// content ("pic_distinct", "pic_distinct_MB"; the renditions of a gallery
// are its collection's own, named after it, so copies of one picture in the
// collections of several galleries are published once per gallery).
//
// The site search: a refresh pass indexing every page in both languages,
// beside a pass after one page was saved in one language (its counter
// "of_full" is its time over the full pass's, to stay under 0.01), and the
// writing of one language's search index file ("per_page").
//
// The floor of the nothing-changed run is what it cannot avoid: the stamps
// of the three change logs read from the disk, and a walk in memory over
// every component of every page meeting every key of the change log once.
// Its counter "x_floor" is the run's time over the floor's (target: 2 or
// less); the run must write nothing, its logs included, and generate no
// object: the benchmark stops with an error otherwise.
//
// The page writer: a full local publication (empty folder and change log)
// per page and language, beside Hugo building the same pages in the same
// languages from the component HTML (as raw content) and the style sheets
// the publication wrote; then a local publication after one component of
// one page moved, against two disk floors measured in the same folders.
// The first ("floor_ms", "x_floor", target: 2 or less) writes the same
// number of files of the same sizes as the run must write (the page's
// document, the page's HTML file and style sheet in each language,
// "logger.xml" and the sync transfer log), each through a save file,
// synced and renamed. The second ("floor_append_ms", "x_floor_append")
// writes the page's files so, but appends to the two logs only what the
// run changed in them ("appended_KB", beside their whole size "log_KB"), as
// logs kept as journals would, and syncs them. "render_ms" is the moved
// page's rendering alone, added to each floor in "x_floor_render" and
// "x_floor_append_render"; "of_full" is the run's time over the full
// publication's. That run must write and queue that page's HTML file and
// style sheet in each language, and nothing else: the benchmark stops with
// an error otherwise.
//
// A site-wide menu: a full run with a menu of 30 page links on the master
// layer, whose counter "x_without" is its time over the same run without
// the menu (to stay under 1.5).
//
// The FTP publication: a full publication of the site to a local FTP server
// (pyftpdlib on 127.0.0.1, TLS only, tests/support/ftp_test_server.py),
// with the files and megabytes it uploaded, then a publication after one
// component of one page moved, whose counter "of_full" is its time over the
// full publication's (to stay under 0.01). Its uploads must be exactly that
// page's HTML file and style sheet in each language: the benchmark stops
// with an error otherwise. Each benchmark starts its own server and stops
// it when it ends, whatever happened.
//
// A benchmark whose setup failed (the project, the Hugo site, the server)
// reports the error and the others run.
#include "../../tests/support/FtpTestServer.h"
#include "../../tests/support/PersistentMemoryPasswordStore.h"
#include "../../tests/support/ScopedPasswordStore.h"
#include "../support/SyntheticProject.h"
#include "ComponentItems/Menu/DataItemMenu.h"
#include "FileUtils.h"
#include "HTMLUtils.h"
#include "LinkModel/EntityRefPage.h"
#include "Project/AppSettings.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/ProjectData.h"
#include "Registry/ClassRegistry.h"
#include "ResourceHandlers/StaticResources/StaticWebResourcesHandler.h"
#include "WebSynchronization/BaseGenerableObject.h"
#include "WebSynchronization/FullTextSearch/FullTextIndexRefresh.h"
#include "WebSynchronization/GenerationPage/PageGenerationObject.h"
#include "WebSynchronization/GenerationPage/PageSyncInstance.h"
#include "WebSynchronization/Logger/LoggerSynchronization.h"
#include "WebSynchronization/Logger/TransfertEntry.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const int PREVIEW = 1;
const int FTP = 2;
const int LOCAL = 3;
const QString REMOTE_FOLDER = QStringLiteral("www");

// The project of the folder opened as the loading job opens it; error says
// why it could not be, and project is then null. The sync root lies in the
// temporary home that main sets.
struct OpenProject
{
    explicit OpenProject(const QString &folder)
    {
        if (folder.isEmpty()) {
            error = QStringLiteral("no project folder");
            return;
        }
        auto opened = std::make_unique<Project>(nullptr, folder);
        if (!opened->lockFolder(&error) || !opened->load(&error)) {
            error = QStringLiteral("cannot open the project: ") + error;
            return;
        }
        project = std::move(opened);
        // As the opening of a project announces it: the resources index is read.
        emit project->loaded();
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
        auto *component = static_cast<DataItemBase *>(page->pageData()->items()[COMPONENTS / 2]);
        DataItemGeometry &geometry =
            component->responsiveComp(ScreenKey(ScreenResponsive(SCREENS.first())))->geometry();
        geometry.setPos(geometry.pos() + QPointF(1, 0));
        page->setModified();
    }

    // Where a local publication writes the site.
    QTemporaryDir home;
    std::unique_ptr<Project> project;
    QString error;
};

OpenProject &openProject()
{
    static OpenProject open(synthetic().error.isEmpty() ? synthetic().folder : QString());
    if (!synthetic().error.isEmpty())
        open.error = synthetic().error;
    return open;
}

// Whether the synthetic project is open; the benchmark skips otherwise.
bool projectReady(benchmark::State &state)
{
    if (openProject().project)
        return true;
    state.SkipWithError(qPrintable(openProject().error));
    return false;
}

// The same content as a Hugo site: one page per page and language, each
// component a shortcode placing it on the three screens: the texts as
// Markdown with the same emphasis, the pictures and the galleries' pictures
// resized by Hugo's image processing to the sizes of the run's renditions,
// the colour zones as empty boxes.
struct NoPages
{};

// The box of a component on every screen as shortcode arguments.
QString placeArguments(DataItemBase *component)
{
    QString arguments =
        QStringLiteral(" id=\"c%1\"").arg(HTMLUtils::formatCompliantcssId(component->getUID()));
    for (int s = 0; s < SCREENS.size(); ++s) {
        const DataItemGeometry &geometry =
            component->responsiveComp(ScreenKey(ScreenResponsive(SCREENS.at(s))))->geometry();
        arguments += QStringLiteral(" x%1=\"%2\" y%1=\"%3\" w%1=\"%4\" h%1=\"%5\"")
                         .arg(s)
                         .arg(geometry.pos().x())
                         .arg(geometry.pos().y())
                         .arg(geometry.size().width())
                         .arg(geometry.size().height());
    }
    return arguments;
}

// The sizes of a gallery's pictures in the run's renditions: the large
// pictures fitted in the gallery's largest side, the thumbnails of the
// palette's gallery on the wide and the narrow screens, filled at twice
// their side.
const QString GALLERY_LARGE = QStringLiteral("3000x3000");
const QString GALLERY_THUMBNAILS = QStringLiteral("140x140 180x180");

// A picture's rendition for a box: the picture fitted inside it, as Hugo's
// resize option "WxH".
QString renditionOption(const QSize &box)
{
    const QSize fitted = PICTURE_SIZE.scaled(box, Qt::KeepAspectRatio);
    return QStringLiteral("%1x%2").arg(fitted.width()).arg(fitted.height());
}

QString markdownOf(const QList<Paragraph> &paragraphs)
{
    QString text;
    for (const Paragraph &paragraph : paragraphs)
        text += paragraph.before + QStringLiteral("**") + paragraph.strong + QStringLiteral("**") +
                paragraph.middle + QStringLiteral("*") + paragraph.emphasis + QStringLiteral("*") +
                paragraph.after + QStringLiteral("\n\n");
    return text;
}

struct HugoSite
{
    // An empty folder for another site's files.
    explicit HugoSite(NoPages) {}
    HugoSite()
    {
        if (!openProject().project) {
            error = openProject().error;
            return;
        }
        folder = dir.path() + QLatin1Char('/');
        writeText("config.toml", "baseURL = \"http://127.0.0.1/\"\n"
                                 "disableKinds = [\"taxonomy\", \"term\", \"RSS\", \"sitemap\", "
                                 "\"robotsTXT\", \"404\"]\n"
                                 "defaultContentLanguage = \"en\"\n"
                                 "defaultContentLanguageInSubdir = true\n"
                                 // Resizing every picture takes longer than the
                                 // default limit of 30 s on a busy machine.
                                 "timeout = \"600s\"\n"
                                 "[imaging]\nquality = 85\n"
                                 "[languages.en]\ncontentDir = \"content/en\"\nweight = 1\n"
                                 "[languages.fr]\ncontentDir = \"content/fr\"\nweight = 2\n");
        writeText("layouts/_default/baseof.html",
                  "<!doctype html><html lang=\"{{ .Lang }}\"><head><meta charset=\"utf-8\">"
                  "<title>{{ .Title }}</title></head><body>{{ block \"main\" . }}{{ end }}</body></html>\n");
        writeText("layouts/_default/single.html",
                  "{{ define \"main\" }}<div class=\"blockPage\">{{ .Content }}</div>{{ end }}\n");
        writeText("layouts/_default/list.html", "{{ define \"main\" }}{{ .Title }}{{ end }}\n");
        writeText("layouts/index.html", "<!doctype html><title>{{ .Title }}</title>\n");
        writeText("layouts/partials/place.html",
                  "<style>"
                  "#{{ .Get \"id\" }}{position:absolute;left:{{ .Get \"x0\" }}px;top:{{ .Get \"y0\" }}px;"
                  "width:{{ .Get \"w0\" }}px;height:{{ .Get \"h0\" }}px}"
                  "@media (max-width:1023px){#{{ .Get \"id\" }}{left:{{ .Get \"x1\" }}px;"
                  "top:{{ .Get \"y1\" }}px;width:{{ .Get \"w1\" }}px;height:{{ .Get \"h1\" }}px}}"
                  "@media (max-width:767px){#{{ .Get \"id\" }}{left:{{ .Get \"x2\" }}px;"
                  "top:{{ .Get \"y2\" }}px;width:{{ .Get \"w2\" }}px;height:{{ .Get \"h2\" }}px}}"
                  "</style>");
        writeText(
            "layouts/shortcodes/box.html",
            "<div id=\"{{ .Get \"id\" }}\"{{ with .Get \"fill\" }} style=\"background:{{ . }}\"{{ end }}>"
            "{{ .Inner }}</div>{{ partial \"place.html\" . }}\n");
        writeText(
            "layouts/shortcodes/picture.html",
            "{{ $img := resources.Get (printf \"pictures/%s\" (.Get \"src\")) }}"
            "<div id=\"{{ .Get \"id\" }}\"><picture>"
            "<source media=\"(max-width:767px)\" srcset=\"{{ ($img.Resize (.Get \"r2\")).RelPermalink }}\">"
            "<source media=\"(max-width:1023px)\" srcset=\"{{ ($img.Resize (.Get \"r1\")).RelPermalink }}\">"
            "<img src=\"{{ ($img.Resize (.Get \"r0\")).RelPermalink }}\" alt=\"\"></picture></div>"
            "{{ partial \"place.html\" . }}\n");
        writeText(
            "layouts/shortcodes/gallery.html",
            "<div id=\"{{ .Get \"id\" }}\">"
            "{{ $thumbs := split (.Get \"thumbs\") \" \" }}{{ $big := .Get \"big\" }}"
            "{{ range split (.Get \"srcs\") \" \" }}{{ $img := resources.Get (printf \"pictures/%s\" .) }}"
            "<a href=\"{{ ($img.Fit $big).RelPermalink }}\"><picture>{{ range $thumbs }}"
            "<source srcset=\"{{ ($img.Fill .).RelPermalink }}\">{{ end }}</picture></a>{{ end }}</div>"
            "{{ partial \"place.html\" . }}\n");
        for (const QString &path : synthetic().picturePaths) {
            QDir().mkpath(folder + "assets/pictures");
            if (!QFile::copy(path, folder + "assets/pictures/" + QFileInfo(path).fileName()))
                error = QStringLiteral("cannot copy a picture into the Hugo site");
        }
        for (BasePage *page : openProject().project->pages())
            writePage(page);
    }

    void writePage(BasePage *page)
    {
        const int index = synthetic().pageUids.indexOf(page->uid());
        for (const QString &language : LANGUAGES) {
            QString text;
            QTextStream out(&text);
            out << "---\ntitle: \"" << page->pageData()->label() << "\"\n---\n";
            const auto &items = page->pageData()->items();
            for (int c = 0; c < items.size(); ++c)
                writeComponent(out, dynamic_cast<DataItemBase *>(items.at(c)), index, c, language);
            out.flush();
            writeText("content/" + language + "/" + page->uid() + ".md", text);
        }
    }

    static void writeComponent(QTextStream &out, DataItemBase *component, int page, int index,
                               const QString &language)
    {
        if (!component)
            return;
        const QString place = placeArguments(component);
        const QString picture = QFileInfo(synthetic().picturePaths.at(pictureOf(page, index))).fileName();
        if (dynamic_cast<DataItemImage *>(component)) {
            out << "{{< picture" << place << " src=\"" << picture << "\"";
            for (int s = 0; s < SCREENS.size(); ++s)
                out << " r" << s << "=\""
                    << renditionOption(component->responsiveComp(ScreenKey(ScreenResponsive(SCREENS.at(s))))
                                           ->geometry()
                                           .size())
                    << "\"";
            out << " >}}\n";
        } else if (dynamic_cast<DataItemSmartText *>(component) || dynamic_cast<DataItemText *>(component)) {
            out << "{{% box" << place << " %}}\n"
                << markdownOf(paragraphsOf(page, index, language)) << "{{% /box %}}\n";
        } else if (dynamic_cast<DataItemGallery *>(component)) {
            QStringList sources;
            for (int i = 0; i < GALLERY_PICTURES; ++i)
                sources << QFileInfo(synthetic().picturePaths.at((pictureOf(page, index) + i) % PICTURES))
                               .fileName();
            out << "{{< gallery" << place << " srcs=\"" << sources.join(' ') << "\" thumbs=\""
                << GALLERY_THUMBNAILS << "\" big=\"" << GALLERY_LARGE << "\" >}}\n";
        } else {
            out << "{{< box" << place << " fill=\"#3c78c8\" >}}{{< /box >}}\n";
        }
    }

    void writeText(const QString &relative, const QString &text)
    {
        QDir().mkpath(QFileInfo(folder + relative).path());
        QFile file(folder + relative);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
            error = QStringLiteral("cannot write the Hugo site: ") + relative;
    }

    bool build()
    {
        if (!error.isEmpty())
            return false;
        QProcess hugo;
        hugo.setProcessChannelMode(QProcess::MergedChannels);
        hugo.start("hugo", {"--quiet", "--source", folder, "--destination", folder + "public"});
        if (hugo.waitForFinished(-1) && hugo.exitStatus() == QProcess::NormalExit && hugo.exitCode() == 0)
            return true;
        qWarning("%s", hugo.readAll().constData());
        return false;
    }

    // Removes the site and, unless keepResized, the pictures Hugo resized
    // (its cache of processed images).
    void clean(bool keepResized = false)
    {
        QDir(folder + "public").removeRecursively();
        if (!keepResized)
            QDir(folder + "resources").removeRecursively();
    }

    QString site() const { return folder + "public"; }

    QTemporaryDir dir;
    QString folder;
    // Why the site could not be written; empty when it was.
    QString error;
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
        if (site.isEmpty()) {
            hugo.error = QStringLiteral("the local publication failed");
            return;
        }
        hugo.folder = hugo.dir.path() + QLatin1Char('/');
        hugo.writeText("config.toml", "baseURL = \"http://127.0.0.1/\"\n"
                                      "disableKinds = [\"taxonomy\", \"term\", \"RSS\", \"sitemap\", "
                                      "\"robotsTXT\", \"404\"]\n"
                                      "defaultContentLanguage = \"en\"\n"
                                      "defaultContentLanguageInSubdir = true\n"
                                      "timeout = \"600s\"\n"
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

// The pages a run writes in every language: the synthetic pages and the
// home page.
int publishedPages()
{
    return openProject().project->pages().size() * LANGUAGES.size();
}

// Every page in every language.
void perPageAndLanguage(benchmark::State &state)
{
    perPage(state, publishedPages());
}

// Seconds of one full local publication into an empty folder with an
// empty change log; negative when it fails.
double fullLocalRunOnce()
{
    OpenProject &open = openProject();
    open.project->clearGeneratedFiles();
    QElapsedTimer timer;
    timer.start();
    if (!open.run(LOCAL))
        return -1;
    return timer.nsecsElapsed() / 1e9;
}

QString siteFolder()
{
    return openProject().project->generationFolderPath(LOCAL);
}

// The site of a full local publication; empty when it failed.
QString publishedSite()
{
    return fullLocalRunOnce() < 0 ? QString() : siteFolder();
}

HugoRawSite &hugoRawSite()
{
    static HugoRawSite site(publishedSite());
    return site;
}

// The median of the passes, each made by the function; negative when one
// of them fails.
double medianOf(int passes, const std::function<double()> &pass)
{
    std::vector<double> seconds;
    for (int i = 0; i < passes; ++i) {
        seconds.push_back(pass());
        if (seconds.back() < 0)
            return -1;
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds.at(seconds.size() / 2);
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

// The files a local run after one moved component must write whole: the
// page's document, its HTML file and style sheet in each language.
QStringList oneChangePageFiles()
{
    QStringList paths{openProject().movedPage()->pageData()->getFilepath()};
    for (const QString &file : movedPageFiles())
        paths << siteFolder() + file;
    return paths;
}

// The publication's logs that such a run writes too: "logger.xml" and the
// sync transfer log.
QStringList oneChangeLogFiles()
{
    const QString logs = openProject().project->syncLogger(LOCAL)->logFolder();
    return {logs + LoggerSynchronization::loggerFileName(),
            logs + LoggerSynchronization::syncTransfertFileName()};
}

// What such a run changed in the two logs, in bytes, as logs kept as
// journals would append it: the records of the keys whose files changed or
// went (in the form of "logger.xml") and the new lines of the transfer log.
struct LogChange
{
    qint64 records = 0;
    qint64 transfers = 0;
};

// The bytes of the lines of after that before does not hold (a line held
// once before and twice after counts once).
qint64 newLineBytes(const QByteArray &before, const QByteArray &after)
{
    QHash<QByteArray, int> held;
    for (const QByteArray &line : before.split('\n'))
        ++held[line];
    qint64 bytes = 0;
    for (const QByteArray &line : after.split('\n')) {
        int &count = held[line];
        if (count > 0)
            --count;
        else
            bytes += line.size() + 1;
    }
    return bytes;
}

// The state of the publication's logs, before or after a run.
struct LogState
{
    LogState()
    {
        LoggerSynchronization *log = openProject().project->syncLogger(LOCAL);
        records = log->records();
        QFile transfers(oneChangeLogFiles().last());
        if (transfers.open(QIODevice::ReadOnly))
            transferLines = transfers.readAll();
    }

    QMap<QString, LogSyncItem> records;
    QByteArray transferLines;
};

LogChange logChange(const LogState &before, const LogState &after)
{
    LogSyncDatas changed;
    for (auto it = after.records.cbegin(); it != after.records.cend(); ++it) {
        if (!before.records.contains(it.key()) ||
            before.records.value(it.key()).files() != it.value().files())
            changed.items().insert(it.key(), it.value());
    }
    for (auto it = before.records.cbegin(); it != before.records.cend(); ++it) {
        if (!after.records.contains(it.key()))
            changed.items().insert(it.key(), LogSyncItem());
    }
    const qint64 document = LogSyncDatas().toString(QString()).toUtf8().size();
    return {changed.toString(QString()).toUtf8().size() - document,
            newLineBytes(before.transferLines, after.transferLines)};
}

// Probe files beside the models: of the same sizes, or copies of them;
// false when a model is missing.
bool makeProbes(const QStringList &models, bool copies, QList<QPair<QString, QByteArray>> *probes)
{
    for (const QString &path : models) {
        QFile model(path);
        if (!model.open(QIODevice::ReadOnly)) {
            qWarning("the run wrote no %s", qUtf8Printable(path));
            return false;
        }
        probes->append(
            {path + QStringLiteral(".floor"), copies ? model.readAll() : QByteArray(int(model.size()), 'x')});
    }
    return true;
}

// Writes every probe through a save file (written, synced, renamed over the
// former one), as the run writes its own files.
bool writeWhole(const QList<QPair<QString, QByteArray>> &probes)
{
    for (const auto &probe : probes) {
        QSaveFile file(probe.first);
        if (!file.open(QIODevice::WriteOnly) || file.write(probe.second) != probe.second.size() ||
            !file.commit()) {
            qWarning("cannot write %s", qUtf8Printable(probe.first));
            return false;
        }
    }
    return true;
}

// Appends the bytes to the file and puts them onto the disk.
bool appendSynced(const QString &path, qint64 bytes)
{
    QFile file(path);
    const QByteArray text(int(bytes), 'x');
    return file.open(QIODevice::Append) && file.write(text) == text.size() && file.flush() &&
           ::fsync(file.handle()) == 0;
}

void removeProbes(const QList<QPair<QString, QByteArray>> &probes)
{
    for (const auto &probe : probes)
        QFile::remove(probe.first);
}

// Seconds of the disk work such a run cannot avoid, its logs written whole
// as the run writes them: files of the same sizes and count, each written
// beside its model through a save file; negative when they cannot be.
double oneChangeDiskFloorOnce()
{
    QList<QPair<QString, QByteArray>> probes;
    // The first pass writes the former files the timed pass replaces.
    if (!makeProbes(oneChangePageFiles() + oneChangeLogFiles(), false, &probes) || !writeWhole(probes)) {
        removeProbes(probes);
        return -1;
    }
    QElapsedTimer timer;
    timer.start();
    const bool written = writeWhole(probes);
    const double seconds = timer.nsecsElapsed() / 1e9;
    removeProbes(probes);
    return written ? seconds : -1;
}

// The same with logs kept as journals: the page's files written whole, the
// change appended to copies of the two logs and synced.
double oneChangeAppendFloorOnce(const LogChange &change)
{
    QList<QPair<QString, QByteArray>> pages;
    QList<QPair<QString, QByteArray>> logs;
    if (!makeProbes(oneChangePageFiles(), false, &pages) || !makeProbes(oneChangeLogFiles(), true, &logs) ||
        !writeWhole(pages) || !writeWhole(logs)) {
        removeProbes(pages + logs);
        return -1;
    }
    QElapsedTimer timer;
    timer.start();
    const bool written = writeWhole(pages) && appendSynced(logs.first().first, change.records) &&
                         appendSynced(logs.last().first, change.transfers);
    const double seconds = timer.nsecsElapsed() / 1e9;
    removeProbes(pages + logs);
    return written ? seconds : -1;
}

// Seconds of the work on the processor such a run cannot avoid either: the
// moved page rendered in each language, as the run renders it, nothing
// written; negative when it cannot be rendered.
double movedPageRenderOnce()
{
    OpenProject &open = openProject();
    SynchronizationProjectContext context;
    context.setGenerationType(LOCAL);
    ProjectLangSettings &languages = open.project->langSettings();
    context.setLanguages(languages, languages.activeLanguageCodes());
    context.setProject(open.project.get());
    const std::unique_ptr<BaseGenerableObject> object(
        open.movedPage()->pageData()->syncInstance().createGenerationObject());
    auto *page = static_cast<PageGenerationObject *>(object.get());
    page->setPage(open.movedPage());
    QElapsedTimer timer;
    timer.start();
    for (const GenerationPageLangContext &language : context.languages()) {
        PageGenerationObject::PageTexts texts;
        if (!page->renderLangPage(&context, language, &texts))
            return -1;
        benchmark::DoNotOptimize(texts.html.size() + texts.css.size());
    }
    return timer.nsecsElapsed() / 1e9;
}

// Seconds of what a run with nothing changed cannot avoid: the stamps of
// the change logs read from the disk, and every component of every page
// visited in memory with every key of the change log met once; negative
// when a log is missing.
double nothingChangedFloorOnce()
{
    Project *project = openProject().project.get();
    LoggerSynchronization *log = project->syncLogger(PREVIEW);
    const QString logs = log->logFolder();
    const QStringList logPaths{logs + LoggerSynchronization::loggerFileName(),
                               logs + LoggerSynchronization::syncTransfertFileName(),
                               logs + LoggerSynchronization::serverTransfertFileName()};
    QElapsedTimer timer;
    timer.start();
    qint64 stamps = 0;
    for (const QString &path : logPaths) {
        struct stat info;
        if (::stat(QFile::encodeName(path).constData(), &info) != 0)
            return -1;
        stamps += info.st_mtim.tv_nsec + info.st_size;
    }
    uint components = 0;
    for (BasePage *page : project->basePages()) {
        for (DataSerializableItem *item : page->pageData()->items())
            components ^= qHash(item->getUID());
    }
    const QMap<QString, LogSyncItem> &records = log->records();
    QSet<QString> met;
    met.reserve(records.size());
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        if (!met.contains(it.key()))
            met.insert(it.key());
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    benchmark::DoNotOptimize(stamps + components + met.size());
    return seconds;
}

// The median floor of the nothing-changed run; negative when it cannot be
// measured.
double floorSeconds()
{
    static const double seconds = [] {
        if (!openProject().run())
            return -1.0;
        return medianOf(5, nothingChangedFloorOnce);
    }();
    return seconds;
}

// Every file and folder under the folder with its inode, size and change
// times: a file written again, even through a new file renamed over it,
// changes its entry.
QMap<QString, QByteArray> folderStamps(const QString &folder)
{
    QMap<QString, QByteArray> stamps;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat info;
        if (::stat(QFile::encodeName(path).constData(), &info) != 0)
            continue;
        stamps.insert(path, QByteArray::number(qulonglong(info.st_ino)) + ':' +
                                QByteArray::number(qlonglong(info.st_size)) + ':' +
                                QByteArray::number(qlonglong(info.st_mtim.tv_sec)) + '.' +
                                QByteArray::number(qlonglong(info.st_mtim.tv_nsec)) + ':' +
                                QByteArray::number(qlonglong(info.st_ctim.tv_sec)) + '.' +
                                QByteArray::number(qlonglong(info.st_ctim.tv_nsec)));
    }
    return stamps;
}

// The project's folder and its preview site with their logs.
QMap<QString, QByteArray> writtenStamps()
{
    Project *project = openProject().project.get();
    QMap<QString, QByteArray> stamps = folderStamps(synthetic().folder);
    const QMap<QString, QByteArray> site = folderStamps(project->syncFolderPath());
    for (auto it = site.cbegin(); it != site.cend(); ++it)
        stamps.insert(it.key(), it.value());
    return stamps;
}

// The paths whose stamps differ between the two snapshots, sorted.
QStringList changedPaths(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
{
    QSet<QString> paths;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (after.value(it.key()) != it.value())
            paths.insert(it.key());
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            paths.insert(it.key());
    }
    QStringList sorted = paths.values();
    sorted.sort();
    return sorted;
}

void BM_NothingChangedFloor(benchmark::State &state)
{
    if (!projectReady(state))
        return;
    if (!openProject().run()) {
        state.SkipWithError("run failed");
        return;
    }
    for (auto _ : state) {
        if (nothingChangedFloorOnce() < 0) {
            state.SkipWithError("no change log");
            break;
        }
    }
    perPage(state);
}

// What a published site holds: its files and bytes, and those of its
// pictures, also counted once per distinct content.
struct SiteSize
{
    int files = 0;
    qint64 bytes = 0;
    int pictures = 0;
    qint64 pictureBytes = 0;
    int distinctPictures = 0;
    qint64 distinctPictureBytes = 0;
};

// The site in the folder, without the change logs that lie beside the
// preview's files.
SiteSize siteSize(const QString &folder)
{
    static const QStringList logs{LoggerSynchronization::loggerFileName(),
                                  LoggerSynchronization::syncTransfertFileName(),
                                  LoggerSynchronization::serverTransfertFileName()};
    static const QStringList pictureSuffixes{"jpg", "jpeg", "png", "gif", "svg", "webp"};
    SiteSize size;
    QSet<QByteArray> contents;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        if (file.path() == QDir(folder).path() && logs.contains(file.fileName()))
            continue;
        ++size.files;
        size.bytes += file.size();
        if (!pictureSuffixes.contains(file.suffix().toLower()))
            continue;
        ++size.pictures;
        size.pictureBytes += file.size();
        QFile picture(file.filePath());
        QCryptographicHash hash(QCryptographicHash::Md5);
        if (picture.open(QIODevice::ReadOnly) && hash.addData(&picture) &&
            !contents.contains(hash.result())) {
            contents.insert(hash.result());
            ++size.distinctPictures;
            size.distinctPictureBytes += file.size();
        }
    }
    return size;
}

void reportSiteSize(benchmark::State &state, const QString &folder)
{
    const SiteSize size = siteSize(folder);
    state.counters["files"] = size.files;
    state.counters["MB"] = size.bytes / 1e6;
    state.counters["pic_files"] = size.pictures;
    state.counters["pic_MB"] = size.pictureBytes / 1e6;
    state.counters["pic_distinct"] = size.distinctPictures;
    state.counters["pic_distinct_MB"] = size.distinctPictureBytes / 1e6;
}

// The median of three full builds of the Hugo site, measured once: cold,
// from an empty site and an empty cache of resized pictures, or warm, its
// cache filled by a build before; negative when Hugo fails.
double hugoFullBuildSeconds(bool warm)
{
    const auto measure = [warm] {
        HugoSite &site = hugoSite();
        site.clean();
        if (warm && !site.build())
            return -1.0;
        return medianOf(3, [&site, warm] {
            site.clean(warm);
            QElapsedTimer timer;
            timer.start();
            return site.build() ? timer.nsecsElapsed() / 1e9 : -1.0;
        });
    };
    static const double cold = measure();
    if (!warm)
        return cold;
    static const double warmed = measure();
    return warmed;
}

// The synthetic project as it was made, copied at start before any run.
QTemporaryDir &pristineCopy()
{
    static QTemporaryDir copy;
    return copy;
}

bool copyPristineProject()
{
    QString error;
    if (synthetic().error.isEmpty() &&
        FileUtils::copyDir(synthetic().folder, pristineCopy().path(), true, &error))
        return true;
    qWarning("the synthetic project cannot be copied: %s", qUtf8Printable(error));
    return false;
}

// Seconds of the first full run of the type of a copy of the synthetic
// project as it was made, opened anew: what every later run finds done is
// done in it (the site-search index of every page, the update uids of the
// pages saved with it). Negative when it fails.
double coldRunSeconds(int type)
{
    QTemporaryDir folder;
    QString error;
    if (!FileUtils::copyDir(pristineCopy().path(), folder.path(), true, &error))
        return -1;
    OpenProject cold(folder.path() + QLatin1Char('/'));
    if (!cold.project)
        return -1;
    if (type == LOCAL)
        cold.publishLocally();
    QElapsedTimer timer;
    timer.start();
    const bool done = cold.run(type);
    const double seconds = timer.nsecsElapsed() / 1e9;
    QDir(cold.project->syncFolderPath()).removeRecursively();
    return done ? seconds : -1;
}

// Full runs of the type from an empty folder and change log (warm: after a
// first run), beside the first run of the project opened anew (cold) and
// Hugo's full builds, cold and warm; with the size of the site written.
void fullRuns(benchmark::State &state, int type)
{
    if (!projectReady(state))
        return;
    OpenProject &open = openProject();
    const double hugoCold = hugoFullBuildSeconds(false);
    const double hugoWarm = hugoFullBuildSeconds(true);
    const double cold = coldRunSeconds(type);
    if (hugoCold < 0 || hugoWarm < 0 || cold < 0) {
        state.SkipWithError(cold < 0 ? "the first run failed" : "hugo failed");
        return;
    }
    // A first run does once what every later run finds done.
    open.project->clearGeneratedFiles();
    if (!open.run(type)) {
        state.SkipWithError("run failed");
        return;
    }
    QElapsedTimer timer;
    qint64 total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        open.project->clearGeneratedFiles();
        state.ResumeTiming();
        timer.start();
        if (!open.run(type)) {
            state.SkipWithError("run failed");
            break;
        }
        total += timer.nsecsElapsed();
    }
    if (state.error_occurred())
        return;
    perPageAndLanguage(state);
    const double warm = total / 1e9 / state.iterations();
    state.counters["cold_s"] = cold;
    state.counters["hugo_cold_s"] = hugoCold;
    state.counters["hugo_warm_s"] = hugoWarm;
    state.counters["x_hugo"] = warm / hugoCold;
    state.counters["x_hugo_warm"] = warm / hugoWarm;
    state.counters["cold_x_hugo"] = cold / hugoCold;
    reportSiteSize(state, open.project->generationFolderPath(type));
}

void BM_FullRun(benchmark::State &state)
{
    fullRuns(state, PREVIEW);
}

const int MENU_LINKS = 30;

// A new menu whose entries lead to the first pages, labelled in every
// language, collapsed on the smallest screen.
DataItemMenu *newMenu(Project *project)
{
    auto *menu = new DataItemMenu;
    for (int p = 0; p < MENU_LINKS; ++p) {
        DataItemMenuEntry entry;
        entry.ensureUuid();
        for (const QString &code : LANGUAGES)
            entry.label().setPlainText(code, QStringLiteral("Page %1 %2").arg(p).arg(code));
        auto *target = new EntityRefPage;
        target->setPageUid(project->pages().at(p)->uid());
        entry.link().setType(LINK_PAGE);
        entry.link().setTarget(target);
        menu->entries().append(entry);
    }
    for (int s = 0; s < SCREENS.size(); ++s) {
        DataResponsiveMenu *record = menu->responsiveMenu(ScreenKey(ScreenResponsive(SCREENS.at(s))));
        record->geometry().setSize(QSize(900 >> s, 40));
        record->geometry().setPos(QPointF(450 >> s, 20));
        if (s == SCREENS.size() - 1)
            record->setPresentation(DataResponsiveMenu::PRESENTATION_COLLAPSED);
    }
    return menu;
}

// A full run from an empty folder, with a menu of page links on the master
// layer or without it; its time in nanoseconds, or -1 when the run fails.
// The master layer changes in both cases (the menu is added, or was just
// removed), so that both runs render the same pages.
qint64 fullRunNanoseconds(OpenProject &open, PageTemplate *master, bool withMenu)
{
    open.project->clearGeneratedFiles();
    DataItemMenu *menu = withMenu ? newMenu(open.project.get()) : nullptr;
    if (menu)
        master->pageData()->items().append(menu);
    QElapsedTimer timer;
    timer.start();
    const bool done = open.run();
    const qint64 elapsed = timer.nsecsElapsed();
    if (menu)
        master->pageData()->items().removeOne(menu);
    return done ? elapsed : -1;
}

void BM_FullRunWithMenu(benchmark::State &state)
{
    if (!projectReady(state))
        return;
    OpenProject &open = openProject();
    PageTemplate *master = open.project->homePage()->masterTemplate();
    if (!master) {
        state.SkipWithError("no master layer");
        return;
    }
    // A first pair warms what both runs share.
    fullRunNanoseconds(open, master, true);
    fullRunNanoseconds(open, master, false);
    qint64 withMenu = 0;
    qint64 without = 0;
    for (auto _ : state) {
        const qint64 with = fullRunNanoseconds(open, master, true);
        const qint64 plain = fullRunNanoseconds(open, master, false);
        if (with < 0 || plain < 0) {
            state.SkipWithError("run failed");
            break;
        }
        withMenu += with;
        without += plain;
        state.SetIterationTime(with / 1e9);
    }
    perPage(state);
    state.counters["x_without"] = without > 0 ? double(withMenu) / without : 0;
}

void BM_NothingChanged(benchmark::State &state)
{
    if (!projectReady(state))
        return;
    OpenProject &open = openProject();
    const double floor = floorSeconds();
    if (floor < 0 || !open.run()) {
        state.SkipWithError("run failed");
        return;
    }
    const QMap<QString, QByteArray> before = writtenStamps();
    QElapsedTimer timer;
    qint64 total = 0;
    for (auto _ : state) {
        SynchronizationProjectContext context;
        timer.start();
        if (!open.run(PREVIEW, &context)) {
            state.SkipWithError("run failed");
            break;
        }
        total += timer.nsecsElapsed();
        state.PauseTiming();
        const QStringList written = changedPaths(before, writtenStamps());
        state.ResumeTiming();
        if (!written.isEmpty() || !context.generationObjects().isEmpty()) {
            qWarning("written: %s; objects generated: %d", qUtf8Printable(written.join(QStringLiteral(", "))),
                     int(context.generationObjects().size()));
            state.SkipWithError("the run wrote files although nothing changed");
            break;
        }
    }
    if (state.error_occurred())
        return;
    perPage(state);
    state.counters["floor_ms"] = floor * 1e3;
    state.counters["x_floor"] = total / 1e9 / state.iterations() / floor;
}

void BM_OneComponentMoved(benchmark::State &state)
{
    if (!projectReady(state))
        return;
    OpenProject &open = openProject();
    if (!open.run()) {
        state.SkipWithError("run failed");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        open.moveOneComponent();
        state.ResumeTiming();
        if (!open.run()) {
            state.SkipWithError("run failed");
            break;
        }
    }
    perPage(state);
}

void BM_LocalFullRun(benchmark::State &state)
{
    if (!projectReady(state))
        return;
    openProject().publishLocally();
    fullRuns(state, LOCAL);
}

// The one-change local run against two floors: the disk work it cannot
// avoid with its logs written whole, as they are, and with logs kept as
// journals, the change appended.
void BM_LocalOneComponentMoved(benchmark::State &state)
{
    if (!projectReady(state))
        return;
    OpenProject &open = openProject();
    open.publishLocally();
    const double full = medianOf(3, fullLocalRunOnce);
    if (full < 0) {
        state.SkipWithError("the local publication failed");
        return;
    }
    LoggerSynchronization *log = open.project->syncLogger(LOCAL);
    QElapsedTimer timer;
    qint64 total = 0;
    LogChange change;
    for (auto _ : state) {
        state.PauseTiming();
        // Everything queued so far was sent.
        for (const TransfertEntry &entry : log->pendingTransfers())
            log->markTransferDone(entry.path);
        if (!log->saveTransferLogs()) {
            state.SkipWithError("the transfer logs cannot be written");
            break;
        }
        open.moveOneComponent();
        SynchronizationProjectContext context;
        const LogState before;
        state.ResumeTiming();
        timer.start();
        if (!open.run(LOCAL, &context)) {
            state.SkipWithError("run failed");
            break;
        }
        total += timer.nsecsElapsed();
        state.PauseTiming();
        change = logChange(before, LogState());
        state.ResumeTiming();
        const QString problem = oneComponentMovedProblem(context);
        if (!problem.isEmpty()) {
            qWarning("%s", qUtf8Printable(problem));
            state.SkipWithError("the run did not write that page's files alone");
            break;
        }
    }
    if (state.error_occurred())
        return;
    const double floor = medianOf(5, oneChangeDiskFloorOnce);
    const double appendFloor = medianOf(5, [&change] { return oneChangeAppendFloorOnce(change); });
    const double render = medianOf(5, movedPageRenderOnce);
    if (floor < 0 || appendFloor < 0 || render < 0) {
        state.SkipWithError("the floors cannot be measured");
        return;
    }
    const double run = total / 1e9 / state.iterations();
    state.counters["of_full"] = run / full;
    state.counters["floor_ms"] = floor * 1e3;
    state.counters["x_floor"] = run / floor;
    // The page's rendering added to the disk floor: what a run of no other
    // work would take.
    state.counters["render_ms"] = render * 1e3;
    state.counters["x_floor_render"] = run / (floor + render);
    state.counters["log_KB"] =
        (QFileInfo(oneChangeLogFiles().first()).size() + QFileInfo(oneChangeLogFiles().last()).size()) / 1e3;
    state.counters["appended_KB"] = (change.records + change.transfers) / 1e3;
    state.counters["floor_append_ms"] = appendFloor * 1e3;
    state.counters["x_floor_append"] = run / appendFloor;
    state.counters["x_floor_append_render"] = run / (appendFloor + render);
}

// The local FTP server of the FTP benchmarks, started by them and stopped
// when they end, whatever happened; the project publishes to it meanwhile,
// its password kept in memory, never in the machine's key store.
class FtpPublication
{
public:
    FtpPublication()
    {
        if (!mServer.start(QStringLiteral(FTP_TEST_SERVER_SCRIPT), FtpTestServer::TlsOnly, &mError)) {
            mError = QStringLiteral("the FTP server did not start: ") + mError;
            return;
        }
        ProjectPublicationSettings &publication = openProject().project->projectData().publicationSettings();
        publication.setTypePublication(1);
        ServerSettings &settings = publication.serverSettings();
        settings.setHost(QStringLiteral("127.0.0.1"));
        settings.setPort(mServer.port());
        settings.setUser(FtpTestServer::user());
        settings.setRemoteFolder(REMOTE_FOLDER);
        settings.setTrustedCertificateFile(mServer.certificateFile());
        settings.setPendingPassword(FtpTestServer::password());
        if (!settings.writePendingPassword())
            mError = QStringLiteral("the FTP password cannot be stored");
    }

    bool ready(benchmark::State &state) const
    {
        if (mError.isEmpty())
            return true;
        state.SkipWithError(qPrintable(mError));
        return false;
    }
    FtpTestServer &server() { return mServer; }

    // Seconds of one full publication: empty www folder and change logs,
    // so that every file is generated and sent; negative with the reason in
    // error when it fails.
    double fullRunOnce(QString *error)
    {
        OpenProject &open = openProject();
        open.project->clearGeneratedFiles();
        SynchronizationProjectContext context;
        QElapsedTimer timer;
        timer.start();
        if (open.run(FTP, &context))
            return timer.nsecsElapsed() / 1e9;
        *error = QStringLiteral("the FTP publication failed: ") + context.errorMessage();
        return -1;
    }

private:
    PersistentMemoryPasswordStore mPasswords;
    ScopedPasswordStore mPasswordsInUse{&mPasswords};
    FtpTestServer mServer;
    QString mError;
};

// The bytes of the files under the folder, in megabytes.
double folderMegabytes(const QString &folder)
{
    qint64 bytes = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
    }
    return bytes / 1e6;
}

void BM_FtpFullPublication(benchmark::State &state)
{
    if (!projectReady(state))
        return;
    FtpPublication ftp;
    if (!ftp.ready(state))
        return;
    OpenProject &open = openProject();
    int files = 0;
    for (auto _ : state) {
        state.PauseTiming();
        open.project->clearGeneratedFiles();
        ftp.server().markLog();
        SynchronizationProjectContext context;
        state.ResumeTiming();
        if (!open.run(FTP, &context)) {
            state.SkipWithError(qPrintable(context.errorMessage()));
            break;
        }
        files = ftp.server().stored().size();
    }
    if (state.error_occurred())
        return;
    state.counters["files"] = files;
    state.counters["MB"] = folderMegabytes(ftp.server().root() + QLatin1Char('/') + REMOTE_FOLDER);
    perPageAndLanguage(state);
}

void BM_FtpOneComponentMoved(benchmark::State &state)
{
    if (!projectReady(state))
        return;
    FtpPublication ftp;
    if (!ftp.ready(state))
        return;
    OpenProject &open = openProject();
    QString error;
    const double full = ftp.fullRunOnce(&error);
    if (full < 0) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    QStringList expected;
    for (const QString &file : movedPageFiles())
        expected << REMOTE_FOLDER + QLatin1Char('/') + file;
    QElapsedTimer timer;
    qint64 total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        open.moveOneComponent();
        ftp.server().markLog();
        SynchronizationProjectContext context;
        state.ResumeTiming();
        timer.start();
        if (!open.run(FTP, &context)) {
            state.SkipWithError(qPrintable(context.errorMessage()));
            break;
        }
        total += timer.nsecsElapsed();
        QStringList stored = ftp.server().stored();
        stored.sort();
        if (stored != expected) {
            qWarning("uploaded: %s", qUtf8Printable(stored.join(QStringLiteral(", "))));
            state.SkipWithError("the publication did not upload that page's files alone");
            break;
        }
    }
    if (state.error_occurred())
        return;
    state.counters["full_s"] = full;
    state.counters["of_full"] = total / 1e9 / state.iterations() / full;
}

void BM_HugoRawFullBuild(benchmark::State &state)
{
    if (!projectReady(state))
        return;
    openProject().publishLocally();
    HugoRawSite &site = hugoRawSite();
    if (!site.hugo.error.isEmpty()) {
        state.SkipWithError(qPrintable(site.hugo.error));
        return;
    }
    // The publication writes every page in every language, the home page too.
    if (site.pages != publishedPages()) {
        qWarning("pages published: %d of %d", site.pages, publishedPages());
        state.SkipWithError("the publication did not write every page");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        site.hugo.clean();
        state.ResumeTiming();
        if (!site.hugo.build()) {
            state.SkipWithError("hugo failed");
            break;
        }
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
    if (!projectReady(state))
        return;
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
    if (!projectReady(state))
        return;
    Project *project = searchProject();
    const double full = medianOf(3, fullSearchPassOnce);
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
    if (!projectReady(state))
        return;
    Project *project = searchProject();
    fullSearchPassOnce();
    SynchronizationProjectContext context;
    context.setGenerationType(PREVIEW);
    context.setProject(project);
    context.setLanguages(project->langSettings(), {LANGUAGES.last()});
    if (!project->syncLogger(PREVIEW)->initLogs()) {
        state.SkipWithError("no change log");
        return;
    }
    const std::unique_ptr<BaseGenerableObject> object(
        project->projectData().fullTextSyncInstances()[LANGUAGES.last()].createGenerationObject());
    for (auto _ : state) {
        if (!object->generate(&context)) {
            state.SkipWithError("not written");
            break;
        }
        context.putStagedOutputs();
    }
    perPage(state);
}

// Whether the Hugo site was written; the benchmark skips otherwise.
bool hugoReady(benchmark::State &state)
{
    if (!projectReady(state))
        return false;
    if (hugoSite().error.isEmpty())
        return true;
    state.SkipWithError(qPrintable(hugoSite().error));
    return false;
}

// Full builds of the Hugo site: cold, from an empty site and an empty cache
// of resized pictures, or warm, the cache kept; with the size of the site.
void hugoFullBuilds(benchmark::State &state, bool warm)
{
    if (!hugoReady(state))
        return;
    HugoSite &site = hugoSite();
    site.clean();
    if (warm && !site.build()) {
        state.SkipWithError("hugo failed");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        site.clean(warm);
        state.ResumeTiming();
        if (!site.build()) {
            state.SkipWithError("hugo failed");
            break;
        }
    }
    if (state.error_occurred())
        return;
    perPageAndLanguage(state);
    reportSiteSize(state, site.site());
}

void BM_HugoFullBuild(benchmark::State &state)
{
    hugoFullBuilds(state, false);
}

void BM_HugoWarmFullBuild(benchmark::State &state)
{
    hugoFullBuilds(state, true);
}

void BM_HugoNothingChanged(benchmark::State &state)
{
    if (!hugoReady(state))
        return;
    HugoSite &site = hugoSite();
    if (!site.build()) {
        state.SkipWithError("hugo failed");
        return;
    }
    for (auto _ : state) {
        if (!site.build()) {
            state.SkipWithError("hugo failed");
            break;
        }
    }
    perPage(state);
}

void BM_HugoOneComponentMoved(benchmark::State &state)
{
    if (!hugoReady(state))
        return;
    HugoSite &site = hugoSite();
    OpenProject &open = openProject();
    if (!site.build()) {
        state.SkipWithError("hugo failed");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        open.moveOneComponent();
        site.writePage(open.project->pages().at(PAGES / 2));
        state.ResumeTiming();
        if (!site.build()) {
            state.SkipWithError("hugo failed");
            break;
        }
    }
    perPage(state);
}

} // namespace

BENCHMARK(BM_NothingChangedFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FullRun)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FullRunWithMenu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(BM_NothingChanged)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OneComponentMoved)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchFullRefresh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchOnePageEdited)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchIndexFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HugoFullBuild)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HugoWarmFullBuild)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HugoNothingChanged)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HugoOneComponentMoved)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LocalFullRun)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HugoRawFullBuild)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LocalOneComponentMoved)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);
BENCHMARK(BM_FtpFullPublication)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_FtpOneComponentMoved)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TRVO_DATA_DIR", TRVO_STAGED_DATA_DIR);
    QStandardPaths::setTestModeEnabled(true);
    registerPersistentClasses();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The sync roots of the projects opened lie in a temporary home, removed
    // after them.
    static QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    synthetic();
    copyPristineProject();
    openProject();
    hugoSite();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
