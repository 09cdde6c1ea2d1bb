/*
 * Wraps one gradient control, bound once to the component's gradient, and passes its modified() on
 * as the page's own.
 */
#include "GradientPage.h"

#include "Controls/Color/GradientCtrl.h"

#include <QVBoxLayout>

GradientPage::GradientPage(QWidget *parent, WGradient *gradient)
    : QWidget(parent), mControl(new GradientCtrl(this, ColorPickerOptions(0)))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Replaces the height of 110 that the control fixed in its own constructor.
    mControl->setFixedSize(120, 100);
    mControl->bindGradient(gradient);
    layout->addWidget(mControl);
    connect(mControl, &GradientCtrl::modified, this, &GradientPage::modified);
}
