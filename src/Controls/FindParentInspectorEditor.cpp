/*
 * Climbs from the widget's parent to the nearest InspectorEditor; the widget itself is not tested,
 * and a null widget gives null.
 */
#include "FindParentInspectorEditor.h"

#include "Inspector/InspectorEditor.h"

InspectorEditor *findParentInspectorEditor(QWidget *widget)
{
    for (QWidget *parent = widget ? widget->parentWidget() : nullptr; parent;
         parent = parent->parentWidget()) {
        if (auto *inspector = qobject_cast<InspectorEditor *>(parent))
            return inspector;
    }
    return nullptr;
}
