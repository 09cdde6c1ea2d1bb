#pragma once

#include "Inspector/GroupBoxExpandableInspector.h"

class BorderProperty;
class BorderWidget;

// The "Border" box of a component's sheet: its header turns the border on or
// off, its content edits the rest. One modified() per edit.
class BorderGroupBox : public GroupBoxExpandableInspector
{
    Q_OBJECT
public:
    explicit BorderGroupBox(QWidget *parent = nullptr);

    // Shows the property (owned by the component) and edits it from now on,
    // without any signal.
    void bindProperty(BorderProperty *property);
    BorderWidget *contentWidget() const { return mContent; }

private:
    BorderWidget *mContent;
};
