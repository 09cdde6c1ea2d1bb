/*
 * Drives the project settings dialog as a user would and checks what an OK or a Cancel leaves in
 * the project in memory, the project file, the generated sites and the password store.
 * initTestCase() opens a changed copy of a fixture project that the tests share; two of them load
 * a project of their own. The helpers register a handler for the next modal dialog and then
 * trigger its opening, and handlers nest, from the settings dialog to the connection editor or the
 * wallet. The dialog edits a working copy that reaches the project when it is accepted. Passwords
 * travel apart from the other settings, in a replaceable PasswordStore under a key that the
 * connection gives.
 */
#include "BaseSettingsSheet.h"
#include "CheckBox.h"
#include "ConnexionEditDialog.h"
#include "ConnexionWalletDialog.h"
#include "CoreAppUrlUtils.h"
#include "EditorTestMain.h"
#include "FileUtils.h"
#include "FtpTestServer.h"
#include "GeneralGui/ApplicationStartup.h"
#include "LeftField.h"
#include "LineEdit.h"
#include "MemoryPasswordStore.h"
#include "NextModalDialog.h"
#include "PasswordStore.h"
#include "PersistentMemoryPasswordStore.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Page.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenRespManager.h"
#include "ProjectGui/Screens/ListWidgetVirtualScreens.h"
#include "ProjectTestHelpers.h"
#include "ScopedInterfaceCatalogue.h"
#include "ScopedPasswordStore.h"
#include "ScopedWalletEntries.h"
#include "ScriptedMessageBoxes.h"
#include "ServerTester.h"
#include "SettingsProject/PublicationSettingsProjectSheet.h"
#include "SettingsProject/RestrictedAccessProjectSheet.h"
#include "SettingsProject/SettingsProjectDialog.h"
#include "SettingsSheetValidationStatus.h"
#include "TestSettings.h"
#include "UserApplicationSettings.h"
#include "WebSynchronization/RestrictedAccess/AccountEditDialog.h"
#include "WebSynchronization/RestrictedAccess/RestrictedAccountListWidget.h"
#include "WebSynchronization/WebSynchroWorkerDialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>

namespace {

using Edit = std::function<void(SettingsProjectDialog &)>;

// Asks the proxy at each call instead of keeping a pointer, because
// noPasswordReachesTheProjectFileWhateverItsSource opens the project again midway.
Project *project()
{
    return ProjectProxyGlobal::currentProject();
}

// Reads the file from disk, so it shows what was really saved; a change that is only in memory
// does not appear.
QString projectFileText()
{
    return QString::fromUtf8(fileContent(project()->projectFilePath()));
}

// Chooses the publication type as the user does in the sheet's combo box.
void chooseType(QWidget *dialog, int type)
{
    auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("combo_type_publication"));
    QVERIFY(combo);
    // The type is the data of an item, not its row. The items hold 0, 2 and 1 in this order, so
    // type 1, FTP, is found at row 2.
    const int index = combo->findData(type);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    // Qt emits activated() only for a choice made by the user, not for setCurrentIndex(), so it is
    // emitted by hand for the slots that listen to it.
    emit combo->activated(index);
}

// Replaces the whole text at once without sending keys or moving the focus. A test that needs the
// field to be left, as aChangedConnectionLeavesItsPasswordBehind does, calls leaveFieldByTab()
// itself.
void type(QWidget *dialog, const char *name, const QString &text)
{
    auto *edit = dialog->findChild<LineEdit *>(QString::fromLatin1(name));
    QVERIFY2(edit, name);
    edit->setText(text);
}

// QAbstractButton covers push buttons and check boxes alike. The slots run inside click(), so when
// the button opens a modal dialog, the handler for that dialog must be registered before this
// call.
void click(QWidget *dialog, const char *name)
{
    auto *button = dialog->findChild<QAbstractButton *>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    button->click();
}

// A missing label gives a text that names it, so the caller's comparison fails with a message that
// tells which label was not found.
QString labelText(QWidget *dialog, const char *name)
{
    auto *label = dialog->findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("(no label %1)").arg(QString::fromLatin1(name));
}

// The fields of a change record that are set, by name.
QStringList setFields(const InfoProcessingProjectSettings &changes)
{
    QStringList fields;
    // Pairs each flag with the name that the rows of theChangeRecord_data use. A flag added to the
    // record is invisible to that test until it is listed here.
    const QList<QPair<bool, const char *>> all = {{changes.screensChanged, "screens"},
                                                  {changes.virtualScreensChanged, "virtualScreens"},
                                                  {changes.languagesChanged, "languages"},
                                                  {changes.otherSettingsChanged, "other"},
                                                  {changes.sitemapChanged, "sitemap"},
                                                  {changes.restrictedAccessChanged, "restrictedAccess"},
                                                  {changes.publicationChanged, "publication"},
                                                  {changes.mailSettingsChanged, "mail"},
                                                  {changes.publicationOptionsChanged, "publicationOptions"},
                                                  {changes.serverChanged, "server"}};
    for (const auto &field : all) {
        if (field.first)
            fields << QString::fromLatin1(field.second);
    }
    return fields;
}

// A setting of the working copy that no sheet writes at OK: the banner on or off.
void changeAnotherSetting(ProjectData &copy)
{
    // Toggled rather than set, so that there is a change whatever value an earlier test left in
    // the project.
    copy.cookieBanner().setEnabled(!copy.cookieBanner().isEnabled());
}

// Opens the dialog over the open project as the tool bar does, on the sheet
// of the key, lets the test act in it, and returns the dialog's result.
int runDialog(const QString &key, const std::function<void(SettingsProjectDialog *)> &act)
{
    // The order matters: execOnSheet() blocks until the dialog is closed, so the handler has to be
    // waiting already and has to end with accept() or reject(). Since it runs before this function
    // returns, it may capture the caller's locals by reference.
    onNextModalDialog<SettingsProjectDialog>(act);
    return SettingsProjectDialog::execOnSheet(nullptr, key);
}

// Adds a user account on the restricted access sheet as the user does.
void addAccount(SettingsProjectDialog &dialog, const QString &login)
{
    auto *sheet = dialog.findChild<RestrictedAccessProjectSheet *>();
    QVERIFY(sheet);
    // Waits for the account editor that onAddElement() opens. Its accept() gives control back to
    // that call, so the account is on the sheet when addAccount() returns, and the caller can
    // press OK at once.
    onNextModalDialog<AccountEditDialog>([login](AccountEditDialog *edit) {
        edit->findChild<QLineEdit *>(QStringLiteral("editLogin"))->setText(login);
        edit->findChild<QLineEdit *>(QStringLiteral("editPassword"))
            ->setText(QStringLiteral("member secret"));
        edit->accept();
    });
    sheet->usersList()->onAddElement();
}

// A reference into the open project, not into a dialog's working copy: what a test assigns through
// it changes the project in memory at once, without any OK and without a save.
ServerSettings &projectServer()
{
    return project()->projectData().publicationSettings().serverSettings();
}

// Keeps two cases apart: a store that fails to answer gives "(unreadable)", while a key without a
// password is expected to read as an empty text, which the tests compare with QString().
QString storedPassword(const QString &key)
{
    QString password;
    if (!PasswordStore::current()->readPassword(key, &password))
        return QStringLiteral("(unreadable)");
    return password;
}

// Opens the publication sheet on FTP and the connection editor from its
// "Edit server settings" button, lets the test fill the editor, then presses
// OK in both; the settings dialog's result.
int editFtpSettings(const std::function<void(ConnexionEditDialog *)> &fill)
{
    // Two handlers nest here. The outer one runs inside runDialog(), the inner one inside the
    // click that opens the editor. The editor's accept() hands the connection to the settings
    // dialog, and the second accept() carries it into the project.
    return runDialog(PublicationSettingsProjectSheet::shortcut(), [&](SettingsProjectDialog *dialog) {
        chooseType(dialog, 1);
        onNextModalDialog<ConnexionEditDialog>([&](ConnexionEditDialog *editor) {
            fill(editor);
            editor->accept();
        });
        click(dialog, "button_edit_server");
        dialog->accept();
    });
}

// The same, but presses Test once the editor is filled, then Cancel in both;
// the test's report.
QString testInFtpSettings(const std::function<void(ConnexionEditDialog *)> &fill)
{
    QString report;
    runDialog(PublicationSettingsProjectSheet::shortcut(), [&](SettingsProjectDialog *dialog) {
        chooseType(dialog, 1);
        onNextModalDialog<ConnexionEditDialog>([&](ConnexionEditDialog *editor) {
            fill(editor);
            click(editor, "button_test");
            // Read straight after the click and before the editor closes, so the button has to
            // finish the server test before its slot returns.
            report = labelText(editor, "label_test_result");
            editor->reject();
        });
        click(dialog, "button_edit_server");
        dialog->reject();
    });
    return report;
}

// A sheet that refuses OK with a reason (or none).
class RefusingSheet : public BaseSettingsSheet
{
public:
    explicit RefusingSheet(const QString &reason)
        : BaseSettingsSheet(QStringLiteral("Refusing")), mReason(reason)
    {}
    // Always refuses. An empty reason stands for a sheet that says no without an explanation, in
    // which case the dialog has no text for a message box.
    bool validAndSave(SettingsSheetValidationStatus *status) override
    {
        status->errorString = mReason;
        return false;
    }

private:
    QString mReason;
};

} // namespace

// Lets QTest::addColumn() and QFETCH carry the std::function in a QVariant. The macro has to stand
// at global scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(Edit)

