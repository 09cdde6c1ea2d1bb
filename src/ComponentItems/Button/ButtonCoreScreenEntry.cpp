/*
 * Pairs a generated screen with its holder's geometry; until setRespValues runs, the size is
 * invalid and the rotation 0.
 */
#include "ButtonCoreScreenEntry.h"

#include "DatasMultiPart/DataItemGeometry.h"

ButtonCoreScreenEntry::ButtonCoreScreenEntry(const GenerationScreenPair &pair, ButtonCoreRespDatas *values)
    : mPair(pair), mValues(values)
{
}

void ButtonCoreScreenEntry::setRespValues(const DataItemGeometry &geometry)
{
    mSize = geometry.size();
    mRotation = geometry.rotation();
}
