/*
 * Keeps the picture parameters as they were set and replaces UNSET by a default only when a value
 * is asked for, so the default itself is not stored.
 */
#include "ImageParametersAppSettings.h"

#include "SContext.h"

int ImageParametersAppSettings::imageImportMaxSize() const
{
    // The format member holds a size: -1 gives 4000, 2000 gives 2000.
    return mImageImportFormat == UNSET ? 4000 : mImageImportFormat;
}

int ImageParametersAppSettings::jpegCompressionGeneration() const
{
    return mJpegCompressionGeneration == UNSET ? 85 : mJpegCompressionGeneration;
}

int ImageParametersAppSettings::galleryMaxSide() const
{
    return mGalleryMaxSize == UNSET ? 3000 : mGalleryMaxSize;
}

void ImageParametersAppSettings::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("global_default_jpeg_compression_import"), mJpegCompressionImport);
    c.sync(QStringLiteral("global_default_image_import_format"), mImageImportFormat);
    c.sync(QStringLiteral("global_default_jpeg_compression_generation"), mJpegCompressionGeneration);
    c.sync(QStringLiteral("global_gallery_max_size"), mGalleryMaxSize);
}
