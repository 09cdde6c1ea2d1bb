// The thumbnail of a photograph as the inspector's picture controls ask for
// it: a 4000 by 3000 JPEG to a 100 by 100 cropped thumbnail through
// ImageLoader (its thread start and the hand-over included), timed beside the
// plain way in the same run: the whole picture read into a QImage, then
// smoothly scaled to cover 100 by 100 and cut to it. At the end a summary
// gives both medians and their ratio against the target of 0.35.
#include "../support/Photograph.h"
#include "Controls/ImageLoader.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const double TARGET_RATIO = 0.35;
const QSize THUMBNAIL(100, 100);

QString photographPath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("photograph.jpg"));
        drawPhotograph(QSize(4000, 3000), 7).save(file, "JPEG", 90);
        return file;
    }();
    return path;
}

std::vector<double> &loaderMs()
{
    static std::vector<double> values;
    return values;
}

std::vector<double> &referenceMs()
{
    static std::vector<double> values;
    return values;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void BM_ImageLoaderThumbnail(benchmark::State &state)
{
    const QString path = photographPath();
    ImageLoader loader;
    QImage received;
    QObject::connect(
        &loader, &ImageLoader::imageLoaded, &loader, [&received](const QImage &image) { received = image; },
        Qt::DirectConnection);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        loader.load(path, THUMBNAIL, true);
        loader.wait();
        loaderMs().push_back(timer.nsecsElapsed() / 1e6);
        if (received.size() != THUMBNAIL)
            state.SkipWithError("the thumbnail has the wrong size");
    }
}

void BM_FullReadThenScale(benchmark::State &state)
{
    const QString path = photographPath();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QImage full(path);
        const QImage scaled =
            full.scaled(THUMBNAIL, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        const QImage thumbnail = scaled.copy(QRect(
            QPoint((scaled.width() - THUMBNAIL.width()) / 2, (scaled.height() - THUMBNAIL.height()) / 2),
            THUMBNAIL));
        referenceMs().push_back(timer.nsecsElapsed() / 1e6);
        benchmark::DoNotOptimize(thumbnail.constBits());
    }
}

bool printSummary()
{
    if (loaderMs().empty() || referenceMs().empty())
        return false;
    const double ours = median(loaderMs());
    const double reference = median(referenceMs());
    std::printf("\n%-48s %10s %12s %7s %7s\n", "stage", "loader ms", "reference ms", "ratio", "<=0.35");
    std::printf("%-48s %10.1f %12.1f %7.2f %7s\n", "4000x3000 JPEG to a 100x100 cropped thumbnail", ours,
                reference, ours / reference, ours <= TARGET_RATIO * reference ? "yes" : "NO");
    return ours <= TARGET_RATIO * reference;
}

} // namespace

BENCHMARK(BM_ImageLoaderThumbnail)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5)
    ->Repetitions(3);
BENCHMARK(BM_FullReadThenScale)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5)->Repetitions(3);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    photographPath();
    benchmark::RunSpecifiedBenchmarks();
    return printSummary() ? 0 : 1;
}
