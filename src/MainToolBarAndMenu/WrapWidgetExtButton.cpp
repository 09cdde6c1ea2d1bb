#include "WrapWidgetExtButton.h"

#include "MainToolBarAndMenu/DraggableButton.h"
#include "MainToolBarAndMenu/PopupPanelExtComponents.h"

#include <QHBoxLayout>
#include <QLabel>

WrapWidgetExtButton::WrapWidgetExtButton(PopupPanelExtComponents *parent, DraggableButton *button)
    : QWidget(parent), mButton(button)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button);
    auto *label = new QLabel(button->componentLabel(), this);
    label->setWordWrap(true);
    // Its own font set back: the label keeps it whatever style reaches it later.
    label->setFont(QFont(label->font()));
    // The name takes the rest of the cell, so that it wraps only when the
    // cell is too narrow for it, and its lines set the row's height.
    layout->addWidget(label, 1);
}

void WrapWidgetExtButton::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    mButton->onClick();
}
