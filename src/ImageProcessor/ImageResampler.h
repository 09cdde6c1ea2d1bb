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

    // The most source lines that must be held at once when the destination
    // lines are made in order: from a line's first source line to the
    // furthest source line read so far (trimming the zero weights can end
    // a window before the previous one's end).
    int linesHeld() const;
    // Filters a whole line across: from a source line to a destination one.
    void filterLine(const uchar *line, uchar *out) const;
    // Filters down into the destination line at the index, from the source
    // lines it reads, lineBytes apart from its first one.
    void filterColumns(const uchar *firstLine, qsizetype lineBytes, int index, uchar *out) const;
    // Fills the 32-bit result from the source of the same format.
    static void resizeLines(const QImage &source, const ImageResampler &across, const ImageResampler &down,
                            QImage *result);

    std::vector<Taps> mTaps;
};
