// The picture stage of a publication: 20 picture usages, each of its own
// 4000 x 3000 JPEG picture of the project shown 300 x 225 with double
// density at quality 85, generated through ImageGenerationObject into the
// preview folder. Timed beside ImageMagick's convert (/usr/bin/convert, its
// process start included) making the same 40 renditions from the same stored
// pictures in the same run. At the end a summary gives both medians, their
// ratio against the target of 1.5, whether identify finds every pair of
// results of the same size, format and quality, and the bytes of both sets.
#include "../support/Photograph.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Registry/ClassRegistry.h"
#include "ResourceHandlers/ReferentielFiles/RefResourceFileEntry.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "WebSynchronization/GenerationImages/ImageGenerationObject.h"
#include "WebSynchronization/GenerationImages/WebImageUsage.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const double TARGET_RATIO = 1.5;
const int USAGES = 20;
const QSize SOURCE_SIZE(4000, 3000);
const QSize SHOWN_SIZE(300, 225);
const int GENERATION_QUALITY = 85;
const QString CONVERT = QStringLiteral("/usr/bin/convert");

// A project in a temporary folder whose resources hold the 20 pictures, as
// the resource import stores them, and the usages of a page showing them;
// error says why it could not be made.
struct PictureProject
{
    PictureProject()
    {
        folder = dir.path() + QLatin1Char('/');
        ProjectData().write(folder + Project::projectFileName());
        project = std::make_unique<Project>(nullptr, folder);
        if (!project->lockFolder(&error) || !project->load(&error)) {
            error = QStringLiteral("cannot open the project: ") + error;
            return;
        }
        emit project->loaded();

        const QImage photograph = drawPhotograph(SOURCE_SIZE, 7);
        for (int i = 0; i < USAGES; ++i) {
            // Each picture differs from the others by a block of its own,
            // so that the import keeps them apart.
            QImage picture = photograph;
            QPainter(&picture).fillRect(i * 150, 100, 120, 120, Qt::white);
            const QString source = sources.filePath(QStringLiteral("photo%1.jpg").arg(i));
            if (!picture.save(source, "JPEG", 95)) {
                error = QStringLiteral("cannot write ") + source;
                return;
            }
            const ResourceAddedStatus status =
                project->resourcesHandler()->add(RefResourceFileEntry::TYPE_IMAGE, source, {});
            if (status.isError()) {
                error =
                    QStringLiteral("cannot import ") + source + QStringLiteral(": ") + status.errorMessage();
                return;
            }
            auto usage = std::make_unique<WebImageUsage>();
            usage->setSrc(status.uid());
            usage->setSize(SHOWN_SIZE);
            usage->setDoubleDensity(true);
            usage->setJpegQuality(GENERATION_QUALITY);
            usages.push_back(std::move(usage));
        }
        context.setGenerationType(SynchronizationProjectContext::PREVIEW);
        context.setProject(project.get());
        QDir().mkpath(context.generationFolder());
    }

    const RefResourceFileEntry *entry(const WebImageUsage &usage) const
    {
        return project->resourcesHandler()->findFile(usage.src());
    }
    // The published name of the usage at the density, relative to the site.
    QString published(const WebImageUsage &usage, int density) const
    {
        return entry(usage)->imageUsagePath(project.get(), usage, density);
    }

    QTemporaryDir dir;
    QTemporaryDir sources;
    QString folder;
    std::unique_ptr<Project> project;
    std::vector<std::unique_ptr<WebImageUsage>> usages;
    SynchronizationProjectContext context;
    QString error;
};

PictureProject &pictureProject()
{
    static PictureProject project;
    return project;
}

QTemporaryDir &convertFolder()
{
    static QTemporaryDir folder;
    return folder;
}

std::vector<double> &oursMs()
{
    static std::vector<double> times;
    return times;
}

std::vector<double> &convertMs()
{
    static std::vector<double> times;
    return times;
}

