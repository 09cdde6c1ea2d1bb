#pragma once

#include <QString>
#include <QVariant>

// PHP source text of values, for the PHP files written into generated sites.
// Every string, map keys included, becomes a single-quoted literal with its
// backslashes and quotes escaped, so no text can leave its literal.
class PhpCodeHelpers
{
public:
    // A PHP literal: 'string', integer, float, true/false, null, or an array
    // for lists and maps (nested values follow the same rules).
    static QString formatVariantValue(const QVariant &value);
    // A PHP array literal ['key'=>value,...] with the keys in map order.
    static QString formatPhpMap(const QVariantMap &map);
    // A single-quoted PHP string literal holding exactly the text.
    static QString formatPhpString(const QString &text);
};
