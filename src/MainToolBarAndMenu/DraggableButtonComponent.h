#pragma once

#include "MainToolBarAndMenu/DraggableButton.h"

class DataItemBase;

// A palette button for a new component of one kind.
class DraggableButtonComponent : public DraggableButton
{
    Q_OBJECT
public:
    // Takes the component and deletes it once its XML is the button's data.
    // On a tool bar or in a popup the button shows the component's icon.
    DraggableButtonComponent(QWidget *parent, DataItemBase *component, int kind);

    // The button for a new component of the registered class; null when the
    // class registry does not create a component of that name, or when the
    // editing scene cannot show it yet.
    static DraggableButtonComponent *forClass(QWidget *parent, const QString &className, int kind);
};
