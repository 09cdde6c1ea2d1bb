#include "FormatTextProperties.h"

#include "SContext.h"

#include <QColor>
#include <QtMath>

namespace {

QString valueText(int key, const QVariant &value)
{
    if (key == FormatTextProperties::FONT_COLOR)
        return value.value<QColor>().name(QColor::HexArgb);
    return value.toString();
}

QVariant valueFromText(int key, const QString &text)
{
    switch (key) {
    case FormatTextProperties::FONT_WEIGHT:
    case FormatTextProperties::FONT_SIZE:
        return text.toInt();
    case FormatTextProperties::FONT_COLOR:
        return QColor(text);
    default:
        return text;
    }
}

} // namespace

void FormatTextProperties::setValue(int key, const QVariant &value)
{
    if (value.isValid())
        mValues.insert(key, value);
    else
        mValues.remove(key);
}

void FormatTextProperties::copyCssExcept(const FormatTextProperties &other, const QList<int> &keys)
{
    for (auto it = other.mValues.cbegin(); it != other.mValues.cend(); ++it) {
        if (!keys.contains(it.key()))
            mValues.insert(it.key(), it.value());
    }
}

int FormatTextProperties::convertFontSizeWithFactor(const QVariant &size, double factor)
{
    return qRound(size.toDouble() * factor);
}

int FormatTextProperties::stringToFontWeight(const QString &text)
{
    bool isNumber = false;
    const int weight = text.trimmed().toInt(&isNumber);
    if (isNumber && weight >= 1 && weight <= 1000)
        return weight;
    return text.trimmed().compare(QLatin1String("bold"), Qt::CaseInsensitive) == 0 ? 700 : 400;
}

QString FormatTextProperties::propKeyToCss(int key)
{
    switch (key) {
    case FONT_WEIGHT:
        return QStringLiteral("font-weight");
    case FONT_STYLE:
        return QStringLiteral("font-style");
    case TEXT_DECORATION:
        return QStringLiteral("text-decoration");
    case FONT_FAMILY:
        return QStringLiteral("font-family");
    case FONT_SIZE:
        return QStringLiteral("font-size");
    case FONT_COLOR:
        return QStringLiteral("color");
    default:
        return QString();
    }
}

QString FormatTextProperties::propToCssValue(int key, const QVariant &value)
{
    switch (key) {
    case FONT_WEIGHT:
        return QString::number(stringToFontWeight(value.toString()));
    case FONT_SIZE:
        return QString::number(value.toDouble(), 'g', 6) + QStringLiteral("px");
    case FONT_COLOR:
        return value.value<QColor>().name();
    default:
        return value.toString();
    }
}

void FormatTextProperties::sync()
{
    Serializable::sync();
    SContext &c = context();
    // Stored as text per key; each key knows the type of its value.
    QMap<int, QString> texts;
    if (!c.isReading()) {
        for (auto it = mValues.cbegin(); it != mValues.cend(); ++it)
            texts.insert(it.key(), valueText(it.key(), it.value()));
    }
    c.sync(QStringLiteral("props"), texts);
    if (c.isReading()) {
        mValues.clear();
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            mValues.insert(it.key(), valueFromText(it.key(), it.value()));
    }
}
