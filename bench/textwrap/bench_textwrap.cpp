// Text wrapping. First the outline of a 300 x 300 picture with scattered
// transparency (what a picture costs once, before its outline is cached),
// timed beside the decoding of that picture with QImageReader in the same
// run; the target is at most twice the decoding. Then what the editor pays
// after each move: the strips of a page of 30 texts round 15 wrappers, 5 of
// them pictures wrapped by their outline, with a warm outline cache, given
// per text. A summary at the end prints the figures.
#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingComputation.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingShapeMaps.h"
#include "ComponentItems/ClassicComponents/TextWrapping/WrapOutline.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "DatasMultiPart/ScreenKey.h"
#include "Project/ImageParametersAppSettings.h"
#include "Project/Project.h"
#include "Registry/ClassRegistry.h"
#include "ResourceHandlers/ReferentielFiles/RefResourceFileEntry.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Draws one picture, times its outline and its decoding, then times the wrapping computation on a
// page built in a temporary project. The benchmarks append their samples to vectors that live for
// the whole run, and the summary takes medians from them once the benchmarks have ended. The exit
// code depends on the outline against the decoding; the strips are printed without a limit. The
// summary's labels spell out the 2, 30 and 15 held in these constants, so they have to be changed
// together.
const double TARGET_RATIO = 2.0;
const ScreenResponsive SCREEN(QStringLiteral("1024"));
const int TEXTS = 30;
const int WRAPPERS = 15;
const int OUTLINE_WRAPPERS = 5;

// Created at the first call and removed with its contents when the program exits. The picture and
// the project both live in it, so their paths hold for the whole run.
QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Opaque discs of random sizes on a transparent ground, a third of the
// picture or so: transparency scattered all over it.
QString scatteredPicture()
{
    // Drawn and saved once; later calls return the same path.
    static const QString path = [] {
        QImage image(300, 300, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // A fixed seed repeats the same sequence of numbers in every run, which keeps the figures
        // comparable.
        QRandomGenerator random(17);
        for (int i = 0; i < 120; ++i) {
            // The radius runs from 3 to 14 pixels. Centres may lie at the picture's edge, where
            // discs are cut off.
            const int radius = 3 + random.bounded(12);
            painter.setBrush(QColor::fromHsv(random.bounded(360), 200, 200));
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(QPoint(random.bounded(300), random.bounded(300)), radius, radius);
        }
        // The painter has to finish with the image before it is saved.
        painter.end();
        const QString file = folder().filePath(QStringLiteral("scattered.png"));
        image.save(file, "PNG");
        return file;
    }();
    return path;
}

// The benchmark function runs anew for each repetition, so its samples are kept outside it: 3
// repetitions of 20 iterations leave 60 values.
std::vector<double> &outlineMs()
{
    static std::vector<double> values;
    return values;
}

std::vector<double> &decodeMs()
{
    static std::vector<double> values;
    return values;
}

std::vector<double> &perTextUs()
{
    static std::vector<double> values;
    return values;
}

// Takes a copy, so sorting leaves the samples in their order. For an even count it returns the
// upper of the two middle values: of 60, the one at index 30. No samples give 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void BM_AlphaOutline(benchmark::State &state)
{
    // Loaded before the loop, so the file's reading and decoding stay out of the outline's time.
    const QImage image(scatteredPicture());
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QPolygon outline = alphaOutline(image);
        outlineMs().push_back(timer.nsecsElapsed() / 1e6);
        if (outline.isEmpty())
            state.SkipWithError("no outline");
        benchmark::DoNotOptimize(outline.constData());
    }
}

