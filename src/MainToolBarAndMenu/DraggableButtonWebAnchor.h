#pragma once

#include "MainToolBarAndMenu/DraggableButton.h"

class DataWebAnchor;

// The palette button for a new web anchor, placed 120 pixels down the page.
class DraggableButtonWebAnchor : public DraggableButton
{
    Q_OBJECT
public:
    // Takes the anchor and deletes it once its XML is the button's data.
    DraggableButtonWebAnchor(QWidget *parent, DataWebAnchor *anchor, int kind);
};
