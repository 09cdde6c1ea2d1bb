/*
 * Builds the shop's page output: position CSS for each screen, then one HTML block in which the
 * clean-address script comes before the pasted code. The stored address kind decides what that
 * script sets, and the .htaccess kind also depends on the rewrite block being in the site's
 * .htaccess. For the editor, the component supplies its sheets and a renderer made on demand.
 */
#include "DataItemEcwid.h"

#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "Project/Project.h"
#include "Project/ProjectDebugSettings.h"
#include "Project/Screens/CssNumberFormat.h"
#include "Project/Screens/GenerationScreenList.h"
#include "Registry/EditorFactories.h"
#include "Registry/GlobalConstants.h"
#include "SContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QCoreApplication>

QString DataItemEcwid::htaccessRewriteBlock()
{
    // The %1 in the rule is Apache's back-reference to the first group of the RewriteCond, not a
    // Qt placeholder, so the text is joined with + and must not go through arg(). For
    // /en/store/shirt that group holds /en. The rule's bare ^ matches any address, which leaves
    // the decision to the condition.
    return QStringLiteral("# Url rewriting for ECWID and Trevandi\n") + QStringLiteral("RewriteEngine On\n") +
           QStringLiteral("RewriteCond %{REQUEST_URI} (.*)\\/") + GlobalConstants::SHOP_STORE +
           QStringLiteral("\\/(.*)$ [NC]\n") + QStringLiteral("RewriteRule ^ %1/") +
           GlobalConstants::SHOP_CONTENT_SELECTOR + QStringLiteral("\n") + QStringLiteral("\n");
}

void DataItemEcwid::generateHtml(ItemGenerationContext *context)
{
    writeZIndexCss(context);
    for (const GenerationScreenPair &pair : context->screenList()) {
        const double offset = context->bottomOffsets().value(pair.source());
        // The stored position counts from the screen's bottom offset: an offset of 1000 and a
        // position of 50 give a top of 1050.
        const double top = offset + verticalData(ScreenKey(pair.source()))->verticalPos();
        CssBlock *block = blockForScreen(context->screenCss(), pair, 0);
        block->setProperty(QStringLiteral("top"), formatCssPixels(top));
        block->setProperty(QStringLiteral("width"), QStringLiteral("100%"));
    }
    QString content;
    // The editor's web view never gets the storefront: its scripts would run inside the editor.
    if (!context->isEditorView()) {
        Project *project = context->project();
        content = urlCleaningScript(context) + mHtml.codeForContext(context->langKey().code(), project);
        // Debug mode replaces both the script and the pasted code, so the shop does not run while
        // it is on.
        if (project && project->projectData().debugSettings().isEnabled())
            content = ProjectDebugSettings::activeMessage();
        content = QStringLiteral(
                      "<div class='trvoWrapper_ecwid' style='position:relative;top:0px;width:100%;'>%1</div>")
                      .arg(content);
    }
    // One arg() call fills the three markers in a single pass, so a %1 or %2 inside the pasted
    // code stays as typed.
    const QString html = QStringLiteral("<div %1 class='%2'>%3</div>")
                             .arg(wrapperAttributes(context), cssClasses(context), content);
    context->html() = wrapHtmlWithScreenVisibility(context, html);
}

QString DataItemEcwid::urlCleaningScript(const ItemGenerationContext *context) const
{
    if (mTypeUrlCleaning == NO_CLEAN_URL)
        return QString();
    // The "|| {}" steps keep settings already made on the page. For the .htaccess kind in a
    // preview, these lines are the whole script.
    QString script =
        QStringLiteral("<script>\n"
                       "window.ec = window.ec || {};\n"
                       "window.ec.config = window.ec.config || {};\n"
                       "window.ec.config.storefrontUrls = window.ec.config.storefrontUrls || {};\n");
    if (mTypeUrlCleaning == CLEAN_URL_WITHOUT_HTACCESS) {
        script += QStringLiteral("window.ec.config.storefrontUrls.cleanUrls = true;\n"
                                 "window.ec.config.storefrontUrls.queryBasedCleanUrls = true;\n");
    } else if (mTypeUrlCleaning == CLEAN_URL_WITH_HTACCESS && !context->isPreview()) {
        // The rewritten addresses exist only on a server that reads the .htaccess.
        script += QStringLiteral("window.ec.config.storefrontUrls.cleanUrls = true;\n"
                                 "window.ec.config.baseUrl = TrVoMarket.detectPublicFolder('%1') + '%1';\n")
                      .arg(GlobalConstants::SHOP_STORE);
    }
    return script + QStringLiteral("</script>\n");
}

ComponentDescriptor DataItemEcwid::descriptor() const
{
    ComponentDescriptor descriptor;
    descriptor.icon = QStringLiteral(":/components/Market.png");
    descriptor.name = QCoreApplication::translate("DataItemEcwid", "Ecwid zone");
    SheetDescriptor mainTab;
    mainTab.icon = QStringLiteral(":/components/Market.png");
    mainTab.factory = EditorFactories::sheetFactory(QStringLiteral("SheetEcwidMainWidget"));
    descriptor.sheets = {mainTab, SharedSheetDescriptors::verticalPosition()};
    return descriptor;
}

ItemRenderer *DataItemEcwid::renderer()
{
    // The item keeps ownership and callers only borrow the pointer. A null result is not
    // remembered: the next call asks the factory again.
    if (!mRenderer)
        mRenderer = EditorFactories::createRenderer(QStringLiteral("EcwidRenderer"));
    return mRenderer.get();
}

void DataItemEcwid::sync()
{
    DataFrameExtensible::sync();
    SContext &c = context();
    c.sync(QStringLiteral("html"), mHtml);
    // The enum's number is what gets synced, so renumbering the kinds would change the meaning of
    // saved shops.
    c.sync(QStringLiteral("TypeUrlCleaning"), mTypeUrlCleaning);
}
