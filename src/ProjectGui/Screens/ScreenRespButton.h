#pragma once

#include "GeneralGui/ButtonTvo.h"
#include "Project/Screens/ScreenResponsive.h"

// A button of a screen selector: shows the icon of a format, or the screen's
// width painted over the large-format icon, on the accent colour while it
// is the checked one of its row.
class ScreenRespButton : public ButtonTvo
{
    Q_OBJECT
public:
    ScreenRespButton(QWidget *parent, const ScreenResponsive &screen, const QString &iconName, int sizeType);

    ScreenResponsive screen() const { return mScreen; }

private:
    ScreenResponsive mScreen;
};
