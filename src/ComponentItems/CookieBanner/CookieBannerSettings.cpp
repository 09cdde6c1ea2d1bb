#include "CookieBannerSettings.h"

#include "ColorUtils.h"
#include "HTMLUtils.h"
#include "LinkModel/LinkHtmlBuilder.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "SContext.h"
#include "TextStreamUTF8.h"
#include "WebMessages/TrVoWebMessagesMgr.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"

namespace {

QString positionWord(int position)
{
    switch (position) {
    case CookieBannerSettings::POSITION_TOP:
    case CookieBannerSettings::POSITION_TOP_PUSH_DOWN:
        return QStringLiteral("top");
    case CookieBannerSettings::POSITION_FLOATING_LEFT:
        return QStringLiteral("bottom-left");
    case CookieBannerSettings::POSITION_FLOATING_RIGHT:
        return QStringLiteral("bottom-right");
    default:
        return QString();
    }
}

QString themeWord(int layout)
{
    switch (layout) {
    case CookieBannerSettings::LAYOUT_CLASSIC:
        return QStringLiteral("classic");
    case CookieBannerSettings::LAYOUT_EDGELESS:
        return QStringLiteral("edgeless");
    default:
        return QString();
    }
}

// A value of the script's settings: the script writes each one into the
// banner's markup as it stands, so it is escaped as markup first, then as a
// script string.
QString js(const QString &text)
{
    return HTMLUtils::encodeToJavascriptText(HTMLUtils::encodeToHtmlAttribute(text));
}

// The "learn more" link in the banner's markup, with the attributes the
// link writer gives every link of a page (address, window, script,
// no-follow), where the library's own markup would open the address in a
// new window and drop the rest. The script fills each placeholder with the
// entry of the same name in "content": a brace of the attributes is written
// as its character reference, so that they hold no placeholder.
QString learnMoreLink(const QString &attributes)
{
    QString own = attributes;
    own.replace(QLatin1Char('{'), QStringLiteral("&#123;"));
    return QStringLiteral("<a aria-label=\"learn more about cookies\" role=button tabindex=\"0\" "
                          "class=\"cc-link\" ") +
           own + QStringLiteral(">{{link}}</a>");
}

QString messageWithLink(const QString &link)
{
    return QStringLiteral("<span id=\"cookieconsent:desc\" class=\"cc-message\">{{message}} ") + link +
           QStringLiteral("</span>");
}

// The project's text in the page's language, else the site's own message.
QString bannerText(ComponentGenerationContext *context, const SmtMultiLangTextItem &text, int message)
{
    const QString own = text.toPlainText(context->langContext().lang());
    return own.isEmpty() ? context->webMessage(message) : own;
}

} // namespace

void CookieBannerSettings::generateHtml(ComponentGenerationContext *context, QString *html) const
{
    TextStreamUTF8 stream(html, QIODevice::ReadWrite);
    writeHtml(context, stream);
}

void CookieBannerSettings::writeHtml(ComponentGenerationContext *context, QTextStream &stream) const
{
    if (!mEnabled)
        return;
    const QString root = context->relativeRootPrefix();
    stream << "<!-- Cookie banner -->\n";
    // The style sheet comes with the site's own files: no page asks another
    // host for anything before the visitor has agreed.
    stream << "<link rel=\"stylesheet\" type=\"text/css\" href=\"" << HTMLUtils::encodeToHtmlAttribute(root)
           << "trvo_res/libs/cookieconsent/cookieconsent.min.css"
           << "\" />\n";
    stream << "<script src=\"" << HTMLUtils::encodeToHtmlAttribute(root)
           << "trvo_res/standard/js/cookieconsent.js\"></script>\n";
    stream << "<script>\n"
           << "window.addEventListener(\"load\", function(){\n"
           << "window.cookieconsent.initialise({\n";
    const QString position = positionWord(mPosition);
    if (!position.isEmpty())
        stream << "   \"position\": \"" << position << "\",\n";
    if (mPosition == POSITION_TOP_PUSH_DOWN)
        stream << "   \"static\": true,\n";
    const QString theme = themeWord(mLayout);
    if (!theme.isEmpty())
        stream << "   \"theme\": \"" << theme << "\",\n";
    stream << "   \"content\":  { \n";

    ProjectLocalizedMessages &texts = context->project()->projectData().localizedMessages();
    stream << "   \"message\": \""
           << js(bannerText(context, texts.labelMainWarning(), TrVoWebMessagesMgr::COOKIE_WARNING)) << "\","
           << "   \"dismiss\": \""
           << js(bannerText(context, texts.labelButton(), TrVoWebMessagesMgr::COOKIE_UNDERSTAND)) << "\",";
    LinkHtmlBuilder builder(context);
    const QString link = learnMoreLink(builder.attributes(mLink));
    // The builder gives no address that a page may not carry in an href.
    const QString href = builder.href();
    if (!href.isEmpty()) {
        const QString target = builder.target().isEmpty() ? QStringLiteral("_self") : builder.target();
        stream << "   \"link\": \""
               << js(bannerText(context, texts.labelReadMore(), TrVoWebMessagesMgr::COOKIE_LEARN_MORE))
               << "\","
               << "   \"href\": \"" << js(href) << "\","
               << "   \"target\": \"" << js(target) << "\",";
    }
    stream << "   }, \n";
    if (!href.isEmpty()) {
        stream << "   \"elements\": { \"messagelink\": \""
               << HTMLUtils::encodeToJavascriptText(messageWithLink(link)) << "\", \"link\": \""
               << HTMLUtils::encodeToJavascriptText(link) << "\" },\n";
    }

    stream << "\"palette\": {\n"
           << "  \"popup\": {\n"
           << "   \"background\": \"" << ColorUtils::colorToCss(mColorBanner) << "\",\n"
           << "   \"text\": \"" << ColorUtils::colorToCss(mColorBannerText) << "\"\n"
           << "  },\n"
           << "  \"button\": {\n"
           << "   \"background\": \"" << ColorUtils::colorToCss(mColorButton) << "\",\n"
           << "    \"text\": \"" << ColorUtils::colorToCss(mColorButtonText) << "\"\n"
           << "  }\n";
    stream << "  },";
    if (href.isEmpty())
        stream << "   \"showLink\": false,";
    stream << "\n";
    stream << "})})\n"
           << "</script>\n"
           << "<!-- End Cookie banner -->\n";
}

void CookieBannerSettings::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("enabled"), mEnabled);
    c.sync(QStringLiteral("position"), mPosition);
    c.sync(QStringLiteral("layout"), mLayout);
    c.sync(QStringLiteral("custom_link_enabled"), mCustomLinkEnabled);
    c.sync(QStringLiteral("link"), mLink);
    c.sync(QStringLiteral("color_banner"), mColorBanner);
    c.sync(QStringLiteral("color_banner_text"), mColorBannerText);
    c.sync(QStringLiteral("color_button"), mColorButton);
    c.sync(QStringLiteral("color_button_text"), mColorButtonText);
}
