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
