/*
 * Builds an empty page with the same margins and spacing as the FTP and local publication pages.
 */
#include "WidgetUndefinedPublication.h"

#include <QVBoxLayout>

WidgetUndefinedPublication::WidgetUndefinedPublication(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
}
