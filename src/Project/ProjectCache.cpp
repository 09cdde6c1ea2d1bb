#include "ProjectCache.h"

#include "AtomicFile.h"
#include "ImageProcessor/ImageFileType.h"
#include "ImageUtils.h"
#include "Project/Project.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QtMath>

ProjectCache::ProjectCache(Project *project) : QObject(project) {}

QString ProjectCache::reducedImagePath(const QString &source)
{
    const auto known = mReduced.constFind(source);
    if (known != mReduced.constEnd())
        return known.value();

    const ImageFileType type = imageTypeOfFile(source);
    const QSize size = ImageUtils::imageSize(source);
    // The product is taken in 64 bits because a 50000 by 50000 picture would overflow an int.
    if (type == ImageFileType::Gif || type == ImageFileType::Svg || !size.isValid() ||
        qint64(size.width()) * size.height() <= MAX_EDITOR_PIXELS)
        return source;

    // Keeps the proportions while bringing the area to the limit: 4000 by 3000 gives a height of
    // about 519.6 and a width of about 692.8, cut to 692 by 519.
    const double ratio = double(size.width()) / size.height();
    const double height = qSqrt(MAX_EDITOR_PIXELS / ratio);
    const double width = height * ratio;
    const QImage image(source);
    // A picture that fails to decode is a null image of size 0 by 0, so it leaves here too.
    if (image.width() <= width && image.height() <= height)
        return source;

    const QImage reduced =
        image.scaled(int(width), int(height), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Numbered, so that two pictures of the same name get copies of their own.
    const QString target =
        mFolder.filePath(QStringLiteral("%1_%2").arg(mReduced.size()).arg(QFileInfo(source).fileName()));
    // A copy made again at will: nothing waits for the disk.
    AtomicFile file(target, FileUtils::DiskSync::Deferred);
    if (!mFolder.isValid() || !file.open() ||
        !ImageUtils::writeImage(reduced, file.device(), QImageReader::imageFormat(source), 100) ||
        !file.commit())
        return source;
    // Only a committed copy is remembered; after a failure the next request tries again, with the
    // same number.
    mReduced.insert(source, target);
    return target;
}
