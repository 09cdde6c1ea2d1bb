#pragma once

#include "Inspector/GroupBoxExpandableInspector.h"

class RollOverProperty;
class RollOverWidget;

// The "Roll over effect" box of a picture's sheet: its header turns the
// roll-over on or off, its content chooses the picture shown. One
// modified() per edit.
class RollOverGroupBox : public GroupBoxExpandableInspector
{
    Q_OBJECT
public:
    explicit RollOverGroupBox(QWidget *parent = nullptr);

    // Shows the property (owned by the component) and edits it from now on,
    // without any signal.
    void bindProperty(RollOverProperty *property);
    RollOverWidget *contentWidget() const { return mContent; }

private:
    RollOverWidget *mContent;
};
