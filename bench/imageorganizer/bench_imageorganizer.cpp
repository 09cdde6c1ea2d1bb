// The image organizer filled with 200 photographs of 2400 by 1600 (JPEG),
// timed from setItems until every cell's thumbnail has arrived and been
// painted, beside the plain way in the same run: the same files decoded one
// after the other at 150 by 150 with QImageReader::setScaledSize. While the
// organizer loads, a 1 ms timer on the GUI thread records the longest gap
// between its ticks. The summary gives both medians, their ratio against the
// target of 1.3 and the longest stall against 50 ms.
#include "../support/Photograph.h"
#include "ImageOrganizer/View/ImageOrganizeItem.h"
#include "ImageOrganizer/View/ImageOrganizeView.h"
#include "ImageOrganizer/View/ImageOrganizeViewport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const double TARGET_RATIO = 1.3;
const double TARGET_STALL_MS = 50;
const int PICTURES = 200;

const QStringList &photographPaths()
{
    static QTemporaryDir folder;
    static const QStringList paths = [] {
        QStringList list;
        for (int i = 0; i < PICTURES; ++i) {
            const QString file = folder.filePath(QStringLiteral("photograph%1.jpg").arg(i));
            // A handful of distinct pictures is enough: the files differ by name.
            if (i < 8)
                drawPhotograph(QSize(2400, 1600), quint32(i + 1)).save(file, "JPEG", 90);
            else
                QFile::copy(folder.filePath(QStringLiteral("photograph%1.jpg").arg(i % 8)), file);
            list.append(file);
        }
        return list;
    }();
    return paths;
}

std::vector<double> &organizerMs()
{
    static std::vector<double> values;
    return values;
}

std::vector<double> &referenceMs()
{
    static std::vector<double> values;
    return values;
}

double &longestStallMs()
{
    static double value = 0;
    return value;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

bool everyThumbnailArrived(const ImageOrganizeViewport *viewport)
{
    QPixmap pixmap;
    for (const ImageOrganizeItem *item : viewport->items())
        if (!viewport->cachedThumbnail(item->thumbnailKey(), &pixmap))
            return false;
    return true;
}

void BM_OrganizerThumbnails(benchmark::State &state)
{
    QList<ImageOrganizeEntry> entries;
    for (const QString &path : photographPaths())
        entries.append({path, QString()});
    for (auto _ : state) {
        ImageOrganizeView view;
        // Ten columns and twenty-one rows: every cell is on screen, so every
        // cell asks for its thumbnail.
        view.resize(1720, 3600);
        view.show();
        QApplication::processEvents();

        QElapsedTimer stallClock;
        double stall = 0;
        QTimer ticker;
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            stall = std::max(stall, stallClock.nsecsElapsed() / 1e6);
            stallClock.restart();
        });

        QElapsedTimer timer;
        timer.start();
        view.setItems(entries);
        stallClock.start();
        ticker.start();
        while (!everyThumbnailArrived(view.organizeViewport()))
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // The last thumbnails are painted by the next repaint.
        view.organizeViewport()->repaint();
        organizerMs().push_back(timer.nsecsElapsed() / 1e6);
        ticker.stop();
        longestStallMs() = std::max(longestStallMs(), stall);
    }
}

void BM_ScaledDecodeOneThread(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (const QString &path : photographPaths()) {
            QImageReader reader(path);
            reader.setScaledSize(reader.size().scaled(150, 150, Qt::KeepAspectRatio));
            const QImage image = reader.read();
            benchmark::DoNotOptimize(image.constBits());
        }
        referenceMs().push_back(timer.nsecsElapsed() / 1e6);
    }
}

bool printSummary()
{
    if (organizerMs().empty() || referenceMs().empty())
        return false;
    const double ours = median(organizerMs());
    const double reference = median(referenceMs());
    std::printf("\n%-52s %12s %12s %7s %7s\n", "stage", "organizer ms", "reference ms", "ratio", "<=1.3");
    std::printf("%-52s %12.1f %12.1f %7.2f %7s\n", "200 JPEGs 2400x1600 to 150x150 thumbnails, all painted",
                ours, reference, ours / reference, ours <= TARGET_RATIO * reference ? "yes" : "NO");
    std::printf("%-52s %12.1f %12s %7s %7s\n", "longest GUI-thread stall while loading", longestStallMs(), "",
                "", longestStallMs() <= TARGET_STALL_MS ? "yes" : "NO");
    return ours <= TARGET_RATIO * reference && longestStallMs() <= TARGET_STALL_MS;
}

} // namespace

BENCHMARK(BM_OrganizerThumbnails)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_ScaledDecodeOneThread)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    photographPaths();
    benchmark::RunSpecifiedBenchmarks();
    return printSummary() ? 0 : 1;
}
