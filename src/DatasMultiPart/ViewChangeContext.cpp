#include "ViewChangeContext.h"

#include "Project/Screens/ScreenRespManager.h"

ViewChangeContext::ViewChangeContext(Scene *scene)
    : mScene(scene), mScreen(ScreenRespManager::instance()->current())
{}
