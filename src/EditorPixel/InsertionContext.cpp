/*
 * Captures the screen and language current at construction beside the given mode, project and
 * scene.
 */
#include "InsertionContext.h"

InsertionContext::InsertionContext(int mode, Project *project, Scene *scene)
    : mMode(mode), mScene(scene), mProject(project)
{
    mScreenKey.setCurrentScreen();
    mLangKey.setCurrentLanguage();
}
