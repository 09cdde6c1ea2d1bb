#pragma once

#include "OptionBoxContent.h"

class LineEdit;

// The extra CSS classes typed by the user for the component's element.
class DevOptionsWidget : public OptionBoxContent
{
    Q_OBJECT
public:
    explicit DevOptionsWidget(QWidget *parent = nullptr);

    LineEdit *lineEdit() const { return mLineEdit; }

private:
    LineEdit *mLineEdit;
};
