#pragma once

#include "MainToolBarAndMenu/DraggableButton.h"

class DataMagneticGuide;

// A palette button adding a magnetic guide of one orientation, by a click
// or a drop on the page.
class DraggableButtonMagneticGuide : public DraggableButton
{
    Q_OBJECT
public:
    // Takes the guide, which becomes the button's drag data.
    DraggableButtonMagneticGuide(QWidget *parent, int orientation, DataMagneticGuide *guide, int buttonKind);
};
