#include "InsertionContext.h"

#include "EditorPixel/Scene.h"
#include "Project/BasePage.h"

#include <QCursor>
#include <QGraphicsView>

InsertionContext::InsertionContext(int mode, Project *project, Scene *scene)
    : mMode(mode), mScene(scene), mProject(project)
{
    mScreenKey.setCurrentScreen();
    mLangKey.setCurrentLanguage();
    if (mScene)
        readScene();
}

void InsertionContext::readScene()
{
    if (BasePage *page = mScene->currentPage())
        mCurrentPageData = page->pageData();
    mPageHeight = int(mScene->pageSize().rect().height());
    QGraphicsView *view = mScene->firstView();
    if (!view)
        return;
    // Mapped through the view's transform, so the area and the cursor stay
    // right at any zoom and scroll position.
    const QRect viewport = view->viewport()->rect();
    mVisibleArea = mScene->mapRectToPage(view->mapToScene(viewport).boundingRect());
    const QPoint cursor = view->viewport()->mapFromGlobal(QCursor::pos());
    mCursorPos = mScene->mapToPage(view->mapToScene(cursor));
}
