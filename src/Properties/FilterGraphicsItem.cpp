/*
 * Maps each stored filter type to its label, amounts and CSS function, and syncs an item's type
 * and amount.
 */
#include "FilterGraphicsItem.h"

#include "SContext.h"

#include <QCoreApplication>

FilterGraphicDefinition FilterGraphicsItem::definition(int type)
{
    const auto label = [](const char *source) {
        return QCoreApplication::translate("FilterGraphicsItem", source);
    };
    switch (static_cast<Kind>(type)) {
    case Kind::Sepia:
        // Only %1 is replaced and the percent sign after it stays: 80 gives "sepia(80%)".
        return {label("Sepia"), 100, 100, QStringLiteral("sepia(%1%)")};
    case Kind::GrayScale:
        return {label("Gray scale"), 100, 100, QStringLiteral("grayscale(%1%)")};
    case Kind::ColorRotation:
        return {label("Color rotation"), 50, 360, QStringLiteral("hue-rotate(%1deg)")};
    case Kind::Saturation:
        return {label("Saturation"), 100, 100, QStringLiteral("saturate(%1%)")};
    case Kind::Negative:
        return {label("Negative"), 100, 100, QStringLiteral("invert(%1%)")};
    }
    return {};
}

void FilterGraphicsItem::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("type"), mType);
    // The type has to be synced first, because valueRange() takes its maximum from it: 200 lies
    // within the range of type 3 (0 to 360) but not of type 1 (0 to 100).
    c.sync(QStringLiteral("val"), mValue, valueRange());
}
