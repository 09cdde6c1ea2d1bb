// The renditions the site generation asks of the image processor, each timed
// beside ImageMagick's convert doing the same work in the same run (its
// process start included), and for JPEG sources beside convert told to
// decode at reduced scale ("-define jpeg:size=" twice the target, the fair
// reference: it also skips decoding every source pixel). The sources are
// drawn at start: noisy photographs as JPEG at quality 95, a fine pattern
// of rings (where a careless reduction shows moire) and a PNG with
// transparency. At the end a summary gives the medians per rendition, our
// ratio to each reference (target: below 1, faster than both), whether
// identify finds the results of the same size and quality, and the SSIM of
// each result against the same reduction written without loss (convert
// from the whole source, as PNG); ours must be at least the reduced-scale
// reference's. The sizes of the files follow: ours, convert's and the
// reduced-scale reference's, and ours over convert's ("x_size").
//
// ImageMagick is called by its installed path (/usr/bin/convert): a convert
// found first on the PATH may be another program.
#include "../support/Photograph.h"
#include "ImageProcessor/ImageProcessor.h"
#include "ImageProcessor/ImageResampler.h"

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
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const int GENERATION_QUALITY = 85;
const QString CONVERT = QStringLiteral("/usr/bin/convert");
const QString IDENTIFY = QStringLiteral("/usr/bin/identify");

// One rendition: its source, our parameters (paths aside), and the convert
// arguments between source and destination that do the same.
struct Rendition
{
    QString name;
    QString source;
    QString extension;
    ImageProcessorParams params;
    QStringList convertArguments;
    // Twice the target size, for a JPEG source; invalid otherwise.
    QSize decodeHint;
    std::vector<double> oursMs;
    std::vector<double> convertMs;
    std::vector<double> reducedMs;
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

// Rings whose spacing shrinks to one pixel at the edges: a reduction that
// does not filter first shows moire.
QImage drawRings(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    const double scale = M_PI / (2.0 * std::hypot(size.width() / 2.0, size.height() / 2.0));
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double dx = x - size.width() / 2.0;
            const double dy = y - size.height() / 2.0;
            const int grey = int(127.5 + 127.5 * std::cos(scale * (dx * dx + dy * dy)));
            line[x] = qRgb(grey, grey, grey);
        }
    }
    return image;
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
    if (rendition.extension == QLatin1String("jpg"))
        rendition.decodeHint = params.maxSize * 2;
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
    const QString rings = benchPath("rings-3000x2000.jpg");
    drawRings(QSize(3000, 2000)).save(rings, "JPEG", 95);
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
    addRendition("rings 3000x2000 to 300x200", rings, generationParams(QSize(300, 200), false),
                 {"-resize", "300x200!", "-quality", quality});
    addRendition("PNG 2000x1500 to 960x720", logo, generationParams(QSize(960, 720), false),
                 {"-resize", "960x720!", "-quality", quality});
}

QString reducedPath(const Rendition &rendition, size_t index)
{
    return benchPath(QStringLiteral("reduced-%1.%2").arg(index).arg(rendition.extension));
}

