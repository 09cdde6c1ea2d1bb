#include "ScreenSelectorForSocialWidget.h"

#include "Project/Screens/ScreenRespManager.h"

namespace {

// The settings sheets' kind of screen button.
constexpr int BUTTON_KIND = 2;

} // namespace

ScreenSelectorForSocialWidget::ScreenSelectorForSocialWidget(QWidget *parent)
    : ScreenRespGenericWidget(parent, BUTTON_KIND)
{
    refreshScreens();
}

void ScreenSelectorForSocialWidget::applyScreen(const ScreenResponsive &screen)
{
    ScreenRespManager::instance()->changeScreen(screen);
}
