/*
 * Writes each run as escaped text, wrapped first in its emphasis and then in its link. The order
 * matters: escaping later would turn the added elements into text.
 */
#include "VrelkHtmlParserForSmt.h"

#include "LinkModel/EntityLink.h"
#include "Zq4LinkConversion.h"

QString VrelkHtmlParserForSmt::run(const QString &text)
{
    const QString inner = emphasised(text.toHtmlEscaped());
    const QString oldLink = style(QStringLiteral("lnk"));
    if (oldLink.isEmpty())
        return inner;
    EntityLink link;
    Zq4LinkConversion::convertTextLink(oldLink, link, process());
    // Base64 has no quotes or angle brackets, so it fits in the attribute as it is.
    const QString encoded = QString::fromLatin1(link.toString().toUtf8().toBase64());
    return QStringLiteral("<a href=\"%1\">").arg(encoded) + inner + QStringLiteral("</a>");
}

QString VrelkHtmlParserForSmt::emphasised(const QString &text) const
{
    if (!mKeepFormatting || text.isEmpty())
        return text;
    QString result = text;
    // The first style ends up innermost: "Hi" with u and b at 1 becomes
    // <strong><u>Hi</u></strong>.
    const std::pair<const char *, const char *> kept[] = {{"u", "u"}, {"i", "em"}, {"b", "strong"}};
    for (const auto &[key, element] : kept) {
        if (style(QLatin1String(key)) == QLatin1String("1"))
            result = QStringLiteral("<%1>%2</%1>").arg(QLatin1String(element), result);
    }
    return result;
}
