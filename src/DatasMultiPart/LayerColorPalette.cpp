#include "LayerColorPalette.h"

#include "GeneralGui/EditorUiStyle.h"

QList<QColor> layerColorPalette()
{
    return EditorUiStyle::standardColors();
}
