#pragma once

#include "Singleton.h"

#include <QObject>

class PageItem;

// Stand-in until the text components land: the text-wrapping shapes of the page's items.
class TextWrappingSceneManager : public QObject, public Singleton<TextWrappingSceneManager>
{
    Q_OBJECT
public slots:
    void refreshAll() {}
    // The item's data changed (with refresh: the shapes depending on it are
    // to be computed again).
    void onItemChanged(PageItem *item, bool refresh) {}
};
