#include "ImageResampler.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Lobes of the Lanczos window, on each side of the centre.
const double RESAMPLER_LOBES = 3.0;
// Fixed-point weights: one is 1 << RESAMPLER_BITS. With 8-bit samples the
// sums stay far inside an int.
const int RESAMPLER_BITS = 14;
const int RESAMPLER_ONE = 1 << RESAMPLER_BITS;
const int RESAMPLER_HALF = RESAMPLER_ONE / 2;
// The sum of a fully opaque alpha.
const int RESAMPLER_OPAQUE = 255 * RESAMPLER_ONE;
// Where the alpha byte of an ARGB32 pixel lies in memory.
const int RESAMPLER_ALPHA_BYTE = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? 3 : 0;

double lanczos(double x)
{
    if (x == 0.0)
        return 1.0;
    if (x <= -RESAMPLER_LOBES || x >= RESAMPLER_LOBES)
        return 0.0;
    const double px = M_PI * x;
    return RESAMPLER_LOBES * std::sin(px) * std::sin(px / RESAMPLER_LOBES) / (px * px);
}

// The fixed-point sum back to 8 bits.
inline int resamplerByte(int sum)
{
    return std::clamp((sum + RESAMPLER_HALF) >> RESAMPLER_BITS, 0, 255);
}

// The four channels of a pixel as 32-bit sums, one vector register.
using PixelSums = int __attribute__((vector_size(16)));
// Bytes summed at once down a column of lines: their sums stay in the
// first-level cache.
const int RESAMPLER_COLUMN_BYTES = 2048;

// Writes one pixel's four sums, clamped so that it stays a valid
// premultiplied colour: no colour above its own alpha (the filter's negative
// lobes can overshoot). Where the alpha overshoots full opacity, beside a
// transparent area, the colours are brought down with it in proportion, so
// that the colour shown keeps its hue instead of being clamped apart.
inline void storePixel(uchar *pixel, const int *sums)
{
    const int alphaSum = sums[RESAMPLER_ALPHA_BYTE];
    const int alpha = resamplerByte(alphaSum);
    for (int channel = 0; channel < 4; ++channel) {
        int sum = sums[channel];
        if (alphaSum > RESAMPLER_OPAQUE)
            sum = int(qint64(sum) * RESAMPLER_OPAQUE / alphaSum);
        pixel[channel] =
            channel == RESAMPLER_ALPHA_BYTE ? uchar(alpha) : uchar(std::min(resamplerByte(sum), alpha));
    }
}

// The multiversioned functions are built twice on x86-64, the processor's
// own choice made when the program loads: with AVX2 a pixel's four
// channels, or eight bytes of a line, go through one multiplication.
#if defined(__x86_64__) && defined(__GNUC__)
#define RESAMPLER_MULTIVERSIONED __attribute__((target_clones("avx2", "default")))
#else
#define RESAMPLER_MULTIVERSIONED
#endif

// One destination pixel: the weighted sum of the source pixels from the
// first on, side by side.
RESAMPLER_MULTIVERSIONED void filterPixel(const uchar *first, const std::vector<int> &weights, uchar *out)
{
    PixelSums sums = {0, 0, 0, 0};
    // Each lane takes the byte at its own place in memory.
    const PixelSums shifts =
        Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PixelSums{0, 8, 16, 24} : PixelSums{24, 16, 8, 0};
    const uchar *pixel = first;
    for (const int weight : weights) {
        quint32 bytes;
        std::memcpy(&bytes, pixel, sizeof(bytes));
        sums += weight * ((PixelSums{} + int(bytes)) >> shifts & 0xff);
        pixel += 4;
    }
    const int channels[4] = {sums[0], sums[1], sums[2], sums[3]};
    storePixel(out, channels);
}

// Adds a line's bytes, weighted, to their sums.
RESAMPLER_MULTIVERSIONED void addWeighted(const uchar *line, int weight, int length, int *sums)
{
    for (int i = 0; i < length; ++i)
        sums[i] += weight * line[i];
}

QImage::Format resamplerFormat(const QImage &picture)
{
    return picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

} // namespace

