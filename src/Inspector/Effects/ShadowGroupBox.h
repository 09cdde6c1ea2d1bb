#pragma once

#include "Inspector/GroupBoxExpandableInspector.h"

class ShadowProperty;
class ShadowWidget;

// The "Shadow" box of a component's sheet: its header turns the shadow on or
// off, its content edits the rest. One modified() per edit.
class ShadowGroupBox : public GroupBoxExpandableInspector
{
    Q_OBJECT
public:
    explicit ShadowGroupBox(QWidget *parent = nullptr);

    // Shows the property (owned by the component) and edits it from now on,
    // without any signal.
    void bindProperty(ShadowProperty *property);
    ShadowWidget *contentWidget() const { return mContent; }

private:
    ShadowWidget *mContent;
};
