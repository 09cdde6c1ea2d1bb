/*
 * Runs the editor's start-up sequence and its separate steps inside a test process and checks what
 * they leave behind: exit code, windows, settings, server test configuration, fonts, addresses and
 * messages. Nobody answers dialogs here, so hooks and scripted boxes reply in their place. Much of
 * what is checked is process-wide state, so init() points it at a fresh temporary folder and
 * cleanup() puts it back around each test row. Tests that let the sequence reach the main window
 * first request a quit through setForceQuitApp(), which makes ApplicationStartup::run() return
 * instead of waiting for a user.
 */
#include "AppLanguageInitializerDialog.h"
#include "ApplicationUtils.h"
#include "ApplicationVersionChecker.h"
#include "ColorPickerButton.h"
#include "ConnexionWalletDialog.h"
#include "Controls/ColorPickerPalette.h"
#include "CoreAppUrlUtils.h"
#include "EditorTestMain.h"
#include "FileUtils.h"
#include "GeneralGui/ApplicationStartup.h"
#include "GeneralGui/MainWindow.h"
#include "GeneralGui/StartupArguments.h"
#include "OpenTestProject.h"
#include "ScriptedMessageBoxes.h"
#include "ScriptedWindowSwitcher.h"
#include "TestSettings.h"
#include "WindowSwitcherDialog.h"

#include <QFontDatabase>
#include <QProcess>
#include <QWebFrame>
#include <QWebPage>

namespace {

// Records what happens to main windows while the start-up runs.
class MainWindowWatcher : public QObject
{
public:
    // A filter on the application object sees the events of every object in the main thread, so a
    // window created deep inside run() is noticed without a pointer to it.
    MainWindowWatcher() { qApp->installEventFilter(this); }
    ~MainWindowWatcher() override { qApp->removeEventFilter(this); }

    // Both flags only go from false to true, so they still tell the story after the window is
    // destroyed.
    bool built = false;
    bool shown = false;

protected:
    // The cast succeeds only once the object really is a MainWindow: events sent while a base
    // class constructor runs don't count. The first later event, of whatever type, marks the
    // window as built. Returning false lets each event go on to its receiver, so watching changes
    // nothing.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (qobject_cast<MainWindow *>(watched)) {
            built = true;
            shown = shown || event->type() == QEvent::Show;
        }
        return false;
    }
};

// Sets the switcher's quit flag the way a user would, by running the dialog with a scripted
// answer: rejecting it asks to quit, accepting it does not. The flag outlives the dialog, and
// WindowSwitcherDialog::forceQuitApp() reads it afterwards. The answer is created before the
// dialog runs, otherwise execution would wait for a real user.
void setForceQuitApp(bool quit)
{
    const ScriptedWindowSwitcher answer([quit](WindowSwitcherDialog *dialog) {
        quit ? dialog->reject() : dialog->accept();
        return dialog->result();
    });
    WindowSwitcherDialog dialog;
    dialog.execFromContructor();
}

// Looks for a main window that still exists, hidden ones included, which the watcher's flags can't
// tell.
bool hasMainWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [](QWidget *w) { return qobject_cast<MainWindow *>(w) != nullptr; });
}

} // namespace