// The project settings dialog over a fixture project opened as the
// application opens it (work screens 960 and 1440), run as the tool bar and
// the menus run it, with its settings job, its publication sheet, the
// connection wallet and editor, and a real FTP server for the editor's test.
class TestSettingsProjectDialog : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    // Declared before mSettings, whose initialiser reads its path: members are constructed in the
    // order of their declaration.
    QTemporaryDir mConfigDir;
    TestSettings mSettings{mConfigDir.path()};
    // Holds the copy of the fixture that the tests change, so the original test data stays as it
    // is.
    QTemporaryDir mProjectDir;
    // Receives the folders that the local publication tests choose and publish into.
    QTemporaryDir mScratch;

    // A file of the site published by FTP, gone when the published sites are
    // emptied; one of the preview, which the preview server may be serving.
    static QString publishedMark() { return project()->generationFolderPath(2) + "mark.html"; }
    static QString previewMark() { return project()->generationFolderPath(1) + "mark.html"; }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init()
    {
        // These numbers are generation types, not the types of the publication combo box: here 2
        // is the site published by FTP and 1 the preview, while in the combo box 1 is FTP and 2 is
        // local. The files are written again before each row because a publication change in the
        // row before may have removed one.
        for (const int type : {1, 2}) {
            QVERIFY(QDir().mkpath(project()->generationFolderPath(type)));
            QVERIFY(writeFile(project()->generationFolderPath(type) + "mark.html", "generated"));
        }
    }

    // Qt Test runs the slots in this order, and the shared project keeps what each leaves. For
    // example, removingTheCurrentScreenShowsTheWidestLeft needs the screen 1152 that the test
    // before it adds, and withoutAProjectNoDialogOpens closes the project and so has to stay last.
    void theTwelveSheetsInOrder();
    void theKeyChoosesTheSheet_data();
    void theKeyChoosesTheSheet();
    void okAnnouncesTheLanguageConfigurationOnce();
    void aRefusingSheetStaysCurrentAndCancelKeepsTheProject_data();
    void aRefusingSheetStaysCurrentAndCancelKeepsTheProject();
    void theChangeRecord_data();
    void theChangeRecord();
    void aPublicationChangeEmptiesThePublishedSitesOnly();
    void newLanguagesRebuildTheIndexSitemapAndPages();
    void restrictedAccessRenewsTheCommonPhpPage();
    void thePageTreeFoldersStayTheSameObjects();
    void aPageThatCannotBeWrittenIsNamedAndStaysModified();
    void anAddedScreenIsDerivedFromTheNearest();
    void removingTheCurrentScreenShowsTheWidestLeft();

    void publicationTypes();
    void aNeverConfiguredProjectStoresNoType();
    void theLocalFolderShownIsTheGenerationFolder();
    void localAndFtpKeepTheConnection();
    void noUnicodeIsStoredOnlyWithFtpCurrent();
    void cancelInTheWalletOrTheEditorKeepsAll();
    void aWalletConnectionIsPickedAndNoPasswordReachesAFile();
    void theTestButtonRunsTheServerTests();
    void theTestButtonSendsNoPasswordOfAnotherHost();
    void theTestButtonNamesTheFtpServersAnswer_data();
    void theTestButtonNamesTheFtpServersAnswer();
    void aLocalPublicationAfterTheSettingsChanged();

    void anOlderProjectPasswordLeavesTheProjectFolderOnLoad_data();
    void anOlderProjectPasswordLeavesTheProjectFolderOnLoad();
    void aRemoteFolderLeavingItsFolderIsRefusedAsTyped_data();
    void aRemoteFolderLeavingItsFolderIsRefusedAsTyped();
    void aChangedConnectionLeavesItsPasswordBehind_data();
    void aChangedConnectionLeavesItsPasswordBehind();
    void theFtpPasswordReachesTheKeyStoreOnlyOnOk_data();
    void theFtpPasswordReachesTheKeyStoreOnlyOnOk();
    void theEmptyPasswordFieldTellsWhatItKeeps_data();
    void theEmptyPasswordFieldTellsWhatItKeeps();
    void withoutAKeyStoreThePasswordLastsTheSessionAndTheUserIsToldOnce();
    void theConsentToALoginInClearIsKeptWithTheServer();
    void noPasswordReachesTheProjectFileWhateverItsSource_data();
    void noPasswordReachesTheProjectFileWhateverItsSource();
    void withoutAProjectNoDialogOpens();
};

// Changes the fixture's project file as text before the project is opened, so that it loads with
// the screens the tests count on, as if it had been saved that way.
void TestSettingsProjectDialog::initTestCase()
{
    // A documentation site for the hosting advice.
    CoreAppUrlUtils::initDocumentation(QStringLiteral("https://docs.example.org/DOCUMENTATION/TRVO/"));
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), mProjectDir.path()));
    // Work screens 960 and 1440.
    const QString file = projectFolder(mProjectDir) + Project::projectFileName();
    QString text = QString::fromUtf8(fileContent(file));
    const QString formats = QStringLiteral("<ITEM>md</ITEM>\n    <ITEM>xs</ITEM>");
    // replace() does nothing when it does not find its text. This check makes a changed fixture
    // fail here rather than in some later test.
    QVERIFY(text.contains(formats));
    text.replace(formats, QStringLiteral("<ITEM>custom</ITEM>"));
    // This replacement has no check of its own; the comparison of the work screens at the end
    // would show that it found nothing.
    text.replace(
        QStringLiteral("<custom_screens type=\"QList&lt;QString&gt;\"/>"),
        QStringLiteral("<custom_screens type=\"QList&lt;QString&gt;\"><ITEM>960</ITEM><ITEM>1440</ITEM>"
                       "</custom_screens>"));
    // A virtual screen that is not a work screen: 2560 from 960.
    const QString target = QStringLiteral("<screen_target>\n     <index>1440</index>");
    QVERIFY(text.contains(target));
    text.replace(target, QStringLiteral("<screen_target>\n     <index>2560</index>"));
    QVERIFY(writeFile(file, text.toUtf8()));
    QString error;
    QVERIFY2(ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(),
                                                         projectFolder(mProjectDir), &error),
             qPrintable(error));
    QVERIFY(project());
    // Confirms that the two custom widths were really taken up. The tests of added and removed
    // screens start from exactly this list.
    QCOMPARE(project()->projectData().respScreenSettings().workScreens(),
             QList<ScreenResponsive>(
                 {ScreenResponsive(QStringLiteral("960")), ScreenResponsive(QStringLiteral("1440"))}));
}

void TestSettingsProjectDialog::cleanupTestCase()
{
    // After a full run the last test has already closed the project. This call serves a run of
    // selected tests, which ends with the project still open.
    ProjectProxyGlobal::instance()->closeProject();
}

// The dialog is built but not run: its sheets, title and category list are complete after the
// constructor. The indexes in theKeyChoosesTheSheet_data count along this same order.
void TestSettingsProjectDialog::theTwelveSheetsInOrder()
{
    SettingsProjectDialog dialog(nullptr, project());
    QStringList titles;
    for (BaseSettingsSheet *sheet : dialog.sheets())
        titles << sheet->title();
    QCOMPARE(titles,
             QStringList({"Responsive settings", "Publication settings", "Multilang settings",
                          "Restricted access", "Custom HTML code", "Website Favicon",
                          "Social and communication", "Social Toolbar", "Third party services and API",
                          "RGPD and Confidentiality", "Htaccess file edition", "Debug features"}));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Global website settings"));
    QCOMPARE(dialog.findChild<QListWidget *>(QStringLiteral("list_categories"))->count(), 12);
}

void TestSettingsProjectDialog::theKeyChoosesTheSheet_data()
{
    QTest::addColumn<QString>("key");
    // Counts from 0, whereas the row names count from 1: "sheet 2" is index 1, Publication
    // settings in the order tested above.
    QTest::addColumn<int>("sheet");
    QTest::newRow("the publication key: sheet 2") << "pub_settings" << 1;
    QTest::newRow("the languages key: sheet 3") << "sheet_languages" << 2;
    QTest::newRow("the .htaccess key: sheet 11") << "sheet_htaccess" << 10;
    QTest::newRow("no key: the first sheet") << "" << 0;
    QTest::newRow("an unknown key: the first sheet") << "sheet_none" << 0;
}

void TestSettingsProjectDialog::theKeyChoosesTheSheet()
{
    QFETCH(QString, key);
    QFETCH(int, sheet);
    QCOMPARE(PublicationSettingsProjectSheet::shortcut(), QStringLiteral("pub_settings"));
    // No sheet has the index -1, so neither a handler that did not run nor a current sheet missing
    // from the list can pass for a right answer.
    int shown = -1;
    QCOMPARE(runDialog(key,
                       [&](SettingsProjectDialog *dialog) {
                           shown = dialog->sheets().indexOf(dialog->currentSheet());
                           dialog->reject();
                       }),
             int(QDialog::Rejected));
    QCOMPARE(shown, sheet);
}

void TestSettingsProjectDialog::okAnnouncesTheLanguageConfigurationOnce()
{
    // The spy listens from before the first dialog, so its count adds up over both runs: still 0
    // after Cancel, then 1 after an OK that changed nothing. The announcement therefore does not
    // depend on a change.
    QSignalSpy announced(LanguageManager::instance(), &LanguageManager::langConfigurationChanged);
    QCOMPARE(runDialog(QString(), [](SettingsProjectDialog *dialog) { dialog->reject(); }),
             int(QDialog::Rejected));
    QCOMPARE(announced.count(), 0);
    QCOMPARE(runDialog(QString(), [](SettingsProjectDialog *dialog) { dialog->accept(); }),
             int(QDialog::Accepted));
    QCOMPARE(announced.count(), 1);
}

void TestSettingsProjectDialog::aRefusingSheetStaysCurrentAndCancelKeepsTheProject_data()
{
    QTest::addColumn<QString>("reason");
    QTest::newRow("its reason is shown") << "Say why";
    QTest::newRow("no reason: no box") << "";
}

// An OK that one sheet refuses may have no effect on the project, even though other sheets have
// already written into the working copy. The texts taken at the start are compared again after
// Cancel.
void TestSettingsProjectDialog::aRefusingSheetStaysCurrentAndCancelKeepsTheProject()
{
    QFETCH(QString, reason);
    ProjectData &document = project()->projectData();
    const QString publicationBefore = document.publicationSettings().toString();
    const QString cookiesBefore = document.cookieBanner().toString();
    ScriptedMessageBoxes boxes;
    SettingsProjectDialog dialog(nullptr, project());
    auto *refusing = new RefusingSheet(reason);
    dialog.addSheet(refusing);
    // An earlier sheet already wrote into the working copy.
    chooseType(&dialog, 1);
    changeAnotherSetting(dialog.workingCopy());
    dialog.accept();
    // A QDialog starts with the result Rejected, so this shows that accept() did not go through.
    // The dialog has also turned to the refusing sheet, which is the one the user has to correct.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.currentSheet(), refusing);
    QCOMPARE(boxes.requests.size(), reason.isEmpty() ? 0 : 1);
    if (!reason.isEmpty())
        QCOMPARE(boxes.requests.first().text, reason);
    dialog.reject();
    QCOMPARE(document.publicationSettings().toString(), publicationBefore);
    QCOMPARE(document.cookieBanner().toString(), cookiesBefore);
    // Neither the refused OK nor the Cancel may mark the project as modified or empty the
    // published site, whose file init() wrote.
    QVERIFY(!project()->isModified());
    QVERIFY(QFileInfo::exists(publishedMark()));
}

