/*
 * Turns one name and value into declaration text without a closing semicolon, which CssBlock adds
 * when it joins the pieces.
 */
#include "CssProperty.h"

CssProperty::CssProperty(const QString &name, const QString &value, bool important)
    : mName(name), mValue(value), mImportant(important)
{}

void CssProperty::appendText(QString *out) const
{
    if (mValue.isEmpty())
        return;
    *out += mName;
    *out += QLatin1Char(':');
    *out += mValue;
    if (mImportant)
        *out += QLatin1String(" !important");
}
