#pragma once

#include "Properties/FilterGraphicsItem.h"

#include <QWidget>

class Button;
class QLabel;
class SliderSpinBox;

// One row of the graphic filters box: the filter's label, its amount and a
// remove button. The row keeps its own copy of the filter; the box rebuilds
// the property's list from its rows after every change.
class FilterGraphicsItemWidget : public QWidget
{
    Q_OBJECT
public:
    FilterGraphicsItemWidget(QWidget *parent, const FilterGraphicsItem &item);

    FilterGraphicsItem item() const { return mItem; }
    // Set once the user removed the row, until its deferred deletion.
    bool isRemoved() const { return mRemoved; }
    QLabel *label() const { return mLabel; }
    SliderSpinBox *amount() const { return mAmount; }
    Button *removeButton() const { return mRemoveButton; }

signals:
    void modified();

public slots:
    void onPropertyChange();
    void onRemoveFilter();

private:
    FilterGraphicsItem mItem;
    bool mRemoved = false;
    QLabel *mLabel;
    SliderSpinBox *mAmount;
    Button *mRemoveButton;
};
