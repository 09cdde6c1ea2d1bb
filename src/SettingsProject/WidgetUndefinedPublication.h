#pragma once

#include <QWidget>

// The page of the publication sheet while no publication type is chosen:
// empty.
class WidgetUndefinedPublication : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetUndefinedPublication(QWidget *parent = nullptr);
};
