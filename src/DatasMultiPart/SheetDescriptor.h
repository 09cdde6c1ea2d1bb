#pragma once

#include <QString>

class SheetWidget;

// One tab of the property inspector: its icon, its translated label and the
// function that builds its sheet (a new parentless sheet, owned by the caller).
struct SheetDescriptor
{
    using Factory = SheetWidget *(*)();

    QString icon;
    QString label;
    Factory factory = nullptr;
};
