#pragma once

#include "DatasMultiPart/LangKey.h"
#include "DatasMultiPart/ScreenKey.h"

#include <QString>

class BasePageData;

// Where a scene item belongs: the page document holding its object (not
// owned), the layer that document plays for the page shown, and the screen
// and language the item shows.
class ItemPageContext
{
public:
    enum Layer {
        LAYER_NONE = -1,
        LAYER_PAGE = 0,
        LAYER_MASTER = 1,
        LAYER_MASTER_BOTTOM = 2,
        LAYER_TOP = 3,
        LAYER_BOTTOM = 4
    };

    ItemPageContext() = default;
    ItemPageContext(const ItemPageContext &other);
    ItemPageContext &operator=(const ItemPageContext &other);

    // Stores both and takes the current screen and language.
    void setPage(BasePageData *page, int layer);
    void refreshScreen();
    void refreshLanguage();

    BasePageData *page() const { return mPage; }
    int layer() const { return mLayer; }
    const ScreenKey &screenKey() const { return mScreenKey; }
    // The key handed to the per-screen accessors; points into this context.
    ScreenKey *screenKeyPointer() const { return mScreenKeyPointer; }
    const LangKey &langKey() const { return mLangKey; }
    QString layerLabel() const;

private:
    BasePageData *mPage = nullptr;
    ScreenKey mScreenKey;
    ScreenKey *mScreenKeyPointer = &mScreenKey;
    LangKey mLangKey;
    int mLayer = LAYER_NONE;
};
