/*
 * Saves decoding and resizing work within a run by keying pictures on a digest of their content.
 * render() copies a rendition already made with the same key, or makes it and remembers the file
 * as the model for later copies. mWritten and mKeyOfFile mirror each other, and forgetFile() drops
 * a file from both before it is overwritten.
 */
#include "RenditionCache.h"

#include "FileUtils.h"
#include "ImageProcessor/ImageFileType.h"
#include "ImageProcessor/ImageProcessor.h"
#include "ImageProcessor/ImageProcessorParams.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>

bool RenditionCache::isReadablePicture(const QString &path)
{
    const QByteArray digest = contentDigest(path);
    // Unreadable files all share the empty digest, so an answer stored under it would be given for
    // unrelated paths.
    if (digest.isEmpty())
        return ::isReadablePicture(path);
    auto found = mReadable.constFind(digest);
    if (found == mReadable.constEnd())
        found = mReadable.insert(digest, ::isReadablePicture(path));
    return found.value();
}

bool RenditionCache::render(const ImageProcessorParams &params, QString *error)
{
    const QByteArray key = renditionKey(params);
    const QString first = key.isEmpty() ? QString() : mWritten.value(key);
    const QString &destination = params.destinationPath;
    // Whatever the outcome, the destination no longer holds what it held.
    forgetFile(destination);
    // When the model is the destination itself there is nothing to copy from, and the rendition is
    // made again. A copy is not entered in the tables: the first file stays the model.
    if (!first.isEmpty() && first != destination) {
        FileUtils::fileMkPath(destination);
        if (FileUtils::forceCopy(first, destination, nullptr, params.diskSync))
            return true;
        // The first file is no longer there to copy: the rendition is made.
    }
    if (!ImageProcessor::processFile(params, error))
        return false;
    if (!key.isEmpty()) {
        mWritten.insert(key, destination);
        mKeyOfFile.insert(destination, key);
    }
    return true;
}

void RenditionCache::forgetFile(const QString &path)
{
    const QByteArray key = mKeyOfFile.take(path);
    if (!key.isEmpty())
        mWritten.remove(key);
}

void RenditionCache::clear()
{
    mDigests.clear();
    mReadable.clear();
    mWritten.clear();
    mKeyOfFile.clear();
}

QByteArray RenditionCache::contentDigest(const QString &path)
{
    auto found = mDigests.constFind(path);
    if (found != mDigests.constEnd())
        return found.value();
    QByteArray digest;
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (file.open(QIODevice::ReadOnly) && hash.addData(&file))
        digest = hash.result();
    // A failed read is stored too, as an empty digest, and stands until clear().
    mDigests.insert(path, digest);
    return digest;
}

QByteArray RenditionCache::renditionKey(const ImageProcessorParams &params)
{
    const QByteArray digest = contentDigest(params.sourceFilePath());
    if (digest.isEmpty())
        return QByteArray();
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    // The destination and disk sync are left out, since they do not change the picture's bytes.
    out << digest << params.keepAspectRatio << params.maxSize << params.quality << params.flags
        << params.copyIfFits << params.cropRect << params.cropReferenceSize;
    return key;
}
