/*
 * Presses the buttons of the main tool bar as a user would and checks what comes out at the other
 * end: addresses handed to the browser, message boxes, log lines, files written, and what a local
 * FTP server received. Each test starts from init(), which opens the fixture site in a new window,
 * and ends with cleanup(), which drops it. The browser hook set once in initTestCase() fills
 * mOpened, the shared record that many tests compare. Previews and publications run inside the
 * click, so the handler of a modal dialog has to be registered before the click that opens it, and
 * results can be read right after it.
 */
#include "../generation/FormV2Site.h"
#include "../httpserver/PreviewPorts.h"
#include "BrowserLauncher.h"
#include "ComboBoxChoice.h"
#include "ComponentItems/Button/DataItemButton.h"
#include "ConnexionEditDialog.h"
#include "CoreApplicationUtils.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/View.h"
#include "EditorTestMain.h"
#include "FileUtils.h"
#include "FtpTestServer.h"
#include "GeneralGui/MainWindow.h"
#include "HttpServer/MiniHttpServer.h"
#include "HttpServer/PopupPanelQrCode.h"
#include "LinkModel/EntityLinkSendForm.h"
#include "LinkModel/EntityLinkType.h"
#include "LogCapture.h"
#include "MainToolBarAndMenu/DraggableButtonComponent.h"
#include "MainToolBarAndMenu/QuorMainToolbar.h"
#include "MainToolBarAndMenu/TitleCurrentPageWidget.h"
#include "MainToolBarAndMenu/ZoomWidget.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "MemoryPasswordStore.h"
#include "NextModalDialog.h"
#include "PageScript.h"
#include "PasswordStore.h"
#include "PersistentMemoryPasswordStore.h"
#include "Project/BasePage.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenRespManager.h"
#include "ProjectGui/Languages/LanguageSelectorWidget.h"
#include "ProjectGui/Screens/ScreenRespButton.h"
#include "ProjectGui/Screens/ScreenRespWidget.h"
#include "ProjectTestHelpers.h"
#include "ScopedInterfaceCatalogue.h"
#include "ScopedPasswordStore.h"
#include "ScriptedMessageBoxes.h"
#include "ServerPasswordDialog.h"
#include "SettingsProject/PublicationSettingsProjectSheet.h"
#include "SettingsProject/SettingsProjectDialog.h"
#include "SiteWindow.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

namespace {

// What the key store holds under the key.
QString storedPassword(const QString &key)
{
    // A store that fails to read gives a text of its own, so it cannot pass for an empty entry:
    // the tests compare the result with QString() to show that no password is kept.
    QString password;
    if (!PasswordStore::current()->readPassword(key, &password))
        return QStringLiteral("(unreadable)");
    return password;
}

// The address of a page of the preview, as the browser receives it: the
// server's address, the page's path, "?" and a fresh identifier.
const QString PREVIEW_PAGE = QStringLiteral(
    "^http://127\\.0\\.0\\.1:8080/%1\\?[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");

// What a form of the preview tells instead of sending.
const QString PREVIEW_NOTICE = QStringLiteral("PREVIEW MODE !,You have to publish to send forms !");

} // namespace

// The main tool bar in the main window over the fixture site: its buttons
// run the real publication job, serve the preview on the loopback address
// and hand the address to the browser, which a hook stands in for.
class TestQuorMainToolbar : public QObject
{
    Q_OBJECT

    std::unique_ptr<SiteWindow> mSite;
    // This pointer and mToolbar are borrowed: the window comes from mSite and the tool bar is a
    // child of the window. init() sets both anew for each test, and they must not be used once
    // cleanup() has reset mSite.
    MainWindow *mWindow = nullptr;
    QuorMainToolbar *mToolbar = nullptr;
    // Addresses passed to the browser hook, in the order they came. init() empties the list, so a
    // size of 1 means one opening within the current test.
    QStringList mOpened;

    // Asked anew at each call and not kept in a member, because a test may close the project and
    // open it again, after which an earlier pointer no longer stands for the open project.
    Project *project() const { return ProjectProxyGlobal::currentProject(); }
    // Makes the server the project's FTP publication target, at
    // www.example.test/site; its connection, the password left as it is.
    ServerSettings &publishTo(const FtpTestServer &server) const
    {
        // The returned reference points into the data of the project open now. Take it again after
        // the project has been reopened.
        ProjectPublicationSettings &publication = project()->projectData().publicationSettings();
        // Type 1 publishes to a server and type 2 to a local folder. The fixture starts with 0, no
        // target chosen, which sends the user to the publication sheet.
        publication.setTypePublication(1);
        ServerSettings &settings = publication.serverSettings();
        settings.setHost(QStringLiteral("127.0.0.1"));
        settings.setPort(server.port());
        settings.setUser(FtpTestServer::user());
        settings.setRemoteFolder(QStringLiteral("site"));
        // The tests start the server with TlsOnly, so the client has to accept this certificate
        // before a login can take place. A second server used with the same settings must
        // therefore share it.
        settings.setTrustedCertificateFile(server.certificateFile());
        // Given without a scheme on purpose of use: the pages are still expected to open under
        // https, at site/fr/index.html for the French home page.
        settings.setPublicAddress(QStringLiteral("www.example.test/site"));
        return settings;
    }

private slots:
    void initTestCase()
    {
        // Set once for the whole run. It captures this, so it writes to the mOpened of the one
        // test object, and its true tells the launcher that the address was opened.
        BrowserLauncher::setOpenHook([this](const QUrl &url) {
            mOpened << url.toString();
            return true;
        });
    }
    void init();
    void cleanup();

