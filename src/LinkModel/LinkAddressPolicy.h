#pragma once

#include <QString>

// Which of the addresses a user types a generated page may carry in an
// href: web and mail addresses, phone numbers, and addresses relative to the
// page. Any other scheme (javascript:, vbscript:, data:...) would run code or
// bring content of its own on the visitor's side and is refused. The scheme
// is read as a browser reads it: blanks and control characters around the
// address, and tabs and line breaks inside it, do not count.
class LinkAddressPolicy
{
public:
    // The scheme in lower case, without its colon; empty for a relative address.
    static QString schemeOf(const QString &address);
    static bool isAllowed(const QString &address);
};
