/*
 * Writes the HTML pages of the editor's components. The constructor prepares the shared head,
 * scripts and text styles plus the markup of each optional set; write then streams them around one
 * component's CSS and HTML, choosing optional sets through neededBy. Later style sheets win at
 * equal specificity, so the order of output matters.
 */
#include "EditorPageWriter.h"

#include "ApplicationUtils.h"
#include "TextStreamUTF8.h"
#include "TextStyles/TextStylesCss.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

namespace {

// Addresses are escaped because the folder path may hold characters special to HTML: "A&B" becomes
// "A&amp;B" in the attribute.
QString linksOf(const EditorPageAssets &assets)
{
    QString links;
    for (const QString &url : assets.styleSheets())
        links += QStringLiteral("<link rel=\"stylesheet\" href=\"%1\"/>").arg(url.toHtmlEscaped());
    return links;
}

QString scriptsOf(const EditorPageAssets &assets)
{
    QString scripts;
    for (const QString &url : assets.scripts())
        scripts += QStringLiteral("<script src=\"%1\"></script>\n").arg(url.toHtmlEscaped());
    return scripts;
}

} // namespace

EditorPageWriter::EditorPageWriter(ComponentGenerationContext *context)
{
    generateTextStylesCss(SynchronizationProjectContext::EDITOR_VIEW, &mTextStyles, context, false);
    // Leaves only the shared text styles in the record; each page adds its component CSS to its
    // own copy.
    mTextStyles.setComponentCss(QString());
    // The data folder is looked up once: finding it checks the file system.
    const QString dataFolder = ApplicationUtils::pathDatas();
    mBaseUrl = QUrl::fromLocalFile(dataFolder);
    const EditorPageAssets base = EditorPageAssets::base(dataFolder);
    // The head element stays open here: write adds the remaining styles and closes it.
    mHead = QStringLiteral("<!DOCTYPE html><html><head>") + linksOf(base);
    mScripts = scriptsOf(base);
    const QList<EditorPageAssets> optional = EditorPageAssets::optional(dataFolder);
    for (const EditorPageAssets &assets : optional)
        mOptional.append({assets, linksOf(assets), scriptsOf(assets)});
    mAnimation = EditorPageAssets::animation(dataFolder);
}

// Applies the same test as write, so for the same HTML it gives the sets that page links. The sets
// are returned as copies and do not depend on the writer's lifetime.
QList<EditorPageAssets> EditorPageWriter::optionalAssets(const QString &html) const
{
    QList<EditorPageAssets> assets;
    for (const OptionalAssets *optional : neededBy(html))
        assets << optional->assets;
    return assets;
}

// The pointers refer to elements of mOptional, which is filled only in the constructor; they must
// not outlive the writer.
QList<const EditorPageWriter::OptionalAssets *> EditorPageWriter::neededBy(const QString &html) const
{
    QList<const OptionalAssets *> needed;
    for (const OptionalAssets &optional : mOptional) {
        if (optional.assets.neededBy(html))
            needed << &optional;
    }
    return needed;
}

void EditorPageWriter::write(TextStreamUTF8 *stream, ComponentGenerationContext *context,
                             const QByteArray &body) const
{
    // Work on a copy: collecting into mTextStyles itself would carry one component's CSS into the
    // next page.
    WebEditorInfosCSSandJavascript infos = mTextStyles;
    collectComponentCss(&infos, context);
    const QString html = QString::fromUtf8(body);
    const QList<const OptionalAssets *> needed = neededBy(html);
    QTextStream &out = *stream;
    out << mHead;
    for (const OptionalAssets *optional : qAsConst(needed))
        out << optional->links;
    out << "<style  id=\"zqBlockDynamicCss\">\n" << infos.css() << "\n</style>\n";
    out << "<style  id=\"zqBlockComponentDynamicCss\">\n" << infos.componentCss() << "\n</style>\n";
    const QStringList links = context->withStyleSheetLinks(infos.cssUrls());
    for (int i = 0; i < links.size(); ++i) {
        // Both values go into a single arg call, which replaces the markers in one pass. With
        // chained calls, a "%20" inside an address could be taken for a marker. The ids count up
        // in link order: zqCssLink0, zqCssLink1.
        out << QStringLiteral("<link id=\"zqCssLink%1\" rel=\"stylesheet\" href=\"%2\" />")
                   .arg(QString::number(i), links.at(i))
            << "\n";
    }
    // The scripts follow the component's HTML, so its elements already exist when they run; those
    // of the optional sets come after the base ones.
    out << "</head><body class='trVoInternalEditorMarker'>" << html << mScripts;
    for (const OptionalAssets *optional : qAsConst(needed))
        out << optional->scripts;
    out << "</html>";
}
