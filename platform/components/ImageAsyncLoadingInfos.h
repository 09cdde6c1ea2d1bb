#pragma once

#include <QMetaType>
#include <QSize>
#include <QString>

// One request of the thumbnail loader: the picture of a file at a size, for
// the holder named by a uid. The flag keeps the aspect ratio (the picture fits
// inside the size) when set; when clear the picture covers the size and is
// cut to it around its centre.
class ImageAsyncLoadingInfos
{
public:
    ImageAsyncLoadingInfos() = default;
    ImageAsyncLoadingInfos(const QString &uid, const QString &path, const QSize &size, bool keepAspectRatio);

    // The key of the picture this request gives: the same file at the same
    // size and mode gives the same key, whoever asks.
    QString hash() const;
    // The uid the request was built with.
    QString internalUuid() const { return mUid; }
    QString path() const { return mPath; }
    QSize size() const { return mSize; }
    bool keepAspectRatio() const { return mKeepAspectRatio; }

private:
    QString mUid;
    QString mPath;
    QSize mSize;
    bool mKeepAspectRatio = true;
};

Q_DECLARE_METATYPE(ImageAsyncLoadingInfos)