void TestSettingsProjectDialog::theChangeRecord_data()
{
    // Each row changes one thing in the dialog, either in the working copy or through a control,
    // and lists the flags that OK must then raise. The rows share the project, so each has to
    // differ from what the rows before it saved.
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("no change: none") << Edit([](SettingsProjectDialog &) {}) << QStringList();
    QTest::newRow("the .htaccess text alone: none") << Edit([](SettingsProjectDialog &dialog) {
        ProjectData &d = dialog.workingCopy();
        d.htaccess().content().setCode(QString(), QStringLiteral("Options -Indexes"));
    }) << QStringList();
    QTest::newRow("the search data alone: none") << Edit([](SettingsProjectDialog &dialog) {
        ProjectData &d = dialog.workingCopy();
        d.fullTextDatas().languageDb(QStringLiteral("en"), true);
    }) << QStringList();
    // Goes through the combo box of the sheet rather than the working copy, so the row also covers
    // the sheet writing its control at OK.
    QTest::newRow("a cookie banner setting: other") << Edit([](SettingsProjectDialog &dialog) {
        auto *position = dialog.findChild<QComboBox *>(QStringLiteral("cb_position"));
        QVERIFY(position);
        position->setCurrentIndex(position->findData(3));
    }) << QStringList{"other"};
    QTest::newRow("a second language, multilingual: languages, sitemap, other")
        << Edit([](SettingsProjectDialog &dialog) {
               ProjectData &d = dialog.workingCopy();
               QVERIFY(d.langSettings().addEntry(ProjectLangSettingsEntry(QStringLiteral("de"))));
               d.langSettings().setMultilangEnabled(true);
           })
        << QStringList{"languages", "other", "sitemap"};
    // A change of the FTP host raises "publication" as well as "server", and theChangeRecord then
    // expects the published site to be gone. The public address in the next row raises neither.
    QTest::newRow("the FTP server: publication") << Edit([](SettingsProjectDialog &dialog) {
        ProjectData &d = dialog.workingCopy();
        d.publicationSettings().serverSettings().setHost(QStringLiteral("ftp.elsewhere.example.org"));
    }) << QStringList{"other", "publication", "server"};
    // The address only shows in the sitemap: the published sites stay.
    QTest::newRow("the public address alone: sitemap") << Edit([](SettingsProjectDialog &dialog) {
        ProjectData &d = dialog.workingCopy();
        d.publicationSettings().serverSettings().setPublicAddress(
            QStringLiteral("www.elsewhere.example.org"));
    }) << QStringList{"other", "sitemap"};
    QTest::newRow("no unicode: publication and its options") << Edit([](SettingsProjectDialog &dialog) {
        ProjectData &d = dialog.workingCopy();
        d.publicationSettings().options().setPublishNoUnicode(true);
    }) << QStringList{"other", "publication", "publicationOptions"};
    QTest::newRow("the mail settings: mail") << Edit([](SettingsProjectDialog &dialog) {
        ProjectData &d = dialog.workingCopy();
        d.mailSettings().setDefaultTo(QStringLiteral("site@example.org"));
    }) << QStringList{"other", "mail"};
    // Uses the sheet and its account editor instead of the working copy, so the account follows
    // the same way as one the user adds.
    QTest::newRow("the restricted access: restricted access") << Edit([](SettingsProjectDialog &dialog) {
        ProjectData &d = dialog.workingCopy();
        Q_UNUSED(d);
        addAccount(dialog, QStringLiteral("member"));
    }) << QStringList{"other", "restrictedAccess"};
    QTest::newRow("the virtual screens: virtual screens") << Edit([](SettingsProjectDialog &dialog) {
        // The rows of this list follow ScreenResponsive::defaultScreens(), so the position of a
        // screen in that list is also its row here.
        auto *list = dialog.findChild<ListWidgetVirtualScreens *>(QStringLiteral("list_virtual_screens"));
        QVERIFY(list);
        // The row of the screen 1920.
        list->item(ScreenResponsive::defaultScreens().indexOf(ScreenResponsive(QStringLiteral("1920"))))
            ->setCheckState(Qt::Checked);
    }) << QStringList{"virtualScreens", "other"};
}

void TestSettingsProjectDialog::theChangeRecord()
{
    QFETCH(Edit, edit);
    QFETCH(QStringList, fields);
    SettingsProjectDialog dialog(nullptr, project());
    edit(dialog);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QStringList found = setFields(dialog.lastChanges());
    // Both lists are sorted because a row names its fields in the order easiest to read, while
    // setFields() follows the order of its table.
    found.sort();
    fields.sort();
    QCOMPARE(found, fields);
    // The job saved the project in any case.
    QVERIFY(!project()->isModified());
    // The published site goes exactly when "publication" is among the fields: the row with the FTP
    // host loses its file, the row with the address alone keeps it. The preview stays in both
    // cases.
    QCOMPARE(QFileInfo::exists(publishedMark()), !fields.contains(QLatin1String("publication")));
    QVERIFY(QFileInfo::exists(previewMark()));
}

// Follows the rule of theChangeRecord through a dialog that is really run, with another user name
// as the change, and checks that the same OK saved it to the project file.
void TestSettingsProjectDialog::aPublicationChangeEmptiesThePublishedSitesOnly()
{
    QCOMPARE(runDialog(PublicationSettingsProjectSheet::shortcut(),
                       [](SettingsProjectDialog *dialog) {
                           dialog->workingCopy().publicationSettings().serverSettings().setUser(
                               QStringLiteral("another"));
                           dialog->accept();
                       }),
             int(QDialog::Accepted));
    QVERIFY(!QFileInfo::exists(publishedMark()));
    QVERIFY(QFileInfo::exists(previewMark()));
    QVERIFY(projectFileText().contains(QLatin1String("<user>another</user>")));
}

void TestSettingsProjectDialog::newLanguagesRebuildTheIndexSitemapAndPages()
{
    ProjectData &document = project()->projectData();
    // Puts an entry in by hand, so that the container found empty after OK proves that it was
    // cleared and was not empty from the start.
    document.fullTextSyncInstances().insert(QStringLiteral("en"), FullTextIndexSyncInstance());
    const QString sitemap = document.sitemapSyncInstance().uuidUpdate();
    const QString index = document.multilangPageIndex().uuidUpdate();
    BasePage *home = project()->homePage();
    // Each uuidUpdate() is noted before the dialog opens; a different value afterwards tells that
    // the index, the sitemap or the page was marked for renewal.
    const QString pageUpdate = home->pageData()->syncInstance().uuidUpdate();
    QSignalSpy languages(project(), &Project::langSettingsChanged);
    SettingsProjectDialog dialog(nullptr, project());
    QVERIFY(dialog.workingCopy().langSettings().addEntry(ProjectLangSettingsEntry(QStringLiteral("it"))));
    dialog.workingCopy().langSettings().setMultilangEnabled(true);
    dialog.accept();
    QVERIFY(dialog.lastChanges().languagesChanged);
    QVERIFY(document.fullTextSyncInstances().isEmpty());
    QVERIFY(document.sitemapSyncInstance().uuidUpdate() != sitemap);
    QVERIFY(document.multilangPageIndex().uuidUpdate() != index);
    const QString written = home->pageData()->syncInstance().uuidUpdate();
    QVERIFY(written != pageUpdate);
    // The new value has to be in the page's own file, not only in memory: the page must be renewed
    // first and saved after.
    QVERIFY(QString::fromUtf8(fileContent(home->pageData()->getFilepath())).contains(written));
    QVERIFY(!home->isModified());
    // The signal may arrive after accept() has returned, so the count is polled for up to
    // TEST_WAIT_MS instead of being read once.
    QTRY_COMPARE_WITH_TIMEOUT(languages.count(), 1, TEST_WAIT_MS);
}

void TestSettingsProjectDialog::restrictedAccessRenewsTheCommonPhpPage()
{
    ProjectData &document = project()->projectData();
    // Compared with the value after OK: adding an account has to renew it, even though no page was
    // edited.
    const QString before = document.pageCommonPhpSyncInstance().uuidUpdate();
    SettingsProjectDialog dialog(nullptr, project());
    addAccount(dialog, QStringLiteral("second member"));
    dialog.accept();
    const QString after = document.pageCommonPhpSyncInstance().uuidUpdate();
    QVERIFY(after != before);
    // Renewed before the save: the file has it.
    QVERIFY(projectFileText().contains(after));
}

void TestSettingsProjectDialog::thePageTreeFoldersStayTheSameObjects()
{
    VirtualFolderItem &root = project()->projectData().virtualFolders();
    const QString id = root.addFolder(QStringLiteral("Docs"));
    // Taken after addFolder(), since adding a folder may move the others in memory. From here on
    // the address has to hold.
    const VirtualFolderItem *folder = &root.folders().first();
    QCOMPARE(folder->folderId(), id);
    QCOMPARE(runDialog(QString(),
                       [](SettingsProjectDialog *dialog) {
                           changeAnotherSetting(dialog->workingCopy());
                           dialog->accept();
                       }),
             int(QDialog::Accepted));
    // Compares addresses, not contents. Replacing the whole tree by the one of the working copy
    // would keep every label and still leave anyone who holds a pointer to a folder with a dead
    // one.
    QCOMPARE(&project()->projectData().virtualFolders(), &root);
    QCOMPARE(&root.folders().first(), folder);
    QCOMPARE(folder->label(), QStringLiteral("Docs"));
}