class TestApplicationStartup : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. The folder comes first because the
    // settings and language paths are built from it.
    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mDir->isValid());
        mSettings = std::make_unique<TestSettings>(mDir->filePath("config"));
        // The folder is named but not created, so there are no catalogues to choose from unless a
        // test writes some.
        AppLanguageInitializerDialog::setLanguagesFolder(mDir->filePath("languages"));
        mAsked = 0;
        // Counts the language questions and answers each with an empty string, which stands for a
        // refusal.
        AppLanguageInitializerDialog::setChoiceHook([this](const QStringList &, const QString &) {
            ++mAsked;
            return QString();
        });
        // An empty configuration lets a test tell whether run() got as far as filling it.
        ConnexionWalletDialog::setDefaultServerTesterConfig(ServerTesterConfig());
    }
    // Undoes init() and any quit request, even after a failed check. The hook captures this object
    // and must not stay installed, and the settings go before the folder that holds them.
    void cleanup()
    {
        setForceQuitApp(false);
        AppLanguageInitializerDialog::setChoiceHook({});
        AppLanguageInitializerDialog::setLanguagesFolder(QString());
        mSettings.reset();
        mDir.reset();
    }

    void argumentVector_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("program name alone") << QStringList{"trvo"};
        QTest::newRow("a project folder") << QStringList{"trvo", "/home/me/Site"};
        QTest::newRow("Qt's own option") << QStringList{"trvo", "-style", "fusion"};
    }
    // Builds a C style argument vector, hands it to StartupArguments, then destroys the original
    // to prove that nothing points into it.
    void argumentVector()
    {
        QFETCH(QStringList, arguments);
        QList<QByteArray> storage;
        QVector<char *> argv;
        for (const QString &argument : arguments)
            storage.append(argument.toLocal8Bit());
        // The loop takes non-const references so that data() gives the buffer held in storage, not
        // that of a temporary copy.
        for (QByteArray &argument : storage)
            argv.append(argument.data());
        // The closing null pointer follows the C convention and is not part of the count passed
        // below.
        argv.append(nullptr);
        StartupArguments startup(arguments.size(), argv.data());
        storage.clear(); // the vector keeps its own copies

        // One option is added at the end. For "trvo -style fusion" the count goes from 3 to 4, the
        // added option sits at index 3 and the null pointer at index 4. Qt's own option must still
        // be there.
        QCOMPARE(startup.count(), arguments.size() + 1);
        QStringList received;
        for (int i = 0; i < startup.count(); ++i)
            received << QString::fromLocal8Bit(startup.vector()[i]);
        QCOMPARE(received, arguments + QStringList{"--disable-web-security"});
        QCOMPARE(startup.vector()[startup.count()], nullptr);
    }

    void refusingTheLanguageEndsWithoutWindow()
    {
        // Two catalogues, so the language is asked.
        QVERIFY(QDir().mkpath(mDir->filePath("languages")));
        // The files stay empty: their presence alone has to bring up the question.
        for (const char *name : {"app_fr.qm", "app_de.qm"}) {
            QFile file(mDir->filePath(QStringLiteral("languages/") + QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        MainWindowWatcher watcher;
        // Refusing is a normal end, hence exit code 0. The checks after it show that the sequence
        // stopped early: one question, no window ever built, no settings file written.
        QCOMPARE(ApplicationStartup::run(), 0);
        QCOMPARE(mAsked, 1);
        QVERIFY(!watcher.built);
        QVERIFY(!hasMainWindow());
        QVERIFY(!QFileInfo::exists(UserApplicationSettings::settingsFilePath()));
        QCOMPARE(mSettings->interfaceLanguage(), QString());
        // The sequence stopped before the server tests.
        QVERIFY(ConnexionWalletDialog::defaultServerTesterConfig().tests().isEmpty());
    }

    // With the quit requested beforehand, the sequence runs through its steps, builds the main
    // window, never shows it and destroys it before returning.
    void quitRequestedByTheWindowSwitcher()
    {
        setForceQuitApp(true);
        QVERIFY(WindowSwitcherDialog::forceQuitApp());
        MainWindowWatcher watcher;
        QCOMPARE(ApplicationStartup::run(), 0);
        // No catalogue was written for this test, so there is no language to ask about.
        QCOMPARE(mAsked, 0);
        QVERIFY(watcher.built);
        QVERIFY(!watcher.shown);
        QVERIFY(!hasMainWindow());

        const ServerTesterConfig tests = ConnexionWalletDialog::defaultServerTesterConfig();
        // init() emptied this configuration, so these values can only come from the run. Message
        // 10 is set although 10 is not itself in the list of tests.
        QCOMPARE(tests.tests(), QList<int>({2, 4, 8}));
        QCOMPARE(tests.minPhpVersion(), QStringLiteral("7.0.0"));
        QCOMPARE(tests.customErrorMessage(2), QStringLiteral("#TestServer : error 401 unauthorized"));
        QCOMPARE(tests.customErrorMessage(10), QStringLiteral("#TestServer : error php upload"));
        QVERIFY(QFontDatabase().families().contains(QStringLiteral("Open Sans")));
    }

    // The program started without its complete data folder says so once,
    // naming what is missing; with the build's data it says nothing.
    void anIncompleteDataFolderIsToldOnce_data()
    {
        // ownData chooses the test's folder over the build's, listed is the content of the
        // manifest, and named is what the message must mention.
        QTest::addColumn<bool>("ownData");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("the build's data: nothing") << false << QStringList() << QStringList();
        // Three files are listed but the test writes only present.css, so the other two must be
        // named.
        QTest::newRow("a catalogue and a library missing: both")
            << true
            << QStringList{"languages/app_en.qm", "www/trvo_res/libs/blueimp/js/blueimp-gallery.js",
                           "www/trvo_res/standard/present.css"}
            << QStringList{"languages/app_en.qm", "www/trvo_res/libs/blueimp/js/blueimp-gallery.js"};
        QTest::newRow("no list of its files: the list")
            << true << QStringList() << QStringList{ApplicationUtils::dataManifestName()};
    }
    void anIncompleteDataFolderIsToldOnce()
    {
        QFETCH(bool, ownData);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, named);
        // Kept because the variable belongs to the whole process and later tests read it too.
        const QByteArray formerData = qgetenv("TRVO_DATA_DIR");
        const QString data = mDir->filePath("data") + QLatin1Char('/');
        QVERIFY(FileUtils::writeFileContent(data + "www/trvo_res/standard/present.css", "p{}"));
        // An empty list writes no manifest at all, which is the case of the last row. In the first
        // row this folder is not used.
        if (!listed.isEmpty())
            QVERIFY(FileUtils::writeFileContent(data + ApplicationUtils::dataManifestName(),
                                                listed.join('\n').toUtf8()));
        if (ownData)
            qputenv("TRVO_DATA_DIR", QFile::encodeName(data));
        setForceQuitApp(true);
        ScriptedMessageBoxes boxes;
        const int exitCode = ApplicationStartup::run();
        // Done before the first check, since a failing QCOMPARE leaves the function at once.
        qputenv("TRVO_DATA_DIR", formerData);
        QCOMPARE(exitCode, 0);
        QCOMPARE(boxes.requests.size(), named.isEmpty() ? 0 : 1);
        if (named.isEmpty())
            return;
        const QString text = boxes.requests.first().text;
        QVERIFY2(text.contains(QDir::toNativeSeparators(data)), qPrintable(text));
        // The leading line break checks that each missing file starts a line of its own.
        for (const QString &file : named)
            QVERIFY2(text.contains(QLatin1Char('\n') + file), qPrintable(text));
        QVERIFY2(!text.contains("present.css"), qPrintable(text));
    }

    // A copy of the program started where no data folder lies says that
    // none was found and where it was looked for.
    void aCopyWithoutDataFolderSaysSo()
    {
        // This test plays two parts. Started normally, it copies its own executable and runs the
        // copy with this variable set; the copy then enters this branch, runs the start-up and
        // prints the message for the first process to read.
        if (qEnvironmentVariableIsSet("TRVO_STARTUP_COPY")) {
            setForceQuitApp(true);
            ScriptedMessageBoxes boxes;
            QCOMPARE(ApplicationStartup::run(), 0);
            QCOMPARE(boxes.requests.size(), 1);
            qInfo("shown: %s", qUtf8Printable(boxes.requests.first().text));
            return;
        }
        if (QFileInfo::exists(ApplicationUtils::dataFolderCandidates().last()))
            QSKIP("an installed data folder is found by any copy of the program");
        // Two levels down the test's own folder: the places searched beside
        // the copy (its "data" folder, an installation's data folder found
        // from its own) lie inside that folder too, never in a folder that
        // other programs share.
        QTemporaryDir folder;
        const QDir bin(folder.filePath(QStringLiteral("program/bin")));
        QVERIFY(QDir().mkpath(bin.path()));
        const QString copy = bin.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        // QFile::copy() keeps the permissions, so the copy can be executed.
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // If inherited, this variable would lead the copy to a data folder and no message would
        // appear.
        environment.remove("TRVO_DATA_DIR");
        environment.insert("TRVO_STARTUP_COPY", "1");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        // Merged channels let one readAll() return the printed message wherever it was written,
        // along with any failure report.
        program.setProcessChannelMode(QProcess::MergedChannels);
        // The argument limits the copy to this one test function.
        program.start(copy, {"aCopyWithoutDataFolderSaysSo"});
        QVERIFY(program.waitForFinished(180000));
        const QString output = QString::fromUtf8(program.readAll());
        // A Qt test program exits with 0 only if nothing failed, so this also covers the checks
        // made inside the copy.
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains("shown: The application's data folder was not found") &&
                     output.contains(QDir::toNativeSeparators(bin.filePath("data/"))),
                 qPrintable(output));
        QVERIFY2(!output.contains("lacks"), qPrintable(output));
    }

    void interfaceFonts_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("regular") << QStringLiteral("Regular");
        QTest::newRow("light") << QStringLiteral("Light");
        QTest::newRow("bold") << QStringLiteral("Bold");
    }
    // The fonts are registered again for each row, after an earlier test already did so through
    // run(), so the registration has to bear being repeated.
    void interfaceFonts()
    {
        QFETCH(QString, style);
        ApplicationStartup::registerInterfaceFonts();
        QVERIFY(QFontDatabase().styles(QStringLiteral("Open Sans")).contains(style));
    }

    // A null pixmap would mean that the resource is absent or that Qt has no SVG image support at
    // run time.
    void applicationIconRenders() { QVERIFY(!QPixmap(QStringLiteral(":/icons/app_icon.svg")).isNull()); }

    // The product's pages are those of the site named when building; a
    // build that names none has no address to open.
    void productAddresses()
    {
        ApplicationStartup::initProductAddresses();
        if (QStringLiteral(TRVO_PRODUCT_SITE_URL).isEmpty()) {
            QCOMPARE(CoreAppUrlUtils::urlApplicationWebSite(), QString());
            QCOMPARE(CoreAppUrlUtils::urlDocumentation(), QString());
            QCOMPARE(CoreAppUrlUtils::urlContactUs(), QString());
            return;
        }
        // The language is shared by the whole process. The addresses are collected first and the
        // language put back before any check can leave the function.
        const QString formerLanguage = CoreAppUrlUtils::currentLanguage();
        CoreAppUrlUtils::setCurrentLanguage(QStringLiteral("pt_BR"));
        const QString documentation = CoreAppUrlUtils::urlDocumentation();
        const QString contact = CoreAppUrlUtils::urlContactUs();
        CoreAppUrlUtils::setCurrentLanguage(QStringLiteral("es"));
        const QString otherLanguage = CoreAppUrlUtils::urlApplicationWebSite();
        CoreAppUrlUtils::setCurrentLanguage(formerLanguage);
        QVERIFY(documentation.endsWith(QStringLiteral("/pt_BR/DOCUMENTATION/TRVO/")));
        QVERIFY(contact.endsWith(QStringLiteral("/pt_BR/contact.html")));
        // "pt_BR" has pages of its own, while "es" falls back to the English ones.
        QVERIFY(otherLanguage.endsWith(QStringLiteral("/en/")));
    }

    // The pickers' palette is the open project's, looked up at each use.
    void colorPickerPaletteFollowsTheOpenProject()
    {
        installColorPickerPalette();
        const ColorPickerButton::GlobalOptions &options = ColorPickerButton::mColorPickerGlobalOptions;
        QVERIFY(options.useCustomPalette);
        // No project is open yet, so the colours handed to the setter have nowhere to go and the
        // getter returns an empty palette.
        CustomPaletteDatas palette;
        palette.setColors({QColor("#123456"), QColor("#abcdef")});
        options.paletteSetter(palette);
        QVERIFY(options.paletteGetter().colors().isEmpty());

        OpenTestProject open;
        // Checked first so that the modified state seen below can only come from the setter. The
        // same options are used as before the project was opened, without installing them again.
        QVERIFY(!open.project->isModified());
        options.paletteSetter(palette);
        QCOMPARE(open.data().customPalette().colors(), palette.colors());
        QVERIFY(open.project->isModified());
        QCOMPARE(options.paletteGetter().colors(), palette.colors());
    }

    void noCheckupAddressByDefault() { QCOMPARE(ApplicationVersionChecker::urlCheckup(), QString()); }

    void checkupPage_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("none configured") << QString() << false;
        QTest::newRow("local file refused") << QStringLiteral("file:///etc/hostname") << false;
        QTest::newRow("script address refused") << QStringLiteral("javascript:alert(1)") << false;
        QTest::newRow("web address") << QStringLiteral("http://127.0.0.1:9/checkup") << true;
    }
    void checkupPage()
    {
        QFETCH(QString, address);
        QFETCH(bool, loaded);
        ApplicationVersionChecker::setCheckupAddress(address);
        QWidget window;
        // A page that is created becomes a child of the window and goes away with it.
        QWebPage *page = ApplicationStartup::loadCheckupPage(&window);
        ApplicationVersionChecker::setCheckupAddress(QString());
        QCOMPARE(page != nullptr, loaded);
        // A refused address must not leave an unused page behind in the window either.
        QCOMPARE(window.findChildren<QWebPage *>().size(), loaded ? 1 : 0);
        // The requested address is known whether or not the load succeeds, so no server has to
        // answer.
        if (page)
            QCOMPARE(page->mainFrame()->requestedUrl(), QUrl(address));
    }

private:
    // Declared before the settings so that it is destroyed after them, as in cleanup().
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<TestSettings> mSettings;
    int mAsked = 0;
};

// The generated moc code is included at the end because the Q_OBJECT class is declared in this
// source file and not in a header.
EDITOR_TEST_MAIN(TestApplicationStartup)
#include "tst_applicationstartup.moc"
