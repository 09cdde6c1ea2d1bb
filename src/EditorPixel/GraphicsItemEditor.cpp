#include "GraphicsItemEditor.h"

#include "DatasMultiPart/DataItemBase.h"
#include "EditorPixel/Scene.h"
#include "Project/BasePage.h"

GraphicsItemEditor::GraphicsItemEditor(DataSerializableItem *data, BasePageData *page)
    : mData(data), mPage(page)
{}

GraphicsItemEditor::~GraphicsItemEditor() = default;

QString GraphicsItemEditor::uid() const
{
    return mData ? mData->getUID() : QString();
}

DataItemBase *GraphicsItemEditor::dataItemBase() const
{
    return dynamic_cast<DataItemBase *>(mData.get());
}

bool GraphicsItemEditor::belongsToCurrentPage() const
{
    auto *editorScene = qobject_cast<Scene *>(scene());
    BasePage *current = editorScene ? editorScene->currentPage() : nullptr;
    return !current || current->pageData() == mPage;
}