ImageResampler::ImageResampler(int sourceLength, int destinationLength)
{
    const double scale = double(sourceLength) / destinationLength;
    // A reduction widens the window so that it averages every source pixel
    // under a destination pixel; an enlargement interpolates.
    const double spread = std::max(scale, 1.0);
    const double support = RESAMPLER_LOBES * spread;
    mTaps.resize(size_t(destinationLength));
    std::vector<double> weights;
    for (int index = 0; index < destinationLength; ++index) {
        const double centre = (index + 0.5) * scale;
        const int first = std::max(0, qFloor(centre - support));
        const int last = std::min(sourceLength - 1, qCeil(centre + support));
        weights.clear();
        double total = 0;
        for (int source = first; source <= last; ++source) {
            weights.push_back(lanczos((source + 0.5 - centre) / spread));
            total += weights.back();
        }
        Taps &taps = mTaps[size_t(index)];
        taps.first = first;
        taps.weights.resize(weights.size());
        int fixedTotal = 0;
        for (size_t i = 0; i < weights.size(); ++i) {
            taps.weights[i] = qRound(weights[i] / total * RESAMPLER_ONE);
            fixedTotal += taps.weights[i];
        }
        // The rounding's remainder goes to the strongest weight, so a flat
        // area stays exactly flat.
        *std::max_element(taps.weights.begin(), taps.weights.end()) += RESAMPLER_ONE - fixedTotal;
        // Zero weights at the ends cost reads for nothing.
        while (taps.weights.size() > 1 && taps.weights.back() == 0)
            taps.weights.pop_back();
        const auto leading = std::find_if(taps.weights.begin(), taps.weights.end() - 1,
                                          [](int weight) { return weight != 0; });
        taps.first += int(leading - taps.weights.begin());
        taps.weights.erase(taps.weights.begin(), leading);
    }
}

int ImageResampler::linesHeld() const
{
    int end = 0;
    int held = 1;
    for (const Taps &taps : mTaps) {
        end = std::max(end, taps.first + int(taps.weights.size()));
        held = std::max(held, end - taps.first);
    }
    return held;
}

void ImageResampler::filterLine(const uchar *line, uchar *out) const
{
    for (const Taps &taps : mTaps) {
        filterPixel(line + 4 * taps.first, taps.weights, out);
        out += 4;
    }
}

void ImageResampler::filterColumns(const uchar *firstLine, qsizetype lineBytes, int index, uchar *out) const
{
    const Taps &taps = mTaps[size_t(index)];
    int sums[RESAMPLER_COLUMN_BYTES];
    for (qsizetype start = 0; start < lineBytes; start += RESAMPLER_COLUMN_BYTES) {
        const int length = int(std::min<qsizetype>(RESAMPLER_COLUMN_BYTES, lineBytes - start));
        std::fill(sums, sums + length, 0);
        const uchar *line = firstLine + start;
        for (const int weight : taps.weights) {
            addWeighted(line, weight, length, sums);
            line += lineBytes;
        }
        for (int i = 0; i < length; i += 4)
            storePixel(out + start + i, sums + i);
    }
}

// The source lines are filtered across as the destination lines need them,
// into a small ring the cache holds, instead of a whole picture in between.
// Each filtered line is kept twice, a ring's length apart, so that the lines
// one destination line reads always follow each other in memory.
void ImageResampler::resizeLines(const QImage &source, const ImageResampler &across,
                                 const ImageResampler &down, QImage *result)
{
    const int ring = down.linesHeld();
    const qsizetype lineBytes = 4 * qsizetype(result->width());
    std::vector<uchar> lines(size_t(2 * ring * lineBytes));
    int next = 0;
    for (int y = 0; y < result->height(); ++y) {
        const Taps &taps = down.mTaps[size_t(y)];
        const int end = taps.first + int(taps.weights.size());
        for (next = std::max(next, taps.first); next < end; ++next) {
            uchar *slot = lines.data() + (next % ring) * lineBytes;
            across.filterLine(source.constScanLine(next), slot);
            std::copy(slot, slot + lineBytes, slot + ring * lineBytes);
        }
        down.filterColumns(lines.data() + (taps.first % ring) * lineBytes, lineBytes, y, result->scanLine(y));
    }
}

QImage ImageResampler::resized(const QImage &picture, const QSize &size)
{
    if (picture.isNull() || size.isEmpty())
        return QImage();
    if (size.width() >= picture.width() && size.height() >= picture.height())
        return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage source = picture.convertToFormat(resamplerFormat(picture));
    QImage result(size, source.format());
    if (result.isNull())
        return result;
    resizeLines(source, ImageResampler(source.width(), size.width()),
                ImageResampler(source.height(), size.height()), &result);
    return result;
}
