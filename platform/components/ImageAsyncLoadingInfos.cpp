/*
 * Holds the values of one picture request and derives a cache key from them.
 */
#include "ImageAsyncLoadingInfos.h"

ImageAsyncLoadingInfos::ImageAsyncLoadingInfos(const QString &uid, const QString &path, const QSize &size,
                                               bool keepAspectRatio)
    : mUid(uid), mPath(path), mSize(size), mKeepAspectRatio(keepAspectRatio)
{}

// The uid is left out. "a.png" at 64 by 48, ratio kept, gives "a.png|64x48|k".
QString ImageAsyncLoadingInfos::hash() const
{
    return QStringLiteral("%1|%2x%3|%4")
        .arg(mPath)
        .arg(mSize.width())
        .arg(mSize.height())
        .arg(mKeepAspectRatio ? QLatin1Char('k') : QLatin1Char('c'));
}
