#pragma once

#include "Inspector/GroupBoxExpandableInspector.h"

class BlurProperty;
class BlurWidget;

// The "Blur" box of a component's sheet: its header turns the blur on or
// off, its content edits the rest. One modified() per edit.
class BlurGroupBox : public GroupBoxExpandableInspector
{
    Q_OBJECT
public:
    explicit BlurGroupBox(QWidget *parent = nullptr);

    // Shows the property (owned by the component) and edits it from now on,
    // without any signal.
    void bindProperty(BlurProperty *property);
    BlurWidget *contentWidget() const { return mContent; }

private:
    BlurWidget *mContent;
};
