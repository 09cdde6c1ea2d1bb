/*
 * Names a language in English by way of QLocale's own table.
 */
#include "LocalizationHelpers.h"

#include <QLocale>

QString LocalizationHelpers::labelLanguage(const QString &isoCode, bool withCode)
{
    const QLocale locale(isoCode);
    // QLocale turns an unknown code into the C locale.
    if (locale.language() == QLocale::C || isoCode.isEmpty())
        return isoCode;
    const QString name = QLocale::languageToString(locale.language());
    return withCode ? name + QStringLiteral(" (") + isoCode + QLatin1Char(')') : name;
}