void TestSettingsProjectDialog::aPageThatCannotBeWrittenIsNamedAndStaysModified()
{
    BasePage *home = project()->homePage();
    const QString file = home->pageData()->getFilepath();
    const QByteArray content = fileContent(file);
    // A folder in place of the page file: nothing can be written there, root or not.
    QVERIFY(QFile::remove(file));
    // The subfolder keeps the folder from being empty, so it cannot be removed like an empty one
    // to make room for the page file either.
    QVERIFY(QDir().mkpath(file + QStringLiteral("/blocked")));
    ScriptedMessageBoxes boxes;
    SettingsProjectDialog dialog(nullptr, project());
    changeAnotherSetting(dialog.workingCopy());
    dialog.accept();
    // The settings themselves are accepted although one page could not be written. The user gets a
    // single box with the path of the file, and the page stays modified so that a later save tries
    // it again.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(boxes.requests.size(), 1);
    QVERIFY2(boxes.requests.first().text.contains(file), qPrintable(boxes.requests.first().text));
    QVERIFY(home->isModified());

    // Clears the way and saves again, which writes the page from memory although its file had been
    // deleted. The tests that follow need this file.
    QVERIFY(QDir(file).removeRecursively());
    QString error;
    QVERIFY2(project()->save(&error), qPrintable(error));
    QVERIFY(!home->isModified());
    QVERIFY(fileContent(file) != content);
    QVERIFY(fileContent(file).contains(home->pageData()->syncInstance().uuidUpdate().toUtf8()));
}

void TestSettingsProjectDialog::anAddedScreenIsDerivedFromTheNearest()
{
    BasePage *page = nullptr;
    // Picks one page of the fixture by its file name, as the sizes compared below belong to an
    // element of that page.
    for (BasePage *candidate : project()->basePages()) {
        if (candidate->pageData()->getFilepath().endsWith(
                QLatin1String("e45142b0787e490da2265dc3fd11b7bf.xml")))
            page = candidate;
    }
    QVERIFY(page);
    QVERIFY(fileContent(page->pageData()->getFilepath()).contains("<size>240;160</size>"));
    QSignalSpy screens(project(), &Project::screenSettingsChanged);
    SettingsProjectDialog dialog(nullptr, project());
    // 960 and 1440 stay and 1152 comes between them, so just one screen has to be derived and
    // there are two candidates to derive it from.
    dialog.workingCopy().respScreenSettings().mix().setCustomScreens(
        {ScreenResponsive(QStringLiteral("960")), ScreenResponsive(QStringLiteral("1152")),
         ScreenResponsive(QStringLiteral("1440"))});
    dialog.accept();
    QVERIFY(dialog.lastChanges().screensChanged);
    // From 960 (192 away) rather than 1440 (288 away): 240 x 160 scaled by 1.2.
    const QString written = QString::fromUtf8(fileContent(page->pageData()->getFilepath()));
    QVERIFY(written.contains(QLatin1String("<index>1152</index>")));
    // The size tells which screen was used: 1152 / 960 is 1.2, which makes 288 of 240 and 192 of
    // 160, whereas a start from 1440 would have scaled by 0.8.
    QVERIFY2(written.contains(QLatin1String("<size>288;192</size>")), qPrintable(written));
    QTRY_COMPARE_WITH_TIMEOUT(screens.count(), 1, TEST_WAIT_MS);
}

void TestSettingsProjectDialog::removingTheCurrentScreenShowsTheWidestLeft()
{
    ScreenRespManager *manager = ScreenRespManager::instance();
    // The screen 1440 has to be current and then be missing from the new list; otherwise nothing
    // would force the manager to change screens.
    manager->changeScreen(ScreenResponsive(QStringLiteral("1440")));
    QList<ScreenResponsive> seen;
    // The context object of the connection below. It is declared after "seen", so it is destroyed
    // first and cuts the connection before the list that the lambda writes to is gone.
    QObject guard;
    connect(manager, &ScreenRespManager::screenChangeProcessing, &guard,
            [&](ScreenResponsive, ScreenResponsive after) { seen << after; });
    SettingsProjectDialog dialog(nullptr, project());
    dialog.workingCopy().respScreenSettings().mix().setCustomScreens(
        {ScreenResponsive(QStringLiteral("960")), ScreenResponsive(QStringLiteral("1152"))});
    dialog.accept();
    // One entry means one change, straight from 1440 to 1152, with no stop at 960 on the way.
    QCOMPARE(seen, QList<ScreenResponsive>({ScreenResponsive(QStringLiteral("1152"))}));
    QCOMPARE(manager->current(), ScreenResponsive(QStringLiteral("1152")));
    for (BasePage *page : project()->basePages())
        QVERIFY(!fileContent(page->pageData()->getFilepath()).contains("<index>1440</index>"));
}

void TestSettingsProjectDialog::publicationTypes()
{
    QStringList items;
    QList<int> values;
    QString advice;
    runDialog(PublicationSettingsProjectSheet::shortcut(), [&](SettingsProjectDialog *dialog) {
        // reject() only ends the dialog's loop; the dialog and its widgets exist until the handler
        // has returned, so they can still be read.
        dialog->reject();
        auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("combo_type_publication"));
        for (int i = 0; i < combo->count(); ++i) {
            items << combo->itemText(i);
            values << combo->itemData(i).toInt();
        }
        advice = labelText(dialog, "label_hosting_advice");
    });
    QVERIFY2(advice.contains(QLatin1String("DOCUMENTATION/TRVO/")) &&
                 advice.contains(QLatin1String("doc_rst/host_advice/'>Link advice about hosting</a>")),
             qPrintable(advice));
    // Without a documentation site the advice, which would lead nowhere, is not shown.
    CoreAppUrlUtils::initDocumentation(QString());
    // Starts as true, so the test fails if the handler does not run.
    bool adviceShown = true;
    runDialog(PublicationSettingsProjectSheet::shortcut(), [&](SettingsProjectDialog *dialog) {
        // isVisibleTo() tells whether the label would show along with the dialog, independently of
        // whether the dialog itself is on screen.
        adviceShown =
            dialog->findChild<QLabel *>(QStringLiteral("label_hosting_advice"))->isVisibleTo(dialog);
        dialog->reject();
    });
    // The documentation address is global to the program, so it is put back before the checks, any
    // of which may leave the test early.
    CoreAppUrlUtils::initDocumentation(QStringLiteral("https://docs.example.org/DOCUMENTATION/TRVO/"));
    QVERIFY(!adviceShown);
    QCOMPARE(items,
             QStringList({"How do you want publish your website", "Local publication", "FTP publication"}));
    // The data is not in the order of the rows: local publication is 2 and FTP 1. For this reason
    // chooseType() looks a type up by its data.
    QCOMPARE(values, QList<int>({0, 2, 1}));
}

// Loads a project of its own, because the shared one may already have been given a type. Its first
// item, the question, stands for type 0, and an OK without a choice stores this 0 in memory and in
// the file.
void TestSettingsProjectDialog::aNeverConfiguredProjectStoresNoType()
{
    QTemporaryDir folder;
    std::unique_ptr<Project> fresh = loadProject(projectFolder(folder));
    QVERIFY(fresh);
    SettingsProjectDialog dialog(nullptr, fresh.get());
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("combo_type_publication"));
    QCOMPARE(combo->currentText(), QStringLiteral("How do you want publish your website"));
    dialog.accept();
    QCOMPARE(fresh->projectData().publicationSettings().typePublication(), 0);
    QVERIFY(QString::fromUtf8(fileContent(fresh->projectFilePath()))
                .contains("<type_publication>0</type_publication>"));
    fresh->close();
}

void TestSettingsProjectDialog::theLocalFolderShownIsTheGenerationFolder()
{
    const QString sites = mScratch.filePath(QStringLiteral("Sites"));
    QVERIFY(QDir().mkpath(sites));
    // Emptied first, so that the label starts with its invitation to choose a folder, whatever
    // folder an earlier test left.
    project()->projectData().publicationSettings().localSettings().setLocalFolder(QString());
    QStringList shown;
    runDialog(PublicationSettingsProjectSheet::shortcut(), [&](SettingsProjectDialog *dialog) {
        chooseType(dialog, 2);
        shown << labelText(dialog, "label_local_folder");
        onNextModalDialog<QFileDialog>([&](QFileDialog *files) {
            files->setDirectory(sites);
            files->selectFile(sites);
            // QFileDialog declares accept() as protected. Called through QDialog it is public, and
            // being virtual it still runs the file dialog's own version.
            static_cast<QDialog *>(files)->accept();
        });
        click(dialog, "button_local_folder");
        shown << labelText(dialog, "label_local_folder");
        // An empty choice keeps the folder.
        onNextModalDialog<QFileDialog>([](QFileDialog *files) { files->reject(); });
        click(dialog, "button_local_folder");
        shown << labelText(dialog, "label_local_folder");
        dialog->accept();
    });
    // The label shows the folder the site is generated into, not the one picked: choosing
    // ".../Sites" gives ".../Sites/trvo_local/".
    QCOMPARE(shown, QStringList({"Please choose a local folder to publish", sites + "/trvo_local/",
                                 sites + "/trvo_local/"}));
    const LocalPubSettings &local = project()->projectData().publicationSettings().localSettings();
    QCOMPARE(project()->projectData().publicationSettings().typePublication(), 2);
    QCOMPARE(local.generationFolder(), sites + "/trvo_local/");
    LocalPubSettings dotted;
    // The path is cleaned before the subfolder is added: "/./a/../" goes into "a" and out again,
    // which leads back to the chosen folder itself.
    dotted.setLocalFolder(sites + "/./a/../");
    QCOMPARE(dotted.generationFolder(), sites + "/trvo_local/");
}

