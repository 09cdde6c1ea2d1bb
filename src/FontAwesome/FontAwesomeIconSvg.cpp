#include "FontAwesomeIconSvg.h"

#include "FontAwesomeIconEntry.h"

FontAwesomeIconSvg::FontAwesomeIconSvg(const FontAwesomeIconEntry &entry, const QString &style)
    : mStyle(style.toLower())
{
    if (!entry.hasStyle(mStyle))
        mStyle = entry.styles().value(0);
    mSize = entry.svgSize(mStyle);
    mPath = entry.svgPath(mStyle);
}
