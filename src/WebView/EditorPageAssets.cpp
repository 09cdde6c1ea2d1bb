#include "EditorPageAssets.h"

#include "ApplicationUtils.h"

namespace {

QString dataUrl(const QString &path)
{
    return QStringLiteral("file:///") + ApplicationUtils::pathDatas() + path;
}

} // namespace

EditorPageAssets EditorPageAssets::base()
{
    EditorPageAssets assets;
    assets.mScripts << dataUrl(QStringLiteral("editor/zq_readonly_injection_v1.js"));
    assets.mStyleSheets << dataUrl(QStringLiteral("/www/trvo_res/standard/css/normalize.css"))
                        << dataUrl(QStringLiteral("/www/trvo_res/standard/css/trvo-common.css"));
    return assets;
}

QList<EditorPageAssets> EditorPageAssets::optional()
{
    EditorPageAssets menu;
    menu.mStyleSheets << dataUrl(QStringLiteral("/www/trvo_res/standard/css/trvo-menu.css"));
    menu.mMarkers << QStringLiteral("trvo-menu");
    EditorPageAssets media;
    media.mStyleSheets << dataUrl(QStringLiteral("/www/trvo_res/standard/multimedia/trvo-multimedia.css"));
    media.mScripts << dataUrl(QStringLiteral("/www/trvo_res/standard/multimedia/trvo-multimedia.js"));
    media.mMarkers << QStringLiteral("trvo-audio") << QStringLiteral("trvo-gallery")
                   << QStringLiteral("trvo-carousel") << QStringLiteral("<video")
                   << QStringLiteral("<iframe");
    return {menu, media};
}

EditorPageAssets EditorPageAssets::animation()
{
    EditorPageAssets assets;
    const QString folder = QStringLiteral("/www/trvo_res/libs/animate/");
    assets.mStyleSheets << dataUrl(folder + QStringLiteral("animate.min.css"));
    assets.mScripts << dataUrl(folder + QStringLiteral("wow.min.js"));
    assets.mStart =
        QStringLiteral("var wow = new "
                       "WOW({boxClass:'trvoWow',animateClass:'animated',offset:0,mobile:false,live:true});\n"
                       "wow.init();\n");
    return assets;
}

bool EditorPageAssets::neededBy(const QString &html) const
{
    for (const QString &marker : mMarkers) {
        if (html.contains(marker, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
