#pragma once

#include "MainToolBarAndMenu/DraggableButton.h"

class DataItemFormV2Input;

// A form tab's button for a new input of one kind bound to that form:
// dragged onto the page or clicked, it adds the input, which names the form
// whatever content a new input of its kind starts with.
class DraggableFormV2ButtonInput : public DraggableButton
{
    Q_OBJECT
public:
    // Takes the prototype, which names the form, and deletes it once its
    // XML is the button's data. Shows the input kind's icon and name.
    DraggableFormV2ButtonInput(QWidget *parent, DataItemFormV2Input *prototype);

    QString formUid() const { return mFormUid; }

protected:
    void prepareFreshComponent(DataItemBase *component) const override;

private:
    QString mFormUid;
};
