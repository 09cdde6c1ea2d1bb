/*
 * Writes QVariant values as PHP literals by recursion: formatVariantValue chooses the form from
 * the stored type, and the list and map writers call it again for their elements. A map with the
 * key a and the list 1, true gives ['a'=>[1,true]].
 */
#include "PhpCodeHelpers.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace {

QString formatDouble(double value)
{
    // PHP spells these values as the constants NAN and INF, which QString::number would write as
    // nan and inf.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // The shortest digits that read back as the same double: 0.1 stays 0.1.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString formatList(const QVariantList &list)
{
    QStringList items;
    items.reserve(list.size());
    for (const QVariant &v : list)
        items.append(PhpCodeHelpers::formatVariantValue(v));
    return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
}

} // namespace

QString PhpCodeHelpers::formatPhpString(const QString &text)
{
    // Inside single quotes PHP only interprets \\ and \'.
    QString escaped = text;
    // Backslashes must be doubled before quotes are escaped, or the backslash added for each quote
    // would be doubled too and the quote would end the literal. The text it's becomes 'it\'s'.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

QString PhpCodeHelpers::formatPhpMap(const QVariantMap &map)
{
    QStringList entries;
    entries.reserve(map.size());
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        entries.append(formatPhpString(it.key()) + QLatin1String("=>") + formatVariantValue(it.value()));
    return QLatin1Char('[') + entries.join(QLatin1Char(',')) + QLatin1Char(']');
}

QString PhpCodeHelpers::formatVariantValue(const QVariant &value)
{
    if (!value.isValid())
        return QStringLiteral("null");
    switch (value.userType()) {
    case QMetaType::Nullptr:
        return QStringLiteral("null");
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toString();
    case QMetaType::Float:
    case QMetaType::Double:
        return formatDouble(value.toDouble());
    case QMetaType::QVariantMap:
        return formatPhpMap(value.toMap());
    case QMetaType::QVariantList:
    // toList() turns a string list into a list of variants, so formatList serves both.
    case QMetaType::QStringList:
        return formatList(value.toList());
    // Other types, strings included, are quoted; one that toString() cannot convert gives ''.
    default:
        return formatPhpString(value.toString());
    }
}
