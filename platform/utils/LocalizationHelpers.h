#pragma once

#include <QString>

// Names of languages for the user and for generated sites.
class LocalizationHelpers
{
public:
    // The English name of the language of an ISO code such as "fr" or
    // "en_US" ("French", "English"), followed by " (" + code + ")" when
    // withCode is set; the code itself when no language is known under it.
    static QString labelLanguage(const QString &isoCode, bool withCode);
};
