// The child process of tst_systemkeystore: the application started again,
// with the system key store installed as its main() installs it, on the
// D-Bus session it inherits.
//
// keystore_restart_child <application name> publish <project folder>
//     Opens the project as the project manager does and publishes it with
//     the tool bar's Publish button. A question for the FTP password is
//     cancelled.
// keystore_restart_child <application name> translation-key
//     Reads the translation service's key from the store and compares it
//     with the one given on standard input (never on the command line).
//
// Exit status: 0 when the publication ran without asking for the password
// or the key read is the one given; 3 when the publication asked for the
// password; 4 when the key read is another; 1 when the project did not open
// (the reason on standard error); 2 for bad arguments.

#include "BrowserLauncher.h"
#include "EditorTestMain.h"
#include "GeneralGui/ButtonTvo.h"
#include "GeneralGui/MainWindow.h"
#include "KeychainPasswordStore.h"
#include "MainToolBarAndMenu/QuorMainToolbar.h"
#include "NextModalDialog.h"
#include "Project/ProjectProxyGlobal.h"
#include "ServerPasswordDialog.h"
#include "TrApiAppSettingsEntry.h"
#include "TrApi_Deepl.h"

#include <QFile>
#include <QTextStream>

namespace {

int publish(const QString &folder)
{
    BrowserLauncher::setOpenHook([](const QUrl &) { return true; });
    MainWindow window;
    QString error;
    ProjectProxyGlobal *projects = ProjectProxyGlobal::instance();
    if (!projects->openProject(nullptr, InfoProcessingProjectInit(), folder, &error)) {
        QTextStream(stderr) << error << '\n';
        return 1;
    }
    bool asked = false;
    onNextModalDialog<ServerPasswordDialog>(
        [&asked](ServerPasswordDialog *dialog) {
            asked = true;
            dialog->reject();
        },
        OtherModalDialogs::WaitPast);
    window.findChild<QuorMainToolbar *>()->publishButton()->click();
    projects->closeProject();
    return asked ? 3 : 0;
}

int compareTranslationKey()
{
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 2;
    const QString given = QString::fromUtf8(input.readAll());
    QString stored;
    if (!TrApiAppSettingsEntry::readApiKey(TrApi_Deepl::KEY_PLUGIN, &stored))
        return 4;
    return stored == given ? 0 : 4;
}

} // namespace

int main(int argc, char *argv[])
{
    prepareEditorTestEnvironment();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    QCoreApplication::setApplicationName(args.at(1));
    KeychainPasswordStore passwords(QCoreApplication::applicationName());
    PasswordStore::setCurrent(&passwords);
    int status = 2;
    if (args.at(2) == QLatin1String("publish") && args.size() == 4)
        status = publish(args.at(3));
    else if (args.at(2) == QLatin1String("translation-key") && args.size() == 3)
        status = compareTranslationKey();
    PasswordStore::setCurrent(nullptr);
    return status;
}
