/*
 * Formats prices through QLocale's default locale, which sets the separators.
 */
#include "CurrencyUtils.h"

#include <QLocale>

QString CurrencyUtils::formatPrice(double value, const QString &iso)
{
    return QLocale().toString(value, 'f', 2) + QLatin1Char(' ') + iso;
}