    void untilAPageIsShownTheTitleIsEmpty();
    void theTitleNamesTheCurrentPage();
    void ctrlRPreviewsThePageInTheBrowser();
    void theToolbarLanguageAndScreenDriveTheEditor();
    void aPreviewServerThatCannotStartOpensNoBrowser();
    void aPreviewHoldsNoOwnFormScriptAndServesNoScript();
    void withoutATargetThePublicationSheetOpens_data();
    void withoutATargetThePublicationSheetOpens();
    void visitWebsiteOpensThePageOnThePublicSite_data();
    void visitWebsiteOpensThePageOnThePublicSite();
    void aLocalPublicationShowsItsNoticeAndOpensNoBrowser();
    void anFtpPublicationTellsWhatItSentAndWhere();
    void anFtpPasswordTheKeyStoreLacksIsAskedBeforeThePublication_data();
    void anFtpPasswordTheKeyStoreLacksIsAskedBeforeThePublication();
    void aPasswordGoesOnlyToTheServerItWasTypedFor_data();
    void aPasswordGoesOnlyToTheServerItWasTypedFor();
    void aRefusedPasswordIsAskedAgainNotSentAgain();
    void anOlderDocumentsRefusedPasswordIsNotSentAgainOnceReopened();
    void aServerWithoutUserNameIsRefusedBeforeConnecting();
    void thePreviewAnswersAfterAPublicationSettingsChange();
    void anUnwritableLocalFolderStopsBeforeTheJob();
    void theFirstMobileTestPreviewsWithoutBrowserTheSecondHides();
    void thePaletteButtonTogglesThePopup();
    void theZoomFollowsTheEditorAndTheView();
    void quickAddButtonsAddToThePageShown();
};

void TestQuorMainToolbar::init()
{
    // PREVIEW_PAGE has port 8080 written into it, so a preview served on another port could not
    // match. The check comes before the window is built and skips the test instead of letting it
    // fail for an outside reason.
    if (!isPortFree(MiniHttpServer::FIRST_PORT))
        QSKIP("port 8080 is taken by another program");
    mOpened.clear();
    mSite = std::make_unique<SiteWindow>();
    mWindow = mSite->window();
    // Looked up before the site is opened, so the tool bar has to exist without a project. A
    // missing one ends init() here and not in a null access later.
    mToolbar = mWindow->findChild<QuorMainToolbar *>();
    QVERIFY(mToolbar);
    QString error;
    QVERIFY2(mSite->open(QFINDTESTDATA("../data/projects/e2e_site"), &error), qPrintable(error));
    // The tests use currentPage() without a null check. This line is what makes that valid:
    // opening the fixture must leave a page shown.
    QVERIFY(ManagerCurrentPage::instance()->currentPage());
}

void TestQuorMainToolbar::cleanup()
{
    // Resetting an empty pointer does nothing, so this also holds when init() stopped before it
    // made the site window.
    mSite.reset();
}

void TestQuorMainToolbar::untilAPageIsShownTheTitleIsEmpty()
{
    // A title widget of its own on the stack, apart from the one in the tool bar. The current page
    // is set to null first and updateLabels() then has to cope with it, leaving both texts empty.
    TitleCurrentPageWidget title(nullptr);
    ManagerCurrentPage::instance()->setCurrentPagePointer(nullptr);
    title.updateLabels();
    QCOMPARE(title.categoryButton()->text(), QString());
    QCOMPARE(title.pageNameLabel()->text(), QString());
    QCOMPARE(TitleCurrentPageWidget::pageSettingsTitle(), QStringLiteral("Page settings"));
}

void TestQuorMainToolbar::theTitleNamesTheCurrentPage()
{
    TitleCurrentPageWidget *title = mToolbar->titleWidget();
    BasePage *page = ManagerCurrentPage::instance()->currentPage();
    // Also the ground for the static_cast to Page below, which checks nothing at run time: kind 1
    // is the kind the title calls "Page".
    QCOMPARE(page->kind(), 1);
    QCOMPARE(title->categoryButton()->text(), QStringLiteral("Page"));
    QCOMPARE(title->pageNameLabel()->text(), page->displayName());
    QCOMPARE(title->settingsButton()->toolTip(), QStringLiteral("Current page settings"));
    // Goes from the page to its own template through the manager. The title must follow by itself,
    // since updateLabels() is not called here.
    ManagerCurrentPage::instance()->changeCurrentPage(static_cast<Page *>(page)->masterTemplate());
    QCOMPARE(title->categoryButton()->text(), QStringLiteral("Layer"));
    QCOMPARE(title->settingsButton()->toolTip(), QStringLiteral("Current template settings"));
}

