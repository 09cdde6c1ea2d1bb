/*
 * Passes the request for layer colours on to EditorUiStyle::standardColors.
 */
#include "LayerColorPalette.h"

#include "EditorUiStyle.h"

QList<QColor> layerColorPalette()
{
    return EditorUiStyle::standardColors();
}
