/*
 * Writes a border as CSS, in one shorthand when all sides agree and side by side otherwise, and
 * gives each border a margin of the same width. The two public writers differ only in the margin
 * sign they pass to writeBorderCss(). Widths and colours share the two templates below, so one
 * rule covers short, empty and odd-sized lists.
 */
#include "BorderProperty.h"

#include "SContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

namespace {

// Only a list of exactly four is compared: {2, 2, 2, 2} and {2, 5} are uniform, {2, 2, 5, 2} is
// not, and neither is an empty list.
template<class T> bool hasUniformEntries(const QList<T> &entries)
{
    if (entries.size() != 4)
        return !entries.isEmpty();
    return entries.at(1) == entries.at(0) && entries.at(2) == entries.at(0) && entries.at(3) == entries.at(0);
}

// With {2, 5}, side 1 gives 5 and side 3 falls back to 2.
template<class T> T entryOfSide(const QList<T> &entries, int side)
{
    if (entries.isEmpty())
        return T();
    return entries.at(side >= 0 && side < entries.size() ? side : 0);
}

} // namespace

int BorderProperty::width(int side) const
{
    return entryOfSide(mWidths, side);
}

WColorRGBA BorderProperty::color(int side) const
{
    return entryOfSide(mColors, side);
}

QString BorderProperty::sideName(int side)
{
    switch (side) {
    case 0:
        return QStringLiteral("top");
    case 1:
        return QStringLiteral("right");
    case 2:
        return QStringLiteral("bottom");
    case 3:
        return QStringLiteral("left");
    default:
        return QString();
    }
}

bool BorderProperty::hasUniformWidths(const QList<int> &widths)
{
    return hasUniformEntries(widths);
}

bool BorderProperty::hasUniformColors(const QList<WColorRGBA> &colors)
{
    // An unset colour differs from opaque black here too: a border with one
    // unset side is written side by side.
    return hasUniformEntries(colors);
}

void BorderProperty::writeCss(CssBlock &block) const
{
    writeBorderCss(block, QStringLiteral("-"));
}

void BorderProperty::writeCssPositiveMargin(CssBlock &block) const
{
    writeBorderCss(block, QString());
}

void BorderProperty::writeBorderCss(CssBlock &block, const QString &marginSign) const
{
    if (!mEnabled)
        return;
    const QString border = QStringLiteral("%1px solid %2");
    // The sign is joined to the number's text, so width 3 becomes "-3px" from writeCss() and "3px"
    // from writeCssPositiveMargin().
    const QString margin = marginSign + QStringLiteral("%1px");
    // Both lists must be uniform. The default of one width and no colours therefore takes the loop
    // below, since an empty list is not uniform.
    if (hasUniformWidths(mWidths) && hasUniformColors(mColors)) {
        block.setProperty(QStringLiteral("border"), border.arg(width(0)).arg(color(0).toCss()));
        block.setProperty(QStringLiteral("margin"), margin.arg(width(0)));
        return;
    }
    for (int side = 0; side < 4; ++side) {
        block.setProperty(QStringLiteral("border-") + sideName(side),
                          border.arg(width(side)).arg(color(side).toCss()));
        block.setProperty(QStringLiteral("margin-") + sideName(side), margin.arg(width(side)));
    }
}

void BorderProperty::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("enable"), mEnabled);
    c.sync(QStringLiteral("width"), mWidths, WIDTH_RANGE);
    c.sync(QStringLiteral("cols"), mColors);
}
