#include "SvgImageRef.h"

#include "FontAwesome/FontAwesomeIconSvg.h"
#include "FontAwesome/FontAwesomeLoader.h"
#include "SContext.h"
#include "SvgImage.h"

void SvgImageRef::clear()
{
    mKey.clear();
    mSubKey.clear();
}

SvgImage SvgImageRef::svgImage() const
{
    SvgImage image;
    if (mType != 1 || !FontAwesomeLoader::load())
        return image;
    FontAwesomeIconEntry entry;
    FontAwesomeLoader::findIcon(mKey, &entry);
    const FontAwesomeIconSvg svg(entry, mSubKey);
    image.setViewBox(svg.size());
    image.setPath(svg.path());
    return image;
}

QString SvgImageRef::svgPath() const
{
    return svgImage().path();
}

QSize SvgImageRef::svgSize() const
{
    return svgImage().viewBox();
}

QString SvgImageRef::svgText(const QColor &color) const
{
    // An icon the catalogue lacks has no picture, and no SVG text either:
    // an empty view box would be written into the page.
    const SvgImage image = svgImage();
    return image.path().isEmpty() ? QString() : image.svgText(color);
}

QPixmap SvgImageRef::toPixmap(const QSize &size, const QColor &color) const
{
    return svgImage().toPixmap(size, color);
}

QString SvgImageRef::iconClasses() const
{
    FontAwesomeIconEntry entry;
    if (mType != 1 || !FontAwesomeLoader::findIcon(mKey, &entry))
        return QString();
    const QString style = FontAwesomeIconSvg(entry, mSubKey).style();
    if (style.isEmpty())
        return QString();
    return QStringLiteral("fa") + style.at(0) + QStringLiteral(" fa-") + mKey;
}

void SvgImageRef::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("type"), mType);
    c.sync(QStringLiteral("key"), mKey);
    c.sync(QStringLiteral("sub_key"), mSubKey);
}
