/*
 * Takes a snapshot of the editor when an insertion starts; later scrolling or mouse moves do not
 * change it.
 */
#include "InsertionContext.h"

#include "Project/BasePage.h"
#include "Project/PageSceneInterface.h"

InsertionContext::InsertionContext(InsertionMode mode, Project *project, PageSceneInterface *scene)
    : mMode(mode), mScene(scene), mProject(project)
{
    mScreenKey.setCurrentScreen();
    mLangKey.setCurrentLanguage();
    // Without a scene, the page stays null, the height 0 and the rectangles empty until set by the
    // caller.
    if (mScene)
        readScene();
}

void InsertionContext::readScene()
{
    if (BasePage *page = mScene->currentPage())
        mCurrentPageData = page->pageData();
    mPageHeight = mScene->pageHeight();
    mVisibleArea = mScene->visiblePageArea();
    mCursorPos = mScene->cursorPagePosition();
}
