#include "FontAwesomeIconEntry.h"

#include <QJsonArray>

namespace {

QStringList jsonStringList(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &item : value.toArray())
        list.append(item.toString());
    return list;
}

} // namespace

FontAwesomeIconEntry::FontAwesomeIconEntry(const QJsonObject &json)
    : mName(json.value(QStringLiteral("name")).toString())
    , mLabel(json.value(QStringLiteral("label")).toString())
    , mStyles(jsonStringList(json.value(QStringLiteral("styles"))))
    , mTerms(jsonStringList(json.value(QStringLiteral("terms"))))
{
    const QJsonObject svgs = json.value(QStringLiteral("svg")).toObject();
    for (auto it = svgs.begin(); it != svgs.end(); ++it) {
        const QJsonObject svg = it.value().toObject();
        mSvgs.insert(it.key(), Svg{QSize(svg.value(QStringLiteral("width")).toInt(),
                                         svg.value(QStringLiteral("height")).toInt()),
                                   svg.value(QStringLiteral("path")).toString()});
    }
}

QSize FontAwesomeIconEntry::svgSize(const QString &style) const
{
    return mSvgs.value(style).size;
}

QString FontAwesomeIconEntry::svgPath(const QString &style) const
{
    return mSvgs.value(style).path;
}
