/*
 * Makes a QColor serializable, stored under the single key "col".
 */
#include "WColorRGBA.h"

#include "SContext.h"

WColorRGBA::WColorRGBA(const QColor &color) : mColor(color) {}

WColorRGBA::WColorRGBA(Qt::GlobalColor color) : mColor(color) {}

void WColorRGBA::sync()
{
    context().sync(QStringLiteral("col"), mColor);
}
