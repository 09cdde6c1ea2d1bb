#pragma once

#include "Inspector/GroupBoxExpandableInspector.h"

class ParallaxProperty;
class ParallaxWidget;

// The "Parallax" box of a colour zone's sheet: its header turns the
// parallax of the background picture on or off, its content sets the speed.
// One modified() per edit.
class ParallaxBox : public GroupBoxExpandableInspector
{
    Q_OBJECT
public:
    explicit ParallaxBox(QWidget *parent = nullptr);

    // Shows the property (owned by the component) and edits it from now on,
    // without any signal.
    void bindProperty(ParallaxProperty *property);
    ParallaxWidget *contentWidget() const { return mContent; }

private:
    ParallaxWidget *mContent;
};
