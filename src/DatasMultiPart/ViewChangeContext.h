#pragma once

#include "Project/Screens/ScreenResponsive.h"

class PageSceneInterface;
class SceneItemInterface;

// What a component is told when the editor's view changed
// (DataItemBase::onViewChanged): the kind of change, the scene, the page
// item showing the component and the screen shown. Pointers not owned.
class ViewChangeContext
{
public:
    enum class Kind { None = 0, Scrolled = 1 };

    // Kind none, no item, the current screen.
    explicit ViewChangeContext(PageSceneInterface *scene);

    Kind kind() const { return mKind; }
    void setKind(Kind kind) { mKind = kind; }
    PageSceneInterface *scene() const { return mScene; }
    SceneItemInterface *item() const { return mItem; }
    void setItem(SceneItemInterface *item) { mItem = item; }
    const ScreenResponsive &screen() const { return mScreen; }

private:
    Kind mKind = Kind::None;
    PageSceneInterface *mScene;
    SceneItemInterface *mItem = nullptr;
    ScreenResponsive mScreen;
};