// Whether the project was made; the benchmark skips otherwise.
bool projectReady(benchmark::State &state)
{
    if (pictureProject().error.isEmpty())
        return true;
    state.SkipWithError(qPrintable(pictureProject().error));
    return false;
}

void BM_ImageGenerationObjects(benchmark::State &state)
{
    if (!projectReady(state))
        return;
    PictureProject &p = pictureProject();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (const auto &usage : p.usages) {
            ImageGenerationObject object(usage.get());
            if (!object.generate(&p.context)) {
                state.SkipWithError("a picture could not be generated");
                return;
            }
        }
        oursMs().push_back(timer.nsecsElapsed() / 1e6);
    }
}

void BM_Convert(benchmark::State &state)
{
    if (!projectReady(state))
        return;
    PictureProject &p = pictureProject();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (const auto &usage : p.usages) {
            const QString source = p.entry(*usage)->localFilePath(p.project.get());
            for (int density : usage->densities()) {
                const QSize box = SHOWN_SIZE * density;
                const QString target =
                    convertFolder().filePath(QFileInfo(p.published(*usage, density)).fileName());
                QProcess convert;
                convert.start(CONVERT,
                              {source, QStringLiteral("-resize"),
                               QStringLiteral("%1x%2!").arg(box.width()).arg(box.height()),
                               QStringLiteral("-quality"), QString::number(GENERATION_QUALITY), target});
                if (!convert.waitForFinished(-1) || convert.exitCode() != 0) {
                    state.SkipWithError("convert failed");
                    return;
                }
            }
        }
        convertMs().push_back(timer.nsecsElapsed() / 1e6);
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

QString identify(const QString &path)
{
    QProcess identify;
    identify.start(QStringLiteral("/usr/bin/identify"), {QStringLiteral("-format"), "%w %h %m %Q", path});
    identify.waitForFinished(-1);
    return QString::fromUtf8(identify.readAllStandardOutput()).trimmed();
}

// Both medians and their ratio, then every rendition whose two results
// differ. False when one differs or a side did not run.
bool printSummary()
{
    if (oursMs().empty() || convertMs().empty())
        return false;
    PictureProject &p = pictureProject();
    const double ours = median(oursMs());
    const double convert = median(convertMs());
    std::printf("\n%-44s %10s %10s %7s %7s\n", "stage", "ours ms", "convert ms", "ratio", "<=1.5");
    std::printf("%-44s %10.1f %10.1f %7.2f %7s\n", "20 usages 4000x3000 to 300x225, double density", ours,
                convert, ours / convert, ours <= TARGET_RATIO * convert ? "yes" : "NO");
    int same = 0;
    int renditions = 0;
    qint64 oursBytes = 0;
    qint64 convertBytes = 0;
    for (const auto &usage : p.usages) {
        for (int density : usage->densities()) {
            const QString name = p.published(*usage, density);
            const QString oursPath = p.context.generationFolder() + name;
            const QString convertPath = convertFolder().filePath(QFileInfo(name).fileName());
            const QString oursIdentity = identify(oursPath);
            const QString convertIdentity = identify(convertPath);
            oursBytes += QFileInfo(oursPath).size();
            convertBytes += QFileInfo(convertPath).size();
            ++renditions;
            if (oursIdentity == convertIdentity)
                ++same;
            else
                std::printf("%s: %s differs from convert's %s\n", qPrintable(name), qPrintable(oursIdentity),
                            qPrintable(convertIdentity));
        }
    }
    std::printf("identify: %d of %d renditions alike (%s)\n", same, renditions,
                qPrintable(identify(p.context.generationFolder() + p.published(*p.usages.front(), 2))));
    std::printf("bytes: ours %lld, convert %lld, ratio %.3f\n", oursBytes, convertBytes,
                convertBytes > 0 ? double(oursBytes) / convertBytes : 0.0);
    return same == renditions;
}

} // namespace

BENCHMARK(BM_ImageGenerationObjects)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Convert)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    registerPersistentClasses();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    pictureProject();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return printSummary() ? 0 : 1;
}
