/*
 * Drives the project settings dialog as a user would, then checks the project's stored settings
 * and, for custom code and analytics, the home pages published from them. One copied project is
 * opened before the first test and shared until the last, so settings and resources a test leaves
 * behind are met by the following ones. Tests of the whole dialog queue a handler, then open the
 * dialog; the handler fills local variables that are compared once the dialog has closed. The
 * table-driven tests of single sheets build those sheets over a ProjectData of their own instead.
 */
#include "CategoryNotice.h"
#include "CheckBox.h"
#include "CodeEditor/CodingTextEdit.h"
#include "ComponentItems/HtmlCode/HtmlCodeBox.h"
#include "Controls/Image/Core/ImagePicker.h"
#include "EditorTestMain.h"
#include "FileUtils.h"
#include "Inspector/CheckBoxSwitchLangDependant.h"
#include "NextModalDialog.h"
#include "PictureFilePick.h"
#include "Project/AppSettings.h"
#include "Project/ImageParametersAppSettings.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectTestHelpers.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "SettingsProject/CustomHtmlProjectSheet.h"
#include "SettingsProject/DebugFeatureProjectSheet.h"
#include "SettingsProject/GeneralSettingsProjectSheet.h"
#include "SettingsProject/HtaccessProjectSheet.h"
#include "SettingsProject/SettingsProjectDialog.h"
#include "SettingsProject/ThirdPartyApiProjectSheet.h"
#include "SettingsSheetCheckInfos.h"
#include "SettingsSheetValidationStatus.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Finds a sheet by its dynamic type rather than by title or row, so a reordered or renamed sheet
// is still found. Gives the first match, or null when the dialog has no such sheet.
template<class Sheet> Sheet *sheetOf(SettingsProjectDialog *dialog)
{
    for (BaseSettingsSheet *sheet : dialog->sheets()) {
        if (auto *found = qobject_cast<Sheet *>(sheet))
            return found;
    }
    return nullptr;
}

void typeInto(HtmlCodeBox *box, const QString &code)
{
    // A click toggles the box, so one that is already ticked must be left alone or its code would
    // be switched off.
    if (!box->isChecked())
        box->checkBox()->click();
    // Replaces the whole text, so the result doesn't depend on code that an earlier test stored.
    box->codeWidget()->findChild<CodingTextEdit *>()->setPlainText(code);
}

} // namespace

// The site-wide custom code, favicon, analytics and debug sheets of the
// project settings dialog, and what their settings do to the published pages.
class TestProjectCodeSheets : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    // Holds the working copy of the test project; the saves and imports of the tests go there and
    // not into the source data. The folder is removed with the test object.
    QTemporaryDir mProjectDir;
    // Target folder given to the local publication. The pages that the tests read come from the
    // project's own generation folder instead.
    QTemporaryDir mSite;

    // Looked up at each call rather than kept, and usable between initTestCase and
    // cleanupTestCase, which open and close the project.
    static Project *project() { return ProjectProxyGlobal::currentProject(); }
    // The home page published locally in the language, as the publication writes it.
    QString publishedHomePage(const QString &lang);

private slots:
    void initTestCase();
    void cleanupTestCase() { ProjectProxyGlobal::instance()->closeProject(); }
    void theDialogShowsTheSheets();
    void siteCodeAndAnalyticsReachThePublishedPages();
    void analyticsCode_data();
    void analyticsCode();
    void onlyTheEditedLanguagesCodeIsChecked();
    void notices_data();
    void notices();
    void noticesFollowTheEdits();
    void faviconUsage_data();
    void faviconUsage();
    void aPickedFaviconReachesTheProjectOnOkOnly_data();
    void aPickedFaviconReachesTheProjectOnOkOnly();
};

void TestProjectCodeSheets::initTestCase()
{
    // The project is copied before it is opened, since the tests change and save its settings.
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), mProjectDir.path()));
    QString error;
    QVERIFY2(ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(),
                                                         projectFolder(mProjectDir), &error),
             qPrintable(error));
    QVERIFY(project());
    // Later tests type a code in the dialog and read it back under "fr", so the language has to be
    // set before the first dialog opens.
    LanguageManager::instance()->changeLanguage(QStringLiteral("fr"));
}

