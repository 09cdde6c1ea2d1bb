#pragma once

#include "ProjectGui/Screens/ScreenRespGenericWidget.h"

// The main tool bar's screen selector: a click makes the screen current.
class ScreenRespWidget : public ScreenRespGenericWidget
{
    Q_OBJECT
public:
    explicit ScreenRespWidget(QWidget *parent);

protected:
    void applyScreen(const ScreenResponsive &screen) override;
};