void TestSettingsProjectDialog::localAndFtpKeepTheConnection()
{
    // Set in the project before the dialog opens, since the dialog works on a copy of the
    // project's settings.
    project()->projectData().publicationSettings().serverSettings().setHost(
        QStringLiteral("ftp.kept.example.org"));
    runDialog(PublicationSettingsProjectSheet::shortcut(), [](SettingsProjectDialog *dialog) {
        // Goes back and forth between the types to show that choosing local hides the connection
        // without clearing it. The host is still there when FTP returns, and also after an OK with
        // local publication current.
        chooseType(dialog, 1);
        chooseType(dialog, 2);
        chooseType(dialog, 1);
        QVERIFY(labelText(dialog, "label_host").contains(QLatin1String("ftp.kept.example.org")));
        chooseType(dialog, 2);
        dialog->accept();
    });
    const ProjectPublicationSettings &publication = project()->projectData().publicationSettings();
    QCOMPARE(publication.typePublication(), 2);
    QCOMPARE(publication.serverSettings().host(), QStringLiteral("ftp.kept.example.org"));
}

void TestSettingsProjectDialog::noUnicodeIsStoredOnlyWithFtpCurrent()
{
    ProjectPublicationSettings &publication = project()->projectData().publicationSettings();
    publication.options().setPublishNoUnicode(false);
    // Local comes first, while the stored value is still false, so false after that round means
    // that the tick made under FTP was not stored. The second round ends on FTP and stores it.
    for (const int current : {2, 1}) {
        runDialog(PublicationSettingsProjectSheet::shortcut(), [current](SettingsProjectDialog *dialog) {
            chooseType(dialog, 1);
            dialog->findChild<QAbstractButton *>(QStringLiteral("check_no_unicode"))->setChecked(true);
            chooseType(dialog, current);
            dialog->accept();
        });
        QCOMPARE(publication.options().isPublishNoUnicode(), current == 1);
    }
}

// Opens both dialogs that can change the connection and leaves each with Cancel. The working copy
// is compared while the settings are still open, the project once more after they are closed.
void TestSettingsProjectDialog::cancelInTheWalletOrTheEditorKeepsAll()
{
    const QString before = project()->projectData().publicationSettings().toString();
    runDialog(PublicationSettingsProjectSheet::shortcut(), [&](SettingsProjectDialog *dialog) {
        chooseType(dialog, 1);
        onNextModalDialog<ConnexionEditDialog>([](ConnexionEditDialog *editor) {
            QCOMPARE(editor->displayMode(), int(ConnexionEditDialog::DisplayWorkingCopy));
            type(editor, "edit_host", QStringLiteral("cancelled.example.org"));
            editor->reject();
        });
        click(dialog, "button_edit_server");
        onNextModalDialog<ConnexionWalletDialog>([](ConnexionWalletDialog *wallet) { wallet->reject(); });
        click(dialog, "button_choose_server");
        QCOMPARE(dialog->workingCopy().publicationSettings().toString(),
                 project()->projectData().publicationSettings().toString());
        dialog->reject();
    });
    QCOMPARE(project()->projectData().publicationSettings().toString(), before);
}

void TestSettingsProjectDialog::aWalletConnectionIsPickedAndNoPasswordReachesAFile()
{
    UserApplicationSettings *settings = UserApplicationSettings::settings();
    QVERIFY(settings);
    const QString secret = QStringLiteral("wallet secret 42");
    // The user adds two connections to the wallet from the Tools menu's dialog.
    {
        // The wallet is built in its manage mode and not run; a click on its button is enough to
        // open the editor for each new connection.
        ConnexionWalletDialog wallet(nullptr, ConnexionWalletDialog::ModeManage,
                                     ConnexionWalletDialog::defaultServerTesterConfig());
        for (const QString &host : {QStringLiteral("one.example.org"), QStringLiteral("two.example.org")}) {
            onNextModalDialog<ConnexionEditDialog>([&](ConnexionEditDialog *editor) {
                type(editor, "edit_host", host);
                type(editor, "edit_user", QStringLiteral("me"));
                type(editor, "edit_password", secret);
                type(editor, "edit_public_address", host);
                editor->accept();
            });
            click(&wallet, "button_new");
        }
    }
    QCOMPARE(settings->connexionWallet().connexions().size(), 2);
    // A copy, not a reference into the wallet's list, so it can be assigned to the project's
    // connection on its own.
    const ServerSettings two = settings->connexionWallet().connexions().at(1);
    // The project's connection is the second one: the wallet shows it current.
    project()->projectData().publicationSettings().serverSettings() = two;
    QString highlighted;
    runDialog(PublicationSettingsProjectSheet::shortcut(), [&](SettingsProjectDialog *dialog) {
        chooseType(dialog, 1);
        onNextModalDialog<ConnexionWalletDialog>([&](ConnexionWalletDialog *wallet) {
            // Noted before the row changes: the wallet has to open on the project's own
            // connection, the second one, and not simply on its first row.
            highlighted = wallet->getCurrentConnexion().host();
            wallet->findChild<QListWidget *>(QStringLiteral("list_connexions"))->setCurrentRow(0);
            wallet->accept();
        });
        click(dialog, "button_choose_server");
        QCOMPARE(labelText(dialog, "label_host"), QStringLiteral("me@one.example.org:21"));
        QCOMPARE(labelText(dialog, "label_public_address"), QStringLiteral("https://one.example.org/"));
        dialog->accept();
    });
    QCOMPARE(highlighted, QStringLiteral("two.example.org"));
    const ServerSettings &server = project()->projectData().publicationSettings().serverSettings();
    QCOMPARE(server.host(), QStringLiteral("one.example.org"));
    // Equal hashes show that the whole connection was taken from the wallet, not only the host
    // compared above.
    QCOMPARE(server.hashSettings(), settings->connexionWallet().connexions().first().hashSettings());
    QString password;
    // Neither file holds the password, so the project's connection has to find it in the password
    // store, where the wallet's editor had put it.
    QVERIFY(server.readPassword(&password));
    QCOMPARE(password, secret);
    QVERIFY(projectFileText().contains(QLatin1String("<host>one.example.org</host>")));
    QVERIFY(!projectFileText().contains(secret));
    const QString settingsFile = QString::fromUtf8(fileContent(UserApplicationSettings::settingsFilePath()));
    QVERIFY(settingsFile.contains(QLatin1String("two.example.org")));
    QVERIFY(!settingsFile.contains(secret));
}

void TestSettingsProjectDialog::theTestButtonRunsTheServerTests()
{
    // A server process started for this test on the local machine, so the button goes through a
    // real login and a real write.
    FtpTestServer server;
    QString error;
    QVERIFY2(server.start(QStringLiteral(FTP_TEST_SERVER_SCRIPT), FtpTestServer::TlsOnly, &error),
             qPrintable(error));
    ServerSettings connexion;
    connexion.setHost(QStringLiteral("127.0.0.1"));
    connexion.setPort(server.port());
    connexion.setUser(FtpTestServer::user());
    connexion.setTrustedCertificateFile(server.certificateFile());
    // The password goes into the store before the editor opens. The first press of Test, with the
    // password field untouched, depends on finding it there.
    connexion.setPendingPassword(FtpTestServer::password());
    QVERIFY(connexion.writePendingPassword());
    const ServerTesterConfig config = ServerTesterConfig::testInOrderUpTo(2, 8);
    QString passed;
    QString failed;
    {
        ConnexionEditDialog editor(nullptr, &connexion, ConnexionEditDialog::DisplayWalletEntry, config);
        click(&editor, "button_test");
        passed = labelText(&editor, "label_test_result");
        // A typed password goes before the stored one: the same connection that has just passed
        // must now fail at the login.
        type(&editor, "edit_password", QStringLiteral("not the password"));
        click(&editor, "button_test");
        failed = labelText(&editor, "label_test_result");
        editor.reject();
    }
    QVERIFY2(passed.startsWith(QLatin1String("The test passed.")), qPrintable(passed));
    QVERIFY2(passed.contains(QLatin1String("Login: passed, encrypted")), qPrintable(passed));
    QVERIFY2(passed.contains(QLatin1String("Writing into the remote folder: passed.")), qPrintable(passed));
    // The write test leaves a trace only while it runs; the file it puts into the remote folder
    // has to be gone from the server's root afterwards.
    QVERIFY(!QFileInfo::exists(server.root() + QLatin1Char('/') + ServerTester::probeFileName()));
    QVERIFY2(failed.startsWith(QLatin1String("The test failed.")), qPrintable(failed));
    // The server's reply to the login.
    QVERIFY2(failed.contains(QLatin1String("530")), qPrintable(failed));
    // Cancel kept the stored password.
    QString password;
    // The wrong password was typed and used for a test, but the editor was left with reject(), so
    // it may not have replaced the stored one.
    QVERIFY(connexion.readPassword(&password));
    QCOMPARE(password, FtpTestServer::password());
}

// The Test button on another host, the password field left empty as its
// hint allows: the former host's password does not go there.
void TestSettingsProjectDialog::theTestButtonSendsNoPasswordOfAnotherHost()
{
    // The default test configuration is global to the program. The guard below puts it back even
    // when a failed check leaves the test early.
    const ServerTesterConfig before = ConnexionWalletDialog::defaultServerTesterConfig();
    const auto restore =
        qScopeGuard([before] { ConnexionWalletDialog::setDefaultServerTesterConfig(before); });
    ConnexionWalletDialog::setDefaultServerTesterConfig(ApplicationStartup::serverTesterConfig());
    QString error;
    FtpTestServer former;
    QVERIFY2(former.start(QStringLiteral(FTP_TEST_SERVER_SCRIPT), FtpTestServer::TlsOnly, &error),
             qPrintable(error));
    // The second server shares the certificate and the port of the first, so the host is the only
    // thing that tells the two connections apart.
    FtpTestServer other(QStringLiteral("127.0.0.2"), QStringLiteral("the other server's pass"));
    other.shareCertificateOf(former);
    QVERIFY2(other.start(QStringLiteral(FTP_TEST_SERVER_SCRIPT), FtpTestServer::TlsOnly, &error,
                         FtpTestServer::Faults(), former.port()),
             qPrintable(error));
    QVERIFY(former.serve(projectServer(), QStringLiteral("site")));
    const QString report =
        testInFtpSettings([&](ConnexionEditDialog *editor) { type(editor, "edit_host", other.host()); });
    QVERIFY2(report.startsWith(QLatin1String("The test failed.")), qPrintable(report));
    // Both halves count: the password of the former host did not arrive at the other one, and the
    // former server was not contacted in its place.
    QVERIFY(!other.passwordsReceived().contains(FtpTestServer::password()));
    QCOMPARE(former.sessionsOpened(), 0);
}

