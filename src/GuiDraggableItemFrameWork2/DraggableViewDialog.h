#pragma once

#include "Dialog.h"

// A dialog to try the draggable item view: five empty items, two levels of
// children allowed, the default delegate.
class DraggableViewDialog : public Dialog
{
    Q_OBJECT
public:
    explicit DraggableViewDialog(QWidget *parent = nullptr);
};
