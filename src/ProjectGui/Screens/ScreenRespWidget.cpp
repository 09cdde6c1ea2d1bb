/*
 * Hands a clicked screen to the shared ScreenRespManager, which makes it current.
 */
#include "ScreenRespWidget.h"

#include "Project/Screens/ScreenRespManager.h"

ScreenRespWidget::ScreenRespWidget(QWidget *parent) : ScreenRespGenericWidget(parent) {}

void ScreenRespWidget::applyScreen(const ScreenResponsive &screen)
{
    ScreenRespManager::instance()->changeScreen(screen);
}
