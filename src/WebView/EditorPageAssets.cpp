/*
 * Builds the sets of style sheets and scripts for the editor pages by joining the data folder with
 * fixed paths, and tests a component's HTML against the markers of a set. The order in which
 * entries are added is the order in which EditorPageWriter links and runs them.
 */
#include "EditorPageAssets.h"

EditorPageAssets EditorPageAssets::base(const QString &dataFolder)
{
    const QString data = QStringLiteral("file:///") + dataFolder;
    EditorPageAssets assets;
    assets.mScripts << data + QStringLiteral("editor/zq_readonly_injection_v1.js");
    // normalize.css comes first so that, at equal specificity, the rules of trvo-common.css win.
    assets.mStyleSheets << data + QStringLiteral("/www/trvo_res/standard/css/normalize.css")
                        << data + QStringLiteral("/www/trvo_res/standard/css/trvo-common.css");
    return assets;
}

QList<EditorPageAssets> EditorPageAssets::optional(const QString &dataFolder)
{
    const QString data = QStringLiteral("file:///") + dataFolder;
    EditorPageAssets menu;
    menu.mStyleSheets << data + QStringLiteral("/www/trvo_res/standard/css/trvo-menu.css");
    menu.mMarkers << QStringLiteral("trvo-menu");
    EditorPageAssets media;
    media.mStyleSheets << data + QStringLiteral("/www/trvo_res/standard/multimedia/trvo-multimedia.css");
    media.mScripts << data + QStringLiteral("/www/trvo_res/standard/multimedia/trvo-multimedia.js");
    // The tag markers keep the opening bracket, so the plain word "video" does not match, and omit
    // the closing one, so a tag with attributes does.
    media.mMarkers << QStringLiteral("trvo-audio") << QStringLiteral("trvo-gallery")
                   << QStringLiteral("trvo-carousel") << QStringLiteral("<video")
                   << QStringLiteral("<iframe");
    return {menu, media};
}

EditorPageAssets EditorPageAssets::animation(const QString &dataFolder)
{
    EditorPageAssets assets;
    const QString folder =
        QStringLiteral("file:///") + dataFolder + QStringLiteral("/www/trvo_res/libs/animate/");
    assets.mStyleSheets << folder + QStringLiteral("animate.min.css");
    assets.mScripts << folder + QStringLiteral("wow.min.js");
    // Needs the WOW constructor from wow.min.js, so it can run only after that file. With
    // live:true the library also picks up elements added to the page later.
    assets.mStart =
        QStringLiteral("var wow = new "
                       "WOW({boxClass:'trvoWow',animateClass:'animated',offset:0,mobile:false,live:true});\n"
                       "wow.init();\n");
    return assets;
}

bool EditorPageAssets::neededBy(const QString &html) const
{
    // A plain substring search over the whole HTML, text included: "<VIDEO controls>" matches
    // "<video", and "trvo-menu-item" matches "trvo-menu". One hit is enough; a set without markers
    // never matches.
    for (const QString &marker : mMarkers) {
        if (html.contains(marker, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
