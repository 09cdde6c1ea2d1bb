#pragma once

#include "Inspector/GroupBoxExpandableInspector.h"

class StateOverSubMenuProperty;
class StateOverSubMenuWidget;

// The "Over state sub menu" box: its header switches a menu's hover look on
// or off, its content edits the hover colours.
class StateOverSubMenuBox : public GroupBoxExpandableInspector
{
    Q_OBJECT
public:
    explicit StateOverSubMenuBox(QWidget *parent = nullptr);

    // Binds the content and shows the record's switch without a signal.
    void setProperty(StateOverSubMenuProperty *property);
    StateOverSubMenuWidget *content() const { return mContent; }

private:
    StateOverSubMenuWidget *mContent;
};
