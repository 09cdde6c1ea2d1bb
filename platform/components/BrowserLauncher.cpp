/*
 * Filters an address, then hands it to the hook shared by the whole process or, when none is set,
 * to the desktop.
 */
#include "BrowserLauncher.h"

#include "LogRecord.h"

#include <QDesktopServices>

namespace {

BrowserLauncher::OpenHook &browserOpenHook()
{
    static BrowserLauncher::OpenHook hook;
    return hook;
}

} // namespace

bool BrowserLauncher::launchBrowser(const QString &address)
{
    // Strict parsing leaves a malformed address invalid instead of repairing it, so the test below
    // refuses it.
    const QUrl url(address, QUrl::StrictMode);
    if (!isWebAddress(url)) {
        LOG_RECORD(LogRecord::Failure) << "Not a web address, not opened: " << address;
        return false;
    }
    if (browserOpenHook())
        return browserOpenHook()(url);
    return QDesktopServices::openUrl(url);
}

bool BrowserLauncher::isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

void BrowserLauncher::setOpenHook(OpenHook hook)
{
    browserOpenHook() = std::move(hook);
}
