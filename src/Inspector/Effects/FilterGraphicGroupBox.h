#pragma once

#include "Inspector/GroupBoxExpandableInspector.h"

class FilterGraphicProperty;
class FilterGraphicWidget;

// The "Graphic filters" box of a picture's or colour zone's sheet: its
// header turns the filters on or off, its content edits the list. One
// modified() per edit.
class FilterGraphicGroupBox : public GroupBoxExpandableInspector
{
    Q_OBJECT
public:
    explicit FilterGraphicGroupBox(QWidget *parent = nullptr);

    // Shows the property (owned by the component) and edits it from now on,
    // without any signal.
    void bindProperty(FilterGraphicProperty *property);
    FilterGraphicWidget *contentWidget() const { return mContent; }

private:
    FilterGraphicWidget *mContent;
};