void TestQuorMainToolbar::ctrlRPreviewsThePageInTheBrowser()
{
    // A shortcut of a window fires when that window is active, so the key is sent after the window
    // has been shown and activated. Without the wait the key press could be lost.
    mWindow->show();
    QVERIFY(QTest::qWaitForWindowActive(mWindow, TEST_WAIT_MS));
    QTest::keyClick(mWindow, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(mOpened.size(), 1);
    QVERIFY2(QRegularExpression(PREVIEW_PAGE.arg("fr/index\\.html")).match(mOpened.first()).hasMatch(),
             qPrintable(mOpened.first()));
    MiniHttpServer *server = mToolbar->previewServer();
    QVERIFY(server && server->isRunning());
    // Folder 1 holds the preview, folder 2 the publication. The path ends with a slash, as other
    // tests append file names to it directly, and cleanPath() removes that slash to match the form
    // the server reports.
    QCOMPARE(server->documentRoot(), QDir::cleanPath(project()->generationFolderPath(1)));
    const HttpAnswer page = httpGet(mOpened.first());
    QCOMPARE(page.status, 200);
    QVERIFY(page.body.contains("<html"));
    // The same folder again: the same server, not restarted.
    LogCapture capture;
    // The capture begins after the first preview, so it sees what this second trigger logs. The
    // two addresses differ by their fresh identifier even though page and server are the same.
    mToolbar->previewAction()->trigger();
    QCOMPARE(capture.count(1, "http server stop"), 0);
    QCOMPARE(mOpened.size(), 2);
    QVERIFY(mOpened.at(0) != mOpened.at(1));
}

void TestQuorMainToolbar::theToolbarLanguageAndScreenDriveTheEditor()
{
    QComboBox *languages = mToolbar->languageSelector()->comboBox();
    // isVisibleTo() tells whether the box would show along with the tool bar, so the answer does
    // not depend on the window being on screen.
    QVERIFY(languages->isVisibleTo(mToolbar));
    const int english = languages->findData(QStringLiteral("en"));
    QVERIFY(english >= 0);
    // Changing the index is enough to switch the language of the editor. The preview that follows
    // must then take its path from that language: en/index.html in place of fr/index.html.
    languages->setCurrentIndex(english);
    QCOMPARE(LanguageManager::instance()->currentLang(), QStringLiteral("en"));
    mToolbar->previewWebsite();
    QCOMPARE(mOpened.size(), 1);
    QVERIFY2(QRegularExpression(PREVIEW_PAGE.arg("en/index\\.html")).match(mOpened.first()).hasMatch(),
             qPrintable(mOpened.first()));

    const QList<ScreenRespButton *> screens = mToolbar->screenSelector()->findChildren<ScreenRespButton *>();
    QCOMPARE(screens.size(), 2);
    Scene *scene = GuiObjectHandler::instance()->editorScene();
    // Each click has to reach two places: the screen manager takes the screen of the button, and
    // the editor scene takes the width of that screen.
    for (ScreenRespButton *button : screens) {
        button->click();
        QCOMPARE(ScreenRespManager::instance()->current(), button->screen());
        QCOMPARE(scene->pageSize().width(), ScreenRespManager::instance()->current().width());
    }
}

void TestQuorMainToolbar::aPreviewServerThatCannotStartOpensNoBrowser()
{
    // Occupies ten ports, 8080 to 8080 + 10 - 1 = 8089. It has to stay in scope while the preview
    // tries to start, and the message must then name 8089, the end of that range.
    TakenPorts taken;
    if (!taken.take(8080, 10))
        QSKIP("a port of 8080 to 8089 is taken by another program");
    ScriptedMessageBoxes boxes;
    mToolbar->previewWebsite();
    QCOMPARE(mOpened, QStringList());
    QCOMPARE(boxes.requests.size(), 1);
    QVERIFY(boxes.requests.first().text.contains("8089"));
    // The server object exists even after the failed start, so code that uses previewServer() has
    // to ask isRunning() and not just test for null.
    QVERIFY(!mToolbar->previewServer()->isRunning());
}

// The user's own form scripts often hold a mail password: the preview, open
// to the local network on demand, holds none, and no PHP source of it is
// served; its form tells that it does not send.
void TestQuorMainToolbar::aPreviewHoldsNoOwnFormScriptAndServesNoScript()
{
    const QString modules = QStringLiteral(E2E_NODE_MODULES);
    // A missing puppeteer-core fails the test and does not skip it, so a machine without it cannot
    // report this check as passed.
    QVERIFY2(QFileInfo::exists(modules + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    // Two different texts, one for each way a user script gets onto the page: the form's own
    // script and the link of a button. A leak then shows which way it came.
    const QByteArray formSecret = "Form-Secret-4711";
    const QByteArray linkSecret = "Link-Secret-0815";
    auto *page = static_cast<Page *>(ManagerCurrentPage::instance()->currentPage());
    // The preview opens the page shown, and the page script below runs on that address. The form
    // must therefore sit on this page.
    QVERIFY(page->pageData()->isHomePage(project()));
    // The work goes on with the returned pointer, which is the form now on the page, and not with
    // the temporary passed in. Null means it could not be placed.
    DataItemForm *form = placeOnPage(page, DataItemForm(), QRect(100, 500, 165, 28), QStringLiteral("fr"));
    QVERIFY(form);
    form->sendProps().setSendType(SendFormV2Props::SendType::Custom);
    form->sendProps().customPhp().setCode(QString(), "<?php $password = '" + formSecret + "';");
    form->sendProps().customPhp().setEnabled(true);
    // A classic button sending its form by the user's own script.
    auto *button = dynamic_cast<DataItemButton *>(Serializable::newInstanceFromString(
        QString::fromUtf8(fileContent(QFINDTESTDATA("../data/buttons/classic_glossy_button.xml")))));
    QVERIFY(button);
    // Still read after the preview, for the path of its generated script, so the link has to keep
    // this very object as its target.
    auto *target = new EntityLinkSendForm;
    target->sendProperties().setTypeSend(LinkSendFormProps::SendType::Custom);
    target->sendProperties().customPhp().setCode(QString(), "<?php $password = '" + linkSecret + "';");
    target->sendProperties().customPhp().setEnabled(true);
    button->link().setType(LINK_SEND_FORM);
    button->link().setTarget(target);
    page->pageData()->items().append(button);
    QString error;
    QVERIFY2(page->save(&error), qPrintable(error));

    mToolbar->previewWebsite();
    QCOMPARE(mOpened.size(), 1);
    const QString preview = project()->generationFolderPath(1);
    // Comparing with an empty list, and not just testing for emptiness, makes a failure print the
    // differing list of files that hold the text.
    QCOMPARE(filesHolding(preview, formSecret), QStringList());
    QCOMPARE(filesHolding(preview, linkSecret), QStringList());
    // The form scripts are still generated, each at its usual path, but with the notice as their
    // content. Their path is relative to the root of the preview and is appended to it as it
    // stands.
    for (const QString &script :
         {form->sendProps().syncInstance().formPhpPath(), target->formSyncInstance().formPhpPath()})
        QVERIFY2(fileContent(preview + script).contains(PREVIEW_NOTICE.toUtf8()), qPrintable(script));

    MiniHttpServer *server = mToolbar->previewServer();
    // Walks through every PHP file below the preview folder, whatever wrote it, and asks the
    // server for it under its relative path. Each must be answered with 403 and without any source
    // in the body.
    QDirIterator scripts(preview, {"*.php"}, QDir::Files, QDirIterator::Subdirectories);
    int refused = 0;
    while (scripts.hasNext()) {
        const QString script = QDir(preview).relativeFilePath(scripts.next());
        const HttpAnswer answer = httpGet(server->serverUrl() + script);
        QVERIFY2(answer.status == 403, qPrintable(script));
        QVERIFY(!answer.body.contains("<?php"));
        ++refused;
    }
    // Without this count the loop would also pass on a folder with no script at all. Two is the
    // least to expect: one script for the form and one for the button link.
    QVERIFY(refused >= 2);

    const PageScriptRun run = runPageScript(modules, QFINDTESTDATA("../e2e/form_send_page.js"),
                                            mOpened.first(), {form->uuidSendButton(), QStringLiteral("{}")});
    QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
    QVERIFY2(run.result.value("problems").toArray().isEmpty(), run.output.constData());
    // An absent key gives an undefined JSON value, which differs from null. The comparison thus
    // also requires the page script to have reported "state", with null in it.
    QCOMPARE(run.result.value("state"), QJsonValue(QJsonValue::Null));
    // The page tells it in its own language, from the site's messages.
    QCOMPARE(run.result.value("message").toString(),
             QStringLiteral("MODE APERÇU ! Publiez le site pour envoyer les formulaires."));
}

void TestQuorMainToolbar::withoutATargetThePublicationSheetOpens_data()
{
    QTest::addColumn<bool>("visit");
    QTest::newRow("publish") << false;
    QTest::newRow("visit website") << true;
}

void TestQuorMainToolbar::withoutATargetThePublicationSheetOpens()
{
    QFETCH(bool, visit);
    QCOMPARE(project()->projectData().publicationSettings().typePublication(), 0);
    QString sheet;
    // Registered before the click because the dialog blocks inside it. The handler has to close
    // the dialog, otherwise click() would not return. The text stays empty if another sheet is
    // shown, and the comparison below then fails.
    onNextModalDialog<SettingsProjectDialog>([&sheet](SettingsProjectDialog *dialog) {
        if (qobject_cast<PublicationSettingsProjectSheet *>(dialog->currentSheet()))
            sheet = PublicationSettingsProjectSheet::shortcut();
        dialog->reject();
    });
    (visit ? mToolbar->visitButton() : mToolbar->publishButton())->click();
    QCOMPARE(sheet, QStringLiteral("pub_settings"));
    // No publication log in folder 2 and no address opened: closing the sheet without a choice
    // must not let the job start.
    QVERIFY(!QFileInfo::exists(project()->generationFolderPath(2) + "logger.xml"));
    QCOMPARE(mOpened, QStringList());
}

void TestQuorMainToolbar::visitWebsiteOpensThePageOnThePublicSite_data()
{
    QTest::addColumn<int>("publicationType");
    QTest::addColumn<QString>("publicAddress");
    QTest::addColumn<bool>("layer");
    QTest::addColumn<QString>("opened");
    // The last column is the beginning of a regular expression, hence the escaped dots, and the
    // test appends the identifier to it. Empty means that no address may reach the browser.
    QTest::newRow("server") << 1 << "https://www.example.test/site" << false
                            << "https://www\\.example\\.test/site/fr/index\\.html";
    QTest::newRow("local folder: the public address all the same")
        << 2 << "www.example.test" << false << "https://www\\.example\\.test/fr/index\\.html";
    // The address given here already ends with a slash, and the expected one has a single slash
    // before the identifier. For a layer neither language nor file name is added.
    QTest::newRow("a layer: the site alone")
        << 1 << "https://www.example.test/" << true << "https://www\\.example\\.test/";
    QTest::newRow("a file address is refused") << 1 << "file:///site/" << false << QString();
    QTest::newRow("no public address") << 1 << QString() << false << QString();
}

void TestQuorMainToolbar::visitWebsiteOpensThePageOnThePublicSite()
{
    QFETCH(int, publicationType);
    QFETCH(QString, publicAddress);
    QFETCH(bool, layer);
    QFETCH(QString, opened);
    ProjectPublicationSettings &publication = project()->projectData().publicationSettings();
    publication.setTypePublication(publicationType);
    // Set in the server settings for type 2 as well: the row for the local folder shows that the
    // public address is read from there whatever the publication type.
    publication.serverSettings().setPublicAddress(publicAddress);
    if (layer) {
        auto *page = static_cast<Page *>(ManagerCurrentPage::instance()->currentPage());
        ManagerCurrentPage::instance()->changeCurrentPage(page->masterTemplate());
    }
    ScriptedMessageBoxes boxes;
    LogCapture capture;
    mToolbar->visitButton()->click();
    // Nothing generated: the page is opened where it was published.
    QCOMPARE(capture.count(1, "Build site elements"), 0);
    if (opened.isEmpty()) {
        QCOMPARE(mOpened, QStringList());
        // The two refusals differ. A file address is answered with one message box, while an empty
        // address shows none.
        QCOMPARE(boxes.requests.size(), publicAddress.isEmpty() ? 0 : 1);
        return;
    }
    QCOMPARE(mOpened.size(), 1);
    const QString uuid = QStringLiteral("\\?[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
    // Anchored at both ends, so nothing may stand before the scheme or after the identifier. For
    // the first row the whole is the site, then fr/index.html, a question mark and 36 characters
    // of identifier.
    QVERIFY2(QRegularExpression("^" + opened + uuid).match(mOpened.first()).hasMatch(),
             qPrintable(mOpened.first()));
    QCOMPARE(boxes.requests.size(), 0);
}

void TestQuorMainToolbar::aLocalPublicationShowsItsNoticeAndOpensNoBrowser()
{
    QTemporaryDir folder;
    ProjectPublicationSettings &publication = project()->projectData().publicationSettings();
    publication.setTypePublication(2);
    publication.localSettings().setLocalFolder(folder.path());
    LogCapture capture;
    ScriptedMessageBoxes boxes;
    mToolbar->publishSite();
    // The site goes into a subfolder, trvo_local, of the folder chosen and not into the folder
    // itself. The message box further down names that subfolder too.
    QVERIFY(QFileInfo::exists(folder.path() + "/trvo_local/fr/index.html"));
    QCOMPARE(mOpened, QStringList());
    // The notice takes one of two ways, depending on the desktop the test runs on. With a
    // notification area it is read from its log line and no box may appear; otherwise a single box
    // has to carry it.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        QVERIFY(mToolbar->trayIcon());
        QCOMPARE(capture.count(1, CoreApplicationUtils::applicationName() +
                                      ": Website was published on your local folder (10000 ms)"),
                 1);
        QCOMPARE(boxes.requests.size(), 0);
        return;
    }
    // No notification area to show it in: a message box names the folder.
    QVERIFY(!mToolbar->trayIcon());
    QCOMPARE(boxes.requests.size(), 1);
    const MessageBoxKalve::Request &box = boxes.requests.first();
    QCOMPARE(box.kind, MessageBoxKalve::Information);
    QCOMPARE(box.title, CoreApplicationUtils::applicationName());
    // The path is shown with the separators of the platform, so the expected text has to be
    // converted in the same way.
    QCOMPARE(box.text, QStringLiteral("Website was published on your local folder\n") +
                           QDir::toNativeSeparators(folder.path() + "/trvo_local"));
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// The end of an FTP publication is told: what was sent and removed, as the
// server saw it, and where the site is; the browser opens the page there.
void TestQuorMainToolbar::anFtpPublicationTellsWhatItSentAndWhere()
{
    FtpTestServer server;
    QString error;
    QVERIFY2(server.start(QStringLiteral(FTP_TEST_SERVER_SCRIPT), FtpTestServer::TlsOnly, &error),
             qPrintable(error));
    ServerSettings &settings = publishTo(server);
    // Saving takes two steps: the password is set as pending, then written to the key store. With
    // it stored, the publication finds it and asks nothing, so no dialog handler is needed here.
    settings.setPendingPassword(FtpTestServer::password());
    QVERIFY(settings.writePendingPassword());
    // Sets the point from which the server's records are counted, so what came before the click
    // does not enter the numbers.
    server.markLog();
    LogCapture capture;
    ScriptedMessageBoxes boxes;
    mToolbar->publishButton()->click();
    // Counted on the server's side and then put into the expected text. If the server stored 40
    // files, the notice must say 40 sent, so a wrong count in the client would show.
    const int sent = server.stored().size();
    QVERIFY(sent > 0);
    const QString told = QStringLiteral("Website was published on your server\n%1 file(s) sent, 0 file(s) "
                                        "removed from the server\nYour site: https://www.example.test/site/")
                             .arg(sent);
    QCOMPARE(mOpened.size(), 1);
    // Compared up to the question mark, as the identifier after it is new at each opening.
    QVERIFY2(mOpened.first().startsWith(QLatin1String("https://www.example.test/site/fr/index.html?")),
             qPrintable(mOpened.first()));
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        QCOMPARE(capture.count(1, CoreApplicationUtils::applicationName() + ": " + told + " (10000 ms)"), 1);
        QCOMPARE(boxes.requests.size(), 0);
        return;
    }
    QCOMPARE(boxes.requests.size(), 1);
    const MessageBoxKalve::Request &box = boxes.requests.first();
    QCOMPARE(box.kind, MessageBoxKalve::Information);
    QCOMPARE(box.title, CoreApplicationUtils::applicationName());
    QCOMPARE(box.text, told);
}

void TestQuorMainToolbar::anFtpPasswordTheKeyStoreLacksIsAskedBeforeThePublication_data()
{
    // typed: what the user types in the password question; empty: Cancel.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("published");
    // What the warning says; empty: no warning.
    QTest::addColumn<QStringList>("told");
    // What the key store holds then.
    QTest::addColumn<QString>("kept");
    QTest::newRow("the password typed: kept in the key store, the site is sent")
        << FtpTestServer::password() << true << QStringList() << FtpTestServer::password();
    QTest::newRow("Cancel: nothing is sent, nothing is told")
        << QString() << false << QStringList() << QString();
    QTest::newRow("a wrong password: the FTP server's answer is told, and where to change it; the password "
                  "is not kept")
        << "not the password" << false
        << QStringList{"The FTP server answered: 530", "asked at the next publication",
                       "publication settings"}
        << QString();
}

// A project whose FTP password is not in the key store (brought from
// another computer, an archive): the publication asks it before it connects,
// keeps it as the project settings do, and tells what went wrong in words
// that name nothing the user cannot find.
void TestQuorMainToolbar::anFtpPasswordTheKeyStoreLacksIsAskedBeforeThePublication()
{
    QFETCH(QString, typed);
    QFETCH(bool, published);
    QFETCH(QStringList, told);
    QFETCH(QString, kept);
    ScopedInterfaceCatalogue catalogue;
    QVERIFY(catalogue.isLoaded());
    FtpTestServer server;
    QString error;
    QVERIFY2(server.start(QStringLiteral(FTP_TEST_SERVER_SCRIPT), FtpTestServer::TlsOnly, &error),
             qPrintable(error));
    ServerSettings &settings = publishTo(server);
    // The key is built from the connection, so this has to come after publishTo(). It removes what
    // another test may have kept for the same connection, which would make the question disappear.
    QVERIFY(PasswordStore::current()->removePassword(settings.passwordKey()));
    server.markLog();
    ScriptedMessageBoxes boxes;
    QString asked;
    // Captures locals by reference, which is valid because the dialog opens and closes within the
    // click below. An empty text stands for Cancel.
    onNextModalDialog<ServerPasswordDialog>([&](ServerPasswordDialog *dialog) {
        asked = dialog->findChild<QLabel *>(QStringLiteral("label_password_wanted"))->text();
        if (typed.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->findChild<QLineEdit *>(QStringLiteral("edit_password"))->setText(typed);
        dialog->accept();
    });
    mToolbar->publishButton()->click();
    QVERIFY2(asked.contains(FtpTestServer::user()) && asked.contains(QLatin1String("127.0.0.1")),
             qPrintable(asked));
    QString stored;
    // Reading a key that has no entry still succeeds and leaves the text empty. The rows that keep
    // nothing therefore compare with an empty string and do not expect a failure.
    QVERIFY(PasswordStore::current()->readPassword(settings.passwordKey(), &stored));
    QCOMPARE(stored, kept);
    // Whatever the outcome, the password must not end up in the project file. The key store is the
    // one place it may be kept.
    QVERIFY(
        !QString::fromUtf8(fileContent(project()->projectFilePath())).contains(FtpTestServer::password()));
    QCOMPARE(server.stored().isEmpty(), !published);
    QCOMPARE(mOpened.size(), published ? 1 : 0);
    if (typed.isEmpty()) {
        // Cancel has to come before any connection, so it is not enough that no file was stored:
        // the server must not have seen a session.
        QCOMPARE(server.sessionsOpened(), 0);
        QCOMPARE(boxes.requests.size(), 0);
        return;
    }
    QStringList warnings;
    // Warnings are picked out because a successful publication may also show a box, of the
    // Information kind, on a desktop without a notification area.
    for (const MessageBoxKalve::Request &box : boxes.requests) {
        if (box.kind == MessageBoxKalve::Warning)
            warnings << box.text;
    }
    // This check also protects first() below: a row with texts to look for has exactly one warning
    // by then, and a row without any never enters that loop.
    QCOMPARE(warnings.size(), told.isEmpty() ? 0 : 1);
    for (const QString &text : told)
        QVERIFY2(warnings.first().contains(text), qPrintable(warnings.first()));
    for (const QString &warning : warnings)
        QVERIFY2(!warning.contains(QLatin1String("console"), Qt::CaseInsensitive), qPrintable(warning));
}

void TestQuorMainToolbar::aPasswordGoesOnlyToTheServerItWasTypedFor_data()
{
    // field: what the user changes in the connection editor, the password
    // field left empty; answer: what they type when the publication asks
    // the password (empty: Cancel).
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("answer");
    // The same text is given to the second server as its password, so a row that types it can log
    // in there. The former server does not know it for the user "someone-else".
    const QString theirs = QStringLiteral("the other server's pass");
    QTest::newRow("another host, its password typed: only that one goes there") << "edit_host" << theirs;
    QTest::newRow("another host, the question cancelled: nothing goes there") << "edit_host"
                                                                              << "";
    QTest::newRow("another port, its password typed: only that one goes there") << "spin_port" << theirs;
    QTest::newRow("another user, a password typed: only that one is sent for them") << "edit_user" << theirs;
    QTest::newRow("another user, the question cancelled: nothing is sent") << "edit_user"
                                                                           << "";
}

// The connection of the publication settings changed in its editor (another
// host on the loopback network at the same port, another port, another
// user), the password field left empty as its hint allows: the password
// stays with the former connection, and the next Publish asks the one of
// the new connection instead of sending the former one there.
void TestQuorMainToolbar::aPasswordGoesOnlyToTheServerItWasTypedFor()
{
    QFETCH(QString, field);
    QFETCH(QString, answer);
    // Declared before the scope that points to it. Locals are destroyed in reverse order, so the
    // store outlives its use.
    PersistentMemoryPasswordStore keyStore;
    ScopedPasswordStore store(&keyStore);
    QString error;
    FtpTestServer former;
    QVERIFY2(former.start(QStringLiteral(FTP_TEST_SERVER_SCRIPT), FtpTestServer::TlsOnly, &error),
             qPrintable(error));
    // The changed field decides the servers. For edit_host both flags are true, for spin_port
    // otherServer alone, and for edit_user neither, so the former server is then also the target.
    const bool otherServer = field != QLatin1String("edit_user");
    const bool otherHost = field == QLatin1String("edit_host");
    FtpTestServer other(otherHost ? QStringLiteral("127.0.0.2") : QStringLiteral("127.0.0.1"),
                        QStringLiteral("the other server's pass"));
    // The settings trust the certificate file of the former server. Without sharing it, the
    // connection to the other one would break at the TLS step and no password would be seen. It is
    // done before the start, as in the other tests.
    other.shareCertificateOf(former);
    if (otherServer) {
        // Another host takes the same port as the former server, so the host is the one
        // difference. With another port, 0 is passed and the port actually in use is read from
        // other.port().
        QVERIFY2(other.start(QStringLiteral(FTP_TEST_SERVER_SCRIPT), FtpTestServer::TlsOnly, &error,
                             FtpTestServer::Faults(), otherHost ? former.port() : 0),
                 qPrintable(error));
    }
    const FtpTestServer &target = otherServer ? other : former;
    ServerSettings &settings = publishTo(former);
    settings.setPendingPassword(FtpTestServer::password());
    QVERIFY(settings.writePendingPassword());
    // A copy taken before the edit, because the key changes with the connection. It serves later
    // to see that the former entry is untouched.
    const QString formerKey = settings.passwordKey();

    // Two modal dialogs, one inside the other. The handler of the editor is registered before the
    // click on its button, and that click returns once the editor is closed, so accept() on the
    // outer dialog keeps a finished edit.
    onNextModalDialog<SettingsProjectDialog>([&](SettingsProjectDialog *dialog) {
        dialog->setCurrentSheetShortcut(PublicationSettingsProjectSheet::shortcut());
        onNextModalDialog<ConnexionEditDialog>([&](ConnexionEditDialog *editor) {
            if (field == QLatin1String("spin_port"))
                editor->findChild<QSpinBox *>(field)->setValue(other.port());
            else
                editor->findChild<QLineEdit *>(field)->setText(otherHost ? other.host()
                                                                         : QStringLiteral("someone-else"));
            editor->accept();
        });
        dialog->findChild<QAbstractButton *>(QStringLiteral("button_edit_server"))->click();
        dialog->accept();
    });
    mToolbar->settingsButton()->click();
    // Read again from the project after the dialog was accepted, so the check sees the connection
    // that the next publication will use.
    const ServerSettings &changed = project()->projectData().publicationSettings().serverSettings();
    const QString newKey = changed.passwordKey();
    // A new key is the heart of the rule: changing host, port or user must lead to another entry,
    // so the stored password is no longer found for the new connection.
    QVERIFY(newKey != formerKey);

    former.markLog();
    other.markLog();
    ScriptedMessageBoxes boxes;
    QString asked;
    // Past the progress of a publication that would not ask.
    onNextModalDialog<ServerPasswordDialog>(
        [&](ServerPasswordDialog *dialog) {
            asked = dialog->findChild<QLabel *>(QStringLiteral("label_password_wanted"))->text();
            if (answer.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->findChild<QLineEdit *>(QStringLiteral("edit_password"))->setText(answer);
            dialog->accept();
        },
        OtherModalDialogs::WaitPast);
    mToolbar->publishButton()->click();
    // The full list is compared, so a former password sent first and followed by the right one
    // would fail. After Cancel the list must be empty.
    QCOMPARE(target.passwordsReceived(), answer.isEmpty() ? QStringList() : QStringList{answer});
    QVERIFY2(asked.contains(otherHost ? other.host() : changed.user()), qPrintable(asked));
    if (otherServer)
        QCOMPARE(former.sessionsOpened(), 0);
    // The other server knows the password typed; the former one, no user of
    // that name.
    const bool published = otherServer && !answer.isEmpty();
    QCOMPARE(target.stored().isEmpty(), !published);
    QCOMPARE(mOpened.size(), published ? 1 : 0);
    QCOMPARE(storedPassword(formerKey), FtpTestServer::password());
    // The typed password is kept under the new key if the login worked. A refused or cancelled one
    // leaves that entry empty.
    QCOMPARE(storedPassword(newKey), published ? answer : QString());
}

// A password the server refused is not sent again: the next Publish asks
// for it, and does not take an empty answer.
void TestQuorMainToolbar::aRefusedPasswordIsAskedAgainNotSentAgain()
{
    PersistentMemoryPasswordStore keyStore;
    ScopedPasswordStore store(&keyStore);
    FtpTestServer server;
    QString error;
    QVERIFY2(server.start(QStringLiteral(FTP_TEST_SERVER_SCRIPT), FtpTestServer::TlsOnly, &error),
             qPrintable(error));
    ServerSettings &settings = publishTo(server);
    // Put into the store as if it had been valid once, so the first publication sends it without
    // asking and meets the refusal.
    settings.setPendingPassword(QStringLiteral("an older password"));
    QVERIFY(settings.writePendingPassword());
    server.markLog();
    ScriptedMessageBoxes boxes;
    mToolbar->publishButton()->click();
    QCOMPARE(server.passwordsReceived(), QStringList{"an older password"});
    QCOMPARE(boxes.requests.size(), 1);
    QVERIFY2(boxes.requests.first().text.contains(QLatin1String("asked at the next publication")),
             qPrintable(boxes.requests.first().text));
    // The refusal has to remove the entry. That is what makes the next publication find nothing
    // and ask.
    QCOMPARE(storedPassword(settings.passwordKey()), QString());
    QVERIFY(server.stored().isEmpty());

    // Both start at the failing value. If the dialog never opened, the handler would not run and
    // the checks below would fail instead of passing by default.
    bool okWhileEmpty = true;
    bool closedWhileEmpty = true;
    onNextModalDialog<ServerPasswordDialog>([&](ServerPasswordDialog *dialog) {
        QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        okWhileEmpty = ok->isEnabled();
        // accept() is called directly, past the disabled button, to show that the dialog itself
        // holds back an empty answer. QDialog hides when it is accepted, so still being visible
        // means that it stayed open.
        dialog->accept();
        closedWhileEmpty = !dialog->isVisible();
        dialog->findChild<QLineEdit *>(QStringLiteral("edit_password"))->setText(FtpTestServer::password());
        // A click on a disabled button does nothing, so the dialog closing here also proves that
        // typing a password enabled the button.
        ok->click();
    });
    mToolbar->publishButton()->click();
    QVERIFY(!okWhileEmpty);
    QVERIFY(!closedWhileEmpty);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(server.passwordsReceived(), (QStringList{"an older password", FtpTestServer::password()}));
    QVERIFY(!server.stored().isEmpty());
    QCOMPARE(mOpened.size(), 1);
    QCOMPARE(storedPassword(settings.passwordKey()), FtpTestServer::password());
}

// An older document keeps the password in clear, and no key store keeps
// passwords on disk: the session keeps it in memory, the file loses it. The
// site was published with it; then the server's password changed and the
// server refuses it: the project closed as the application closes it and
// opened again, the next Publish asks for the password instead of sending
// the refused one again.
void TestQuorMainToolbar::anOlderDocumentsRefusedPasswordIsNotSentAgainOnceReopened()
{
    MemoryPasswordStore memoryOnly;
    ScopedPasswordStore store(&memoryOnly);
    const QString older = QStringLiteral("an older password");
    // This server takes the older password, so the first publication succeeds with what the
    // document holds. The later one on the same port does not.
    FtpTestServer before(QStringLiteral("127.0.0.1"), older);
    QString error;
    QVERIFY2(before.start(QStringLiteral(FTP_TEST_SERVER_SCRIPT), FtpTestServer::TlsOnly, &error),
             qPrintable(error));
    publishTo(before);
    // The settings were changed directly in memory. The mark makes closing write them to the file,
    // and the check for the user element below depends on that.
    project()->setMarkedAsModified();
    // Both paths are copied now, because the project they come from is gone once it is closed.
    const QString folder = project()->folderPath();
    const QString file = project()->projectFilePath();
    ProjectProxyGlobal *proxy = ProjectProxyGlobal::instance();
    QVERIFY2(proxy->closeProject(&error), qPrintable(error));
    // Builds the older document by hand while the project is closed: a pwd element with the
    // password is inserted right after the user element. If the user were missing, replace() would
    // change nothing, hence the check before it.
    QString text = QString::fromUtf8(fileContent(file));
    const QString user = "<user>" + FtpTestServer::user() + "</user>";
    QVERIFY2(text.contains(user), qPrintable(text));
    QVERIFY(writeFile(file, text.replace(user, user + "<pwd>" + older + "</pwd>").toUtf8()));
    QVERIFY2(proxy->openProject(nullptr, InfoProcessingProjectInit(), folder, &error), qPrintable(error));
    {
        ScriptedMessageBoxes boxes;
        mToolbar->publishButton()->click();
    }
    // The key store was given no password here, so files on the server mean that the one read from
    // the document was used.
    QVERIFY(!before.stored().isEmpty());
    QVERIFY2(proxy->openProject(nullptr, InfoProcessingProjectInit(), folder, &error), qPrintable(error));
    // Opening the project again closed it first. The file must have lost the clear password by
    // then, while the session still has it, as the next publication shows.
    QVERIFY(!fileContent(file).contains(older.toUtf8()));

    // The same server, its password changed.
    before.stop();
    FtpTestServer server;
    server.shareCertificateOf(before);
    QVERIFY2(server.start(QStringLiteral(FTP_TEST_SERVER_SCRIPT), FtpTestServer::TlsOnly, &error,
                          FtpTestServer::Faults(), before.port()),
             qPrintable(error));
    server.markLog();
    {
        ScriptedMessageBoxes boxes;
        mToolbar->publishButton()->click();
        QCOMPARE(boxes.requests.size(), 1);
        QVERIFY2(boxes.requests.first().text.contains(QLatin1String("asked at the next publication")),
                 qPrintable(boxes.requests.first().text));
    }
    // Sent once to the changed server and refused. This is the single time it may arrive there.
    QCOMPARE(server.passwordsReceived(), QStringList{older});

    // Opening the open project closes it first.
    QVERIFY2(proxy->openProject(nullptr, InfoProcessingProjectInit(), folder, &error), qPrintable(error));
    QVERIFY(!fileContent(file).contains(older.toUtf8()));
    // The refused session above is already in the records. Moving the mark makes the count at the
    // end cover the last publication alone.
    server.markLog();
    bool asked = false;
    onNextModalDialog<ServerPasswordDialog>(
        [&](ServerPasswordDialog *dialog) {
            asked = true;
            // Cancelling is enough: the question was asked, and no session may have been opened
            // before it.
            dialog->reject();
        },
        OtherModalDialogs::WaitPast);
    mToolbar->publishButton()->click();
    QVERIFY(asked);
    QCOMPARE(server.sessionsOpened(), 0);
}

// Without a user name the client would log in as an anonymous visitor: the
// publication says what is missing, and connects to nothing.
void TestQuorMainToolbar::aServerWithoutUserNameIsRefusedBeforeConnecting()
{
    FtpTestServer server;
    QString error;
    QVERIFY2(server.start(QStringLiteral(FTP_TEST_SERVER_SCRIPT), FtpTestServer::TlsOnly, &error),
             qPrintable(error));
    // Uses the returned reference to clear just the user. The rest of the connection stays valid,
    // so the missing name is the one reason to stop.
    publishTo(server).setUser(QString());
    server.markLog();
    ScriptedMessageBoxes boxes;
    mToolbar->publishButton()->click();
    QCOMPARE(server.sessionsOpened(), 0);
    QCOMPARE(boxes.requests.size(), 1);
    QVERIFY2(boxes.requests.first().text.contains(
                 QLatin1String("No user name is set for the FTP server 127.0.0.1: no connection was made.")),
             qPrintable(boxes.requests.first().text));
    QCOMPARE(mOpened.size(), 0);
}

// A change of the publication settings writes the published sites anew and
// leaves the preview served: its pages still answer, until the next
// preview writes them again.
void TestQuorMainToolbar::thePreviewAnswersAfterAPublicationSettingsChange()
{
    mToolbar->previewButton()->click();
    QCOMPARE(mOpened.size(), 1);
    const HttpAnswer before = httpGet(mOpened.first());
    QCOMPARE(before.status, 200);
    onNextModalDialog<SettingsProjectDialog>([](SettingsProjectDialog *dialog) {
        dialog->setCurrentSheetShortcut(PublicationSettingsProjectSheet::shortcut());
        // Entry 1 of the list is the server target; the type read back after the dialog confirms
        // it.
        chooseComboEntry(dialog->findChild<QComboBox *>(QStringLiteral("combo_type_publication")), 1);
        dialog->accept();
    });
    mToolbar->settingsButton()->click();
    QCOMPARE(project()->projectData().publicationSettings().typePublication(), 1);
    // The very same address as before, identifier included. An equal body shows that the change of
    // settings neither emptied nor rewrote the page being served.
    const HttpAnswer after = httpGet(mOpened.first());
    QCOMPARE(after.status, 200);
    QCOMPARE(after.body, before.body);
    mToolbar->previewButton()->click();
    QCOMPARE(mOpened.size(), 2);
    QCOMPARE(httpGet(mOpened.last()).status, 200);
}

void TestQuorMainToolbar::anUnwritableLocalFolderStopsBeforeTheJob()
{
    QTemporaryDir folder;
    // A file where the folder should be: not even root can write into it.
    const QString notAFolder = folder.filePath("file");
    QVERIFY(writeFile(notAFolder, "a file"));
    ProjectPublicationSettings &publication = project()->projectData().publicationSettings();
    publication.setTypePublication(2);
    publication.localSettings().setLocalFolder(notAFolder);
    ScriptedMessageBoxes boxes;
    mToolbar->publishSite();
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Warning);
    QCOMPARE(boxes.requests.first().title, QString());
    QString reason;
    // Runs the same check on the same generation folder to obtain the reason, so the expected
    // message follows the wording of the platform. It also shows that the folder really is
    // refused.
    QVERIFY(!FileUtils::checkWritingRightInFolder(publication.localSettings().generationFolder(), QString(),
                                                  &reason));
    QCOMPARE(boxes.requests.first().text, "Error with local publication\n" + reason);
    QVERIFY(!QFileInfo::exists(project()->generationFolderPath(2) + "logger.xml"));
    QVERIFY(!mToolbar->trayIcon());
}

void TestQuorMainToolbar::theFirstMobileTestPreviewsWithoutBrowserTheSecondHides()
{
    // The server is made at the first preview, so previewServer() is null until then. The first
    // click has to start it and still open no browser.
    QVERIFY(!mToolbar->previewServer());
    mToolbar->qrButton()->click();
    QCOMPARE(mOpened, QStringList());
    QVERIFY(mToolbar->previewServer() && mToolbar->previewServer()->isRunning());
    // A QPointer turns null when its object is deleted. Hiding may either close the popup or
    // destroy it, and the check after the second click accepts both without touching freed memory.
    QPointer<PopupPanelQrCode> popup = mToolbar->qrPopup();
    QVERIFY(popup && popup->isVisible());
    mToolbar->qrButton()->click();
    QVERIFY(!popup || !popup->isVisible());
    QCOMPARE(mOpened, QStringList());
}

void TestQuorMainToolbar::thePaletteButtonTogglesThePopup()
{
    mToolbar->paletteButton()->click();
    QPointer<PopupPanelExtComponents> popup = mToolbar->palettePopup();
    QVERIFY(popup && popup->isVisible());
    mToolbar->paletteButton()->click();
    QVERIFY(!popup || !popup->isVisible());
}

void TestQuorMainToolbar::theZoomFollowsTheEditorAndTheView()
{
    QComboBox *zoom = mToolbar->zoomWidget()->comboBox();
    View *view = GuiObjectHandler::instance()->view();
    // Starts from 100: one step up gives 125 in the list, which holds percent, and 1.25 in the
    // view, which holds a factor.
    emit GuiEditorSignalConnector::instance()->zoomIn();
    QCOMPARE(zoom->currentData().toInt(), 125);
    QCOMPARE(view->zoom(), 1.25);
    // A second load does not connect twice: one step per request.
    emit ProjectProxyGlobal::instance()->loaded();
    emit GuiEditorSignalConnector::instance()->zoomOut();
    QCOMPARE(zoom->currentData().toInt(), 100);
    // The other direction: a zoom set on the view itself, without a request through the connector,
    // must also reach the list, 2.0 as 200.
    view->setZoom(2.0);
    QCOMPARE(zoom->currentData().toInt(), 200);
}

// One button per quick-add kind the class registry creates.
void TestQuorMainToolbar::quickAddButtonsAddToThePageShown()
{
    QStringList tips;
    for (DraggableButtonComponent *button : mToolbar->quickAddButtons())
        tips << button->toolTip();
    // The order counts as well as the names: the test below clicks the first button and expects
    // the item that belongs to "Text".
    QCOMPARE(tips, QStringList({"Text", "Image", "Color zone", "Icon Font Awesome"}));
    BasePage *page = ManagerCurrentPage::instance()->currentPage();
    const int before = page->pageData()->items().size();
    mToolbar->quickAddButtons().first()->click();
    QCOMPARE(page->pageData()->items().size(), before + 1);
    // A new item goes to the end of the list, so last() is the one just added, and its class shows
    // which kind the button made.
    QCOMPARE(page->pageData()->items().last()->className(), QStringLiteral("DataItemSmartText"));
}

// The class with Q_OBJECT is declared in this source and not in a header, so its moc output has to
// be included here, after the class.
EDITOR_TEST_MAIN(TestQuorMainToolbar)
#include "tst_quormaintoolbar.moc"
