/*
 * Saves the palette as a list of colour names and reads it back, dropping names that are no valid
 * colour.
 */
#include "CustomPaletteDatas.h"

#include "SContext.h"

void CustomPaletteDatas::sync()
{
    Serializable::sync();
    SContext &c = context();
    // Stored as "#aarrggbb" names, one list item per colour.
    QList<QString> names;
    if (c.isWriting()) {
        for (const QColor &color : qAsConst(mColors))
            names.append(color.name(QColor::HexArgb));
    }
    // A file without this member leaves the current colours as they are; one with an empty list
    // clears them.
    const bool present = !c.isReading() || c.hasMember(QStringLiteral("colors"));
    c.sync(QStringLiteral("colors"), names);
    if (c.isReading() && present) {
        mColors.clear();
        for (const QString &name : qAsConst(names)) {
            const QColor color(name);
            if (color.isValid())
                mColors.append(color);
        }
    }
}
