#include "DataItemText.h"

#include "ComponentItems/WebAnchor/SExplorerLinksAndAnchors.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "Registry/EditorFactories.h"
#include "SContext.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QCoreApplication>

void DataItemText::exploreChildren(SExplorer *explorer)
{
    auto *linksExplorer = dynamic_cast<SExplorerLinksAndAnchors *>(explorer);
    if (!linksExplorer)
        return;
    for (LangKey key : linksExplorer->langKeys()) {
        key.setCreateIfMissing(false);
        DataMultiLingualText *text = mMlng.get(key);
        if (!text)
            continue;
        for (EntityLink &link : text->links())
            link.explore(explorer);
    }
}

void DataItemText::removeScreen(const ScreenResponsive &screen)
{
    if (!mResp.isEmpty())
        mResp.remove(screen);
    for (const QString &code : mMlng.languages()) {
        if (DataMultiLingualText *text = mMlng.get(code, false))
            text->format().removeScreen(screen);
    }
}

void DataItemText::collectResources(ResourceUsageCollector *collector)
{
    // Every language the text holds, also one the project no longer lists:
    // a file linked there must not be purged while the text keeps it.
    for (const QString &code : mMlng.languages()) {
        DataMultiLingualText *text = mMlng.get(code, false);
        if (!text)
            continue;
        for (EntityLink &link : text->links())
            link.collectResources(collector);
    }
}

ComponentDescriptor DataItemText::descriptor() const
{
    ComponentDescriptor descriptor;
    descriptor.icon = QStringLiteral(":/components/text.png");
    descriptor.name = QCoreApplication::translate("DataItemText", "Text");
    SheetDescriptor textTab;
    textTab.icon = QStringLiteral(":/components/text.png");
    textTab.factory = EditorFactories::sheetFactory(QStringLiteral("SheetTextMainWidget"));
    descriptor.sheets.append(textTab);
    descriptor.sheets.append(SharedSheetDescriptors::effect());
    descriptor.sheets.append(SharedSheetDescriptors::geometry());
    return descriptor;
}

int DataItemText::layoutMarginA(ItemGenerationContext *context) const
{
    return context && context->isEditorView() ? mInnerMargin : 0;
}

int DataItemText::layoutMarginB(ItemGenerationContext *context) const
{
    return context && context->isEditorView() ? mInnerMargin : 0;
}

bool DataItemText::supportsFeature(int flag) const
{
    return flag == FEATURE_ROTATE || DataItemBase::supportsFeature(flag);
}

ContentState DataItemText::contentState(const LangKey &key) const
{
    // Looked up only: the container creates nothing for a key that does not ask to.
    auto &languages = const_cast<DatasMultilingual<DataMultiLingualText> &>(mMlng);
    const DataMultiLingualText *text = languages.get(key.code(), false);
    return text && text->isEmpty() ? ContentState::Empty : ContentState::Normal;
}

ItemRenderer *DataItemText::renderer()
{
    if (!mRenderer)
        mRenderer = EditorFactories::createRenderer(QStringLiteral("RendererText"));
    return mRenderer.get();
}

void DataItemText::sync()
{
    DataItemBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("mlng"), mMlng);
    c.sync(QStringLiteral("bg_col_editor"), mBgColEditor);
    c.sync(QStringLiteral("inner_margin"), mInnerMargin);
    c.sync(QStringLiteral("vertical_align"), mVerticalAlign);
}
