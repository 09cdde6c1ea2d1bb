/*
 * Keeps CSS declarations in a map sorted by name, so the same properties give the same text
 * whatever order they were set in; sync handles the whole map under one key.
 */
#include "FormatBlocProperties.h"

#include "SContext.h"

void FormatBlocProperties::setProperty(const QString &name, const QString &value)
{
    if (value.isEmpty())
        mProperties.remove(name);
    else
        mProperties.insert(name, value);
}

QString FormatBlocProperties::toCssString() const
{
    QString css;
    for (auto it = mProperties.cbegin(); it != mProperties.cend(); ++it)
        css += it.key() + QLatin1Char(':') + it.value() + QLatin1Char(';');
    return css;
}

void FormatBlocProperties::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("props"), mProperties);
}
