#pragma once

#include "DatasMultiPart/SheetDescriptor.h"

#include <QString>

#include <memory>

class GraphicsItemEditor;
class ItemRenderer;

// The editor's objects that the model hands out without knowing them, each
// made by the editor class of that name: the scene item that shows a placed
// object, the painter of a component kind and the builder of a property tab.
// The editor registers every maker once at start-up (registerEditorHooks);
// without an editor (a site build, the model tests) nothing is made: null
// items, renderers and tab builders.
class EditorFactories
{
public:
    using SceneItemMaker = GraphicsItemEditor *(*)();
    // The renderer comes with the editor's deleter, so the model may own it.
    using RendererMaker = std::shared_ptr<ItemRenderer> (*)();

    static void registerSceneItem(const QString &className, SceneItemMaker maker);
    static void registerRenderer(const QString &className, RendererMaker maker);
    static void registerSheet(const QString &className, SheetDescriptor::Factory factory);

    // A new scene item, owned by the caller.
    static GraphicsItemEditor *createSceneItem(const QString &className);
    static std::shared_ptr<ItemRenderer> createRenderer(const QString &className);
    static SheetDescriptor::Factory sheetFactory(const QString &className);
};
