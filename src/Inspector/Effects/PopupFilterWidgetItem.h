#pragma once

#include "Properties/FilterGraphicsItem.h"

#include <QWidget>

// One row of the add-filter popup: a filter kind with its default amount.
class PopupFilterWidgetItem : public QWidget
{
    Q_OBJECT
public:
    PopupFilterWidgetItem(QWidget *parent, int type);

    FilterGraphicsItem item() const { return mItem; }

signals:
    void filterSelected(FilterGraphicsItem item);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    FilterGraphicsItem mItem;
};