// Generates the site for the active languages and returns the text of one language's home page. A
// failed run gives an empty string, so a test that checks that something is absent must first
// check that a page came back.
QString TestProjectCodeSheets::publishedHomePage(const QString &lang)
{
    ProjectPublicationSettings &publication = project()->projectData().publicationSettings();
    publication.setTypePublication(2);
    // The folder is passed with its trailing slash, which QTemporaryDir::path() doesn't supply.
    publication.localSettings().setLocalFolder(mSite.path() + QLatin1Char('/'));
    SynchronizationProjectContext run;
    run.setGenerationType(Project::GENERATION_LOCAL);
    run.setLanguages(project()->langSettings(), project()->langSettings().activeLanguageCodes());
    if (!run.exec(project(), AppSettings::instance(), nullptr))
        return QString();
    const QDir folder(QDir(project()->generationFolderPath(Project::GENERATION_LOCAL)).filePath(lang));
    const QStringList pages = folder.entryList({"index.html", "index.php"}, QDir::Files);
    // Exactly one home page is expected, as HTML or as PHP. With both present the result is
    // "index.html,index.php", and with neither it is empty, so a caller's content check fails and
    // its message shows which names were found.
    if (pages.size() != 1)
        return pages.join(QLatin1Char(','));
    return QString::fromUtf8(fileContent(folder.filePath(pages.first())));
}

void TestProjectCodeSheets::theDialogShowsTheSheets()
{
    QStringList titles;
    QList<int> kinds;
    QStringList boxTitles;
    // The handler has to be queued before execOnSheet, which doesn't return until the dialog is
    // closed. Capturing locals by reference works because they outlive that call.
    onNextModalDialog<SettingsProjectDialog>([&](SettingsProjectDialog *dialog) {
        for (BaseSettingsSheet *sheet : dialog->sheets())
            titles << sheet->title();
        // If the sheet is missing, boxTitles stays empty and the comparison after the dialog
        // reports it, with no null pointer followed here.
        if (auto *custom = sheetOf<CustomHtmlProjectSheet>(dialog)) {
            for (HtmlCodeBox *box : {custom->headBox(), custom->bodyEndBox(), custom->phpBeginningBox()})
                boxTitles << box->title();
        }
        dialog->reject();
    });
    SettingsProjectDialog::execOnSheet(nullptr, QString());
    for (const QString title :
         {"Custom HTML code", "Website Favicon", "Third party services and API", "Debug features"})
        QVERIFY2(titles.contains(title), qPrintable(titles.join(',')));
    QCOMPARE(boxTitles,
             QStringList({"Custom code in HEAD zone For All pages", "Custom code in body end For All pages",
                          "Custom PHP code page beginning For All pages"}));
}

