#include "CssProperty.h"

CssProperty::CssProperty(const QString &name, const QString &value, bool important)
    : mName(name), mValues{value}, mImportant(important)
{}

QString CssProperty::text() const
{
    QStringList pieces;
    for (const QString &value : mValues) {
        if (value.isEmpty())
            continue;
        QString piece = mName + QLatin1Char(':') + value;
        if (mImportant)
            piece += QLatin1String(" !important");
        pieces.append(piece);
    }
    return pieces.join(QLatin1Char(';'));
}
