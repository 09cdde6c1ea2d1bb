#pragma once

#include "ImageProcessorParams.h"

#include <QString>

// Turns one source picture file into one destination picture file: copies
// it unchanged when nothing has to change, else limits its size, turns it
// upright and encodes it again in the source's format. Keeps no state; runs
// on the calling thread.
namespace ImageProcessor {

// Removes the destination, then writes it. False with the reason in error
// when the picture cannot be read, processed or written.
bool processFile(const ImageProcessorParams &params, QString *error = nullptr);

} // namespace ImageProcessor
