#pragma once

#include "DatasMultiPart/LangKey.h"
#include "DatasMultiPart/ScreenKey.h"

#include <QPointF>
#include <QRectF>

class BasePageData;
class PageSceneInterface;
class Project;

// How an object is added to the page.
enum class InsertionMode {
    Paste = 1, // a paste, a duplicate or a conversion
    Click = 2, // a click on a palette button
    Drop = 3
};

// What an object being added to the page is told to fit itself: how it is
// added, the current screen and language, and where the editor view
// stands, all positions in page coordinates. Built with a scene, it reads
// the page shown and the scene's first view itself; nothing is owned.
class InsertionContext
{
public:
    // Takes the current screen and language and, with a scene, the page it
    // shows, its page height, the part of the page its first view shows and
    // the mouse cursor over that view.
    InsertionContext(InsertionMode mode, Project *project, PageSceneInterface *scene);

    InsertionMode mode() const { return mMode; }
    Project *project() const { return mProject; }
    PageSceneInterface *scene() const { return mScene; }
    ScreenResponsive screen() const { return mScreenKey.screen(); }
    const ScreenKey &screenKey() const { return mScreenKey; }
    void setScreen(const ScreenResponsive &screen) { mScreenKey.setScreen(screen); }
    const LangKey &langKey() const { return mLangKey; }
    void setLangCode(const QString &code) { mLangKey.setCode(code); }

    // The mouse position on the page.
    QPointF cursorPos() const { return mCursorPos; }
    void setCursorPos(const QPointF &pos) { mCursorPos = pos; }
    // The part of the page the editor view shows.
    QRectF visibleArea() const { return mVisibleArea; }
    void setVisibleArea(const QRectF &area) { mVisibleArea = area; }
    // The height of the scene's page.
    int pageHeight() const { return mPageHeight; }
    void setPageHeight(int height) { mPageHeight = height; }
    int itemCount() const { return mItemCount; }
    void setItemCount(int count) { mItemCount = count; }
    // The union of the added objects' rectangles on the current screen.
    QRectF itemsRect() const { return mItemsRect; }
    void setItemsRect(const QRectF &rect) { mItemsRect = rect; }
    // The document of the page shown; null when none is.
    BasePageData *currentPageData() const { return mCurrentPageData; }
    void setCurrentPageData(BasePageData *page) { mCurrentPageData = page; }

private:
    void readScene();

    ScreenKey mScreenKey;
    QPointF mCursorPos;
    QRectF mVisibleArea;
    int mPageHeight = 0;
    int mItemCount = 1;
    QRectF mItemsRect;
    InsertionMode mMode;
    PageSceneInterface *mScene;
    Project *mProject;
    LangKey mLangKey;
    BasePageData *mCurrentPageData = nullptr;
};
