// The renditions the site generation asks of the image processor, each timed
// beside ImageMagick's convert doing the same work in the same run (its
// process start included). The sources are drawn at start: noisy photographs
// as JPEG at quality 95 and a PNG with transparency. At the end a summary
// gives both medians per rendition, their ratio against the target of 1.5,
// and whether identify finds the two results of the same size and quality.
#include "../support/Photograph.h"
#include "ImageProcessor/ImageProcessor.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRadialGradient>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const double TARGET_RATIO = 1.5;
const int GENERATION_QUALITY = 85;

// One rendition: its source, our parameters (paths aside), and the convert
// arguments between source and destination that do the same.
struct Rendition
{
    QString name;
    QString source;
    QString extension;
    ImageProcessorParams params;
    QStringList convertArguments;
    std::vector<double> oursMs;
    std::vector<double> convertMs;
};

QTemporaryDir *benchFolder()
{
    static QTemporaryDir folder;
    return &folder;
}

std::vector<Rendition> &renditions()
{
    static std::vector<Rendition> list;
    return list;
}

QString benchPath(const QString &name)
{
    return benchFolder()->filePath(name);
}

// A logo-like picture whose edges fade out to transparency.
QImage drawTransparentPicture(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QRadialGradient glow(QPointF(size.width() / 2.0, size.height() / 2.0), size.height() / 2.0);
    glow.setColorAt(0, QColor(250, 120, 30, 255));
    glow.setColorAt(0.7, QColor(200, 40, 90, 200));
    glow.setColorAt(1, QColor(20, 20, 120, 0));
    painter.fillRect(image.rect(), glow);
    painter.setPen(QPen(Qt::white, size.width() / 100.0));
    for (int i = 0; i < 20; ++i)
        painter.drawLine(0, i * size.height() / 20, size.width(), size.height() - i * size.height() / 20);
    return image;
}

ImageProcessorParams generationParams(const QSize &maxSize, bool keepAspectRatio)
{
    ImageProcessorParams params;
    params.maxSize = maxSize;
    params.keepAspectRatio = keepAspectRatio;
    params.quality = GENERATION_QUALITY;
    params.flags = ImageProcessorParams::ApplyExifRotation;
    // As the site generation writes them: put onto the disk by the run at its end.
    params.diskSync = FileUtils::DiskSync::Deferred;
    return params;
}

void addRendition(const QString &name, const QString &source, const ImageProcessorParams &params,
                  const QStringList &convertArguments)
{
    Rendition rendition;
    rendition.name = name;
    rendition.source = source;
    rendition.extension = QFileInfo(source).suffix();
    rendition.params = params;
    rendition.convertArguments = convertArguments;
    renditions().push_back(rendition);
}

// The renditions of the site generation: the picture of an image component
// at three displayed sizes, a gallery's large picture, a gallery thumbnail
// cropped to a square, and a transparent PNG.
void prepareRenditions()
{
    const QString photo = benchPath("photo-4000x3000.jpg");
    const QString large = benchPath("photo-6000x4000.jpg");
    const QString gallery = benchPath("photo-3000x2000.jpg");
    const QString logo = benchPath("logo-2000x1500.png");
    drawPhotograph(QSize(4000, 3000), 1).save(photo, "JPEG", 95);
    drawPhotograph(QSize(6000, 4000), 2).save(large, "JPEG", 95);
    drawPhotograph(QSize(3000, 2000), 3).save(gallery, "JPEG", 95);
    drawTransparentPicture(QSize(2000, 1500)).save(logo, "PNG");

    const QString quality = QString::number(GENERATION_QUALITY);
    for (const QSize &size : {QSize(1920, 1440), QSize(960, 720), QSize(320, 240)}) {
        const QString box = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        addRendition(QStringLiteral("4000x3000 to ") + box, photo, generationParams(size, false),
                     {"-resize", box + "!", "-quality", quality});
    }
    addRendition("6000x4000 within 3000", large, generationParams(QSize(3000, 3000), true),
                 {"-resize", "3000x3000", "-quality", quality});
    ImageProcessorParams thumbnail = generationParams(QSize(270, 180), false);
    thumbnail.cropRect = QRect(45, 0, 180, 180);
    thumbnail.cropReferenceSize = QSize(270, 180);
    addRendition("3000x2000 thumbnail 180x180", gallery, thumbnail,
                 {"-resize", "270x180^", "-gravity", "center", "-extent", "180x180", "-quality", quality});
    addRendition("PNG 2000x1500 to 960x720", logo, generationParams(QSize(960, 720), false),
                 {"-resize", "960x720!", "-quality", quality});
}

