/*
 * Stores the lightbox switch after the base class's own fields.
 */
#include "ImageLightboxProperty.h"

#include "SContext.h"

void ImageLightboxProperty::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("enabled"), mEnabled);
}
