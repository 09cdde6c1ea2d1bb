#pragma once

#include "Properties/SvgImage.h"

#include <QColor>
#include <QSize>
#include <QString>

class FontAwesomeIconEntry;

// The picture of an icon in one style: the icon's name, the style (in lower
// case), the view box and the path data. An empty record has empty texts and
// a view box of 0 by 0. A value, copied freely.
class FontAwesomeIconSvg
{
public:
    FontAwesomeIconSvg() = default;
    // The picture of the entry in the style, matched regardless of case; a
    // style the icon lacks (an empty one too) gives its first style.
    FontAwesomeIconSvg(const FontAwesomeIconEntry &entry, const QString &style);

    bool isValid() const { return !mName.isEmpty(); }
    QString name() const { return mName; }
    QString style() const { return mStyle; }
    QString path() const { return mPath; }
    QSize size() const { return QSize(mWidth, mHeight); }
    // The classes of the icon font for the icon: "far fa-smile" for the
    // regular smile, "fa fa-<name>" without a style.
    QString cssClass() const;
    // The picture: its view box and its path.
    SvgImage svgImage() const;
    // The SVG document of the picture with its path filled in the colour
    // (SvgImage::svgText).
    QString svgText(const QColor &color) const;

private:
    QString mName;
    QString mStyle;
    QString mPath;
    int mWidth = 0;
    int mHeight = 0;
};
