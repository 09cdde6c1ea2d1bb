#pragma once

#include "PopupMenu.h"
#include "Properties/FilterGraphicsItem.h"

class FilterGraphicProperty;

// The popup of the "Add filter" button: one row per filter kind the
// property does not use yet. It deletes itself when it closes.
class PopupFiltersWidget : public PopupMenu
{
    Q_OBJECT
public:
    PopupFiltersWidget(QWidget *parent, const FilterGraphicProperty *property);

signals:
    void filterSelected(FilterGraphicsItem item);

public slots:
    void onFilterSelected(FilterGraphicsItem item);
};
