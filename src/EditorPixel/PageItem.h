#pragma once

#include "EditorPixel/GraphicsItemEditor.h"

// The scene item of a component.
class PageItem : public GraphicsItemEditor
{
public:
    using GraphicsItemEditor::GraphicsItemEditor;
};
