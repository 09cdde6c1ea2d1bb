#include "CssProperty.h"

CssProperty::CssProperty(const QString &name, const QString &value, bool important)
    : mName(name), mValues{value}, mImportant(important)
{}

QString CssProperty::text() const
{
    QString text;
    appendText(&text);
    return text;
}

void CssProperty::appendText(QString *out) const
{
    bool first = true;
    for (const QString &value : mValues) {
        if (value.isEmpty())
            continue;
        if (!first)
            *out += QLatin1Char(';');
        first = false;
        *out += mName;
        *out += QLatin1Char(':');
        *out += value;
        if (mImportant)
            *out += QLatin1String(" !important");
    }
}