void TestSettingsProjectDialog::theTestButtonNamesTheFtpServersAnswer_data()
{
    QTest::addColumn<bool>("serverOffersTls");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("told");
    // Only the first digit is compared, as FTP replies that begin with 5 are lasting refusals and
    // servers differ in the rest. A wrong password has to show the full 530.
    QTest::newRow("a server refusing TLS")
        << false << FtpTestServer::password()
        << QStringList{"does not accept encrypted connections", "The FTP server answered: 5"};
    QTest::newRow("a wrong password")
        << true << "not the password"
        << QStringList{"refused the user name or the password", "The FTP server answered: 530"};
}

// The Test button of the connection editor, opened from the publication
// sheet with the application's server tests, in the words the user reads:
// a refusal is told as the FTP server's answer, never as a web status.
void TestSettingsProjectDialog::theTestButtonNamesTheFtpServersAnswer()
{
    QFETCH(bool, serverOffersTls);
    QFETCH(QString, password);
    QFETCH(QStringList, told);
    // As the application starts: the catalogue first, then the server tests.
    ScopedInterfaceCatalogue catalogue;
    QVERIFY(catalogue.isLoaded());
    const ServerTesterConfig before = ConnexionWalletDialog::defaultServerTesterConfig();
    const auto restore =
        qScopeGuard([before] { ConnexionWalletDialog::setDefaultServerTesterConfig(before); });
    ConnexionWalletDialog::setDefaultServerTesterConfig(ApplicationStartup::serverTesterConfig());
    FtpTestServer server;
    QString error;
    QVERIFY2(server.start(QStringLiteral(FTP_TEST_SERVER_SCRIPT),
                          serverOffersTls ? FtpTestServer::TlsOnly : FtpTestServer::Plain, &error),
             qPrintable(error));
    const QString report = testInFtpSettings([&](ConnexionEditDialog *editor) {
        type(editor, "edit_host", QStringLiteral("127.0.0.1"));
        editor->findChild<QSpinBox *>(QStringLiteral("spin_port"))->setValue(server.port());
        type(editor, "edit_user", FtpTestServer::user());
        type(editor, "edit_password", password);
        type(editor, "edit_trusted_certificate", server.certificateFile());
        // With a login in clear not allowed, a server without TLS has to end in a failed test that
        // names the reason, not in a login without encryption.
        editor->findChild<CheckBox *>(QStringLiteral("check_plain_login"))->setChecked(false);
    });
    QVERIFY2(report.startsWith(QLatin1String("The test failed.")), qPrintable(report));
    for (const QString &text : told)
        QVERIFY2(report.contains(text), qPrintable(report));
    // Neither 401, which is a web status, nor the bare text "#TestServer" belongs in a report that
    // the user reads.
    QVERIFY2(!report.contains(QLatin1String("401")), qPrintable(report));
    QVERIFY2(!report.contains(QLatin1String("#TestServer")), qPrintable(report));
}

void TestSettingsProjectDialog::aLocalPublicationAfterTheSettingsChanged()
{
    const QString first = mScratch.filePath(QStringLiteral("first"));
    const QString second = mScratch.filePath(QStringLiteral("second"));
    QVERIFY(QDir().mkpath(first) && QDir().mkpath(second));
    // One full round: choose the folder in the settings, press OK, then publish. The folder goes
    // straight into the working copy, without the file dialog that
    // theLocalFolderShownIsTheGenerationFolder covers.
    const auto publishInto = [](const QString &folder) {
        QCOMPARE(runDialog(PublicationSettingsProjectSheet::shortcut(),
                           [&](SettingsProjectDialog *dialog) {
                               chooseType(dialog, 2);
                               dialog->workingCopy().publicationSettings().localSettings().setLocalFolder(
                                   folder);
                               dialog->accept();
                           }),
                 int(QDialog::Accepted));
        ScriptedMessageBoxes boxes;
        WebSynchroWorkerDialog publication;
        InfoProcessingWebSynchro infos;
        // A generation type again, with its own numbering: the local publication is 3 here, while
        // the combo box holds 2 for it.
        infos.generationType = 3;
        publication.setInfos(infos);
        publication.exec();
        QVERIFY2(publication.isSuccess(), qPrintable(publication.errorMessage()));
    };
    publishInto(first);
    QVERIFY(QFileInfo::exists(first + "/trvo_local/index.html"));
    publishInto(second);
    // The new folder got the whole site, not only what changed since the first.
    QVERIFY(QFileInfo::exists(second + "/trvo_local/index.html"));
    // Publishing only the changes since the first round would leave fewer files in the second
    // folder, so the count may not be lower than in the first.
    QVERIFY(QDir(second + "/trvo_local").entryList(QDir::Files).size() >=
            QDir(first + "/trvo_local").entryList(QDir::Files).size());
}

void TestSettingsProjectDialog::anOlderProjectPasswordLeavesTheProjectFolderOnLoad_data()
{
    QTest::addColumn<bool>("keyStoreAnswers");
    QTest::newRow("a key store takes the passwords: the file loses them") << true;
    QTest::newRow("no key store: the file loses them, the session uses them") << false;
}

void TestSettingsProjectDialog::anOlderProjectPasswordLeavesTheProjectFolderOnLoad()
{
    QFETCH(bool, keyStoreAnswers);
    PersistentMemoryPasswordStore keyStore;
    MemoryPasswordStore memoryOnly;
    // Puts one of the two stores in place for the time of this test. The cast gives both branches
    // of the conditional a common pointer type, as the two classes differ. Both stores are
    // declared first and so outlive the scope that uses them.
    ScopedPasswordStore store(keyStoreAnswers ? static_cast<PasswordStore *>(&keyStore) : &memoryOnly);
    QTemporaryDir folder;
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), folder.path()));
    const QString file = projectFolder(folder) + Project::projectFileName();
    QString text = QString::fromUtf8(fileContent(file));
    // The elements are added right after this one, in the form of an older file that kept the
    // password in clear inside the connection.
    const QString anchor = QStringLiteral("</local_settings>");
    QVERIFY(text.contains(anchor));
    text.replace(anchor, anchor + "\n  <server_settings><host>old.example.org</host><user>me</user>"
                                  "<pwd>older clear text</pwd></server_settings>");
    QVERIFY(text.contains("<email_settings/>"));
    text.replace("<email_settings/>", "<email_settings><smtp><host>smtp.example.org</host><user>me</user>"
                                      "<pwd>older mail text</pwd></smtp></email_settings>");
    QVERIFY(writeFile(file, text.toUtf8()));

    // Loading alone has to move the passwords: the file is read again below before anything has
    // been saved by the test.
    std::unique_ptr<Project> older = loadProject(projectFolder(folder));
    QVERIFY(older);
    const ServerSettings &server = older->projectData().publicationSettings().serverSettings();
    const SmtpEmailSettings &smtp = older->projectData().mailSettings().emailSettings().smtp();
    QCOMPARE(server.host(), QStringLiteral("old.example.org"));
    // Either way the session has them.
    QCOMPARE(storedPassword(server.passwordKey()), QStringLiteral("older clear text"));
    QCOMPARE(storedPassword(smtp.passwordKey()), QStringLiteral("older mail text"));
    QString rewritten = QString::fromUtf8(fileContent(file));
    QVERIFY(rewritten.contains(QLatin1String("<host>old.example.org</host>")));
    QVERIFY(!rewritten.contains(QLatin1String("older clear text")));
    QVERIFY(!rewritten.contains(QLatin1String("older mail text")));
    // Nor does a later save write them back.
    older->setMarkedAsModified();
    // The project was marked as modified just before, so that this save has something to write;
    // the clear texts must not return with it.
    QVERIFY(older->save());
    rewritten = QString::fromUtf8(fileContent(file));
    QVERIFY(!rewritten.contains(QLatin1String("older clear text")));
    QVERIFY(!rewritten.contains(QLatin1String("older mail text")));
    QCOMPARE(storedPassword(server.passwordKey()), QStringLiteral("older clear text"));
    older->close();
}

void TestSettingsProjectDialog::aRemoteFolderLeavingItsFolderIsRefusedAsTyped_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("refused");
    QTest::newRow("a parent folder") << "../esc" << true;
    // The first ".." only undoes "www", the second one climbs above the start. The path has to be
    // followed step by step to see this, as it begins with a harmless name.
    QTest::newRow("a parent folder further in") << "www/../../esc" << true;
    // A backslash is refused by itself, even with no ".." in the path.
    QTest::newRow("a backslash") << "www\\esc" << true;
    QTest::newRow("a folder with slashes at its ends") << "/www/site/" << false;
    QTest::newRow("no folder") << "" << false;
}

void TestSettingsProjectDialog::aRemoteFolderLeavingItsFolderIsRefusedAsTyped()
{
    QFETCH(QString, folder);
    QFETCH(bool, refused);
    // Kept to show that a refused folder leaves the project's own one in place, although the
    // settings dialog is accepted afterwards.
    const QString before = projectServer().remoteFolder();
    ScriptedMessageBoxes boxes;
    bool shown = false;
    QString said;
    bool stayedOpen = false;
    runDialog(PublicationSettingsProjectSheet::shortcut(), [&](SettingsProjectDialog *dialog) {
        chooseType(dialog, 1);
        onNextModalDialog<ConnexionEditDialog>([&](ConnexionEditDialog *editor) {
            type(editor, "edit_remote_folder", folder);
            auto *label = editor->findChild<QLabel *>(QStringLiteral("label_remote_folder_error"));
            QVERIFY(label);
            // Read before OK is pressed: the error has to show as soon as the text is in the
            // field.
            shown = label->isVisibleTo(editor);
            said = label->text();
            editor->accept();
            // A refused accept() leaves the editor on screen. It then has to be closed by
            // reject(), or the click that opened it would not return and the settings dialog could
            // not go on.
            stayedOpen = editor->isVisible();
            if (stayedOpen)
                editor->reject();
        });
        click(dialog, "button_edit_server");
        dialog->accept();
    });
    QCOMPARE(shown, refused);
    QCOMPARE(stayedOpen, refused);
    const QString written = projectServer().remoteFolder();
    if (refused) {
        QVERIFY2(said.contains(QLatin1String("remote")), qPrintable(said));
        QCOMPARE(boxes.requests.size(), 1);
        // The message box and the label under the field must give the same explanation.
        QCOMPARE(boxes.requests.first().text, said);
        QCOMPARE(written, before);
    } else {
        // The accepted folder is stored as typed but for blanks at its ends, so "/www/site/" keeps
        // both of its slashes.
        QCOMPARE(written, folder.trimmed());
    }
}

