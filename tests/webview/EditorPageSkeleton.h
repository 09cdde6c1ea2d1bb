#pragma once

#include <QString>
#include <QStringList>

// The page that shows one component in the editor, built from the installed
// data folder (a path ending in "/") as the editor writes it: the site's
// style sheets, the text-style CSS block, the component CSS block, the web-font
// links, the component's HTML in the body, then the scripts. The menu style
// sheet only on the pages of menus, the media style sheet and script only on
// the pages of components that show media; the animation set never: a view
// gets it when it previews an animation.
struct EditorPageParts
{
    QString blockCss;
    QString componentCss;
    QStringList fontLinks;
    QString body;
    bool menu = false;
    bool media = false;
};

inline QString editorPage(const QString &dataFolder, const EditorPageParts &parts)
{
    const QString base = QStringLiteral("file:///") + dataFolder;
    QStringList scripts;
    QStringList styleSheets;
    scripts << base + QStringLiteral("editor/zq_readonly_injection_v1.js");
    styleSheets << base + QStringLiteral("/www/trvo_res/standard/css/normalize.css");
    styleSheets << base + QStringLiteral("/www/trvo_res/standard/css/trvo-common.css");
    if (parts.menu)
        styleSheets << base + QStringLiteral("/www/trvo_res/standard/css/trvo-menu.css");
    if (parts.media) {
        styleSheets << base + QStringLiteral("/www/trvo_res/standard/multimedia/trvo-multimedia.css");
        scripts << base + QStringLiteral("/www/trvo_res/standard/multimedia/trvo-multimedia.js");
    }

    QString page = QStringLiteral("<!DOCTYPE html>") + QStringLiteral("<html>") + QStringLiteral("<head>");
    for (const QString &url : qAsConst(styleSheets))
        page += QStringLiteral("<link rel=\"stylesheet\" href=\"%1\"/>").arg(url);
    page +=
        QStringLiteral("<style  id=\"%1\">").arg(QStringLiteral("zqBlockDynamicCss")) + QStringLiteral("\n");
    page += parts.blockCss + QStringLiteral("\n") + QStringLiteral("</style>") + QStringLiteral("\n");
    page += QStringLiteral("<style  id=\"%1\">").arg(QStringLiteral("zqBlockComponentDynamicCss")) +
            QStringLiteral("\n");
    page += parts.componentCss + QStringLiteral("\n") + QStringLiteral("</style>") + QStringLiteral("\n");
    for (int i = 0; i < parts.fontLinks.size(); ++i) {
        page += QStringLiteral("<link id=\"zqCssLink%1\" rel=\"stylesheet\" href=\"%2\" />")
                    .arg(QString::number(i), parts.fontLinks.at(i)) +
                QStringLiteral("\n");
    }
    page +=
        QStringLiteral("</head>") + QStringLiteral("<body class='trVoInternalEditorMarker'>") + parts.body;
    for (const QString &url : qAsConst(scripts))
        page += QStringLiteral("<script src=\"%1\"></script>\n").arg(url);
    page += QStringLiteral("</html>");
    return page;
}
