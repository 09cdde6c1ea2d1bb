/*
 * Converts between screen keys and screen objects, one for one and in order, so duplicates stay
 * and an empty list gives an empty list.
 */
#pragma once

#include "Project/Screens/ScreenResponsive.h"

#include <QStringList>

// Screens written as their keys, for compact test tables.
inline QList<ScreenResponsive> screensOf(const QStringList &keys)
{
    QList<ScreenResponsive> screens;
    for (const QString &key : keys)
        screens.append(ScreenResponsive(key));
    return screens;
}

inline QStringList keysOf(const QList<ScreenResponsive> &screens)
{
    QStringList keys;
    for (const ScreenResponsive &screen : screens)
        keys.append(screen.key());
    return keys;
}
