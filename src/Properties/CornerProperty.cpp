/*
 * Writes the corner radii as a single border-radius value and syncs them together with their
 * range.
 */
#include "CornerProperty.h"

#include "Properties/BorderProperty.h"
#include "SContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

#include <QStringList>

int CornerProperty::radius(int corner) const
{
    if (mRadii.isEmpty())
        return 0;
    return mRadii.at(corner >= 0 && corner < mRadii.size() ? corner : 0);
}

void CornerProperty::writeCss(CssBlock &block) const
{
    if (!mEnabled)
        return;
    QStringList radii;
    // One value stands for all corners when the radii are uniform: {5} gives "5px", while {5, 5,
    // 0, 0} gives "5px 5px 0px 0px". An empty list is not uniform and writes four zeros.
    const int count = BorderProperty::hasUniformWidths(mRadii) ? 1 : 4;
    for (int corner = 0; corner < count; ++corner)
        radii.append(QStringLiteral("%1px").arg(radius(corner)));
    block.setProperty(QStringLiteral("border-radius"), radii.join(QLatin1Char(' ')));
}

void CornerProperty::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("enable"), mEnabled);
    c.sync(QStringLiteral("radius"), mRadii, RADIUS_RANGE);
}
