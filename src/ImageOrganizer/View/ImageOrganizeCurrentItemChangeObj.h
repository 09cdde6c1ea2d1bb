#pragma once

#include <QMetaType>
#include <QPointer>
#include <QString>

class ImageOrganizeItem;

// What the organizer tells its clients when the current picture changes:
// the item (null when none) and its serialized entry.
class ImageOrganizeCurrentItemChangeObj
{
public:
    ImageOrganizeCurrentItemChangeObj() = default;
    ImageOrganizeCurrentItemChangeObj(ImageOrganizeItem *item, const QString &xml);

    ImageOrganizeItem *item() const;
    QString xml() const { return mXml; }
    // The item's uid; empty without an item.
    QString uuid() const;
    // The file the item shows; empty without an item.
    QString imagePath() const;

private:
    QPointer<ImageOrganizeItem> mItem;
    QString mXml;
};

Q_DECLARE_METATYPE(ImageOrganizeCurrentItemChangeObj)
