#pragma once

#include "ProjectGui/Screens/ScreenRespGenericWidget.h"

// The screen row of the social bar's settings: a click makes the screen the
// editor's current one, whose values the sheet then shows.
class ScreenSelectorForSocialWidget : public ScreenRespGenericWidget
{
    Q_OBJECT
public:
    explicit ScreenSelectorForSocialWidget(QWidget *parent);

protected:
    void applyScreen(const ScreenResponsive &screen) override;
};
