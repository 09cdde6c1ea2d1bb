#pragma once

#include "Controls/FourValues/LineEditFourValue.h"

class CornerProperty;

// The radii of the four corners; no colours.
class LineEditCorner : public LineEditFourValue
{
    Q_OBJECT
public:
    explicit LineEditCorner(QWidget *parent = nullptr);

    // The corners edited from now on (not owned; null: none).
    void bindProperty(CornerProperty *property) { mProperty = property; }

protected:
    void applyToProperty(const FourValueEntries &entries) override;

private:
    CornerProperty *mProperty = nullptr;
};
