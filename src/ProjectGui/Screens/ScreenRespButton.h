#pragma once

#include "GeneralGui/ButtonTvo.h"
#include "Project/Screens/ScreenResponsive.h"

// A button of the tool-bar screen selector: shows the icon of a format, or
// the screen's width painted over the large-format icon.
class ScreenRespButton : public ButtonTvo
{
    Q_OBJECT
public:
    ScreenRespButton(QWidget *parent, const ScreenResponsive &screen, const QString &iconName, int sizeType);

    ScreenResponsive screen() const { return mScreen; }

private:
    ScreenResponsive mScreen;
};
