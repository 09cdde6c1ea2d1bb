#pragma once

#include <QString>

// Which addresses a generated page may carry in an href. A scheme through
// which the browser runs a script (javascript:, vbscript:), shows content
// that the address carries itself (data:, blob:), or reaches the visitor's
// own files or the browser's inner pages (file:, filesystem:, about:,
// view-source:...) is refused. Any other scheme (http, https, mailto, tel,
// sms, ftp, geo, an application's own...) and an address relative to the
// page are allowed: the browser hands them to the site or to an application
// of the visitor's choosing. The scheme is read as a browser reads it:
// blanks and control characters around the address, and tabs and line
// breaks inside it, do not count.
class LinkAddressPolicy
{
public:
    // The scheme in lower case, without its colon; empty for a relative address.
    static QString schemeOf(const QString &address);
    static bool isAllowed(const QString &address);
};
