#include "ImageUtils.h"

#include "ExifUtils.h"
#include "FileUtils.h"

#include <QFile>
#include <QFileDevice>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QMutex>
#include <QPainter>
#include <QTransform>

#include <sys/stat.h>

namespace {

// Which file a path named when its header was read: the same path names
// another file once one is renamed over it, and a file written again has
// other times.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t bytes = 0;
    qint64 modified = 0;
    qint64 changed = 0;

    bool operator==(const FileIdentity &other) const
    {
        return device == other.device && inode == other.inode && bytes == other.bytes &&
               modified == other.modified && changed == other.changed;
    }
};

bool identify(const QString &path, FileIdentity *identity)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const auto nanoseconds = [](const timespec &time) {
        return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
    };
    *identity = {info.st_dev, info.st_ino, info.st_size, nanoseconds(info.st_mtim),
                 nanoseconds(info.st_ctim)};
    return true;
}

// The sizes read from picture headers, by path, with the file each was read
// from. The pages of a project show the same few pictures many times, and
// each save and each run asks for their sizes again: the header is read
// once per file. Shared by every thread.
struct KnownSize
{
    FileIdentity file;
    QSize size;
};

struct KnownSizes
{
    QMutex mutex;
    QHash<QString, KnownSize> sizes;
};

KnownSizes &knownSizes()
{
    static KnownSizes known;
    return known;
}

// More pictures than a project shows: past it the sizes are forgotten.
const int MAX_KNOWN_SIZES = 4096;

QImage premultiplied(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool writeChecked(QImageWriter &writer, const QImage &image, QString *error)
{
    if (writer.write(image))
        return true;
    if (!error)
        return false;
    // A file that refused the bytes says why (a full disk), where the
    // writer knows at best that its device failed.
    auto *file = qobject_cast<QFileDevice *>(writer.device());
    *error = file && file->error() != QFileDevice::NoError ? FileUtils::writeFailureReason(file)
                                                           : writer.errorString();
    return false;
}

// Qt's PNG writer turns a quality q into the zlib level (100 - q) * 9 / 91:
// quality 0 is level 9.
const int PNG_STRONGEST_COMPRESSION_QUALITY = 0;

bool writeEncoded(const QImage &image, QIODevice *device, const QByteArray &format, int quality,
                  bool progressive, QString *error = nullptr)
{
    const QByteArray name = format.toLower();
    QImageWriter writer(device, name);
    if (name == "png") {
        writer.setQuality(PNG_STRONGEST_COMPRESSION_QUALITY);
    } else {
        writer.setQuality(quality);
        if (name == "jpeg" || name == "jpg") {
            writer.setOptimizedWrite(true);
            writer.setProgressiveScanWrite(progressive);
            // A grey picture is written as one channel: the same pixels
            // without two channels of flat colour.
            if (image.allGray())
                return writeChecked(writer, image.convertToFormat(QImage::Format_Grayscale8), error);
        }
    }
    return writeChecked(writer, image, error);
}

} // namespace

namespace ImageUtils {

QSize imageSize(const QString &path)
{
    FileIdentity file;
    // Resource paths and other names that are no file are read each time.
    if (!identify(path, &file))
        return QImageReader(path).size();
    KnownSizes &known = knownSizes();
    {
        const QMutexLocker locker(&known.mutex);
        const auto found = known.sizes.constFind(path);
        if (found != known.sizes.constEnd() && found->file == file)
            return found->size;
    }
    const QSize size = QImageReader(path).size();
    FileIdentity after;
    // A file that changed while its header was read is read again next time.
    if (!identify(path, &after) || !(after == file))
        return size;
    const QMutexLocker locker(&known.mutex);
    if (known.sizes.size() >= MAX_KNOWN_SIZES)
        known.sizes.clear();
    known.sizes.insert(path, {file, size});
    return size;
}

QPixmap scaledPixmapFromFilepath(const QString &path, const QSize &size)
{
    QImageReader reader(path);
    const QSize natural = reader.size();
    if (natural.isValid())
        reader.setScaledSize(natural.scaled(size, Qt::KeepAspectRatio));
    return QPixmap::fromImage(reader.read());
}

QImage readUprightImage(const QString &path, const QSize &size, bool crop)
{
    QImageReader reader(path);
    // The EXIF turn is made after decoding, on the reduced picture, so that
    // the scaled size stays the one computed for the stored orientation.
    reader.setAutoTransform(false);
    const QSize natural = reader.size();
    if (size.isValid() && natural.isValid())
        reader.setScaledSize(
            natural.scaled(size, crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return image;
    const int rotation = ExifUtils::imageExifRotation(path);
    if (rotation != 0)
        image = image.transformed(QTransform().rotate(rotation), Qt::SmoothTransformation);
    if (crop && size.isValid()) {
        const QRect centred(QPoint((image.width() - size.width()) / 2, (image.height() - size.height()) / 2),
                            size);
        image = image.copy(centred);
    }
    return image;
}

QImage colorize(const QImage &image, const QColor &color)
{
    QImage result = premultiplied(image);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), color);
    return result;
}

QPixmap colorize(const QPixmap &pixmap, const QColor &color)
{
    return QPixmap::fromImage(colorize(pixmap.toImage(), color));
}

QImage applyOpacity(const QImage &image, qreal opacity)
{
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(image.devicePixelRatio());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setOpacity(opacity);
    painter.drawImage(0, 0, image);
    return result;
}

QPixmap applyOpacity(const QPixmap &pixmap, qreal opacity)
{
    return QPixmap::fromImage(applyOpacity(pixmap.toImage(), opacity));
}

QImage toGray(const QImage &image)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const int grey = qGray(line[x]);
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    return result;
}

QPixmap toGray(const QPixmap &pixmap)
{
    return QPixmap::fromImage(toGray(pixmap.toImage()));
}

bool writeImage(const QImage &image, QIODevice *device, const QByteArray &format, int quality, QString *error)
{
    return writeEncoded(image, device, format, quality, false, error);
}

bool writeProgressiveImage(const QImage &image, QIODevice *device, const QByteArray &format, int quality)
{
    return writeEncoded(image, device, format, quality, true);
}

} // namespace ImageUtils