void TestProjectCodeSheets::siteCodeAndAnalyticsReachThePublishedPages()
{
    onNextModalDialog<SettingsProjectDialog>([&](SettingsProjectDialog *dialog) {
        auto *custom = sheetOf<CustomHtmlProjectSheet>(dialog);
        auto *analytics = sheetOf<ThirdPartyApiProjectSheet>(dialog);
        // The dialog is closed even when a sheet is missing, as execOnSheet would otherwise keep
        // waiting. Rejecting it makes the comparison with Accepted fail.
        if (!custom || !analytics) {
            dialog->reject();
            return;
        }
        typeInto(custom->headBox(), QStringLiteral("<meta name=\"zz-head\" content=\"1\">"));
        typeInto(custom->bodyEndBox(), QStringLiteral("<div id=\"zz-end\"></div>"));
        typeInto(custom->phpBeginningBox(), QStringLiteral("$zz_php = 1;"));
        // The blanks on both sides are deliberate: they are expected in the stored value and must
        // be gone from the published page.
        analytics->codeEdit()->setText(QStringLiteral(" UA-1234567-1 "));
        dialog->accept();
    });
    QCOMPARE(SettingsProjectDialog::execOnSheet(nullptr, QString()), int(QDialog::Accepted));
    ProjectData &data = project()->projectData();
    QCOMPARE(data.htmlHead().code(QString()), QStringLiteral("<meta name=\"zz-head\" content=\"1\">"));
    QCOMPARE(data.htmlBodyEnd().code(QString()), QStringLiteral("<div id=\"zz-end\"></div>"));
    QVERIFY(data.phpPageBeginning().isEnabled());
    QCOMPARE(data.phpPageBeginning().code(QString()), QStringLiteral("$zz_php = 1;"));
    // Stored as typed; checked and published simplified.
    QCOMPARE(data.thirdPartyApiSettings().googleAnalyticsCode(QStringLiteral("fr")),
             QStringLiteral(" UA-1234567-1 "));

    const QString page = publishedHomePage(QStringLiteral("fr"));
    QVERIFY2(page.contains(QLatin1String("<meta name=\"zz-head\" content=\"1\">")), qPrintable(page));
    QVERIFY2(page.contains(QLatin1String("<div id=\"zz-end\"></div>")), qPrintable(page));
    QVERIFY2(page.contains(QLatin1String("$zz_php = 1;")), qPrintable(page));
    // The id must follow the equals sign directly and be followed directly by the closing quote,
    // which proves that both blanks were removed.
    QVERIFY2(page.contains(QLatin1String("gtag/js?id=UA-1234567-1\"")), qPrintable(page));

    // Debug mode takes every custom code out of the pages.
    onNextModalDialog<SettingsProjectDialog>([&](SettingsProjectDialog *dialog) {
        // With no debug sheet the dialog is still accepted, and the isEnabled check below is what
        // fails.
        if (auto *debug = sheetOf<DebugFeatureProjectSheet>(dialog))
            debug->debugSwitch()->setChecked(true);
        dialog->accept();
    });
    QCOMPARE(SettingsProjectDialog::execOnSheet(nullptr, QString()), int(QDialog::Accepted));
    QVERIFY(data.debugSettings().isEnabled());
    const QString debugPage = publishedHomePage(QStringLiteral("fr"));
    // Guards the three checks that follow: an empty string from a failed publication would contain
    // none of the codes and pass them all.
    QVERIFY(debugPage.contains(QLatin1String("<html")));
    QVERIFY(!debugPage.contains(QLatin1String("zz-head")));
    QVERIFY(!debugPage.contains(QLatin1String("zz-end")));
    QVERIFY(!debugPage.contains(QLatin1String("zz_php")));
    // The project is shared, and noticesFollowTheEdits toggles the debug switch on the assumption
    // that it starts off.
    data.debugSettings().setEnabled(false);
}

void TestProjectCodeSheets::analyticsCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("a UA id with blanks around it") << " UA-1234567-1 " << true;
    QTest::newRow("a G- measurement id") << "G-ABC123XYZ9" << true;
    // An empty code means no analytics and must not block the OK of the dialog.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("five digits after UA-") << "UA-12345" << false;
    // Six digits follow the prefix here, one more than in the row above, so this row is about the
    // text after the id and not about a short number.
    QTest::newRow("markup after a UA id") << "UA-123456\"><script>" << false;
    QTest::newRow("another prefix") << "AW-123456789" << false;
}

void TestProjectCodeSheets::analyticsCode()
{
    QFETCH(QString, code);
    QFETCH(bool, accepted);
    ProjectData data;
    ThirdPartyApiProjectSheet sheet(QStringLiteral("Third party services and API"), &data);
    sheet.show();
    // Keyboard focus needs a window that is really on screen, and the refused rows check the focus
    // at the end.
    QVERIFY(QTest::qWaitForWindowExposed(&sheet, TEST_WAIT_MS));
    QCOMPARE(sheet.codeEdit()->placeholderText(), QStringLiteral("UA-XXXXXX-XX"));
    sheet.codeEdit()->setText(code);
    // The field writes to the data on each change, before any validation. Even a code that
    // validAndSave then refuses is already stored at this point.
    QCOMPARE(data.thirdPartyApiSettings().googleAnalyticsCode(QStringLiteral("fr")), code);
    SettingsSheetValidationStatus status;
    QCOMPARE(sheet.validAndSave(&status), accepted);
    QCOMPARE(status.errorString,
             accepted ? QString() : QStringLiteral("Google analytics code isn't valid !"));
    // Focus arrives through the event loop, so it is polled for up to TEST_WAIT_MS instead of
    // being read once.
    if (!accepted)
        QTRY_VERIFY_WITH_TIMEOUT(sheet.codeEdit()->hasFocus(), TEST_WAIT_MS);
}

