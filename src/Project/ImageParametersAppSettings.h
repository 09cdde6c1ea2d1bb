#pragma once

#include "Serializable.h"

// The user's picture parameters, shared by all projects: the JPEG quality and
// largest size of imported pictures, the JPEG quality of generated pictures
// and the largest size of gallery pictures. -1 stands for the recommended
// value, which the users of each value apply.
class ImageParametersAppSettings : public Serializable
{
    S_OBJECT(ImageParametersAppSettings)
public:
    static constexpr int UNSET = -1;

    int jpegCompressionImport() const { return mJpegCompressionImport; }
    void setJpegCompressionImport(int quality) { mJpegCompressionImport = quality; }
    int imageImportFormat() const { return mImageImportFormat; }
    void setImageImportFormat(int size) { mImageImportFormat = size; }
    int rawJpegCompressionGeneration() const { return mJpegCompressionGeneration; }
    void setJpegCompressionGeneration(int quality) { mJpegCompressionGeneration = quality; }
    int galleryMaxSize() const { return mGalleryMaxSize; }
    void setGalleryMaxSize(int size) { mGalleryMaxSize = size; }

    // The largest width and height of an imported picture: 4000 when unset.
    int imageImportMaxSize() const;
    // The JPEG quality of generated pictures: 85 when unset.
    int jpegCompressionGeneration() const;
    // The largest side of the large pictures of galleries: 3000 when unset.
    int galleryMaxSide() const;

    void sync() override;

private:
    int mJpegCompressionImport = UNSET;
    int mImageImportFormat = UNSET;
    int mJpegCompressionGeneration = UNSET;
    int mGalleryMaxSize = UNSET;
};
