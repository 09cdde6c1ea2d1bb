#pragma once

#include <QString>

// The mime formats under which components and pages travel.
class MimeTypes
{
public:
    static QString items() { return prefix() + QStringLiteral("/items"); }
    static QString pages() { return prefix() + QStringLiteral("/pages"); }

private:
    static QString prefix() { return QStringLiteral("quor_2.0"); }
};