void TestSettingsProjectDialog::aChangedConnectionLeavesItsPasswordBehind_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    // The rows change the host, the port or the user, one at a time. Each of these alone has to
    // lead to another password key.
    QTest::newRow("another host") << "edit_host"
                                  << "ftp.elsewhere.example.org";
    QTest::newRow("a mistyped host") << "edit_host"
                                     << "ftp.exmaple.org";
    QTest::newRow("another port") << "spin_port"
                                  << "2122";
    QTest::newRow("another user") << "edit_user"
                                  << "someone-else";
}

// The password field left empty keeps the password of the connection shown
// at OK: one that has none gets none, and the former one keeps its own.
void TestSettingsProjectDialog::aChangedConnectionLeavesItsPasswordBehind()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    // Fills in the starting connection. It is used again at the end, when the same three values
    // have to lead back to the same key.
    const auto first = [](ConnexionEditDialog *editor) {
        type(editor, "edit_host", QStringLiteral("ftp.example.org"));
        type(editor, "edit_user", QStringLiteral("site"));
        editor->findChild<QSpinBox *>(QStringLiteral("spin_port"))->setValue(2121);
    };
    QCOMPARE(editFtpSettings([&](ConnexionEditDialog *editor) {
                 first(editor);
                 type(editor, "edit_password", QStringLiteral("typed for the first"));
             }),
             int(QDialog::Accepted));
    const QString before = projectServer().passwordKey();
    QCOMPARE(storedPassword(before), QStringLiteral("typed for the first"));

    QString hint;
    QCOMPARE(editFtpSettings([&](ConnexionEditDialog *editor) {
                 auto *changed = editor->findChild<QWidget *>(field);
                 QVERIFY(changed);
                 // The port is a spin box and the other fields are line edits, so the kind of
                 // widget decides how the value is entered.
                 if (auto *port = qobject_cast<QSpinBox *>(changed))
                     port->setValue(value.toInt());
                 else
                     type(editor, qPrintable(field), value);
                 // Leaving the field is part of the case: the hint of the password field is
                 // expected to follow the new connection once the user has moved on, before any
                 // OK.
                 QVERIFY(leaveFieldByTab(changed));
                 hint = editor->findChild<LineEdit *>(QStringLiteral("edit_password"))->placeholderText();
             }),
             int(QDialog::Accepted));
    const QString after = projectServer().passwordKey();
    QVERIFY(after != before);
    QCOMPARE(hint, QStringLiteral("No password is stored yet"));
    // The new connection has nothing stored, and the password of the first one was neither copied
    // to it nor moved, as the next line shows.
    QCOMPARE(storedPassword(after), QString());
    QCOMPARE(storedPassword(before), QStringLiteral("typed for the first"));

    // Back to the first connection: its password is there.
    QCOMPARE(editFtpSettings(first), int(QDialog::Accepted));
    // The key depends on the connection alone, so typing the first values again finds the password
    // that had stayed there.
    QCOMPARE(projectServer().passwordKey(), before);
    QCOMPARE(storedPassword(before), QStringLiteral("typed for the first"));
    QCOMPARE(storedPassword(after), QString());
    QVERIFY(!projectFileText().contains(QLatin1String("typed for the first")));
}

void TestSettingsProjectDialog::theFtpPasswordReachesTheKeyStoreOnlyOnOk_data()
{
    // The first user, "site", holds formerStored. The connection editor is
    // opened once per entry of users, in the same settings dialog, the user
    // and the password field set to that entry's (an empty field: nothing
    // typed). held: what the key of each entry of users holds at the end.
    QTest::addColumn<QString>("formerStored");
    QTest::addColumn<QStringList>("users");
    QTest::addColumn<QStringList>("passwords");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("formerKeyHolds");
    QTest::addColumn<QStringList>("held");
    const QString former = QStringLiteral("former secret");
    QTest::newRow("a mistyped password, then Cancel: the stored one stays")
        << former << QStringList{"site"} << QStringList{"mistyped"} << false << former << QStringList{former};
    QTest::newRow("a new password, then OK: it replaces the stored one")
        << former << QStringList{"site"} << QStringList{"new secret"} << true << "new secret"
        << QStringList{"new secret"};
    QTest::newRow("another user, the field empty, then Cancel: the password stays where it was")
        << former << QStringList{"someone-else"} << QStringList{""} << false << former << QStringList{""};
    QTest::newRow("another user, the field empty, then OK: the password stays the first user's")
        << former << QStringList{"someone-else"} << QStringList{""} << true << former << QStringList{""};
    QTest::newRow("another user with a password, then Cancel: nothing is stored")
        << former << QStringList{"someone-else"} << QStringList{"theirs"} << false << former
        << QStringList{""};
    QTest::newRow("another user with a password, then OK: each user has their own")
        << former << QStringList{"someone-else"} << QStringList{"theirs"} << true << former
        << QStringList{"theirs"};
    // What counts is the connection at OK: "theirs" was typed for someone-else, but the settings
    // are accepted with "site", so "theirs" is dropped and someone-else's key stays empty.
    QTest::newRow("another user with a password, then the first user back, the field empty: each keeps "
                  "their own")
        << former << QStringList{"someone-else", "site"} << QStringList{"theirs", ""} << true << former
        << QStringList{"", former};
    // Guards against a typed password that follows the editor instead of its user: "site" had none
    // before and must still have none after the detour.
    QTest::newRow("no password stored for the first user, another user's typed, then the first user "
                  "back: the first user does not get it")
        << QString() << QStringList{"someone-else", "site"} << QStringList{"theirs", ""} << true << QString()
        << QStringList{"", ""};
    // The dialog remembers the typed password with its user between two openings of the editor.
    // "site" is listed twice, so its key is read twice and "new secret" appears at both ends of
    // the list.
    QTest::newRow("a new password, then another user, then the first user back, the fields empty: the "
                  "new password stays the first user's")
        << former << QStringList{"site", "someone-else", "site"} << QStringList{"new secret", "", ""} << true
        << "new secret" << QStringList{"new secret", "", "new secret"};
    QTest::newRow("another user with a password, then a third one, then the other back, the fields "
                  "empty: the typed password is the other's")
        << former << QStringList{"someone-else", "a-third", "someone-else"} << QStringList{"theirs", "", ""}
        << true << former << QStringList{"theirs", "", "theirs"};
}

void TestSettingsProjectDialog::theFtpPasswordReachesTheKeyStoreOnlyOnOk()
{
    QFETCH(QString, formerStored);
    QFETCH(QStringList, users);
    QFETCH(QStringList, passwords);
    QFETCH(bool, accepted);
    QFETCH(QString, formerKeyHolds);
    QFETCH(QStringList, held);
    projectServer().setHost(QStringLiteral("ftp.example.org"));
    projectServer().setUser(QStringLiteral("site"));
    // Read from the connection rather than spelled out, since the other parts of it, such as the
    // port, are what earlier tests left.
    const QString formerKey = projectServer().passwordKey();
    QVERIFY(PasswordStore::current()->writePassword(formerKey, formerStored));
    // The key of each user, none holding a password but the first user's.
    QStringList keys;
    for (const QString &user : users) {
        // A copy with another user gives that user's key without touching the project.
        ServerSettings changed = projectServer();
        changed.setUser(user);
        keys << changed.passwordKey();
        // Clears what earlier rows stored for these users. The first user's key is left alone, as
        // its password was written just above.
        if (keys.last() != formerKey)
            QVERIFY(PasswordStore::current()->removePassword(keys.last()));
    }
    // Gives one entry per entry of "users", in the same order and with repeats, so the result can
    // be compared directly with "held".
    const auto storedUnderKeys = [&] {
        QStringList stored;
        for (const QString &key : keys)
            stored << storedPassword(key);
        return stored;
    };
    const QStringList before = storedUnderKeys();
    QStringList whileOpen;
    const int result =
        runDialog(PublicationSettingsProjectSheet::shortcut(), [&](SettingsProjectDialog *dialog) {
            chooseType(dialog, 1);
            for (int i = 0; i < users.size(); ++i) {
                onNextModalDialog<ConnexionEditDialog>([&](ConnexionEditDialog *editor) {
                    type(editor, "edit_user", users.at(i));
                    type(editor, "edit_password", passwords.at(i));
                    editor->accept();
                });
                click(dialog, "button_edit_server");
            }
            // Taken when the editors have been accepted but the settings dialog is still open. At
            // this moment the typed passwords exist only in the dialog.
            whileOpen = storedUnderKeys();
            whileOpen << storedPassword(formerKey);
            if (accepted)
                dialog->accept();
            else
                dialog->reject();
        });
    QCOMPARE(result, int(accepted ? QDialog::Accepted : QDialog::Rejected));
    // Nothing reached the key store while the settings were open.
    QCOMPARE(whileOpen, QStringList(before) << formerStored);
    // After OK the project has the connection of the last editor round, after Cancel still the
    // first one.
    QCOMPARE(projectServer().passwordKey(), accepted ? keys.last() : formerKey);
    QCOMPARE(storedPassword(formerKey), formerKeyHolds);
    QCOMPARE(storedUnderKeys(), held);
    // Empty entries are skipped because every text contains the empty string, so the search would
    // report a password where there is none.
    for (const QString &password : passwords + QStringList{formerStored})
        QVERIFY(password.isEmpty() || !projectFileText().contains(password));
}

void TestSettingsProjectDialog::theEmptyPasswordFieldTellsWhatItKeeps_data()
{
    QTest::addColumn<bool>("keyStoreAnswers");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("placeholder");
    QTest::newRow("a stored password is kept") << true << "stored"
                                               << "Empty: the stored password is kept";
    QTest::newRow("no password stored yet") << true << ""
                                            << "No password is stored yet";
    // Without a key store the hint must not promise that a password is kept, even though one can
    // be read during this session.
    QTest::newRow("no key store: nothing is claimed kept")
        << false << "for this session"
        << "No key store: kept only until the program quits";
}

