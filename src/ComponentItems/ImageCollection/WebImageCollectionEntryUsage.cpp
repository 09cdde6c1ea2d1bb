/*
 * Describes one published picture of a collection and derives its file name and page address from
 * that description. The name is built from the displayed size, the crop, the uid and the type, so
 * changing one of these normally leads to another file name. publishedUrl encodes the result of
 * publishedFileName, which keeps page and file in step. Sizes and crops are fitted both when set
 * and when read, so the name is built from fitted numbers.
 */
#include "WebImageCollectionEntryUsage.h"

#include "HTMLUtils.h"
#include "ImageProcessor/ImageFileType.h"
#include "SContext.h"
#include "WebImageCollectionUsage.h"
#include "WebSynchronization/GenerationImages/WebImageUsage.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"

#include <QUrl>

namespace {

// The crop with each of its numbers within CROP_RANGE; counted as fitted
// numbers when read.
QRect fittedCrop(const QRect &crop, SContext *reading = nullptr)
{
    // The four numbers are fitted one by one, so x plus width may still lie beyond CROP_RANGE.
    int numbers[] = {crop.x(), crop.y(), crop.width(), crop.height()};
    for (int &number : numbers) {
        if (reading)
            reading->fitNumber(number, WebImageCollectionEntryUsage::CROP_RANGE);
        else
            number = int(WebImageCollectionEntryUsage::CROP_RANGE.fit(number, 0));
    }
    return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

} // namespace

void WebImageCollectionEntryUsage::setSizeMaxImg(const QSize &size)
{
    mSizeMaxImg = WebImageUsage::fittedSize(size);
}

void WebImageCollectionEntryUsage::setCrop(const QRect &crop)
{
    mCrop = fittedCrop(crop);
}

QString WebImageCollectionEntryUsage::publishedFileName(const WebImageCollectionUsage &usage) const
{
    QString size = QStringLiteral("%1_%2").arg(mSizeMaxImg.width()).arg(mSizeMaxImg.height());
    // A crop counts only when its width and height are both above zero; otherwise the name holds
    // the size alone.
    if (mCrop.isValid()) {
        QString crop = QStringLiteral("%1_%2_%3_%4")
                           .arg(mCrop.left())
                           .arg(mCrop.top())
                           .arg(mCrop.width())
                           .arg(mCrop.height());
        // The crop's own underscores are dropped so that it forms a single part: size 800 x 600
        // with crop 10, 20, 300, 200 gives "800_600_1020300200".
        size += QLatin1Char('_') + crop.remove(QLatin1Char('_'));
    }
    QString collection = usage.collectionUuid();
    // Underscores separate the parts of the name, so they are taken out of the collection uid and
    // the entry uid.
    collection.remove(QLatin1Char('_'));
    QString entry = mUuid;
    entry = HTMLUtils::formatCompliantcssId(entry.remove(QLatin1Char('_')));
    QString name =
        QStringLiteral("trvo_res/imgcoll/") + collection + QLatin1Char('/') + size + QLatin1Char('_') + entry;
    // The stored type comes first; the SVG flag counts only when that type is 0.
    if (mFmt != 0) {
        // A code the program does not know gives no extension.
        if (mFmt >= static_cast<int>(ImageFileType::Gif) && mFmt <= static_cast<int>(ImageFileType::Png))
            name += QLatin1Char('.') + imageTypeExtension(static_cast<ImageFileType>(mFmt));
    } else if (mSvg) {
        name += QStringLiteral(".svg");
    }
    return name;
}

QString WebImageCollectionEntryUsage::publishedUrl(const ComponentGenerationContext &context,
                                                   const WebImageCollectionUsage &usage) const
{
    // Percent-encoding leaves only ASCII, so the Latin-1 conversion loses nothing; a space, for
    // example, becomes "%20".
    return context.relativeRootPrefix() +
           QString::fromLatin1(QUrl::toPercentEncoding(publishedFileName(usage), ":/-{}"));
}

void WebImageCollectionEntryUsage::sync()
{
    context().sync(QStringLiteral("uuid_entry"), mUuid);
    context().sync(QStringLiteral("svg"), mSvg);
    context().sync(QStringLiteral("fmt"), mFmt);
    WebImageUsage::syncSize(context(), QStringLiteral("size_max_img"), mSizeMaxImg);
    context().sync(QStringLiteral("crop"), mCrop);
    // A file may hold numbers that never went through setCrop, so they are fitted here. When
    // writing, the crop is already within range.
    if (context().isReading())
        mCrop = fittedCrop(mCrop, &context());
}