QString oursPath(const Rendition &rendition, size_t index)
{
    return benchPath(QStringLiteral("ours-%1.%2").arg(index).arg(rendition.extension));
}

QString convertPath(const Rendition &rendition, size_t index)
{
    return benchPath(QStringLiteral("convert-%1.%2").arg(index).arg(rendition.extension));
}

void BM_Ours(benchmark::State &state, size_t index)
{
    Rendition &rendition = renditions()[index];
    ImageProcessorParams params = rendition.params;
    params.sourcePath = rendition.source;
    params.destinationPath = oursPath(rendition, index);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QString error;
        if (!ImageProcessor::processFile(params, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        rendition.oursMs.push_back(timer.nsecsElapsed() / 1e6);
    }
}

void BM_Convert(benchmark::State &state, size_t index)
{
    Rendition &rendition = renditions()[index];
    const QStringList arguments = QStringList{rendition.source} + rendition.convertArguments +
                                  QStringList{convertPath(rendition, index)};
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QProcess convert;
        convert.start(QStringLiteral("convert"), arguments);
        if (!convert.waitForFinished(-1) || convert.exitCode() != 0) {
            state.SkipWithError("convert failed");
            return;
        }
        rendition.convertMs.push_back(timer.nsecsElapsed() / 1e6);
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

QString identify(const QString &path, const QString &format)
{
    QProcess identify;
    identify.start(QStringLiteral("identify"), {QStringLiteral("-format"), format, path});
    identify.waitForFinished(-1);
    return QString::fromUtf8(identify.readAllStandardOutput()).trimmed();
}

// Both medians, their ratio, and whether both results have the same size
// and format (and, for JPEG, the same quality). False when one differs.
bool printSummary()
{
    bool same = true;
    std::printf("\n%-30s %10s %10s %7s %7s  %s\n", "rendition", "ours ms", "convert ms", "ratio", "<=1.5",
                "identify");
    const auto &list = renditions();
    for (size_t i = 0; i < list.size(); ++i) {
        const Rendition &rendition = list[i];
        if (rendition.oursMs.empty() || rendition.convertMs.empty())
            continue;
        const double ours = median(rendition.oursMs);
        const double convert = median(rendition.convertMs);
        const QString format = rendition.extension == "jpg" ? "%wx%h %m %Q" : "%wx%h %m";
        const QString oursIdentity = identify(oursPath(rendition, i), format);
        const QString convertIdentity = identify(convertPath(rendition, i), format);
        same = same && oursIdentity == convertIdentity;
        std::printf(
            "%-30s %10.1f %10.1f %7.2f %7s  %s\n", qPrintable(rendition.name), ours, convert, ours / convert,
            ours <= TARGET_RATIO * convert ? "yes" : "NO",
            qPrintable(oursIdentity == convertIdentity
                           ? oursIdentity
                           : QStringLiteral("%1 differs from %2").arg(oursIdentity, convertIdentity)));
    }
    return same;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    prepareRenditions();
    for (size_t i = 0; i < renditions().size(); ++i) {
        const std::string name = renditions()[i].name.toStdString();
        benchmark::RegisterBenchmark(("ours/" + name).c_str(), BM_Ours, i)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1)
            ->Repetitions(7)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(("convert/" + name).c_str(), BM_Convert, i)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1)
            ->Repetitions(7)
            ->ReportAggregatesOnly(true);
    }
    benchmark::RunSpecifiedBenchmarks();
    return printSummary() ? 0 : 1;
}
