#include "CssNumberFormat.h"

#include <charconv>
#include <cmath>

namespace {

// Whole numbers of up to six digits, most of what pages hold, read the same
// in the general form and as integers, which are much faster to write.
bool isShortWholeNumber(double x)
{
    return std::abs(x) < 1e6 && x == std::trunc(x);
}

QString wholeNumber(double x, const char *unit)
{
    char text[16];
    char *end = std::to_chars(text, text + sizeof(text), int(x)).ptr;
    while (*unit)
        *end++ = *unit++;
    return QString::fromLatin1(text, int(end - text));
}

} // namespace

QString formatCssNumber(double x)
{
    if (isShortWholeNumber(x))
        return wholeNumber(x, "");
    return QString::number(x, 'g', 6);
}

QString formatCssPixels(double x)
{
    if (isShortWholeNumber(x))
        return wholeNumber(x, "px");
    return formatCssNumber(x) + QLatin1String("px");
}
