#pragma once

#include <QImage>
#include <QSize>

#include <vector>

// Brings a picture to another size with a Lanczos filter (three lobes) that
// is widened by the reduction factor, so that a reduction keeps no detail
// finer than its own pixels: fine patterns come out as their average instead
// of moire. Works on premultiplied colours, so transparent pixels lend no
// colour to their neighbours, in fixed point, one side at a time.
class ImageResampler
{
public:
    // The picture at the size: filtered as above when either side shrinks,
    // else by Qt's smooth scaling. A picture with transparency comes back as
    // ARGB32 premultiplied, an opaque one as RGB32.
    static QImage resized(const QImage &picture, const QSize &size);

private:
    // The source pixels one destination pixel of a side reads and their
    // weights, in fixed point, summing to exactly one.
    struct Taps
    {
        int first = 0;
        std::vector<int> weights;
    };

    // The taps of every destination pixel along one side.
    ImageResampler(int sourceLength, int destinationLength);

    // How many source pixels one line of this side reads in all.
    qint64 tapsPerLine() const;
    // The 32-bit picture with its width, or its height, brought to the
    // destination length.
    QImage horizontal(const QImage &source) const;
    QImage vertical(const QImage &source) const;

    std::vector<Taps> mTaps;
};
