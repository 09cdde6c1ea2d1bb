/*
 * Copies a screen's width into the page size and hands it back.
 */
#include "ScenePageSize.h"

#include "Project/Screens/ScreenResponsive.h"

int ScenePageSize::setWidth(const ScreenResponsive &screen)
{
    mWidth = screen.width();
    return mWidth;
}
