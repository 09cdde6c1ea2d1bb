#include "EditorPageWriter.h"

#include "ApplicationUtils.h"
#include "TextStreamUTF8.h"
#include "TextStyles/TextStylesCss.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QStringList>

EditorPageWriter::EditorPageWriter(ComponentGenerationContext *context)
{
    generateTextStylesCss(SynchronizationProjectContext::EDITOR_VIEW, &mTextStyles, context, false);
    mTextStyles.setComponentCss(QString());

    // The data folder is looked up once: finding it checks the file system.
    const QString dataFolder = ApplicationUtils::pathDatas();
    mBaseUrl = QUrl::fromLocalFile(dataFolder);
    const QString base = QStringLiteral("file:///") + dataFolder;
    const QString animate = QStringLiteral("/www/trvo_res/libs/animate/");
    QStringList scripts;
    QStringList styleSheets;
    scripts << base + QStringLiteral("editor/zq_readonly_injection_v1.js");
    styleSheets << base + QStringLiteral("/www/trvo_res/standard/css/normalize.css");
    styleSheets << base + QStringLiteral("/www/trvo_res/standard/css/trvo-menu.css");
    styleSheets << base + QStringLiteral("/www/trvo_res/standard/css/trvo-common.css");
    styleSheets << base + animate + QStringLiteral("animate.min.css");
    scripts << base + animate + QStringLiteral("wow.min.js");
    styleSheets << base + QStringLiteral("/www/trvo_res/standard/multimedia/trvo-multimedia.css");
    scripts << base + QStringLiteral("/www/trvo_res/standard/multimedia/trvo-multimedia.js");

    mHead = QStringLiteral("<!DOCTYPE html><html><head>");
    for (const QString &url : qAsConst(styleSheets))
        mHead += QStringLiteral("<link rel=\"stylesheet\" href=\"%1\"/>").arg(url);
    for (const QString &url : qAsConst(scripts))
        mTail += QStringLiteral("<script src=\"%1\"></script>\n").arg(url);
    mTail +=
        QStringLiteral("<script>\n"
                       "var wow = new "
                       "WOW({boxClass:'trvoWow',animateClass:'animated',offset:0,mobile:false,live:true});\n"
                       "wow.init();\n"
                       "</script>\n"
                       "</html>");
}

void EditorPageWriter::write(TextStreamUTF8 *stream, ComponentGenerationContext *context,
                             const QByteArray &body) const
{
    WebEditorInfosCSSandJavascript infos = mTextStyles;
    collectComponentCss(&infos, context);
    QTextStream &out = *stream;
    out << mHead;
    out << "<style  id=\"zqBlockDynamicCss\">\n" << infos.css() << "\n</style>\n";
    out << "<style  id=\"zqBlockComponentDynamicCss\">\n" << infos.componentCss() << "\n</style>\n";
    const QStringList links = context->withStyleSheetLinks(infos.cssUrls());
    for (int i = 0; i < links.size(); ++i) {
        out << QStringLiteral("<link id=\"zqCssLink%1\" rel=\"stylesheet\" href=\"%2\" />")
                   .arg(QString::number(i), links.at(i))
            << "\n";
    }
    out << "</head><body class='trVoInternalEditorMarker'>" << QString::fromUtf8(body);
    out << mTail;
}
