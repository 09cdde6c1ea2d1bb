#include "WebImageUsage.h"

#include "SContext.h"

void WebImageUsage::clear()
{
    mType = 0;
    mSize = QSize(-1, -1);
    mSrc.clear();
    mDoubleDensity = false;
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
    const QString key = QStringLiteral("%1-%2-%3").arg(mSrc).arg(mSize.width()).arg(GENERATION_VERSION);
    return mDoubleDensity ? QStringLiteral("2x") + key : key;
}

void WebImageUsage::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("type_img_usage"), mType);
    c.sync(QStringLiteral("src"), mSrc);
    c.sync(QStringLiteral("size"), mSize);
    c.sync(QStringLiteral("dbl_density"), mDoubleDensity);
    c.sync(QStringLiteral("jpeg"), mJpeg);
}
