/*
 * Keeps one check-up address for the whole process and offers it as a menu entry that opens it in
 * the browser. The built-in address and a later replacement pass the same filter before they are
 * kept, so readers only have to tell empty from usable. An address set at run time should come
 * before the menu entry is made, because the entry's visibility is decided once.
 */
#include "ApplicationVersionChecker.h"

#include "CoreApplicationUtils.h"
#include "LogRecord.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMainWindow>
#include <QMenu>
#include <QUrl>

namespace {

QString acceptedAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QString();
    return address;
}

QString &checkupAddress()
{
    static QString address = acceptedAddress(QStringLiteral(TRVO_VERSION_CHECK_URL));
    return address;
}

} // namespace

void ApplicationVersionChecker::setCheckupAddress(const QString &address)
{
    checkupAddress() = acceptedAddress(address);
}

QString ApplicationVersionChecker::urlCheckup()
{
    return checkupAddress();
}

void ApplicationVersionChecker::applicationStartCheck()
{
    LOG_RECORD(LogRecord::Trace) << "Start of " << CoreApplicationUtils::applicationName() << " "
                                 << CoreApplicationUtils::applicationVersion() << " ("
                                 << CoreApplicationUtils::applicationRevision() << "), version check-up "
                                 << (checkupAddress().isEmpty() ? QStringLiteral("not configured")
                                                                : checkupAddress());
}

QAction *ApplicationVersionChecker::insertCheckUpdateAction(QMainWindow *window, QMenu *menu)
{
    QAction *action =
        menu->addAction(QCoreApplication::translate("ApplicationVersionChecker", "Check for updates"));
    action->setVisible(!checkupAddress().isEmpty());
    QObject::connect(action, &QAction::triggered, window, [] {
        // Asked again at the click, since the address may have been emptied after the entry was
        // made.
        if (!checkupAddress().isEmpty())
            QDesktopServices::openUrl(QUrl(checkupAddress()));
    });
    return action;
}