void TestProjectCodeSheets::onlyTheEditedLanguagesCodeIsChecked()
{
    ProjectThirdPartyApiSettings &settings = project()->projectData().thirdPartyApiSettings();
    // The English code is stored while codes are kept per language; the setting is then turned
    // back to one common, empty code. The dialog so opens in common mode, with an invalid English
    // code that the user doesn't see.
    settings.setCodeLangDependant(true);
    settings.setGoogleAnalyticsCode(QStringLiteral("en"), QStringLiteral("\"><script>zzbad()</script>"));
    settings.setCodeLangDependant(false);
    settings.setGoogleAnalyticsCode(QString(), QString());
    // This starting value tells a sheet that was not found from a field that was found empty,
    // which is the result expected below.
    QString shownAfterSwitch = QStringLiteral("not shown");
    onNextModalDialog<SettingsProjectDialog>([&](SettingsProjectDialog *dialog) {
        if (auto *analytics = sheetOf<ThirdPartyApiProjectSheet>(dialog)) {
            // Switching to one code per language must show the empty French code, not the English
            // one.
            analytics->langDependantSwitch()->click();
            shownAfterSwitch = analytics->codeEdit()->text();
            analytics->codeEdit()->setText(QStringLiteral("G-ABC123XYZ9"));
        }
        dialog->accept();
    });
    // Acceptance is the point here: the invalid English code is still stored but was not edited,
    // so it must not block OK.
    QCOMPARE(SettingsProjectDialog::execOnSheet(nullptr, QString()), int(QDialog::Accepted));
    QCOMPARE(shownAfterSwitch, QString());
    QVERIFY(settings.isCodeLangDependant());
    QCOMPARE(settings.googleAnalyticsCode(QStringLiteral("fr")), QStringLiteral("G-ABC123XYZ9"));
    const QString french = publishedHomePage(QStringLiteral("fr"));
    QVERIFY2(french.contains(QLatin1String("gtag/js?id=G-ABC123XYZ9\"")), qPrintable(french));
    const QString english = publishedHomePage(QStringLiteral("en"));
    // Shows that a page was really produced before the checks for absent text. The bad code must
    // stay out of the page even though it passed the dialog unchecked, and the French code must
    // not stand in for it.
    QVERIFY(english.contains(QLatin1String("<html")));
    QVERIFY(!english.contains(QLatin1String("zzbad")));
    QVERIFY(!english.contains(QLatin1String("G-ABC123XYZ9")));
}

void TestProjectCodeSheets::notices_data()
{
    QTest::addColumn<QString>("analytics");
    QTest::addColumn<bool>("debug");
    QTest::newRow("nothing on: no notice") << "" << false;
    QTest::newRow("analytics and debug on") << "UA-1234567-1" << true;
}

void TestProjectCodeSheets::notices()
{
    QFETCH(QString, analytics);
    QFETCH(bool, debug);
    ProjectData data;
    data.thirdPartyApiSettings().setGoogleAnalyticsCode(QString(), analytics);
    ThirdPartyApiProjectSheet apiSheet(QStringLiteral("Third party services and API"), &data);
    DebugFeatureProjectSheet debugSheet(QStringLiteral("Debug features"), &data);
    // Ticking the switch reaches the data at once, with no validAndSave, as the next comparison
    // shows.
    debugSheet.debugSwitch()->setChecked(debug);
    QCOMPARE(data.debugSettings().isEnabled(), debug);
    SettingsSheetCheckInfos apiInfos;
    // The return value tells whether the sheet has a notice to show, so the text is compared just
    // for the rows that expect one.
    QCOMPARE(apiSheet.checkInformationSettings(&apiInfos), !analytics.isEmpty());
    SettingsSheetCheckInfos debugInfos;
    QCOMPARE(debugSheet.checkInformationSettings(&debugInfos), debug);
    if (!analytics.isEmpty()) {
        QCOMPARE(apiInfos.text(), QStringLiteral("Google analytics enabled !"));
        QCOMPARE(apiInfos.customColorSubtitle(), 2);
    }
    if (debug) {
        QCOMPARE(debugInfos.text(), QStringLiteral("Debug enabled !"));
        QCOMPARE(debugInfos.customColorSubtitle(), 2);
    }
}

