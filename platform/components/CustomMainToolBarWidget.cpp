/*
 * Sets the background and size policy that derived widgets start with.
 */
#include "CustomMainToolBarWidget.h"

CustomMainToolBarWidget::CustomMainToolBarWidget(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
}
