#pragma once

#include "Serializable.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>

class FontAwesomeIconSvg;
class SvgImage;

// A reference to a vector icon of the icon catalogue, by name and style.
class SvgImageRef : public Serializable
{
    S_OBJECT(SvgImageRef)
public:
    // 1 an icon of the icon catalogue, 0 none.
    int type() const { return mType; }
    void setType(int type) { mType = type; }
    // The icon's name in the catalogue.
    QString key() const { return mKey; }
    void setKey(const QString &key) { mKey = key; }
    // The icon's style.
    QString subKey() const { return mSubKey; }
    void setSubKey(const QString &subKey) { mSubKey = subKey; }
    // Empties the name and the style; the type stays.
    void clear();

    // The icon's picture: path data, view box, SVG text in a colour and a
    // picture of a size in a colour (SvgImage::toImage). Empty (an invalid
    // size, an empty text, a transparent picture) unless the type is 1 and
    // the catalogue has the icon.
    QString svgPath() const;
    QSize svgSize() const;
    QString svgText(const QColor &color) const;
    QImage toImage(const QSize &size, const QColor &color) const;
    QPixmap toPixmap(const QSize &size, const QColor &color) const;
    // The classes of the icon font's element for the icon: "fa" followed by
    // the first letter of the style drawn, then " fa-" and the name. Empty
    // unless the type is 1 and the catalogue has the icon, so that only a
    // catalogue name reaches a page.
    QString iconClasses() const;

    void sync() override;

private:
    // The catalogue's drawing of the icon; invalid for another type or an
    // icon the catalogue lacks.
    FontAwesomeIconSvg iconSvg() const;
    // The icon's picture; empty for another type.
    SvgImage svgImage() const;

    int mType = 0;
    QString mKey;
    QString mSubKey;
};
