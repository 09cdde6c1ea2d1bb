#pragma once

#include <QString>

// A language a rich text is edited in: its code and the name shown for it.
struct SmtEntryLang
{
    QString code;
    QString label;
};
