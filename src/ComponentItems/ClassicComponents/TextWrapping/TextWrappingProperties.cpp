/*
 * Runs the base class's sync first, then the wrap mode's under its own key.
 */
#include "TextWrappingProperties.h"

#include "SContext.h"

void TextWrappingProperties::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("type_wrap"), mTypeWrap);
}
