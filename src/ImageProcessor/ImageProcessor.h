#pragma once

#include "ImageProcessorParams.h"

#include <QSize>
#include <QString>

// Turns one source picture file into one destination picture file: copies
// it unchanged when nothing has to change, else crops it or limits its size,
// turns it upright and encodes it again in the source's format. Keeps no
// state; runs on the calling thread.
namespace ImageProcessor {

// The largest picture the processor makes: a JPEG holds no longer side, and
// a picture of more pixels would take more memory than a run may use.
constexpr int LARGEST_SIDE = 65500;
constexpr qint64 LARGEST_AREA = qint64(8192) * 8192;

// The size brought within the largest picture, keeping its shape as well as
// whole pixels allow, and at least one pixel on each side: the processor
// makes every picture at such a size, whatever size it is asked for.
QSize fittedSize(const QSize &size);

// Writes the destination: the entry point of the callers.
bool processFile(const ImageProcessorParams &params, QString *error = nullptr);
// Writes the destination, replacing it only once the new picture is
// complete: after a failure the former file is still there, unchanged.
// False with the reason in error when the picture cannot be read,
// processed or written.
bool internalImageFile(const ImageProcessorParams &params, QString *error = nullptr);

} // namespace ImageProcessor
