#pragma once

#include <QColor>
#include <QString>

// The page background an old template carried: the new pages that use the
// template carry it themselves. A default record holds an invalid colour.
struct Zq4TemplateBackground
{
    QColor color;
    // The old file name of the background picture.
    QString imageReference;
};
