#include "MenuEdition.h"

#include "EditorPixel/ChangeDispositionComponentHandler.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/SceneEditorActionsHandler.h"

MenuEdition::MenuEdition(QWidget *parent, int, SceneEditorActionsHandler *handler, bool)
    : QMenu(tr("Edit"), parent), mHandler(handler)
{
    using H = SceneEditorActionsHandler;
    Scene *scene = handler->scene();
    const QList<GraphicsItemEditor *> selection = scene->selectedEditorItems();
    addEditAction(tr("Cut"), &H::cutSelectedElements, !H::copyableItems(selection).isEmpty());
    addEditAction(tr("Copy"), &H::copySelectedElements, !H::copyableItems(selection).isEmpty());
    addEditAction(tr("Paste"), &H::pasteElements, H::canPaste());
    addEditAction(tr("Duplicate"), &H::duplicateSelectedElements, !H::duplicableItems(selection).isEmpty());
    addEditAction(tr("Delete"), &H::deleteSelectedElements, !H::deletableItems(selection).isEmpty());
    addSeparator();
    addEditAction(tr("Select all"), &H::selectAllElements, H::canSelectAll(scene));
    addEditAction(tr("Unselect all"), &H::unselectAllElements, H::canUnselectAll(scene));
    addSeparator();
    addEditAction(tr("Attach"), &H::attachSelectedElements, !H::attachableItems(selection).isEmpty());
    addEditAction(tr("Detach"), &H::detachSelectedElements, !H::detachableItems(selection).isEmpty());
    addEditAction(tr("Attach to page bottom"), &H::attachToPageBottomSelectedElements,
                  !H::bottomAnchorableItems(selection).isEmpty());
    addEditAction(tr("Detach from page bottom"), &H::detachFromPageBottomSelectedElements,
                  !H::bottomDetachableItems(selection).isEmpty());
    addEditAction(tr("Isolate"), &H::isolateSelectedElements, !H::isolatableItems(selection).isEmpty());
    addEditAction(tr("Lock"), &H::lockElements, !H::lockableItems(selection).isEmpty());
    addEditAction(tr("Unlock"), &H::unlockElements, !H::unlockableItems(selection).isEmpty());
    addEditAction(tr("Hide on this screen"), &H::hideElements, !H::itemsVisibleOnScreen(selection).isEmpty());
    addEditAction(tr("Show on this screen"), &H::showElements, !H::itemsHiddenOnScreen(selection).isEmpty());
    addEditAction(tr("Hide in this language"), &H::hideElementsInCurrentLang,
                  !H::itemsVisibleInLanguage(selection).isEmpty());
    addEditAction(tr("Show in this language"), &H::showElementsInCurrentLang,
                  !H::itemsHiddenInLanguage(selection).isEmpty());
    addSeparator();
    addEditAction(tr("Bring to front"), &H::bringFront, !H::itemsBelowHighestZ(scene, selection).isEmpty());
    addEditAction(tr("Bring forward"), &H::bringUp, !H::itemWithHigherOverlap(scene, selection).isEmpty());
    addEditAction(tr("Send backward"), &H::bringDown, !H::itemWithLowerOverlap(scene, selection).isEmpty());
    addEditAction(tr("Send to back"), &H::bringBack, !H::itemsAboveLowestZ(scene, selection).isEmpty());
    handler->dispositionHandler()->addMenu(this);
}

void MenuEdition::addEditAction(const QString &text, Slot slot, bool enabled)
{
    QAction *action = addAction(text, mHandler, slot);
    action->setEnabled(enabled);
}
