/*
 * Keeps three separate tables from class names to maker functions, filled by the register
 * functions and consulted by the create functions. The model can thus obtain editor objects by
 * name without including their classes.
 */
#include "EditorFactories.h"

#include "LogRecord.h"

#include <QHash>

namespace {

// One table type serves the three kinds of maker; Maker must be a pointer-like type that nullptr
// can stand for.
template<class Maker> struct EditorMakerTable
{
    QHash<QString, Maker> makers;

    // Null without an editor; an unknown name once the editor registered its
    // makers is a fault of the program.
    Maker find(const QString &className) const
    {
        const Maker maker = makers.value(className, nullptr);
        // An empty table means no editor and stays silent; a filled one reports the missing name.
        // Emptiness is judged per table.
        if (!maker && !makers.isEmpty())
            LOG_RECORD(LogRecord::Invariant) << "EditorFactories: nothing registered as " << className;
        return maker;
    }
};

EditorMakerTable<EditorFactories::SceneItemMaker> &sceneItemMakers()
{
    // Created on first use, so registration does not depend on the initialisation order of other
    // statics.
    static EditorMakerTable<EditorFactories::SceneItemMaker> table;
    return table;
}

EditorMakerTable<EditorFactories::RendererMaker> &rendererMakers()
{
    static EditorMakerTable<EditorFactories::RendererMaker> table;
    return table;
}

EditorMakerTable<SheetDescriptor::Factory> &sheetFactories()
{
    static EditorMakerTable<SheetDescriptor::Factory> table;
    return table;
}

} // namespace

void EditorFactories::registerSceneItem(const QString &className, SceneItemMaker maker)
{
    // A second registration under the same name replaces the first.
    sceneItemMakers().makers.insert(className, maker);
}

void EditorFactories::registerRenderer(const QString &className, RendererMaker maker)
{
    rendererMakers().makers.insert(className, maker);
}

void EditorFactories::registerSheet(const QString &className, SheetDescriptor::Factory factory)
{
    sheetFactories().makers.insert(className, factory);
}

GraphicsItemEditor *EditorFactories::createSceneItem(const QString &className)
{
    const SceneItemMaker maker = sceneItemMakers().find(className);
    return maker ? maker() : nullptr;
}

std::shared_ptr<ItemRenderer> EditorFactories::createRenderer(const QString &className)
{
    const RendererMaker maker = rendererMakers().find(className);
    return maker ? maker() : nullptr;
}

SheetDescriptor::Factory EditorFactories::sheetFactory(const QString &className)
{
    // Hands out the factory itself, uncalled; the caller must test it for null.
    return sheetFactories().find(className);
}
