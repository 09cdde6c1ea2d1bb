#pragma once

#include <QColor>
#include <QList>

// The twelve colours offered to template layers, in the order new layers take
// them; the editor offers the same as its standard colours.
QList<QColor> layerColorPalette();
