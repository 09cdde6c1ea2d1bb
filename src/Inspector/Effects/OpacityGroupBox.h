#pragma once

#include "Inspector/GroupBoxExpandableInspector.h"

class OpacityProperty;
class OpacityWidget;

// The "Opacity" box of a component's sheet: its header turns the opacity on or
// off, its content edits the rest. One modified() per edit.
class OpacityGroupBox : public GroupBoxExpandableInspector
{
    Q_OBJECT
public:
    explicit OpacityGroupBox(QWidget *parent = nullptr);

    // Shows the property (owned by the component) and edits it from now on,
    // without any signal.
    void bindProperty(OpacityProperty *property);
    OpacityWidget *contentWidget() const { return mContent; }

private:
    OpacityWidget *mContent;
};
