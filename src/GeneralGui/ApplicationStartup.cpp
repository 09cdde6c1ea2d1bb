/*
 * Brings the application up: its identity, its web addresses, then in run the language, the data
 * check, the shared settings, the main window and the event loop. A QApplication must exist before
 * run is called, since run opens windows and enters the event loop. The order within run matters:
 * texts are translated after the language step, and fonts are registered before the main window is
 * built. Missing data files only cause a warning, after which the start goes on.
 */
#include "ApplicationStartup.h"

#include "AppLanguageInitializerDialog.h"
#include "ApplicationUtils.h"
#include "ApplicationVersionChecker.h"
#include "ConnexionWalletDialog.h"
#include "Controls/ColorPickerPalette.h"
#include "CoreAppUrlUtils.h"
#include "CoreApplicationUtils.h"
#include "GeneralGui/MainWindow.h"
#include "LogRecord.h"
#include "MessageBoxKalve.h"
#include "WebMessages/TrVoWebMessagesMgr.h"
#include "WindowSwitcherDialog.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QIcon>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>

namespace {

// The product's web site, set when building (empty: none); "{{lang}}"
// becomes one of PRODUCT_SITE_LANGUAGES.
const QString PRODUCT_SITE_ADDRESS = QStringLiteral(TRVO_PRODUCT_SITE_URL);
const QStringList PRODUCT_SITE_LANGUAGES = {
    QStringLiteral("fr"),    QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("it"),
    QStringLiteral("pt_BR"), QStringLiteral("pl"), QStringLiteral("nl")};

// The missing files of the data folder that the start-up names.
const int MISSING_DATA_FILES_SHOWN = 10;

} // namespace

void ApplicationStartup::initApplicationIdentity()
{
    CoreApplicationUtils::setApplicationCode(3);
    CoreApplicationUtils::setApplicationCompanyName(QStringLiteral("Kalvenor"));
    CoreApplicationUtils::setApplicationName(QStringLiteral("Trevandi"));
    CoreApplicationUtils::setApplicationVersion(QStringLiteral("1.4.52"));
    CoreApplicationUtils::setApplicationRevision(QStringLiteral("521abe3") + QLatin1Char('#') +
                                                 QStringLiteral("af926f02"));
    CoreApplicationUtils::setIconApplicationPath(QStringLiteral(":/icons/app_icon.svg"));
    ApplicationUtils::enableHightDPIMode();
}

void ApplicationStartup::initProductAddresses()
{
    // Without a site address none of the three addresses is set, rather than the last two being
    // left as bare relative paths.
    if (PRODUCT_SITE_ADDRESS.isEmpty())
        return;
    CoreAppUrlUtils::initApplicationWebSite(PRODUCT_SITE_ADDRESS, PRODUCT_SITE_LANGUAGES);
    // The path is appended without a separator, so the site address has to end with a slash.
    CoreAppUrlUtils::initDocumentation(PRODUCT_SITE_ADDRESS + QStringLiteral("DOCUMENTATION/TRVO/"),
                                       PRODUCT_SITE_LANGUAGES);
    CoreAppUrlUtils::initContactUs(PRODUCT_SITE_ADDRESS + QStringLiteral("contact.html"),
                                   PRODUCT_SITE_LANGUAGES);
}

int ApplicationStartup::run()
{
    // The default icon of all windows, set before the language dialog, the first window that may
    // open.
    QApplication::setWindowIcon(QIcon(CoreApplicationUtils::iconApplication()));
    // Ending here is a normal exit with code 0; nothing below has been set up yet.
    if (!AppLanguageInitializerDialog::displayLanguageDialog(nullptr))
        return 0;
    // translate uses the translators installed at the moment of the call, so the texts built from
    // here on have to follow the language step.
    warnOfMissingData();
    ConnexionWalletDialog::setDefaultServerTesterConfig(serverTesterConfig());
    installColorPickerPalette();
    TrVoWebMessagesMgr::load();
    ApplicationVersionChecker::applicationStartCheck();
    // Before the main window is built, so that its widgets can find these fonts from the start.
    registerInterfaceFonts();

    MainWindow window(nullptr);
    // The load only begins here and goes on in the event loop, so it does not hold up the window.
    // The returned page needs no variable, as the window owns it.
    loadCheckupPage(&window);
    // Tested before the window is shown: when the program is to quit, the window is destroyed on
    // return without having appeared.
    if (WindowSwitcherDialog::forceQuitApp())
        return 0;
    window.show();
    window.activateWindow();
    window.raise();
    return QApplication::exec();
}

