#pragma once

#include "ImageProcessor/ImageProcessor.h"
#include "NumberRange.h"
#include "Serializable.h"

#include <QRect>
#include <QSize>

class ComponentGenerationContext;
class WebImageCollectionUsage;

// The rendition of one picture of a collection: its displayed size, the part
// of it kept and the type of its source file. The published file is at most
// twice the displayed size.
class WebImageCollectionEntryUsage : public Serializable
{
    S_OBJECT(WebImageCollectionEntryUsage)
public:
    static constexpr NumberRange CROP_RANGE{-ImageProcessor::LARGEST_SIDE, ImageProcessor::LARGEST_SIDE};

    QString uuid() const { return mUuid; }
    void setUuid(const QString &uuid) { mUuid = uuid; }
    bool isSvg() const { return mSvg; }
    void setSvg(bool svg) { mSvg = svg; }
    // The stored picture type (ImageFileType values).
    int format() const { return mFmt; }
    void setFormat(int format) { mFmt = format; }
    QSize sizeMaxImg() const { return mSizeMaxImg; }
    // Fitted as a displayed size (WebImageUsage::fittedSize).
    void setSizeMaxImg(const QSize &size);
    // In the coordinates of the displayed size; null keeps everything. Its
    // numbers lie within CROP_RANGE.
    QRect crop() const { return mCrop; }
    void setCrop(const QRect &crop);

    // The site-relative name of the rendition in the collection usage:
    // "trvo_res/imgcoll/", the collection, "/", the size (and the crop), "_",
    // the entry, then the extension of the picture type.
    QString publishedFileName(const WebImageCollectionUsage &usage) const;
    // The address of the rendition written into a page: the page's root
    // prefix and the file name, percent-encoded except ":/-{}".
    QString publishedUrl(const ComponentGenerationContext &context,
                         const WebImageCollectionUsage &usage) const;

    void sync() override;

private:
    QString mUuid;
    bool mSvg = false;
    int mFmt = 0;
    QSize mSizeMaxImg = QSize(-1, -1);
    QRect mCrop;
};
