#pragma once

#include "Inspector/GroupBoxExpandableInspector.h"

class StateButtonProperty;
class StateButtonWidget;

// A collapsible inspector box around the editor of an optional state (the
// hover state of a button): its header check box switches the state on or
// off. Edits the state with the underline row and without picture.
class StateButtonBox : public GroupBoxExpandableInspector
{
    Q_OBJECT
public:
    explicit StateButtonBox(const QString &title, QWidget *parent = nullptr);

    // Binds the editor and shows whether the state is on, without signals.
    void setState(int *renderingType, StateButtonProperty *state);
    StateButtonWidget *stateWidget() const { return mWidget; }

private:
    StateButtonWidget *mWidget;
};
