#pragma once

#include "Properties/FilterGraphicsItem.h"

#include <QPointer>
#include <QWidget>

class FilterGraphicProperty;
class FilterGraphicsItemWidget;
class PopupFiltersWidget;
class QPushButton;
class QVBoxLayout;

// Edits the graphic filters of a component: one row per filter and an
// "Add filter" button offering the kinds not used yet. Between bindings the
// rows are the truth; the property's list is rewritten from them after each
// change.
class FilterGraphicWidget : public QWidget
{
    Q_OBJECT
public:
    explicit FilterGraphicWidget(QWidget *parent = nullptr);

    // The property edited from now on (owned by the component; null: none);
    // its rows are rebuilt, without any signal.
    void bindProperty(FilterGraphicProperty *property);
    QPushButton *addButton() const { return mAddButton; }
    // The open popup of the "Add filter" button; null when none is open.
    PopupFiltersWidget *popup() const;
    // The rows not removed, in order.
    QList<FilterGraphicsItemWidget *> itemWidgets() const;

signals:
    void modified();

public slots:
    void onAddFilter();
    void onAddNewFilter(FilterGraphicsItem item);
    void onFilterChange();
    void onToggled(bool checked);
    void ensureVisibleFilterWidget();

private:
    void addItemWidget(const FilterGraphicsItem &item);

    FilterGraphicProperty *mProperty = nullptr;
    QPushButton *mAddButton;
    QVBoxLayout *mListLayout;
    QPointer<FilterGraphicsItemWidget> mLastAdded;
    QPointer<PopupFiltersWidget> mPopup;
};
