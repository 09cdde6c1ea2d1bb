#include "EditorRegistry.h"

#include "ComponentItems/Audio/RendererAudio.h"
#include "ComponentItems/ClassicComponents/Text/RendererText.h"
#include "ComponentItems/Ecwid/EcwidRenderer.h"
#include "ComponentItems/HtmlCode/RendererHtml.h"
#include "ComponentItems/Image/RendererImage.h"
#include "ComponentItems/Video/RendererVideo.h"
#include "EditorPixel/MagneticGuideItem.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/SheetMagneticGuideMainWidget.h"
#include "Registry/EditorFactories.h"

namespace {

template<class Item> GraphicsItemEditor *makeEditorSceneItem()
{
    return new Item();
}

template<class Renderer> std::shared_ptr<ItemRenderer> makeEditorRenderer()
{
    return std::make_shared<Renderer>();
}

template<class Sheet> SheetWidget *makeEditorSheet()
{
    return new Sheet(nullptr);
}

} // namespace

void registerEditorHooks()
{
    // Scene items of the placed objects.
    EditorFactories::registerSceneItem(QStringLiteral("PageItem"), &makeEditorSceneItem<PageItem>);
    EditorFactories::registerSceneItem(QStringLiteral("MagneticGuideItem"),
                                       &makeEditorSceneItem<MagneticGuideItem>);

    // Renderers of the component kinds.
    EditorFactories::registerRenderer(QStringLiteral("RendererAudio"), &makeEditorRenderer<RendererAudio>);
    EditorFactories::registerRenderer(QStringLiteral("RendererHtml"), &makeEditorRenderer<RendererHtml>);
    EditorFactories::registerRenderer(QStringLiteral("RendererImage"), &makeEditorRenderer<RendererImage>);
    EditorFactories::registerRenderer(QStringLiteral("RendererText"), &makeEditorRenderer<RendererText>);
    EditorFactories::registerRenderer(QStringLiteral("RendererVideo"), &makeEditorRenderer<RendererVideo>);
    EditorFactories::registerRenderer(QStringLiteral("EcwidRenderer"), &makeEditorRenderer<EcwidRenderer>);

    // Property tabs.
    EditorFactories::registerSheet(QStringLiteral("SheetMagneticGuideMainWidget"),
                                   &makeEditorSheet<SheetMagneticGuideMainWidget>);
}
