#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

class ImageProcessorParams;

// What one generation run knows of the pictures it has read and written:
// whether a source decodes, and the renditions already made. Pictures are
// told apart by their content, so that the copies of one picture (the
// collection folders of galleries and slideshows hold their own copies)
// are checked and made once per run; a rendition asked again with the same
// parameters is copied from the file written first, byte for byte what
// making it again would write. Lives as long as the run: the sources and
// the written files do not change meanwhile.
class RenditionCache
{
public:
    // Whether the picture decodes, as isReadablePicture() tells.
    bool isReadablePicture(const QString &path);
    // Writes params.destinationPath as ImageProcessor::processFile() does,
    // with the same failures.
    bool render(const ImageProcessorParams &params, QString *error);
    void clear();

private:
    // The digest of the file's content; empty when it cannot be read.
    QByteArray contentDigest(const QString &path);
    // The digest of the source's content and of every parameter that shapes
    // the rendition; empty when the source cannot be read.
    QByteArray renditionKey(const ImageProcessorParams &params);
    // A file written again (two usages can share a file name) is no longer
    // the model of the rendition first written there.
    void forgetFile(const QString &path);

    // By path.
    QHash<QString, QByteArray> mDigests;
    // By content digest.
    QHash<QByteArray, bool> mReadable;
    // The first file written of each rendition, by rendition key.
    QHash<QByteArray, QString> mWritten;
    // The rendition key of each file of mWritten.
    QHash<QString, QByteArray> mKeyOfFile;
};
