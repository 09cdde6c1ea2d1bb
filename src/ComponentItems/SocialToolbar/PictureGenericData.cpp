/*
 * Judges emptiness by the chosen kind alone, so a picture stored under the other kind does not
 * count, yet saves both kinds.
 */
#include "PictureGenericData.h"

#include "SContext.h"

bool PictureGenericData::isEmpty() const
{
    switch (mTypePicto) {
    case PICTO_RESOURCE:
        return mPicto.isUuidResEmpty();
    case PICTO_SVG:
        return mSvgPicto.key().isEmpty();
    default:
        return true;
    }
}

void PictureGenericData::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("type_picto"), mTypePicto);
    c.sync(QStringLiteral("picto"), mPicto);
    c.sync(QStringLiteral("svg_picto"), mSvgPicto);
}
