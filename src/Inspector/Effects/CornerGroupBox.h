#pragma once

#include "Inspector/GroupBoxExpandableInspector.h"

class CornerProperty;
class CornerWidget;

// The "Corner" box of a component's sheet: its header turns the corners on or
// off, its content edits the rest. One modified() per edit.
class CornerGroupBox : public GroupBoxExpandableInspector
{
    Q_OBJECT
public:
    explicit CornerGroupBox(QWidget *parent = nullptr);

    // Shows the property (owned by the component) and edits it from now on,
    // without any signal.
    void bindProperty(CornerProperty *property);
    CornerWidget *contentWidget() const { return mContent; }

private:
    CornerWidget *mContent;
};
