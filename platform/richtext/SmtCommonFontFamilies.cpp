/*
 * Builds a fixed list of ten families on each call; callers receive them in the order of the
 * literals.
 */
#include "SmtCommonFontFamilies.h"

QStringList SmtCommonFontFamilies::families()
{
    return {QStringLiteral("Arial"),       QStringLiteral("Trebuchet MS"), QStringLiteral("Lucida Sans"),
            QStringLiteral("Tahoma"),      QStringLiteral("Verdana"),      QStringLiteral("Impact"),
            QStringLiteral("Courier New"), QStringLiteral("Monaco"),       QStringLiteral("Times New Roman"),
            QStringLiteral("Georgia")};
}
