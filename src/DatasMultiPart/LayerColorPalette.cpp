/*
 * Builds the fixed palette anew on each call, so a caller may change its own copy.
 */
#include "LayerColorPalette.h"

QList<QColor> layerColorPalette()
{
    return {QColor("#1abc9c"), QColor("#9b59b6"), QColor("#bdc3c7"), QColor("#f1c40f"),
            QColor("#3498db"), QColor("#e67e22"), QColor("#c0392b"), QColor("#2ecc71"),
            QColor("#81ecec"), QColor("#a29bfe"), QColor("#fd79a8"), QColor("#fdcb6e")};
}
