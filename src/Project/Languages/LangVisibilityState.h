#pragma once

#include <QString>

// Per-element record of the per-language visibility change: hiding an element
// in a language is (true, false), showing it (false, true).
struct LangVisibilityState
{
    LangVisibilityState() = default;
    LangVisibilityState(const QString &uid, bool visibleBefore, bool visibleAfter, const QString &langCode)
        : uid(uid), visibleBefore(visibleBefore), visibleAfter(visibleAfter), langCode(langCode)
    {}

    QString uid;
    bool visibleBefore = false;
    bool visibleAfter = false;
    QString langCode;
};
