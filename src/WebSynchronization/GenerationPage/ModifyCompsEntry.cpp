/*
 * Packs five strings, kept as given, into the JSON object that carries one component's update.
 */
#include "ModifyCompsEntry.h"

ModifyCompsEntry::ModifyCompsEntry(const QString &clSelector, const QString &css, const QString &compMediaCss,
                                   const QString &html, const QString &gfontLinks)
    : mClSelector(clSelector), mCss(css), mCompMediaCss(compMediaCss), mHtml(html), mGfontLinks(gfontLinks)
{}

QJsonObject ModifyCompsEntry::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("cl_selector"), mClSelector);
    // Replaces on a copy, so the stored CSS keeps its line breaks; a space keeps words of
    // neighbouring lines apart.
    object.insert(QStringLiteral("css"), QString(mCss).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    object.insert(QStringLiteral("comp_media_css"), mCompMediaCss);
    object.insert(QStringLiteral("html"), mHtml);
    object.insert(QStringLiteral("gfont_links"), mGfontLinks);
    return object;
}
