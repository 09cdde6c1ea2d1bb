#pragma once

#include "PhpCodeHelpers.h"

#include <QString>

// The definition of the posted field in a form's mail script (one PHP array
// per field, on a line of its own) in the set of fields of the page key
// (empty: the form's own page); empty when there is none.
inline QString scriptField(const QString &script, const QString &name, const QString &pageKey = QString())
{
    const int set = script.indexOf(PhpCodeHelpers::formatPhpString(pageKey) + QStringLiteral(" => array("));
    const int end = script.indexOf(QStringLiteral("\n    ),"), set);
    const int found = script.indexOf(QStringLiteral("'name'=>") + PhpCodeHelpers::formatPhpString(name), set);
    if (set < 0 || found < 0 || found > end)
        return QString();
    const int start = script.lastIndexOf(QLatin1Char('\n'), found) + 1;
    return script.mid(start, script.indexOf(QLatin1Char('\n'), found) - start);
}
