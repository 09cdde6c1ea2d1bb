/*
 * Sets up a list with alternating row colours that keeps its insertion order.
 */
#include "ListProjectPellion1Widget.h"

ListProjectPellion1Widget::ListProjectPellion1Widget(QWidget *parent) : QListWidget(parent)
{
    setAlternatingRowColors(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSortingEnabled(false);
}
