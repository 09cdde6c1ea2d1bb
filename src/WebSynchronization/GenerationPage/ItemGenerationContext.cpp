/*
 * Gives one component its view of the page's shared generation context: run and language questions
 * are passed on, and CSS is filed in the shared rule maps under class names built from the
 * component's id. The id starts as a running number and is replaced once a scene item is set.
 */
#include "ItemGenerationContext.h"

#include "ComponentGenerationContext.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/SceneItemInterface.h"
#include "Registry/GlobalConstants.h"

ItemGenerationContext::ItemGenerationContext(ComponentGenerationContext *componentContext)
    : mComponentContext(componentContext)
{
    // The number is used up even when setGraphicsItem() later replaces the id. The context is
    // dereferenced here and in the getters, so it must not be null.
    setItemId(QString::number(componentContext->takeItemNumber()));
}

SynchronizationProjectContext *ItemGenerationContext::syncContext() const
{
    return mComponentContext->syncContext();
}

Project *ItemGenerationContext::project() const
{
    return mComponentContext->project();
}

const LangKey &ItemGenerationContext::langKey() const
{
    return mComponentContext->langKey();
}

QList<GenerationScreenPair> ItemGenerationContext::screenList() const
{
    return mComponentContext->screenPairs();
}

int ItemGenerationContext::generationType() const
{
    return mComponentContext->generationType();
}

void ItemGenerationContext::setItemId(const QString &id)
{
    mCompId = QStringLiteral("comp_") + id;
    mCompVisId = QStringLiteral("compVis_") + id;
}

void ItemGenerationContext::setGraphicsItem(const SceneItemInterface *item)
{
    mRotation = item->itemRotation();
    // The CSS accessors build their selector from the current id, so the item must be set before
    // rules are filed; earlier ones would stay under the old class.
    setItemId(item->htmlId());
    mTextWrapShapes = item->textWrapShapes();
    // An item without component data leaves the frame offset as it was.
    if (DataItemBase *component = item->dataItemBase())
        mFrameOffset = component->editorFrameOffset();
}

CssSelectorBlocks &ItemGenerationContext::globalBlocks()
{
    return mComponentContext->css().globalBlocks(GlobalConstants::CSS_CLASS_SELECTOR + mCompId);
}

ScreenCssMap &ItemGenerationContext::screenCss()
{
    return mComponentContext->css().screenBlocks(GlobalConstants::CSS_CLASS_SELECTOR + mCompId);
}

ScreenCssMap &ItemGenerationContext::visibilityCss()
{
    // Uses the second class, so these rules stay apart from those of screenCss(): ".compVis_7"
    // beside ".comp_7", if the class selector is a dot.
    return mComponentContext->css().screenBlocks(GlobalConstants::CSS_CLASS_SELECTOR + mCompVisId);
}
