#pragma once

#include "OptionBoxContent.h"

class ImagePositionWidget;

// The lock point of a floating component in the browser window: the top
// and bottom rows only.
class FloatingModeWidget : public OptionBoxContent
{
    Q_OBJECT
public:
    explicit FloatingModeWidget(QWidget *parent = nullptr);

    ImagePositionWidget *positionWidget() const { return mPosition; }

private:
    ImagePositionWidget *mPosition;
};
