/*
 * Hands the margin to the context together with its range, after the base class's sync.
 */
#include "TextWrappingRespProperties.h"

#include "SContext.h"

void TextWrappingRespProperties::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("margin"), mMargin, MARGIN_RANGE);
}