// The notices of the list of sheets follow what the user types and ticks,
// before OK; Cancel leaves the project as it was.
void TestProjectCodeSheets::noticesFollowTheEdits()
{
    QStringList seen;
    onNextModalDialog<SettingsProjectDialog>([&](SettingsProjectDialog *dialog) {
        const QList<BaseSettingsSheet *> sheets = dialog->sheets();
        // The position of a sheet in sheets() is also used as its row in the list of categories,
        // which is how its notice is read.
        const int analyticsRow = sheets.indexOf(sheetOf<ThirdPartyApiProjectSheet>(dialog));
        const int htaccessRow = sheets.indexOf(sheetOf<HtaccessProjectSheet>(dialog));
        const int debugRow = sheets.indexOf(sheetOf<DebugFeatureProjectSheet>(dialog));
        // Records the three notices as one string, with separators that keep empty ones visible.
        // No notice at all gives "||", and analytics alone gives "Google analytics enabled !||".
        const auto notices = [&] {
            seen << QStringList{categoryNotice(dialog, analyticsRow), categoryNotice(dialog, htaccessRow),
                                categoryNotice(dialog, debugRow)}
                        .join(QLatin1Char('|'));
        };
        QLineEdit *code = sheetOf<ThirdPartyApiProjectSheet>(dialog)->codeEdit();
        // The field may hold a code left by an earlier test. It is emptied by key press, as a user
        // would do it, so the first record is "||".
        code->selectAll();
        QTest::keyClick(code, Qt::Key_Delete);
        notices();
        QTest::keyClicks(code, QStringLiteral("UA-1234567-1"));
        notices();
        auto *htaccess = sheetOf<HtaccessProjectSheet>(dialog);
        // The check box is found by its object name and clicked only if unticked, so that the
        // editor is enabled before keys are sent to it.
        for (QCheckBox *box : htaccess->findChildren<QCheckBox *>())
            if (box->objectName() == QLatin1String("label_title_htaccess") && !box->isChecked())
                box->click();
        QTest::keyClicks(htaccess->findChild<QPlainTextEdit *>(QStringLiteral("code_editor")),
                         QStringLiteral("Options -Indexes"));
        sheetOf<DebugFeatureProjectSheet>(dialog)->debugSwitch()->click();
        notices();
        code->clear();
        // This second click turns debug off again. With the analytics field cleared as well, only
        // the HTaccess notice remains, hence "|HTaccess enabled !|".
        sheetOf<DebugFeatureProjectSheet>(dialog)->debugSwitch()->click();
        notices();
        dialog->reject();
    });
    ProjectData &data = project()->projectData();
    // Read before the dialog opens, so that it can be compared with the value after Cancel.
    const QString storedCode = data.thirdPartyApiSettings().googleAnalyticsCode(QStringLiteral("fr"));
    SettingsProjectDialog::execOnSheet(nullptr, QString());
    QCOMPARE(seen, (QStringList{"||", "Google analytics enabled !||",
                                "Google analytics enabled !|HTaccess enabled !|Debug enabled !",
                                "|HTaccess enabled !|"}));
    QCOMPARE(data.thirdPartyApiSettings().googleAnalyticsCode(QStringLiteral("fr")), storedCode);
    QVERIFY(!data.debugSettings().isEnabled());
    QVERIFY(!data.htaccess().content().hasCode(QString()));
}

void TestProjectCodeSheets::faviconUsage_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");
    // The expected size is fixed and differs from the 100x80 in the file's name: the usage records
    // a size of its own for a PNG.
    QTest::newRow("a PNG picture: 180 by 180") << "alpha-100x80.png" << QSize(180, 180);
    // QSize(-1, -1) equals a default-built QSize, Qt's invalid size, and so stands for no size.
    QTest::newRow("an SVG picture: no size") << "drawing.svg" << QSize(-1, -1);
    QTest::newRow("no picture: no usage") << "" << QSize(-1, -1);
}