void ApplicationStartup::warnOfMissingData()
{
    // Without a folder there is nothing to check files in, so this case names the places searched
    // and returns before the list of files is asked for.
    if (ApplicationUtils::existingDataFolder().isEmpty()) {
        LOG_RECORD(LogRecord::Failure) << "No data folder found";
        MessageBoxKalve::warning(nullptr, QString(),
                                 QCoreApplication::translate(
                                     "ApplicationStartup",
                                     "The application's data folder was not found: the texts of the "
                                     "interface and of the sites, and the files that every site needs, are "
                                     "missing. Install the application again. It was looked for in:\n%1")
                                     .arg(QDir::toNativeSeparators(
                                         ApplicationUtils::dataFolderCandidates().join(QLatin1Char('\n')))));
        return;
    }
    const QStringList missing = ApplicationUtils::missingDataFiles();
    if (missing.isEmpty())
        return;
    LOG_RECORD(LogRecord::Failure) << "Files missing from the data folder: "
                                   << missing.join(QStringLiteral(", "));
    // With 13 files missing the message names ten followed by an ellipsis, while its count still
    // says 13 and the log has all the names. A shorter list is taken whole.
    QStringList shown = missing.mid(0, MISSING_DATA_FILES_SHOWN);
    if (missing.size() > MISSING_DATA_FILES_SHOWN)
        shown << QStringLiteral("…");
    // The three values go into one arg call, which fills the places in a single pass: a "%2" that
    // happens to be in the folder's path is not replaced by the count.
    MessageBoxKalve::warning(
        nullptr, QString(),
        QCoreApplication::translate("ApplicationStartup",
                                    "The application's data folder %1 lacks %2 of its files: texts of the "
                                    "interface or of the sites, or files that every site needs. Install the "
                                    "application again.\n%3")
            .arg(QDir::toNativeSeparators(ApplicationUtils::pathDatas()), QString::number(missing.size()),
                 shown.join(QLatin1Char('\n'))));
}

ServerTesterConfig ApplicationStartup::serverTesterConfig()
{
    ServerTesterConfig config = ServerTesterConfig::testInOrderUpTo(2, 8);
    config.setMinPhpVersion(QStringLiteral("7.0.0"));
    // The messages are translated now and stored as finished text, so a later change of language
    // does not reach them.
    config.addCustomErrorMessage(
        2, QCoreApplication::translate("PublicationSettings", "#TestServer : error 401 unauthorized"));
    config.addCustomErrorMessage(
        10, QCoreApplication::translate("PublicationSettings", "#TestServer : error php upload"));
    return config;
}

void ApplicationStartup::registerInterfaceFonts()
{
    // A font that cannot be registered leaves the system's font in its place.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/OpenSans-Regular.ttf"));
    // Each weight is a file of its own and is registered separately; one that fails does not keep
    // the others from being registered.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/OpenSans-Light.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/OpenSans-Bold.ttf"));
}

QWebPage *ApplicationStartup::loadCheckupPage(QWidget *window)
{
    const QString address = ApplicationVersionChecker::urlCheckup();
    // No address means no page, which is no error: run ignores the result.
    if (address.isEmpty())
        return nullptr;
    // As a child of the window, the page is deleted with it; callers must not delete it.
    auto *page = new QWebPage(window);
    // The tolerant mode lets QUrl mend common slips in the address, such as an unencoded space,
    // instead of rejecting it.
    page->mainFrame()->load(QUrl(address, QUrl::TolerantMode));
    return page;
}
