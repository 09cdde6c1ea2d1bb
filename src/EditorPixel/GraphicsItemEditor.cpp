/*
 * Ties a graphics item to the data object it shows and answers questions about editability, page
 * and identity from that object, the page context and the scene. Programmatic changes share one
 * flag, raised for the duration of the Qt setter so that change handlers can tell them from user
 * actions. Most queries accept a missing scene or missing data and fall back to a neutral value.
 */
#include "GraphicsItemEditor.h"

#include "DatasMultiPart/BasePageData.h"
#include "DatasMultiPart/DataItemBase.h"
#include "EditorPixel/Scene.h"
#include "ManagerCurrentPage/ManagerFilterVisibility.h"
#include "Project/BasePage.h"

void GraphicsItemEditor::setItemSelected(bool selected)
{
    setSelected(selected);
}

void GraphicsItemEditor::setLayer(int value)
{
    // Layer 3 gives 31 and layer 4 gives 41, so z values between two layers stay free for other
    // items.
    setZValue(value * 10.0 + 1);
}

QPointF GraphicsItemEditor::pagePosition() const
{
    const Scene *scene = editorScene();
    return scene ? scene->mapToPage(pos()) : QPointF();
}

bool GraphicsItemEditor::isEditable() const
{
    // While isolation is active, items outside the isolated group are locked whatever their page
    // or own blocking state.
    if (ManagerFilterVisibility::instance()->isIsolationActive() && !mInIsolationGroup)
        return false;
    if (!belongsToCurrentPage())
        return false;
    return !isEditingBlocked();
}

void GraphicsItemEditor::releaseData()
{
    // Clearing the pointer makes later calls such as uid return their empty value instead of
    // reading deleted data.
    delete mData;
    mData = nullptr;
}

DataItemBase *GraphicsItemEditor::dataItemBase() const
{
    // Null both without data and when the object is not a component, so callers have to test the
    // result.
    return dynamic_cast<DataItemBase *>(mData);
}

Scene *GraphicsItemEditor::editorScene() const
{
    return qobject_cast<Scene *>(scene());
}

QString GraphicsItemEditor::uid() const
{
    return mData ? mData->getUID() : QString();
}

QString GraphicsItemEditor::htmlId() const
{
    return mData ? mData->cssClassName() : QString();
}

bool GraphicsItemEditor::belongsToCurrentPage() const
{
    const Scene *scene = editorScene();
    BasePage *page = scene ? scene->currentPage() : nullptr;
    return !page || page->pageData() == mContext.page();
}

QSizeF GraphicsItemEditor::minimumSize() const
{
    const DataItemBase *component = dataItemBase();
    return component ? component->minimumSize() : QSizeF(10, 10);
}

void GraphicsItemEditor::setPosSilently(const QPointF &pos)
{
    // The earlier value is restored rather than false, so a silent change nested in another does
    // not end the outer one too soon.
    const bool previous = mProgrammaticChange;
    mProgrammaticChange = true;
    setPos(pos);
    mProgrammaticChange = previous;
}

void GraphicsItemEditor::setRectSilently(const QRectF &rect)
{
    const bool previous = mProgrammaticChange;
    mProgrammaticChange = true;
    setRect(rect);
    mProgrammaticChange = previous;
}

void GraphicsItemEditor::setCentredRectSilently(const QRectF &rect)
{
    const QSizeF size = rect.size();
    // Only the size is used: a 40 by 20 rectangle becomes (-20, -10, 40, 20) wherever it was.
    setRectSilently(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size));
}

void GraphicsItemEditor::setRotationSilently(double angle)
{
    const bool previous = mProgrammaticChange;
    mProgrammaticChange = true;
    setRotation(angle);
    mProgrammaticChange = previous;
}

void GraphicsItemEditor::setXSilently(double x)
{
    setPosSilently(QPointF(x, pos().y()));
}

void GraphicsItemEditor::setYSilently(double y)
{
    setPosSilently(QPointF(pos().x(), y));
}

void GraphicsItemEditor::setSelectedSilently(bool selected)
{
    const bool previous = mProgrammaticChange;
    mProgrammaticChange = true;
    Scene *scene = editorScene();
    // The guard is restored to its earlier state as well, so a caller already holding it keeps it.
    const bool previousGuard = scene && scene->isSelectionGuarded();
    if (scene)
        scene->setSelectionGuard(true);
    setItemSelected(selected);
    if (scene)
        scene->setSelectionGuard(previousGuard);
    mProgrammaticChange = previous;
}
