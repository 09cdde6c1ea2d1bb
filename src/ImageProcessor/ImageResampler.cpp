#include "ImageResampler.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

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

qint64 ImageResampler::tapsPerLine() const
{
    qint64 count = 0;
    for (const Taps &taps : mTaps)
        count += qint64(taps.weights.size());
    return count;
}

QImage ImageResampler::horizontal(const QImage &source) const
{
    QImage result(int(mTaps.size()), source.height(), source.format());
    for (int y = 0; y < source.height(); ++y) {
        const uchar *line = source.constScanLine(y);
        uchar *out = result.scanLine(y);
        for (const Taps &taps : mTaps) {
            int sums[4] = {0, 0, 0, 0};
            const uchar *pixel = line + 4 * taps.first;
            for (const int weight : taps.weights) {
                sums[0] += weight * pixel[0];
                sums[1] += weight * pixel[1];
                sums[2] += weight * pixel[2];
                sums[3] += weight * pixel[3];
                pixel += 4;
            }
            storePixel(out, sums);
            out += 4;
        }
    }
    return result;
}

QImage ImageResampler::vertical(const QImage &source) const
{
    QImage result(source.width(), int(mTaps.size()), source.format());
    const int bytes = 4 * source.width();
    std::vector<int> sums(static_cast<size_t>(bytes));
    for (int y = 0; y < result.height(); ++y) {
        const Taps &taps = mTaps[size_t(y)];
        std::fill(sums.begin(), sums.end(), 0);
        for (size_t k = 0; k < taps.weights.size(); ++k) {
            const int weight = taps.weights[k];
            const uchar *line = source.constScanLine(taps.first + int(k));
            for (int i = 0; i < bytes; ++i)
                sums[size_t(i)] += weight * line[i];
        }
        uchar *out = result.scanLine(y);
        for (int i = 0; i < bytes; i += 4)
            storePixel(out + i, sums.data() + i);
    }
    return result;
}

QImage ImageResampler::resized(const QImage &picture, const QSize &size)
{
    if (picture.isNull() || size.isEmpty())
        return QImage();
    if (size.width() >= picture.width() && size.height() >= picture.height())
        return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage result = picture.convertToFormat(resamplerFormat(picture));
    const ImageResampler across(picture.width(), size.width());
    const ImageResampler down(picture.height(), size.height());
    // Both orders give the same picture within rounding; the one that reads
    // fewer pixels goes first.
    const bool acrossFirst = picture.height() * across.tapsPerLine() + size.width() * down.tapsPerLine() <=
                             picture.width() * down.tapsPerLine() + size.height() * across.tapsPerLine();
    const bool resizeAcross = size.width() != picture.width();
    const bool resizeDown = size.height() != picture.height();
    if (acrossFirst && resizeAcross)
        result = across.horizontal(result);
    if (resizeDown)
        result = down.vertical(result);
    if (!acrossFirst && resizeAcross)
        result = across.horizontal(result);
    return result;
}
