#pragma once

#include "ComponentItems/Forms/Classic/SheetFormInputMainWidget.h"

// The main tab of a classic one-line input: its name, mandatory flag, e-mail type, limit and placeholder.
class SheetFormLineEditMainWidget : public SheetFormInputMainWidget
{
    Q_OBJECT
public:
    explicit SheetFormLineEditMainWidget(QWidget *parent = nullptr);
};
