#pragma once

#include "ComponentItems/Forms/Classic/SheetFormInputMainWidget.h"

// The main tab of a classic multi-line input: its name, mandatory flag, limit and placeholder.
class SheetFormLargeTextEditMainWidget : public SheetFormInputMainWidget
{
    Q_OBJECT
public:
    explicit SheetFormLargeTextEditMainWidget(QWidget *parent = nullptr);
};
