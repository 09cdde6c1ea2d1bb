/*
 * Publishes an audio file as an HTML audio element and describes the component to the editor.
 * generateHtml builds the element only outside the editor's view, from the same mLink that
 * contentState tests, collectResources reports and sync stores. The editor's sheet and renderer
 * are obtained by name through EditorFactories, so this code includes neither class.
 */
#include "DataItemAudio.h"

#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "HTMLUtils.h"
#include "Registry/EditorFactories.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SContext.h"
#include "WebSynchronization/GenerationImages/ResourceFilePath.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QCoreApplication>

void DataItemAudio::generateHtml(ItemGenerationContext *context)
{
    ComponentGenerationContext *components = context->componentContext();
    // Requests the player module for the page, in the editor's view as well.
    components->modules().plyr = true;
    DataItemBase::generateHtml(context);
    // The item counter goes into the id to tell several players on one page apart.
    const QString id = QStringLiteral("trvo-audiounid%1").arg(components->itemCounter());
    QString inner;
    if (!context->isEditorView()) {
        const QString src = ResourceFilePath::mediaSourceUrl(components, mLink);
        CssBlock *own = context->globalBlocks().block(0);
        own->setProperty(QStringLiteral("display"), QStringLiteral("flex"));
        own->setProperty(QStringLiteral("align-items"), QStringLiteral("center"));
        inner =
            QStringLiteral("<audio id=\"%1\" style='height:100%' controls class=\"trvo-audio\" >\n").arg(id);
        // An empty src would make the browser fetch the page itself.
        if (!src.isEmpty())
            inner += QStringLiteral("<source src=\"%1\" type=\"audio/mp3\" />\n")
                         .arg(HTMLUtils::encodeToHtmlAttribute(src));
        inner += QStringLiteral("</audio>\n");
    }
    // The three values are put in by one arg() call. With chained calls, a percent sign followed
    // by a digit in an earlier value, such as %20 in a URL, could be taken for a place to fill.
    const QString html = QStringLiteral("<div %1 class='%2'>%3</div>")
                             .arg(wrapperAttributes(context), context->compId(), inner);
    context->html() = wrapHtmlWithScreenVisibility(context, html);
}

void DataItemAudio::removeScreen(const ScreenResponsive &screen)
{
    if (!mResp.isEmpty())
        mResp.remove(screen);
}

void DataItemAudio::collectResources(ResourceUsageCollector *collector)
{
    // Passed by address, so the collector works on this item's own link and not on a copy.
    collector->visitResource(&mLink);
}

ComponentDescriptor DataItemAudio::descriptor() const
{
    ComponentDescriptor descriptor;
    descriptor.icon = QStringLiteral(":/components/audio.png");
    descriptor.name = QCoreApplication::translate("DataItemAudio", "Audio zone");
    SheetDescriptor mainTab;
    mainTab.icon = QStringLiteral(":/components/audio.png");
    mainTab.factory = EditorFactories::sheetFactory(QStringLiteral("SheetAudioMainWidget"));
    descriptor.sheets.append(mainTab);
    descriptor.sheets.append(SharedSheetDescriptors::textWrapping());
    descriptor.sheets.append(SharedSheetDescriptors::geometry());
    return descriptor;
}

ContentState DataItemAudio::contentState(const LangKey &key) const
{
    // The file is the same in every language, so the key plays no part.
    Q_UNUSED(key)
    return mLink.isUuidResEmpty() ? ContentState::Empty : ContentState::Normal;
}

ItemRenderer *DataItemAudio::renderer()
{
    // If the factory gives no renderer, the result is null and the next call tries again. The item
    // keeps ownership; callers get a plain pointer.
    if (!mRenderer)
        mRenderer = EditorFactories::createRenderer(QStringLiteral("RendererAudio"));
    return mRenderer.get();
}

void DataItemAudio::sync()
{
    DataItemBase::sync();
    SContext &c = context();
    // The keys name the values in the serialised data; a renamed key no longer meets values kept
    // under the old name.
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("mlng"), mMlng);
    c.sync(QStringLiteral("link"), mLink);
}
