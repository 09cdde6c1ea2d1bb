/*
 * Starts from the current screen; the screen manager must already exist.
 */
#include "ViewChangeContext.h"

#include "Project/Screens/ScreenRespManager.h"

ViewChangeContext::ViewChangeContext(PageSceneInterface *scene)
    : mScene(scene), mScreen(ScreenRespManager::instance()->current())
{}
