/*
 * Extracts one style's drawing from an icon's JSON record and passes it on as an SvgImage or SVG
 * text.
 */
#include "FontAwesomeIconSvg.h"

#include "FontAwesomeIconEntry.h"

#include <QJsonObject>

FontAwesomeIconSvg::FontAwesomeIconSvg(const FontAwesomeIconEntry &entry, const QString &style)
    : mName(entry.name()), mStyle(style.toLower())
{
    // The style is settled before the lookup below, which needs an exact lower-case key: "Regular"
    // finds "regular". An icon without styles ends with an empty one.
    if (!entry.styles().contains(mStyle, Qt::CaseInsensitive))
        mStyle = entry.styles().value(0).toLower();
    const QJsonObject svg = entry.json().value(QStringLiteral("svg")).toObject().value(mStyle).toObject();
    mWidth = svg.value(QStringLiteral("width")).toInt();
    mHeight = svg.value(QStringLiteral("height")).toInt();
    mPath = svg.value(QStringLiteral("path")).toString();
}

QString FontAwesomeIconSvg::cssClass() const
{
    // The two-argument arg fills both places in one pass, so a percent sign in the style or name
    // is not replaced again.
    return QStringLiteral("%1 fa-%2").arg(QStringLiteral("fa") + mStyle.left(1), mName);
}

SvgImage FontAwesomeIconSvg::svgImage() const
{
    SvgImage image;
    image.setViewBox(size());
    image.setPath(mPath);
    return image;
}

QString FontAwesomeIconSvg::svgText(const QColor &color) const
{
    return svgImage().svgText(color);
}
