#pragma once

#include <QString>

namespace CurrencyUtils {

// A price as the user reads it: the value with two decimals in the current
// locale, a blank, then the currency's iso code ("0.00 EUR" in locale C).
QString formatPrice(double value, const QString &iso);

} // namespace CurrencyUtils
