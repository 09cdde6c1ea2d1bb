/*
 * Passes the picture's anchor, fill type and repeat flag to the context under fixed keys.
 */
#include "ImageDisplayProperties.h"

#include "SContext.h"

void ImageDisplayProperties::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("lck_point"), mLockPoint);
    c.sync(QStringLiteral("type_dsp"), mDisplayType);
    c.sync(QStringLiteral("repeat_contain"), mRepeatContain);
}
