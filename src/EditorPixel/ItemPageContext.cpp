/*
 * Ties a scene item to its page and layer with the screen and language it shows: setting a page
 * rereads the current screen and language, while a copy keeps those of its source.
 */
#include "ItemPageContext.h"

#include "DatasMultiPart/BasePageData.h"

#include <QCoreApplication>

// mScreenKeyPointer is not listed, so its initialiser points it at this object's own key; copying
// it would leave it dangling once other is destroyed.
ItemPageContext::ItemPageContext(const ItemPageContext &other)
    : mPage(other.mPage), mScreenKey(other.mScreenKey), mLangKey(other.mLangKey), mLayer(other.mLayer)
{}

ItemPageContext &ItemPageContext::operator=(const ItemPageContext &other)
{
    // The key pointer keeps pointing into this context.
    mPage = other.mPage;
    mScreenKey = other.mScreenKey;
    mLangKey = other.mLangKey;
    mLayer = other.mLayer;
    return *this;
}

void ItemPageContext::setPage(BasePageData *page, int layer)
{
    mPage = page;
    mLayer = layer;
    refreshScreen();
    refreshLanguage();
}

void ItemPageContext::refreshScreen()
{
    mScreenKey.setCurrentScreen();
}

void ItemPageContext::refreshLanguage()
{
    mLangKey.setCurrentLanguage();
}

QString ItemPageContext::layerLabel() const
{
    switch (mLayer) {
    case LAYER_PAGE:
        return QStringLiteral("Current page");
    case LAYER_MASTER:
        return QCoreApplication::translate("PageTemplate", "[MASTER]");
    case LAYER_MASTER_BOTTOM:
        return QCoreApplication::translate("PageTemplate", "[MASTER bottom]");
    case LAYER_TOP:
    case LAYER_BOTTOM:
        return QCoreApplication::translate("ItemPageContext", "Layer called %1")
            .arg(mPage ? mPage->label() : QStringLiteral("layer page"));
    // LAYER_NONE, the layer before setPage, ends here.
    default:
        return QStringLiteral("#labelTypePageContext");
    }
}
