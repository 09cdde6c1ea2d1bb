/*
 * Wraps a colour so that it can be synced under its own key and written as CSS text.
 */
#include "WColorRGBA.h"

#include "ColorUtils.h"
#include "SContext.h"

WColorRGBA::WColorRGBA(const QColor &color) : mColor(color) {}

WColorRGBA::WColorRGBA(Qt::GlobalColor color) : mColor(color) {}

QString WColorRGBA::toCss() const
{
    return ColorUtils::colorToCss(mColor);
}

void WColorRGBA::sync()
{
    context().sync(QStringLiteral("col"), mColor);
}
