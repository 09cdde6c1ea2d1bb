/*
 * Keeps the site's Google Analytics code, either one for all languages or one per language, and
 * builds the script block for the pages from it. A single switch decides which store both the
 * getter and the setter use, and a code that fails the pattern check yields no block.
 */
#include "ProjectThirdPartyApiSettings.h"

#include "HTMLUtils.h"
#include "SContext.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

const QString ANALYTICS_SCRIPT_ADDRESS = QStringLiteral("https://www.googletagmanager.com/gtag/js");

} // namespace

QString ProjectThirdPartyApiSettings::googleAnalyticsCode(const QString &lang) const
{
    // A language without an entry gives an empty code, which fails the check, so its pages get no
    // snippet.
    return mCodeIsLangDependant ? mGoogleAnalyticsCodeByLang.value(lang) : mGoogleAnalyticsCode;
}

void ProjectThirdPartyApiSettings::setGoogleAnalyticsCode(const QString &lang, const QString &code)
{
    // Only the store in use changes; the other keeps its codes and shows them again when the
    // switch is turned back.
    if (mCodeIsLangDependant)
        mGoogleAnalyticsCodeByLang.insert(lang, code);
    else
        mGoogleAnalyticsCode = code;
}

bool ProjectThirdPartyApiSettings::isValidAnalyticsCode(const QString &code)
{
    // One to three letters, a hyphen, then 1 to 24 letters or digits, with an optional numeric
    // suffix: "G-AB12" and "UA-12345-1" match, "G-" and "1234" do not.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z]{1,3}-[A-Za-z0-9]{1,24}(-[0-9]{1,6})?$"));
    return pattern.match(code).hasMatch();
}

QString ProjectThirdPartyApiSettings::analyticsSnippet(const QString &lang) const
{
    // Outer blanks are dropped, so " G-AB12 " passes, but an inner one remains and "G-AB 12" is
    // refused.
    const QString code = googleAnalyticsCode(lang).simplified();
    // The code goes into every page: anything but a measurement id could
    // carry markup or script.
    if (!isValidAnalyticsCode(code))
        return QString();
    // The code lands in two contexts, a query string and a JavaScript string, and each needs its
    // own encoding.
    const QString urlCode = QString::fromLatin1(QUrl::toPercentEncoding(code));
    const QString scriptCode = HTMLUtils::encodeToJavascriptText(code);
    return QStringLiteral("<!-- Google Analytics -->\n") + QStringLiteral("<script async src=\"") +
           ANALYTICS_SCRIPT_ADDRESS + QStringLiteral("?id=") + urlCode + QStringLiteral("\"></script>\n") +
           QStringLiteral("<script>\n") + QStringLiteral("window.dataLayer = window.dataLayer || [];\n") +
           QStringLiteral("function gtag(){dataLayer.push(arguments);}\n") +
           QStringLiteral("gtag('js', new Date());\n") + QStringLiteral("gtag('config', '") + scriptCode +
           QStringLiteral("');\n") + QStringLiteral("</script>\n") +
           QStringLiteral("<!-- End Google Analytics -->\n");
}

void ProjectThirdPartyApiSettings::sync()
{
    Serializable::sync();
    SContext &c = context();
    // Both stores are exchanged whatever the switch says, so the unused codes survive too.
    c.sync(QStringLiteral("google_analytics_code"), mGoogleAnalyticsCode);
    c.sync(QStringLiteral("CodeIsLangDependant"), mCodeIsLangDependant);
    c.sync(QStringLiteral("GoogleAnalyticsCodeByLang"), mGoogleAnalyticsCodeByLang);
}
