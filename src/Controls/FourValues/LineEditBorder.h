#pragma once

#include "Controls/FourValues/LineEditFourValue.h"

class BorderProperty;

// The widths and colours of a border's four sides.
class LineEditBorder : public LineEditFourValue
{
    Q_OBJECT
public:
    explicit LineEditBorder(QWidget *parent = nullptr);

    // The border edited from now on (not owned; null: none).
    void bindProperty(BorderProperty *property) { mProperty = property; }

protected:
    void applyToProperty(const FourValueEntries &entries) override;

private:
    BorderProperty *mProperty = nullptr;
};
