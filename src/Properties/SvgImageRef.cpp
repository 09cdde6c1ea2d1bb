/*
 * Resolves the stored name and style to a catalogue drawing on demand. Every picture getter goes
 * through svgImage, which relies on iconSvg, as does iconClasses; the result is not kept in the
 * object, so changed keys take effect on the next call.
 */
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

FontAwesomeIconSvg SvgImageRef::iconSvg() const
{
    FontAwesomeLoader loader;
    FontAwesomeIconEntry entry;
    // The type is tested first, so the catalogue is not loaded for other types; the lookup needs a
    // successful load.
    if (mType != 1 || !loader.load() || !loader.findIcon(mKey, &entry))
        return FontAwesomeIconSvg();
    return entry.svgForStyle(mSubKey);
}

SvgImage SvgImageRef::svgImage() const
{
    const FontAwesomeIconSvg svg = iconSvg();
    // The fallback has an empty path and an invalid view box, which the getters below pass on as
    // "no picture".
    return svg.isValid() ? svg.svgImage() : SvgImage();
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

QImage SvgImageRef::toImage(const QSize &size, const QColor &color) const
{
    // For a missing icon this still returns a transparent image of the requested size, or a null
    // one if the size is empty.
    return svgImage().toImage(size, color);
}

QPixmap SvgImageRef::toPixmap(const QSize &size, const QColor &color) const
{
    return svgImage().toPixmap(size, color);
}

QString SvgImageRef::iconClasses() const
{
    const FontAwesomeIconSvg svg = iconSvg();
    return svg.isValid() ? svg.cssClass() : QString();
}

void SvgImageRef::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("type"), mType);
    c.sync(QStringLiteral("key"), mKey);
    c.sync(QStringLiteral("sub_key"), mSubKey);
}
