#include "Scene.h"

#include "EditorPixel/GraphicsItemEditor.h"
#include "MainWindowTitleManager.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"

Scene::Scene(QObject *parent) : QGraphicsScene(parent)
{
    setItemIndexMethod(NoIndex);
}

BasePage *Scene::currentPage() const
{
    ManagerCurrentPage *manager = ManagerCurrentPage::instance();
    return manager ? manager->currentPage() : nullptr;
}

QList<GraphicsItemEditor *> Scene::editorItems() const
{
    QList<GraphicsItemEditor *> found;
    for (QGraphicsItem *item : items()) {
        if (auto *editorItem = dynamic_cast<GraphicsItemEditor *>(item))
            found.append(editorItem);
    }
    return found;
}

GraphicsItemEditor *Scene::findItemByUid(const QString &uid) const
{
    for (GraphicsItemEditor *item : editorItems()) {
        if (item->uid() == uid)
            return item;
    }
    return nullptr;
}

void Scene::setFlagModified(bool modified)
{
    mModified = modified;
    if (MainWindowTitleManager *title = MainWindowTitleManager::instance())
        title->setModificationPending(modified);
    emit flagModifiedChanged(modified);
}

void Scene::markSaved()
{
    setFlagModified(false);
}