void TestProjectCodeSheets::faviconUsage()
{
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    ProjectData data;
    QString uid;
    if (!picture.isEmpty()) {
        // The picture goes into the open project's resources although the favicon settings are in
        // a local ProjectData. It stays there after the test, which is why the next test counts
        // from what it finds.
        uid = project()
                  ->resourcesHandler()
                  ->add(RefResourceFileEntry::TYPE_IMAGE, QFINDTESTDATA("../data/pictures/" + picture), {})
                  .uid();
        QVERIFY(!uid.isEmpty());
    }
    // A former usage is replaced.
    data.favicon().faviconUsage().setSrc(QStringLiteral("former"));
    data.favicon().favicon().setUuidRes(uid);
    GeneralSettingsProjectSheet sheet(QStringLiteral("Website Favicon"), &data);
    SettingsSheetValidationStatus status;
    QVERIFY(sheet.validAndSave(&status));
    // Without a picture uid is empty, so this also proves that "former" was cleared and not just
    // left in place.
    QCOMPARE(data.favicon().faviconUsage().src(), uid);
    QCOMPARE(data.favicon().faviconUsage().size(), size);
}

void TestProjectCodeSheets::aPickedFaviconReachesTheProjectOnOkOnly_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK: imported and published as the favicon") << true;
    QTest::newRow("Cancel: the project's resources untouched") << false;
}

// A picture picked for the favicon is shown at once, but imported into the
// project's resources only by the dialog's OK.
void TestProjectCodeSheets::aPickedFaviconReachesTheProjectOnOkOnly()
{
    QFETCH(bool, accept);
    QTemporaryDir sources;
    const QString picked = sources.filePath(QStringLiteral("favicon.png"));
    // The colour depends on the row, so the two rows don't write the same picture.
    QVERIFY(writeOwnPicture(picked, QColor(accept ? 0x20 : 0x40, 0x80, 0xc0)));
    ReferentielResourcesHandler *resources = project()->resourcesHandler();
    // Imported files are counted in the folder of the resources XML file. That file is in the
    // count too, so the difference between two counts matters and not the number itself.
    const QDir stored = QFileInfo(resources->resourcesXmlPath()).dir();
    const int entriesBefore = resources->index().entries().size();
    const int filesBefore = stored.entryList(QDir::Files).size();
    ProjectData &data = project()->projectData();
    const QString former = data.favicon().favicon().uuidRes();
    // No real count can be -1, so a handler that didn't run makes the comparisons fail.
    int entriesDuring = -1;
    int filesDuring = -1;
    int faceDuring = -1;
    onNextModalDialog<SettingsProjectDialog>([&](SettingsProjectDialog *dialog) {
        ImagePicker *picker = sheetOf<GeneralSettingsProjectSheet>(dialog)->picker();
        pickPictureFile(picker, picked);
        // These values are taken after the pick and before the dialog closes, the moment when the
        // project must still be unchanged. They are compared outside, because a failing QCOMPARE
        // in the lambda would return from the lambda alone and leave the dialog open.
        entriesDuring = resources->index().entries().size();
        filesDuring = stored.entryList(QDir::Files).size();
        faceDuring = picker->currentFace();
        accept ? dialog->accept() : dialog->reject();
    });
    SettingsProjectDialog::execOnSheet(nullptr, QString());
    QCOMPARE(entriesDuring, entriesBefore);
    QCOMPARE(filesDuring, filesBefore);
    QCOMPARE(faceDuring, 1);
    // OK adds exactly one index entry and one file; Cancel adds neither.
    QCOMPARE(resources->index().entries().size(), entriesBefore + (accept ? 1 : 0));
    QCOMPARE(stored.entryList(QDir::Files).size(), filesBefore + (accept ? 1 : 0));
    const QString uid = data.favicon().favicon().uuidRes();
    if (!accept) {
        QCOMPARE(uid, former);
        return;
    }
    // The uid must have changed and must lead to a stored file, so a favicon kept from before
    // can't pass for the new one.
    QVERIFY(uid != former);
    QVERIFY(resources->findFile(uid));
    QCOMPARE(data.favicon().faviconUsage().src(), uid);
    QCOMPARE(data.favicon().faviconUsage().size(), QSize(180, 180));
    // OK also remembers the folder the picture was picked from, with a trailing slash, as the
    // images folder.
    QCOMPARE(data.controlWorkingFolders().imagesFolder(), sources.path() + QLatin1Char('/'));
}

// The moc file is included after this because a class with Q_OBJECT is declared in a .cpp; without
// it the class's meta-object code would be missing at link time.
EDITOR_TEST_MAIN(TestProjectCodeSheets)
#include "tst_projectcodesheets.moc"
