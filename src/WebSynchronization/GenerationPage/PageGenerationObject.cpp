#include "PageGenerationObject.h"

#include "ComponentGenerationContext.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrapScreenContext.h"
#include "DatasMultiPart/BasePageData.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveVisibilityComp.h"
#include "DatasMultiPart/PageResponsiveData.h"
#include "DatasMultiPart/PageTemplateData.h"
#include "DatasMultiPart/ScreenKey.h"
#include "ItemGenerationContext.h"
#include "Project/BasePage.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

namespace {

// Generation reads the records, it never creates one.
bool isShownInPageLanguage(DataItemBase *component, const LangKey &language)
{
    LangKey key = language;
    key.setCreateIfMissing(false);
    const auto *record = dynamic_cast<DatasMultilingualComp *>(component->multilingualData(key));
    return !record || record->isVisibleInLanguage();
}

bool isVisibleOnSourceScreen(DataItemBase *component, const ScreenResponsive &screen)
{
    const auto *record =
        dynamic_cast<DataResponsiveVisibilityComp *>(component->responsiveData(ScreenKey(screen, false)));
    return !record || record->isVisible();
}

// The page height of the screen; false when the document has no record of it.
bool pageHeightOn(BasePageData *document, const ScreenResponsive &screen, int *height)
{
    PageResponsiveData *record = document ? document->pageResponsiveData(ScreenKey(screen, false)) : nullptr;
    if (!record)
        return false;
    *height = record->pageHeight();
    return true;
}

// How far a component following the page bottom moves down on each screen:
// the generated page's height less the document's (0 when one is unknown).
void setBottomOffsets(ItemGenerationContext &item, BasePageData *document)
{
    ComponentGenerationContext *context = item.componentContext();
    BasePageData *page = context->page() ? context->page()->pageData() : nullptr;
    for (const GenerationScreenPair &pair : context->screenPairs()) {
        const ScreenResponsive source = pair.source();
        int pageHeight = 0;
        int documentHeight = 0;
        const bool known =
            pageHeightOn(page, source, &pageHeight) && pageHeightOn(document, source, &documentHeight);
        item.bottomOffsets()[source] = known ? pageHeight - documentHeight : 0;
    }
}

bool isBottomLayer(BasePageData *document)
{
    const auto *layer = dynamic_cast<PageTemplateData *>(document);
    return layer && layer->layerKind() == PageTemplateData::LAYER_BOTTOM;
}

void collectTextWrapShapes(ComponentGenerationContext *context, BasePageData *document)
{
    SynchronizationProjectContext *sync = context->syncContext();
    TextWrappingShapeMaps *maps = sync ? &sync->textWrappingMaps() : nullptr;
    for (const GenerationScreenPair &pair : context->screenPairs()) {
        const ScreenResponsive source = pair.source();
        const PageGenerationObject::WrapParticipants participants =
            PageGenerationObject::wrapParticipants(context, document, source);
        const TextWrapScreenContext geometry(source, context->project(), maps);
        for (const TextWrapScreenContext::TextShapes &text :
             geometry.computeShapes(participants.texts, participants.obstacles))
            context->textWrapShapes()[text.uid][source] = text.shapes;
    }
}

} // namespace

PageGenerationObject::WrapParticipants
PageGenerationObject::wrapParticipants(ComponentGenerationContext *context, BasePageData *document,
                                       const ScreenResponsive &screen)
{
    WrapParticipants participants;
    if (!context || !document)
        return participants;
    const bool editorView = context->generationType() == SynchronizationProjectContext::EDITOR_VIEW;
    for (DataSerializableItem *item : document->items()) {
        auto *component = dynamic_cast<DataItemBase *>(item);
        if (!component || !isVisibleOnSourceScreen(component, screen))
            continue;
        if (!editorView && !isShownInPageLanguage(component, context->langKey()))
            continue;
        if (component->isTextWrapTarget())
            participants.texts.append(component);
        if (component->textWrapping().typeWrap() != TextWrappingProperties::WRAPPING_NONE)
            participants.obstacles.append(component);
    }
    return participants;
}

void PageGenerationObject::writeComponents(ComponentGenerationContext *context, BasePage *document)
{
    BasePageData *data = document ? document->pageData() : nullptr;
    if (!context || !data)
        return;
    collectTextWrapShapes(context, data);
    const bool editorView = context->generationType() == SynchronizationProjectContext::EDITOR_VIEW;
    const bool bottomLayer = isBottomLayer(data);
    const QList<DataSerializableItem *> items = data->items().toList();
    for (DataSerializableItem *item : items) {
        auto *component = dynamic_cast<DataItemBase *>(item);
        QString html;
        if (!component || editorView || isShownInPageLanguage(component, context->langKey())) {
            ItemGenerationContext itemContext(context);
            if (component && (bottomLayer || component->typeLockToBottom() == 1))
                setBottomOffsets(itemContext, data);
            item->generateHtml(&itemContext);
            html = itemContext.html();
        }
        html += QLatin1Char('\n');
        if (component && component->isFloat())
            context->floatingComponentsHtml() += html;
        else
            context->componentsHtml() += html;
    }
}
