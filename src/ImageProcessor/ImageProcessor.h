#pragma once

#include "ImageProcessorParams.h"

#include <QString>

// Turns one source picture file into one destination picture file: copies
// it unchanged when nothing has to change, else crops it or limits its size,
// turns it upright and encodes it again in the source's format. Keeps no
// state; runs on the calling thread.
namespace ImageProcessor {

// Writes the destination: the entry point of the callers.
bool processFile(const ImageProcessorParams &params, QString *error = nullptr);
// Writes the destination, replacing it only once the new picture is
// complete: after a failure the former file is still there, unchanged.
// False with the reason in error when the picture cannot be read,
// processed or written.
bool internalImageFile(const ImageProcessorParams &params, QString *error = nullptr);

} // namespace ImageProcessor
