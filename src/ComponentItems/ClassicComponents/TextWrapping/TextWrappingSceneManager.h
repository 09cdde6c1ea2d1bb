#pragma once

#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingShapeMaps.h"
#include "Singleton.h"

#include <QObject>

class PageItem;

// Keeps the texts of the page shown in step with the components they flow
// round: recomputes the wrap strips of every text of the page on the
// current screen, keeps them in the texts' scene items (their web views are
// built with them) and hands the new float blocks to the texts' web views
// by script, without reloading them. Owns the picture-outline cache, which
// lasts as long as the manager.
class TextWrappingSceneManager : public QObject, public Singleton<TextWrappingSceneManager>
{
    Q_OBJECT
public:
    // Recomputes the strips without injecting them; for an item just added
    // to the scene, so that its view is built with its strips.
    void refreshForItem(PageItem *item);
    // The item's data changed: when it is an image or wraps text and refresh
    // is set, every text is refreshed.
    void onItemChanged(PageItem *item, bool refresh);
    // Recomputes the strips of every text and, with inject, sends them to
    // the texts' views. Given an item that is neither a text nor a wrapper,
    // does nothing and returns false.
    bool computeAndInject(PageItem *item, bool inject);

public slots:
    bool refreshAll();

private:
    TextWrappingShapeMaps mMaps;
};
