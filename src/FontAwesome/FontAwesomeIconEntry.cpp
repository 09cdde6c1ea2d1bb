/*
 * Takes the fields used for searching out of the JSON record at once and keeps the record for the
 * label and pictures.
 */
#include "FontAwesomeIconEntry.h"

#include "FontAwesomeIconSvg.h"

#include <QVariant>

FontAwesomeIconEntry::FontAwesomeIconEntry(const QJsonObject &json)
    : mName(json.value(QStringLiteral("name")).toString())
    , mStyles(json.value(QStringLiteral("styles")).toVariant().toStringList())
    , mTerms(json.value(QStringLiteral("terms")).toVariant().toStringList())
    , mJson(json)
{}

QString FontAwesomeIconEntry::label() const
{
    return mJson.value(QStringLiteral("label")).toString();
}

FontAwesomeIconSvg FontAwesomeIconEntry::svgForStyle(const QString &style) const
{
    // Without this check the picture would carry the icon's name and so count as valid.
    if (mStyles.isEmpty())
        return FontAwesomeIconSvg();
    return FontAwesomeIconSvg(*this, style);
}
