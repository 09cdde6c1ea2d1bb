/*
 * Turns a property's filter list into rows of widgets and back. Binding rebuilds the rows; after
 * that, adding, changing or removing one ends in onFilterChange(), which refills the property from
 * itemWidgets() and emits modified(). A short timer brings the newest row into view.
 */
#include "FilterGraphicWidget.h"

#include "Inspector/Effects/FilterGraphicsItemWidget.h"
#include "Inspector/Effects/PopupFiltersWidget.h"
#include "Inspector/InspectorEditor.h"
#include "Inspector/SheetWidget.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "Properties/FilterGraphicProperty.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Null when there is no inspector or the inspector returns no sheet; both callers test for it.
SheetWidget *currentInspectorSheet()
{
    InspectorEditor *inspector = GuiObjectHandler::instance()->inspector();
    return inspector ? inspector->currentSheet() : nullptr;
}

} // namespace

FilterGraphicWidget::FilterGraphicWidget(QWidget *parent)
    : QWidget(parent), mAddButton(new QPushButton(tr("Add filter"), this)), mListLayout(new QVBoxLayout)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(mAddButton);
    buttonRow->addStretch();
    layout->addLayout(buttonRow);
    mListLayout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(mListLayout);
    layout->addSpacing(10);
    connect(mAddButton, &QPushButton::clicked, this, &FilterGraphicWidget::onAddFilter);
}

void FilterGraphicWidget::bindProperty(FilterGraphicProperty *property)
{
    mProperty = property;
    const QList<FilterGraphicsItemWidget *> rows = findChildren<FilterGraphicsItemWidget *>();
    for (FilterGraphicsItemWidget *row : rows) {
        // itemWidgets() walks the layout, so leaving it takes the row out of the list at once. The
        // deletion itself waits for the event loop, hence the hide().
        mListLayout->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    if (!property)
        return;
    for (const FilterGraphicsItem &item : qAsConst(property->filters()))
        addItemWidget(item);
}

PopupFiltersWidget *FilterGraphicWidget::popup() const
{
    return mPopup;
}

QList<FilterGraphicsItemWidget *> FilterGraphicWidget::itemWidgets() const
{
    QList<FilterGraphicsItemWidget *> rows;
    for (int i = 0; i < mListLayout->count(); ++i) {
        auto *row = qobject_cast<FilterGraphicsItemWidget *>(mListLayout->itemAt(i)->widget());
        // A removed row stays in the layout until its deferred deletion. With the second of three
        // rows just removed, count() is still 3 but two rows are returned.
        if (row && !row->isRemoved())
            rows.append(row);
    }
    return rows;
}

void FilterGraphicWidget::addItemWidget(const FilterGraphicsItem &item)
{
    auto *row = new FilterGraphicsItemWidget(this, item);
    connect(row, &FilterGraphicsItemWidget::modified, this, &FilterGraphicWidget::onFilterChange);
    mListLayout->addWidget(row);
    mLastAdded = row;
    // The sheet's scroll area takes the new row into account only once the
    // sheet's size changes.
    if (SheetWidget *sheet = currentInspectorSheet()) {
        if (QWidget *holder = sheet->parentWidget())
            holder->resize(holder->size() + QSize(1, 0));
        sheet->updateGeometry();
        sheet->repaint();
    }
    // The delay leaves the layout time to place the row. Binding three filters starts three
    // timers: the first to fire scrolls to the third row and clears mLastAdded, and the other two
    // find nothing to show.
    QTimer::singleShot(100, this, &FilterGraphicWidget::ensureVisibleFilterWidget);
}

void FilterGraphicWidget::ensureVisibleFilterWidget()
{
    SheetWidget *sheet = currentInspectorSheet();
    auto *scrollArea = sheet ? sheet->findChild<QScrollArea *>() : nullptr;
    if (scrollArea && mLastAdded)
        scrollArea->ensureWidgetVisible(mLastAdded, 50, 50);
    // As a QPointer, mLastAdded also turns null by itself if the row is deleted before the timer
    // fires.
    mLastAdded.clear();
}

void FilterGraphicWidget::onAddFilter()
{
    if (!mProperty)
        return;
    // While a popup object exists, a click only hides it. The QPointer turns null once that object
    // is deleted, and the next click then builds a new one.
    if (mPopup) {
        mPopup->hide();
        return;
    }
    mPopup = new PopupFiltersWidget(mAddButton, mProperty);
    connect(mPopup, &PopupFiltersWidget::filterSelected, this, &FilterGraphicWidget::onAddNewFilter);
    mPopup->show();
}

void FilterGraphicWidget::onAddNewFilter(FilterGraphicsItem item)
{
    // The row has to exist first, since onFilterChange() rebuilds the property's list from the
    // rows and would otherwise miss the new filter.
    addItemWidget(item);
    onFilterChange();
}

void FilterGraphicWidget::onFilterChange()
{
    if (mProperty) {
        // The list is rewritten whole, so the order of the filters is the order of the rows.
        mProperty->filters().clear();
        for (FilterGraphicsItemWidget *row : itemWidgets())
            mProperty->filters().append(row->item());
    }
    emit modified();
}

void FilterGraphicWidget::onToggled(bool checked)
{
    if (mProperty)
        mProperty->setEnabled(checked);
    emit modified();
}
