#include "EditorPageWriter.h"

#include "ApplicationUtils.h"
#include "TextStreamUTF8.h"
#include "TextStyles/TextStylesCss.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

namespace {

QString linksOf(const EditorPageAssets &assets)
{
    QString links;
    for (const QString &url : assets.styleSheets())
        links += QStringLiteral("<link rel=\"stylesheet\" href=\"%1\"/>").arg(url);
    return links;
}

QString scriptsOf(const EditorPageAssets &assets)
{
    QString scripts;
    for (const QString &url : assets.scripts())
        scripts += QStringLiteral("<script src=\"%1\"></script>\n").arg(url);
    return scripts;
}

} // namespace

EditorPageWriter::EditorPageWriter(ComponentGenerationContext *context)
{
    generateTextStylesCss(SynchronizationProjectContext::EDITOR_VIEW, &mTextStyles, context, false);
    mTextStyles.setComponentCss(QString());
    mBaseUrl = QUrl::fromLocalFile(ApplicationUtils::pathDatas());
    const EditorPageAssets base = EditorPageAssets::base();
    mHead = QStringLiteral("<!DOCTYPE html><html><head>") + linksOf(base);
    mScripts = scriptsOf(base);
    const QList<EditorPageAssets> optional = EditorPageAssets::optional();
    for (const EditorPageAssets &assets : optional)
        mOptional.append({assets, linksOf(assets), scriptsOf(assets)});
}

void EditorPageWriter::write(TextStreamUTF8 *stream, ComponentGenerationContext *context,
                             const QByteArray &body) const
{
    WebEditorInfosCSSandJavascript infos = mTextStyles;
    collectComponentCss(&infos, context);
    const QString html = QString::fromUtf8(body);
    QList<const OptionalAssets *> needed;
    for (const OptionalAssets &optional : mOptional) {
        if (optional.assets.neededBy(html))
            needed << &optional;
    }
    QTextStream &out = *stream;
    out << mHead;
    for (const OptionalAssets *optional : qAsConst(needed))
        out << optional->links;
    out << "<style  id=\"zqBlockDynamicCss\">\n" << infos.css() << "\n</style>\n";
    out << "<style  id=\"zqBlockComponentDynamicCss\">\n" << infos.componentCss() << "\n</style>\n";
    const QStringList links = context->withStyleSheetLinks(infos.cssUrls());
    for (int i = 0; i < links.size(); ++i) {
        out << QStringLiteral("<link id=\"zqCssLink%1\" rel=\"stylesheet\" href=\"%2\" />")
                   .arg(QString::number(i), links.at(i))
            << "\n";
    }
    out << "</head><body class='trVoInternalEditorMarker'>" << html << mScripts;
    for (const OptionalAssets *optional : qAsConst(needed))
        out << optional->scripts;
    out << "</html>";
}
