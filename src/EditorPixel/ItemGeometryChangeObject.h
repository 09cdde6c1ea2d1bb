#pragma once

#include "Properties/ExtraHtmlProperty.h"

#include <QMetaType>
#include <QPointF>
#include <QSize>
#include <QString>

// The geometry of one object as the scene or a property tab announces it.
// The change bits tell which fields the record carries.
struct ItemGeometryChangeObject
{
    enum Change {
        CHANGE_POSITION = 1,
        CHANGE_SIZE = 2,
        CHANGE_ROTATION = 4,
        CHANGE_BANNER_MODE = 8,
        CHANGE_LOCK_TO_BOTTOM = 16,
        CHANGE_DEV_OPTIONS = 32
    };

    // Banner modes 1 and 2 stretch the object across the page.
    bool isBanner() const { return bannerMode == 1 || bannerMode == 2; }

    QString uid;
    int rotation = 0;
    // Page coordinates of the reference corner (the top-left corner of the
    // rotated rectangle of a component).
    QPointF position;
    // Page coordinates of the centre: where the scene moves the object.
    QPointF centre;
    // Invalid when not set.
    QSize size = QSize(-1, -1);
    int bannerMode = 0;
    // The "type_lock_to_bottom" value.
    int lockToPageBottom = 0;
    ExtraHtmlProperty devOptions;
    int changes = 0;
};

Q_DECLARE_METATYPE(ItemGeometryChangeObject)
