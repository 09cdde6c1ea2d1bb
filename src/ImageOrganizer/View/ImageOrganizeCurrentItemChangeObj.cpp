/*
 * Guards the item with a QPointer: once the item is destroyed, item() gives null and the id and
 * path are empty, while the entry text, held separately, can still be read.
 */
#include "ImageOrganizeCurrentItemChangeObj.h"

#include "ImageOrganizeItem.h"

ImageOrganizeCurrentItemChangeObj::ImageOrganizeCurrentItemChangeObj(ImageOrganizeItem *item,
                                                                     const QString &xml)
    : mItem(item), mXml(xml)
{}

ImageOrganizeItem *ImageOrganizeCurrentItemChangeObj::item() const
{
    return mItem.data();
}

QString ImageOrganizeCurrentItemChangeObj::uuid() const
{
    return mItem ? mItem->uuid() : QString();
}

QString ImageOrganizeCurrentItemChangeObj::imagePath() const
{
    return mItem ? mItem->imagePath() : QString();
}
