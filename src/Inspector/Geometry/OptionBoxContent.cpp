/*
 * Gives derived contents a vertical layout without margins to fill, and turns a header toggle into
 * modified().
 */
#include "OptionBoxContent.h"

#include <QLabel>
#include <QVBoxLayout>

OptionBoxContent::OptionBoxContent(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void OptionBoxContent::onToggled(bool)
{
    // The new state is not passed on; listeners ask the box for it.
    emit modified();
}

void OptionBoxContent::addDescription(const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setWordWrap(true);
    // Appended at the end, so call it before adding other widgets.
    layout()->addWidget(label);
}
