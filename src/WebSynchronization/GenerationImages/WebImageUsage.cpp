#include "WebImageUsage.h"

#include "ImageProcessor/ImageFileType.h"
#include "Project/Project.h"
#include "ResourceHandlers/ReferentielFiles/RefResourceFileEntry.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "SContext.h"

namespace {

const QSize SIZE_NEVER_SET(-1, -1);

} // namespace

QSize WebImageUsage::fittedSize(const QSize &size)
{
    if (size == SIZE_NEVER_SET)
        return size;
    return QSize(int(SIDE_RANGE.fit(size.width(), SIDE_RANGE.minimum())),
                 int(SIDE_RANGE.fit(size.height(), SIDE_RANGE.minimum())));
}

void WebImageUsage::syncSize(SContext &c, const QString &key, QSize &size)
{
    c.sync(key, size);
    if (!c.isReading() || size == SIZE_NEVER_SET)
        return;
    int width = size.width();
    int height = size.height();
    c.fitNumber(width, SIDE_RANGE);
    c.fitNumber(height, SIDE_RANGE);
    size = QSize(width, height);
}

void WebImageUsage::clear()
{
    mType = 0;
    mSize = SIZE_NEVER_SET;
    mSrc.clear();
    mDoubleDensity = false;
}

void WebImageUsage::prepareFixedSize(Project *project, const QString &uid, const QSize &size)
{
    // A picture the index lacks keeps the usage it has, and so its
    // published files, until the index lists it again.
    if (project && project->resourcesHandler()->lacks(uid))
        return;
    clear();
    if (uid.isEmpty() || !project)
        return;
    // The index may list the uid as something else than a file.
    const RefResourceFileEntry *entry = project->resourcesHandler()->findFile(uid);
    if (!entry)
        return;
    mSrc = uid;
    mSize = isSvgFile(entry->localFilePath(project)) ? SIZE_NEVER_SET : fittedSize(size);
}

QList<int> WebImageUsage::densities() const
{
    QList<int> result{1};
    if (mDoubleDensity)
        result.append(2);
    return result;
}

QString WebImageUsage::generationKey() const
{
    QString key = mSrc + QLatin1Char('-') + QString::number(mSize.width());
    // The type is part of the published name: without it in the key, a
    // second type of use of the same picture and width would be taken for
    // the first and its file never written.
    if (mType != 0)
        key += QStringLiteral("-t%1").arg(mType);
    key += QStringLiteral("-%1").arg(GENERATION_VERSION);
    return mDoubleDensity ? QStringLiteral("2x") + key : key;
}

void WebImageUsage::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("type_img_usage"), mType);
    c.sync(QStringLiteral("src"), mSrc);
    syncSize(c, QStringLiteral("size"), mSize);
    c.sync(QStringLiteral("dbl_density"), mDoubleDensity);
    c.sync(QStringLiteral("jpeg"), mJpeg);
}