void BM_DecodePicture(benchmark::State &state)
{
    const QString path = scatteredPicture();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // A new reader for each iteration makes the time include opening the file as well as
        // decoding it.
        QImageReader reader(path);
        const QImage image = reader.read();
        decodeMs().push_back(timer.nsecsElapsed() / 1e6);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// A page of texts in a grid with wrappers between them, 5 of the wrappers
// pictures wrapped by their outline.
struct WrapPage
{
    WrapPage() : project(std::make_unique<Project>(nullptr, folder().filePath(QStringLiteral("project/"))))
    {
        // Each repetition builds its page in this same folder; mkpath also succeeds when the
        // folder exists.
        QDir().mkpath(folder().filePath(QStringLiteral("project")));
        QString error;
        if (!project->lockFolder(&error) || !project->load(&error))
            qFatal("cannot open the project: %s", qUtf8Printable(error));
        const ResourceAddedStatus imported = project->resourcesHandler()->add(
            RefResourceFileEntry::TYPE_IMAGE, scatteredPicture(), ImageParametersAppSettings());
        if (!imported.isSuccess())
            qFatal("cannot import the picture");
        for (int i = 0; i < TEXTS; ++i) {
            auto text = std::make_unique<DataItemText>();
            // Five columns and six rows: text 7 is in column 2, row 1, at (500, 250). Steps of 190
            // and 170 leave 10 between neighbours of 180 by 160.
            place(text.get(), QPointF(120 + (i % 5) * 190, 80 + (i / 5) * 170), QSize(180, 160));
            texts.append(text.get());
            owned.push_back(std::move(text));
        }
        for (int i = 0; i < WRAPPERS; ++i) {
            auto image = std::make_unique<DataItemImage>();
            image->image().setUuidRes(imported.uid());
            // Wrappers 0 to 4 get type 2, the wrapping by outline, and 5 to 14 get type 1. All 15
            // show the same imported picture.
            image->textWrapping().setTypeWrap(i < OUTLINE_WRAPPERS ? 2 : 1);
            place(image.get(), QPointF(200 + (i % 4) * 230, 120 + (i / 4) * 240), QSize(120, 100));
            wrappers.append(image.get());
            owned.push_back(std::move(image));
        }
    }

    // Writes to the record of SCREEN, the screen the shapes are computed for.
    static void place(DataItemBase *component, const QPointF &centre, const QSize &size)
    {
        auto *record = dynamic_cast<DataResponsiveComp *>(component->responsiveData(ScreenKey(SCREEN)));
        record->geometry().setPos(centre);
        record->geometry().setSize(size);
    }

    // Declared before the components, so it is destroyed after them. The two lists below hold
    // plain pointers into "owned" and are valid as long as it keeps the components.
    std::unique_ptr<Project> project;
    std::vector<std::unique_ptr<DataItemBase>> owned;
    QList<DataItemBase *> texts;
    QList<DataItemBase *> wrappers;
};

void BM_ComputeShapesWarmCache(benchmark::State &state)
{
    WrapPage page;
    TextWrappingShapeMaps maps;
    {
        // An untimed pass over the same page, with the same maps as the timed passes, does the
        // first-time work in advance.
        TextWrappingComputation warm(&maps, page.project.get(), SCREEN);
        QList<TextWrappingTarget> targets;
        warm.computeShapes(page.wrappers, page.texts, &targets);
    }
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        TextWrappingComputation computation(&maps, page.project.get(), SCREEN);
        QList<TextWrappingTarget> targets;
        computation.computeShapes(page.wrappers, page.texts, &targets);
        // Nanoseconds to microseconds, then shared among the texts: a pass of 3 ms counts as 100
        // us per text.
        perTextUs().push_back(timer.nsecsElapsed() / 1e3 / TEXTS);
        benchmark::DoNotOptimize(targets.size());
    }
}

// Returns false when the outline or the decoding has no samples, as when a filter leaves one out,
// and when the target is missed. Medians of 3 ms and 2 ms give a ratio of 1.50 and pass.
bool printSummary()
{
    if (outlineMs().empty() || decodeMs().empty())
        return false;
    const double outline = median(outlineMs());
    const double decode = median(decodeMs());
    std::printf("\n%-52s %10s %10s %7s %7s\n", "stage", "ms", "decode ms", "ratio", "<=2");
    std::printf("%-52s %10.3f %10.3f %7.2f %7s\n", "outline of a 300x300 picture, scattered alpha", outline,
                decode, outline / decode, outline <= TARGET_RATIO * decode ? "yes" : "NO");
    std::printf("%-52s %10.1f us per text\n", "strips of 30 texts round 15 wrappers, warm cache",
                median(perTextUs()));
    return outline <= TARGET_RATIO * decode;
}

} // namespace

BENCHMARK(BM_AlphaOutline)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20)->Repetitions(3);
BENCHMARK(BM_DecodePicture)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20)->Repetitions(3);
BENCHMARK(BM_ComputeShapesWarmCache)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10)
    ->Repetitions(3);

int main(int argc, char **argv)
{
    // The platform is read when QApplication is constructed, so it must be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TRVO_DATA_DIR", TRVO_STAGED_DATA_DIR);
    QStandardPaths::setTestModeEnabled(true);
    registerPersistentClasses();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Draws the picture ahead of the benchmarks, whichever of them are selected.
    scatteredPicture();
    benchmark::RunSpecifiedBenchmarks();
    return printSummary() ? 0 : 1;
}
