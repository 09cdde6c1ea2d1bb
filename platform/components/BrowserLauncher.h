#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Opens addresses in the user's default browser. Only web addresses (http and
// https, with a host) are opened: an address may come from a project file,
// which is outside input, and another scheme could start any program that
// the desktop associates with it.
//
// Tests replace the browser by an open hook: while it is set, the hook
// receives every address that would be opened, and nothing else is started.
class BrowserLauncher
{
public:
    using OpenHook = std::function<bool(const QUrl &)>;

    // Opens the address in the browser; false, and nothing opened, when the
    // address is not a web address or the desktop cannot open it.
    bool launchBrowser(const QString &address);

    // True for an http or https address that names a host.
    static bool isWebAddress(const QUrl &url);

    // Replaces the browser by the hook (an empty hook opens the browser again).
    static void setOpenHook(OpenHook hook);
};
