#pragma once

#include <QWidget>

class PropertyMenuEntryWidgetContentWidget;

// The menu manager's property pane: the form of the current row at the top.
class PropertyMenuEntryWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PropertyMenuEntryWidget(QWidget *parent = nullptr);

    PropertyMenuEntryWidgetContentWidget *form() const { return mForm; }

private:
    PropertyMenuEntryWidgetContentWidget *mForm;
};