QString referencePath(size_t index)
{
    return benchPath(QStringLiteral("reference-%1.png").arg(index));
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

// The reduction filter alone, on a picture already in memory: the share of
// a rendition that is neither decoding nor encoding.
void BM_Filter(benchmark::State &state, const QSize &source, const QSize &target)
{
    const QImage picture = drawPhotograph(source, 4).convertToFormat(QImage::Format_RGB32);
    for (auto _ : state)
        benchmark::DoNotOptimize(ImageResampler::resized(picture, target));
}

// Seconds of convert run with the arguments; negative when it fails.
double runConvert(const QStringList &arguments)
{
    QElapsedTimer timer;
    timer.start();
    QProcess convert;
    convert.start(CONVERT, arguments);
    if (!convert.waitForFinished(-1) || convert.exitStatus() != QProcess::NormalExit ||
        convert.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e9;
}

// Times convert with the arguments at every iteration into the list.
void timeConvert(benchmark::State &state, const QStringList &arguments, std::vector<double> *ms)
{
    for (auto _ : state) {
        const double seconds = runConvert(arguments);
        if (seconds < 0) {
            state.SkipWithError("convert failed");
            return;
        }
        ms->push_back(seconds * 1e3);
    }
}

void BM_Convert(benchmark::State &state, size_t index)
{
    Rendition &rendition = renditions()[index];
    timeConvert(state,
                QStringList{rendition.source} + rendition.convertArguments +
                    QStringList{convertPath(rendition, index)},
                &rendition.convertMs);
}

void BM_ConvertReducedDecoding(benchmark::State &state, size_t index)
{
    Rendition &rendition = renditions()[index];
    const QString hint = QStringLiteral("jpeg:size=%1x%2")
                             .arg(rendition.decodeHint.width())
                             .arg(rendition.decodeHint.height());
    timeConvert(state,
                QStringList{QStringLiteral("-define"), hint, rendition.source} + rendition.convertArguments +
                    QStringList{reducedPath(rendition, index)},
                &rendition.reducedMs);
}

// The rendition reduced from the whole source and written without loss.
bool writeReference(const Rendition &rendition, size_t index)
{
    QStringList arguments{rendition.source};
    for (int i = 0; i < rendition.convertArguments.size(); ++i) {
        if (rendition.convertArguments.at(i) == QLatin1String("-quality"))
            ++i;
        else
            arguments << rendition.convertArguments.at(i);
    }
    arguments << referencePath(index);
    return runConvert(arguments) >= 0;
}

// The picture's lightness as a page shows it: composed over white, so that
// the colour kept under a fully transparent pixel, which nobody sees, does
// not count.
QImage shownLightness(const QString &path)
{
    const QImage picture(path);
    if (picture.isNull())
        return picture;
    QImage shown(picture.size(), QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter painter(&shown);
    painter.drawImage(0, 0, picture);
    painter.end();
    return shown.convertToFormat(QImage::Format_Grayscale8);
}

// The mean structural similarity of the two pictures' lightness over 8 x 8
// windows moved by 4 pixels; -1 when they cannot be compared.
double ssim(const QString &path, const QString &referencePath)
{
    const QImage picture = shownLightness(path);
    const QImage reference = shownLightness(referencePath);
    if (picture.isNull() || picture.size() != reference.size())
        return -1;
    const double c1 = std::pow(0.01 * 255, 2);
    const double c2 = std::pow(0.03 * 255, 2);
    const int side = 8;
    double total = 0;
    int windows = 0;
    for (int top = 0; top + side <= picture.height(); top += side / 2) {
        for (int left = 0; left + side <= picture.width(); left += side / 2) {
            double sumA = 0, sumB = 0, sumAA = 0, sumBB = 0, sumAB = 0;
            for (int y = top; y < top + side; ++y) {
                const uchar *a = picture.constScanLine(y);
                const uchar *b = reference.constScanLine(y);
                for (int x = left; x < left + side; ++x) {
                    sumA += a[x];
                    sumB += b[x];
                    sumAA += a[x] * a[x];
                    sumBB += b[x] * b[x];
                    sumAB += a[x] * b[x];
                }
            }
            const double n = side * side;
            const double meanA = sumA / n;
            const double meanB = sumB / n;
            const double varA = sumAA / n - meanA * meanA;
            const double varB = sumBB / n - meanB * meanB;
            const double cov = sumAB / n - meanA * meanB;
            total += ((2 * meanA * meanB + c1) * (2 * cov + c2)) /
                     ((meanA * meanA + meanB * meanB + c1) * (varA + varB + c2));
            ++windows;
        }
    }
    return windows ? total / windows : -1;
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
    identify.start(IDENTIFY, {QStringLiteral("-format"), format, path});
    identify.waitForFinished(-1);
    return QString::fromUtf8(identify.readAllStandardOutput()).trimmed();
}

// The medians, our ratio to each reference, whether identify finds the
// results of the same size and format (and, for JPEG, the same quality),
// and the SSIM of each result. False when a result differs in identity, is
// slower than a reference or of lower SSIM than the reduced-scale one.
bool printSummary()
{
    bool met = true;
    std::printf("\n%-28s %8s %8s %8s %7s %7s %6s %6s %6s %8s %8s %8s %6s  %s\n", "rendition", "ours ms",
                "convert", "reduced", "x_conv", "x_red", "ssim", "s_conv", "s_red", "ours KB", "conv KB",
                "red KB", "x_size", "identify");
    const auto &list = renditions();
    for (size_t i = 0; i < list.size(); ++i) {
        const Rendition &rendition = list[i];
        if (rendition.oursMs.empty() || rendition.convertMs.empty())
            continue;
        const double ours = median(rendition.oursMs);
        const double convert = median(rendition.convertMs);
        const bool reduced = !rendition.reducedMs.empty();
        const double reducedMs = reduced ? median(rendition.reducedMs) : convert;
        const QString format = rendition.extension == "jpg" ? "%wx%h %m %Q" : "%wx%h %m";
        const QString oursIdentity = identify(oursPath(rendition, i), format);
        const QString convertIdentity = identify(convertPath(rendition, i), format);
        const bool referenced = writeReference(rendition, i);
        const double ssimOurs = referenced ? ssim(oursPath(rendition, i), referencePath(i)) : -1;
        const double ssimConvert = referenced ? ssim(convertPath(rendition, i), referencePath(i)) : -1;
        const double ssimReduced =
            referenced && reduced ? ssim(reducedPath(rendition, i), referencePath(i)) : -1;
        met = met && oursIdentity == convertIdentity && ours < std::min(convert, reducedMs) &&
              ssimOurs >= (reduced ? ssimReduced : ssimConvert) - 0.001;
        const double oursKb = QFileInfo(oursPath(rendition, i)).size() / 1e3;
        const double convertKb = QFileInfo(convertPath(rendition, i)).size() / 1e3;
        const double reducedKb = reduced ? QFileInfo(reducedPath(rendition, i)).size() / 1e3 : 0;
        std::printf(
            "%-28s %8.1f %8.1f %8s %7.2f %7s %6.3f %6.3f %6s %8.1f %8.1f %8s %6.2f  %s\n",
            qPrintable(rendition.name), ours, convert,
            reduced ? qPrintable(QString::number(reducedMs, 'f', 1)) : "-", ours / convert,
            reduced ? qPrintable(QString::number(ours / reducedMs, 'f', 2)) : "-", ssimOurs, ssimConvert,
            reduced ? qPrintable(QString::number(ssimReduced, 'f', 3)) : "-", oursKb, convertKb,
            reduced ? qPrintable(QString::number(reducedKb, 'f', 1)) : "-",
            convertKb > 0 ? oursKb / convertKb : 0,
            qPrintable(oursIdentity == convertIdentity
                           ? oursIdentity
                           : QStringLiteral("%1 differs from %2").arg(oursIdentity, convertIdentity)));
    }
    return met;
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
        if (renditions()[i].decodeHint.isValid())
            benchmark::RegisterBenchmark(("convert_jpeg_size/" + name).c_str(), BM_ConvertReducedDecoding, i)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Iterations(1)
                ->Repetitions(7)
                ->ReportAggregatesOnly(true);
    }
    for (const auto &[source, target] :
         {std::pair(QSize(4000, 3000), QSize(1920, 1440)), std::pair(QSize(6000, 4000), QSize(3000, 2000)),
          std::pair(QSize(1000, 750), QSize(320, 240))}) {
        const QString name = QStringLiteral("filter/%1x%2 to %3x%4")
                                 .arg(source.width())
                                 .arg(source.height())
                                 .arg(target.width())
                                 .arg(target.height());
        benchmark::RegisterBenchmark(qPrintable(name), BM_Filter, source, target)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return printSummary() ? 0 : 1;
}
