/*
 * Fills a popup with a row for each filter type the property lacks, passes the pressed row's item
 * on as its own signal and closes.
 */
#include "PopupFiltersWidget.h"

#include "Inspector/Effects/PopupFilterWidgetItem.h"
#include "Properties/FilterGraphicProperty.h"

#include <QVBoxLayout>

PopupFiltersWidget::PopupFiltersWidget(QWidget *parent, const FilterGraphicProperty *property)
    : PopupMenu(parent, true)
{
    for (int type = FilterGraphicsItem::FIRST_TYPE; type <= FilterGraphicsItem::LAST_TYPE; ++type) {
        // Without a property no type is skipped.
        if (property && property->hasType(type))
            continue;
        auto *row = new PopupFilterWidgetItem(this, type);
        connect(row, &PopupFilterWidgetItem::filterSelected, this, &PopupFiltersWidget::onFilterSelected);
        mainLayout()->addWidget(row);
    }
}

void PopupFiltersWidget::onFilterSelected(FilterGraphicsItem item)
{
    // The signal goes out before hide(), as closing ends the popup's life.
    emit filterSelected(item);
    hide();
}
