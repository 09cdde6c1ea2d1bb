#pragma once

#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "MainToolBarAndMenu/DraggableButtonComponent.h"
#include "MainToolBarAndMenu/QuorMainToolbar.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"

#include <memory>

// Adds a component of the class to the page shown as a click on its button
// of the components palette adds it; the component added, selected, or null
// when none was.
inline PageItem *addThroughPalette(const QString &className)
{
    std::unique_ptr<DraggableButtonComponent> button(
        DraggableButtonComponent::forClass(nullptr, className, 1));
    QObject::connect(button.get(), &DraggableButton::dataClicked,
                     &QuorMainToolbar::addNewComponentThroughClick);
    button->click();
    const QList<PageItem *> selected = GuiObjectHandler::instance()->editorScene()->selectedPageItems();
    return selected.size() == 1 ? selected.first() : nullptr;
}
