#pragma once

#include "SheetDescriptor.h"

#include <QVector>

// How the inspector shows a kind of component: its icon, its name and its
// tabs in display order.
struct ComponentDescriptor
{
    QString icon;
    QString name;
    QVector<SheetDescriptor> sheets;
};