void TestSettingsProjectDialog::theEmptyPasswordFieldTellsWhatItKeeps()
{
    QFETCH(bool, keyStoreAnswers);
    QFETCH(QString, password);
    QFETCH(QString, placeholder);
    PersistentMemoryPasswordStore keyStore;
    MemoryPasswordStore memoryOnly;
    ScopedPasswordStore store(keyStoreAnswers ? static_cast<PasswordStore *>(&keyStore) : &memoryOnly);
    // Writes under the key of the connection the project has now, so the editor opened below finds
    // this very password, or an empty one.
    PasswordStore::current()->writePassword(projectServer().passwordKey(), password);
    QString shown;
    runDialog(PublicationSettingsProjectSheet::shortcut(), [&](SettingsProjectDialog *dialog) {
        chooseType(dialog, 1);
        onNextModalDialog<ConnexionEditDialog>([&](ConnexionEditDialog *editor) {
            // The editor still exists after reject() until the handler returns, so its hint can be
            // read then.
            editor->reject();
            shown = editor->findChild<LineEdit *>(QStringLiteral("edit_password"))->placeholderText();
        });
        click(dialog, "button_edit_server");
        dialog->reject();
    });
    QCOMPARE(shown, placeholder);
}

void TestSettingsProjectDialog::withoutAKeyStoreThePasswordLastsTheSessionAndTheUserIsToldOnce()
{
    MemoryPasswordStore memoryOnly;
    ScopedPasswordStore store(&memoryOnly);
    for (const QString &password :
         {QStringLiteral("first of the session"), QStringLiteral("later in the session")}) {
        // New boxes for each round keep the counts apart: one warning for the first password and
        // none for the second, although both are kept for the session only.
        ScriptedMessageBoxes boxes;
        QCOMPARE(editFtpSettings([&](ConnexionEditDialog *editor) {
                     type(editor, "edit_host", QStringLiteral("ftp.example.org"));
                     type(editor, "edit_password", password);
                 }),
                 int(QDialog::Accepted));
        // The password can be used right away in both rounds, while the project file contains it
        // in neither.
        QCOMPARE(storedPassword(projectServer().passwordKey()), password);
        QVERIFY(!projectFileText().contains(password));
        if (password == QLatin1String("later in the session")) {
            QCOMPARE(boxes.requests.size(), 0);
        } else {
            QCOMPARE(boxes.requests.size(), 1);
            QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Warning);
            QVERIFY2(boxes.requests.first().text.contains("kept only until the program quits"),
                     qPrintable(boxes.requests.first().text));
        }
    }
}

void TestSettingsProjectDialog::theConsentToALoginInClearIsKeptWithTheServer()
{
    projectServer().setPlainLogin(ServerSettings::PlainLogin::NotAsked);
    // Makes a handler that sets the box to the given state and leaves the rest of the connection
    // as it is.
    const auto tick = [](bool on) {
        return [on](ConnexionEditDialog *editor) {
            editor->findChild<CheckBox *>(QStringLiteral("check_plain_login"))->setChecked(on);
        };
    };
    // A box left empty is not an answer: NotAsked stays NotAsked. Only taking back a consent
    // already given counts as Refused, as the two rounds after this one show.
    QCOMPARE(editFtpSettings(tick(false)), int(QDialog::Accepted));
    QCOMPARE(projectServer().plainLogin(), ServerSettings::PlainLogin::NotAsked);
    QCOMPARE(editFtpSettings(tick(true)), int(QDialog::Accepted));
    QCOMPARE(projectServer().plainLogin(), ServerSettings::PlainLogin::Allowed);
    QVERIFY(projectFileText().contains(QLatin1String("<plain_login>1</plain_login>")));
    QCOMPARE(editFtpSettings(tick(false)), int(QDialog::Accepted));
    QCOMPARE(projectServer().plainLogin(), ServerSettings::PlainLogin::Refused);
    // Another server is asked again.
    QCOMPARE(editFtpSettings(tick(true)), int(QDialog::Accepted));
    QCOMPARE(editFtpSettings([](ConnexionEditDialog *editor) {
                 type(editor, "edit_host", QStringLiteral("ftp.third.example.org"));
                 editor->findChild<CheckBox *>(QStringLiteral("check_plain_login"))->setChecked(false);
             }),
             int(QDialog::Accepted));
    QCOMPARE(projectServer().plainLogin(), ServerSettings::PlainLogin::NotAsked);
}

void TestSettingsProjectDialog::noPasswordReachesTheProjectFileWhateverItsSource_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("a wallet connection of an older settings file, picked in the publication sheet")
        << "wallet";
    QTest::newRow("the FTP connection of an older project file") << "project ftp";
    QTest::newRow("the mail server of an older project file") << "project smtp";
    QTest::newRow("an FTP password typed in the connection editor") << "typed";
}

// No key store keeps passwords (the machine runs none): a password in clear
// in an older settings or project file, or typed, serves the session, and
// the project file holds none once the user has pressed OK in the project
// settings, which saves the project.
void TestSettingsProjectDialog::noPasswordReachesTheProjectFileWhateverItsSource()
{
    QFETCH(QString, source);
    MemoryPasswordStore memoryOnly;
    ScopedPasswordStore store(&memoryOnly);
    // A secret of its own for each row: the project keeps the rows before.
    const QString secret = "clear secret of the " + source;
    const QString host = QStringLiteral("older.example.org");
    // Replaces in a copy, because "source" is still compared below. The row "project ftp" gives
    // the user "older-project-ftp", a name that belongs to one row only.
    const QString user = "older-" + QString(source).replace(' ', '-');
    // Inserts the password in clear after the user, in the file at path.
    const auto olderFile = [&](const QString &path) {
        QString text = QString::fromUtf8(fileContent(path));
        const QString userElement = "<user>" + user + "</user>";
        // Exactly one match is needed, so that the password lands in the intended connection. The
        // user name of its own for each row makes this possible.
        QCOMPARE(text.count(userElement), 1);
        QVERIFY(
            writeFile(path, text.replace(userElement, userElement + "<pwd>" + secret + "</pwd>").toUtf8()));
    };
    UserApplicationSettings *settings = UserApplicationSettings::settings();
    const ScopedWalletEntries walletEntries;
    // The number of entries from before is also the index of the one appended below, which is the
    // row selected later in the wallet.
    const int walletSize = walletEntries.formerSize();
    // A reference into the project as it is now; it is used only before the project is opened
    // again further down.
    SmtpEmailSettings &smtp = project()->projectData().mailSettings().emailSettings().smtp();
    QString key;
    if (source == "wallet") {
        ServerSettings entry;
        entry.setHost(host);
        entry.setUser(user);
        settings->connexionWallet().connexions().append(entry);
        // Saving, changing the file and loading it again puts the settings in the state of a
        // program started on an older file.
        QVERIFY(settings->saveSettings());
        olderFile(UserApplicationSettings::settingsFilePath());
        QVERIFY(settings->load());
        key = entry.passwordKey();
    } else if (source.startsWith("project")) {
        if (source == "project ftp") {
            projectServer().setHost(host);
            projectServer().setUser(user);
            key = projectServer().passwordKey();
        } else {
            smtp.setEnabled(true);
            smtp.setHost(host);
            smtp.setUser(user);
            key = smtp.passwordKey();
        }
        project()->setMarkedAsModified();
        // The user has to be in the file before olderFile() can find it and add the password next
        // to it. Opening the project again then reads the changed file.
        QVERIFY(project()->save());
        olderFile(project()->projectFilePath());
        QString error;
        QVERIFY2(ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(),
                                                             project()->folderPath(), &error),
                 qPrintable(error));
    }

    const int result =
        runDialog(PublicationSettingsProjectSheet::shortcut(), [&](SettingsProjectDialog *dialog) {
            chooseType(dialog, 1);
            if (source == "wallet") {
                onNextModalDialog<ConnexionWalletDialog>([&](ConnexionWalletDialog *wallet) {
                    auto *list = wallet->findChild<QListWidget *>(QStringLiteral("list_connexions"));
                    list->setCurrentRow(walletSize);
                    QCOMPARE(wallet->getCurrentConnexion().host(), host);
                    wallet->accept();
                });
                click(dialog, "button_choose_server");
            } else if (source == "typed") {
                onNextModalDialog<ConnexionEditDialog>([&](ConnexionEditDialog *editor) {
                    type(editor, "edit_host", host);
                    type(editor, "edit_user", user);
                    type(editor, "edit_password", secret);
                    editor->accept();
                });
                click(dialog, "button_edit_server");
                // The key is known only once the editor has handed over the typed connection, so
                // it is read from the working copy between the two OKs.
                key = dialog->workingCopy().publicationSettings().serverSettings().passwordKey();
            }
            dialog->accept();
        });
    QCOMPARE(result, int(QDialog::Accepted));
    // In the mail row the host belongs to the SMTP settings and the FTP connection stays what
    // earlier rows made it.
    if (source != "project smtp")
        QCOMPARE(projectServer().host(), host);
    QCOMPARE(storedPassword(key), secret);
    QVERIFY2(!projectFileText().contains(secret), qPrintable(projectFileText()));
    // The host in the file proves that the connection was saved, so the missing password is not
    // simply due to a file that was not written.
    QVERIFY(projectFileText().contains("<host>" + host + "</host>"));
}

// No handler is registered, because no dialog may appear: execOnSheet() has to return 0, the value
// of a rejected dialog, without opening one.
void TestSettingsProjectDialog::withoutAProjectNoDialogOpens()
{
    QVERIFY(ProjectProxyGlobal::instance()->closeProject());
    QCOMPARE(SettingsProjectDialog::execOnSheet(nullptr, PublicationSettingsProjectSheet::shortcut()), 0);
    QVERIFY(!QApplication::activeModalWidget());
}

EDITOR_TEST_MAIN(TestSettingsProjectDialog)
#include "tst_settingsprojectdialog.moc"
