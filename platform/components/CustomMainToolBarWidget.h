#pragma once

#include <QWidget>

// Base of the compound widgets that sit on the main tool bar: no background
// of their own (the tool bar's shows through) and no wider than their
// content.
class CustomMainToolBarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CustomMainToolBarWidget(QWidget *parent = nullptr);
};
