/*
 * Sets up an icon-mode list as a fixed grid that rewraps when resized and whose items cannot be
 * dragged.
 */
#include "FontAwesomePanelResultWidget.h"

FontAwesomePanelResultWidget::FontAwesomePanelResultWidget(QWidget *parent) : QListWidget(parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setIconSize(QSize(50, 50));
    setSpacing(5);
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setMovement(QListView::Static);
    setGridSize(QSize(90, 90));
}
