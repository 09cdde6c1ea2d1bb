#pragma once

#include <QWidget>

class DraggableButton;
class PopupPanelExtComponents;

// One entry of the components popup: the button, then the component's name.
// A click beside the button is a click on it.
class WrapWidgetExtButton : public QWidget
{
    Q_OBJECT
public:
    // Takes the button as its child.
    WrapWidgetExtButton(PopupPanelExtComponents *parent, DraggableButton *button);

    DraggableButton *button() const { return mButton; }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    DraggableButton *mButton;
};
