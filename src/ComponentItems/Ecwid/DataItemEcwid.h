#pragma once

#include "ComponentItems/HtmlCode/HtmlCode.h"
#include "DatasMultiPart/DataFrameExtensible.h"
#include "WebSynchronization/GenerationImages/InterfaceImageContenair.h"

#include <QString>

#include <memory>

// The online shop: a storefront whose integration code the user pastes from
// the e-commerce service, shown in a full-width zone that starts at the
// component's vertical position and grows with the store. The store may use
// clean addresses, either the service's query-based ones or path-based ones
// that the site's .htaccess rewrites to the shop-content copy of the page.
class DataItemEcwid : public InterfaceImageContenair, public DataFrameExtensible
{
    S_OBJECT(DataItemEcwid)
public:
    enum UrlCleaning { NO_CLEAN_URL = 0, CLEAN_URL_WITHOUT_HTACCESS = 1, CLEAN_URL_WITH_HTACCESS = 2 };

    HtmlCode &htmlCode() { return mHtml; }
    const HtmlCode &htmlCode() const { return mHtml; }
    int urlCleaning() const { return mTypeUrlCleaning; }
    void setUrlCleaning(int type) { mTypeUrlCleaning = type; }
    int *urlCleaningPointer() { return &mTypeUrlCleaning; }

    // The rewrite rules that send every address <path>/store/<rest> to
    // <path>/.shop_content (the shop page's second rendering in its language
    // folder), each line ended by a line feed, then one empty line.
    static QString htaccessRewriteBlock();

    QSize handleSize() const override { return QSize(30, 30); }
    // Position CSS only: the zone spans the page width from its vertical
    // position. The pasted code never reaches the editor's web view.
    void generateHtml(ItemGenerationContext *context) override;
    ComponentDescriptor descriptor() const override;
    ItemRenderer *renderer() override;

    void sync() override;

private:
    // The clean-address configuration the service reads before the storefront starts.
    QString urlCleaningScript(const ItemGenerationContext *context) const;

    // Made by the editor on first use; none without an editor.
    std::shared_ptr<ItemRenderer> mRenderer;
    HtmlCode mHtml;
    int mTypeUrlCleaning = NO_CLEAN_URL;
};
