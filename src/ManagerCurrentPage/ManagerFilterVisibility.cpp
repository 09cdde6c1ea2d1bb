/*
 * Changes the filter options and the isolation group, then signals so that listeners read the new
 * state. The flags on the scene items and mIsolationActive change together, before the signal.
 */
#include "ManagerFilterVisibility.h"

#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"

void ManagerFilterVisibility::setOptions(int options)
{
    mSettings.setOptions(options);
    emit visibilityFilteringChanged();
}

void ManagerFilterVisibility::isolateElements(const QStringList &uids)
{
    if (Scene *scene = GuiObjectHandler::instance()->editorScene()) {
        // The previous group is emptied first; otherwise its items would stay in the new one.
        leaveIsolationGroup(scene);
        for (const QString &uid : uids) {
            // The cast gives null for an unknown uid and for an item of another class.
            if (auto *item = dynamic_cast<PageItem *>(scene->findItemByUid(uid)))
                item->setInIsolationGroup(true);
        }
        scene->clearSelection();
    }
    mIsolationActive = true;
    emit isolationGroupStateChanged();
}

void ManagerFilterVisibility::closeIsolation()
{
    if (!mIsolationActive)
        return;
    if (Scene *scene = GuiObjectHandler::instance()->editorScene()) {
        leaveIsolationGroup(scene);
        scene->clearSelection();
    }
    mIsolationActive = false;
    emit isolationGroupStateChanged();
}

void ManagerFilterVisibility::clear()
{
    // Set directly rather than through setOptions(), so that the filter signal goes out once,
    // after isolation has ended.
    mSettings.setOptions(FilterDisplaySettings::DEFAULT_OPTIONS);
    closeIsolation();
    emit visibilityFilteringChanged();
}

void ManagerFilterVisibility::leaveIsolationGroup(Scene *scene)
{
    for (GraphicsItemEditor *item : scene->editorItems())
        item->setInIsolationGroup(false);
}
