#pragma once

#include <QMetaType>

class GraphicsItemEditor;

// The scene's selection as it announces it. The item is not owned.
struct SelectionChangeObject
{
    enum Kind { KIND_NOTHING = 1, KIND_ONE = 2, KIND_SEVERAL = 3, KIND_REFRESH = 4, KIND_DOUBLE_CLICK = 5 };

    bool operator==(const SelectionChangeObject &other) const
    {
        return kind == other.kind && item == other.item;
    }
    bool operator!=(const SelectionChangeObject &other) const { return !(*this == other); }

    int kind = -1;
    // The selected object for kinds 2 and 5; null otherwise.
    GraphicsItemEditor *item = nullptr;
};

Q_DECLARE_METATYPE(SelectionChangeObject)
