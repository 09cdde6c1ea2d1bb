#pragma once

#include "FontAwesome/FontAwesomeLoader.h"
#include "FontAwesome/Search/FontAwesomeThreadResultItem.h"
#include "FontAwesome/Search/GenericAutoSuggestThread.h"
#include "FontAwesome/Search/NamedItemList.h"

#include <QList>
#include <QSize>

// The icon search: over its items, in their order, the icons whose name or
// one of whose words equals the query, then those where one starts with it,
// then those where one contains it (all regardless of case); each icon once,
// in its best pass. An empty query finds every item. Each match is sent
// with a preview in black in its first style.
class FontAwesomeResultThread : public GenericAutoSuggestThread
{
    Q_OBJECT
public:
    // Loads the catalogue (on the thread that makes the search, the GUI
    // thread: the search thread only reads it).
    FontAwesomeResultThread();

    void setItems(const QList<NamedItemList> &items) { mItems = items; }
    QSize previewSize() const { return mPreviewSize; }

signals:
    void suggestionFound(const FontAwesomeThreadResultItem &item);

protected:
    void search() override;
    // Sends the item's icon with its preview; a name the catalogue lacks
    // sends nothing.
    virtual void processItem(const NamedItemList &item);

private:
    FontAwesomeLoader mLoader;
    QSize mPreviewSize;
    QList<NamedItemList> mItems;
};
