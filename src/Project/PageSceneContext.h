#pragma once

class BasePage;
class PageSceneInterface;

// Handed down while a page is put into the scene: the scene, the page being
// shown and the page or template currently placing its items. Owns nothing.
struct PageSceneContext
{
    PageSceneInterface *scene = nullptr;
    BasePage *page = nullptr;
    BasePage *layer = nullptr;
};
