/*
 * Wraps one colour picker that offers alpha, bound once to the component's colour, and passes its
 * modified() on as the page's own.
 */
#include "UniColorPage.h"

#include "Controls/Color/ColorPicker.h"

#include <QVBoxLayout>

UniColorPage::UniColorPage(QWidget *parent, WColorRGBA *color)
    : QWidget(parent), mPicker(new ColorPicker(this, ColorPickerOptions(0)))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(5);
    mPicker->setFixedSize(50, 50);
    mPicker->bindWColor(color);
    layout->addWidget(mPicker);
    connect(mPicker, &ColorPickerButton::modified, this, &UniColorPage::modified);
}
