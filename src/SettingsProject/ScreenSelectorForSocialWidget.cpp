#include "ScreenSelectorForSocialWidget.h"

#include "DrawUtils.h"
#include "GeneralGui/EditorUiStyle.h"
#include "Project/Screens/ScreenRespManager.h"

namespace {

// The settings sheets' kind of screen button.
constexpr int BUTTON_KIND = 2;

} // namespace

ScreenSelectorForSocialWidget::ScreenSelectorForSocialWidget(QWidget *parent)
    : ScreenRespGenericWidget(parent, BUTTON_KIND)
{
    // The screens' pictures are drawn light, for the tool bar's colour.
    DrawUtils::setWidgetColorBackground(this, EditorUiStyle::color(1));
    refreshScreens();
}

void ScreenSelectorForSocialWidget::applyScreen(const ScreenResponsive &screen)
{
    ScreenRespManager::instance()->changeScreen(screen);
}
