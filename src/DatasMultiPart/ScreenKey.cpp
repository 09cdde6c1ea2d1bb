/*
 * Builds the key from a given screen or the current one; without a screen manager,
 * setCurrentScreen() keeps the previous screen.
 */
#include "ScreenKey.h"

#include "Project/Screens/ScreenRespManager.h"

ScreenKey::ScreenKey(const ScreenResponsive &screen, bool createIfMissing)
    : mCreateIfMissing(createIfMissing), mScreen(screen)
{}

void ScreenKey::setCurrentScreen()
{
    if (ScreenRespManager *manager = ScreenRespManager::instance())
        mScreen = manager->current();
}
