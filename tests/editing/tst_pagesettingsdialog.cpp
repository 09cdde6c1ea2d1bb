/*
 * Drives the page and template settings dialogs end to end with Qt Test: a fresh copy of a fixture
 * site is opened for a test, a page is made current, its settings dialog is opened, and a callback
 * works the widgets while the dialog is modal. Results are then read back from the project's page
 * data, so what matters is what OK writes and what Cancel leaves alone. Current page, language,
 * screen and project live in shared managers; setup and teardown put them in a known state, and
 * the opening helper relies on them.
 */
#include "BaseSettingsSheet.h"
#include "CategoryNotice.h"
#include "ComponentItems/HtmlCode/HtmlCodeBox.h"
#include "Controls/Color/ColorPicker.h"
#include "Controls/Image/Core/ImagePicker.h"
#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/PageResponsiveData.h"
#include "DatasMultiPart/PageTemplateData.h"
#include "EditorTestMain.h"
#include "Inspector/CheckBoxSwitchLangDependant.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "NextModalDialog.h"
#include "OpenedSiteCopy.h"
#include "PictureFilePick.h"
#include "PlainTextEdit.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenRespManager.h"
#include "ProjectTestHelpers.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "ScriptedMessageBoxes.h"
#include "SettingsProject/BackgroundPageSheet.h"
#include "SettingsProject/BackgroundTemplateSheet.h"
#include "SettingsProject/ContructionModePageSheet.h"
#include "SettingsProject/GeneralMetaPageSheet.h"
#include "SettingsProject/InternalSearchKeywordsPageSheet.h"
#include "SettingsProject/PageExtensionPageSheet.h"
#include "SettingsProject/SettingsPageDialog.h"
#include "SettingsProject/SettingsTemplateDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QSpinBox>

#include <functional>
#include <memory>

namespace {

// Pages and a picture of the fixture site, addressed by uid. The About uid also appears, prefixed
// with an underscore, as the name placeholder expected for an unnamed page.
const QString ABOUT_UID = QStringLiteral("46bf9734d3c9481e9a08c40057c0c02b");
const QString CONTACT_UID = QStringLiteral("618f8a40e84c4a8b8001de271152b17f");
const QString HARBOUR_PICTURE = QStringLiteral("69697a9216204c1fb99055cd4c987d4f");

Project *project()
{
    return ProjectProxyGlobal::currentProject();
}

// Looks the page up in the project open now, so a pointer it returned must not be kept once the
// test's project has been closed.
BasePage *pageOf(const QString &uid)
{
    return project()->findBasePage(uid);
}

// The cast is unchecked: uid must name an existing ordinary page, whose data is a PageData. The
// result refers to the page's own data, so setting through it changes the fixture before a dialog
// opens.
PagePropertiesDatas &propertiesOf(const QString &uid)
{
    return static_cast<PageData *>(pageOf(uid)->pageData())->properties();
}

// A page has one height per screen, so the screen must be given, for example "960" or "320".
int heightOf(BasePage *page, const QString &screen)
{
    return page->responsiveData(ScreenResponsive(screen))->pageHeight();
}

// Opens the settings of the page being edited as the Edit menu does, runs
// act on the dialog and cancels it when act left it open; false when no
// dialog of the class was shown.
template<class Dialog> bool runSettings(BasePage *page, const std::function<void(Dialog *)> &act)
{
    // openPageSettings is given no page, so the one to edit has to be made current first.
    ManagerCurrentPage::instance()->setCurrentPagePointer(page);
    bool shown = false;
    // The callback must be registered before the dialog opens, because openPageSettings returns
    // only when the modal dialog is over. That is also why capturing shown and act by reference
    // works.
    onNextModalDialog<Dialog>([&](Dialog *dialog) {
        shown = true;
        act(dialog);
        // A successful accept() has already hidden the dialog; a refused one leaves it open, and
        // it would then block the test. A failed QCOMPARE or QVERIFY inside act returns only from
        // act, so this still closes the dialog, but the calling test also goes on after it.
        if (dialog->isVisible())
            dialog->reject();
    });
    ManagerCurrentPage::instance()->openPageSettings(nullptr);
    return shown;
}

// The usual way in for an ordinary page. Callers wrap it in QVERIFY, since a dialog that never
// opened would otherwise skip every check inside act unnoticed.
bool runPageSettings(const QString &uid, const std::function<void(SettingsPageDialog *)> &act)
{
    return runSettings<SettingsPageDialog>(pageOf(uid), act);
}

// Searches by class rather than by position, so the tests that use it do not depend on the order
// of the sheets.
GeneralMetaPageSheet *nameSheet(SettingsCategorizedDialog *dialog)
{
    return dialog->findChild<GeneralMetaPageSheet *>();
}

// Keeps the order of sheets(), which lets a single comparison check the titles, their number and
// their order.
QStringList sheetTitles(SettingsCategorizedDialog *dialog)
{
    QStringList titles;
    for (BaseSettingsSheet *sheet : dialog->sheets())
        titles << sheet->title();
    return titles;
}

} // namespace

// The settings dialogs of a page and of a template layer, opened on the
// fixture site (home, About, Contact; French then English; work screens 960
// and 320) through the current-page manager.
class TestPageSettingsDialog : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    // Lives as long as the test object, so the redirected settings path stays valid through every
    // test; the project directory below is replaced for each one.
    QTemporaryDir mConfigDir;
    std::unique_ptr<QTemporaryDir> mProjectDir;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theSevenSheetsComeInOrder();
    void aRefusedNameKeepsTheDialogOnItsSheet();
    void okAfterARefusalValidatesAgainFromTheFirstSheet();
    void cancelAfterARefusedOkLeavesThePage();
    void theHeightGoesToTheScreenCurrentAtOpening();
    void aHeightCarriedOverBeyondTheFieldStaysWhenLeftAlone();

    void pageName_data();
    void pageName();
    void theHomePageNameCannotBeEdited();
    void blanksAndAccentsCannotBeTyped();
    void anUnnamedPageShowsItsUidNameAsPlaceholder();
    void switchingToNamesPerLanguageKeepsTheSingleName();
    void aLanguageChangeKeepsTheTextsTyped();
    void metaTextsAreCapped();
    void searchEngineBoxesReachThePage_data();
    void searchEngineBoxesReachThePage();

    void notices_data();
    void notices();
    void noticesFollowTheChanges();
    void theBackgroundIsOpaqueAndItsRepetitionCanBeCleared();
    void aPickedBackgroundReachesTheProjectOnOkOnly_data();
    void aPickedBackgroundReachesTheProjectOnOkOnly();
    void aChosenBackgroundPictureGetsItsUsage();

    void templateHeightLabelNamesTheCurrentScreen();
    void templateHeightStaysInRange();
    void templateSettings_data();
    void templateSettings();
};

void TestPageSettingsDialog::initTestCase()
{
    // setPath affects only QSettings objects created later, so it has to run before the first
    // project is opened. User settings then go to the temporary directory.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mConfigDir.path());
}

void TestPageSettingsDialog::init()
{
    // A new copy per test: names, heights and resources changed by one test cannot reach the next.
    mProjectDir = std::make_unique<QTemporaryDir>();
    QString error;
    QVERIFY2(openSiteCopy(QFINDTESTDATA("../data/projects/e2e_site"), *mProjectDir, &error),
             qPrintable(error));
    // Language and screen belong to singletons that outlive a test, and some tests switch to "en"
    // or "320". Expectations on "fr" texts and "960" heights rest on this reset.
    LanguageManager::instance()->changeLanguage(QStringLiteral("fr"));
    ScreenRespManager::instance()->changeScreen(ScreenResponsive(QStringLiteral("960")));
}

void TestPageSettingsDialog::cleanup()
{
    // The order matters: the manager lets go of the page before the project that owns it is
    // closed, and the directory is deleted only once the project no longer uses it. Qt Test also
    // runs this after a failed test.
    ManagerCurrentPage::instance()->setCurrentPagePointer(nullptr);
    ProjectProxyGlobal::instance()->closeProject();
    mProjectDir.reset();
}

void TestPageSettingsDialog::theSevenSheetsComeInOrder()
{
    // The positions checked here are what other tests count on: counting from 0, keywords are row
    // 2, extension row 4, custom code row 5 and construction row 6.
    QVERIFY(runPageSettings(ABOUT_UID, [](SettingsPageDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Current page settings"));
        QCOMPARE(sheetTitles(dialog),
                 QStringList({"SEO and page meta", "Background page", "Internal search keywords",
                              "Page restricted access", "Page extension", "Custom HTML code",
                              "Under contruction"}));
        QCOMPARE(dialog->currentSheet(), dialog->sheets().first());
    }));
}

void TestPageSettingsDialog::aRefusedNameKeepsTheDialogOnItsSheet()
{
    ScriptedMessageBoxes boxes;
    QVERIFY(runPageSettings(ABOUT_UID, [&](SettingsPageDialog *dialog) {
        // Starts from the last sheet, so that finding the name sheet current after the refused OK
        // proves the dialog moved there.
        dialog->setCurrentSheet(dialog->sheets().last());
        nameSheet(dialog)->nameEdit()->setText(QStringLiteral("a"));
        dialog->accept();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->currentSheet(), nameSheet(dialog));
        // Only the field's own warning: the sheet gave the dialog no text.
        QCOMPARE(boxes.requests.size(), 1);
        QVERIFY2(boxes.requests.first().text.contains(QStringLiteral("between 2 and 64")),
                 qPrintable(boxes.requests.first().text));
    }));
}

void TestPageSettingsDialog::okAfterARefusalValidatesAgainFromTheFirstSheet()
{
    ScriptedMessageBoxes boxes;
    QVERIFY(runPageSettings(ABOUT_UID, [&](SettingsPageDialog *dialog) {
        // "index" is the home page's name, so the first OK is refused on the first sheet, while
        // the keyword typed on a later sheet is still waiting.
        nameSheet(dialog)->nameEdit()->setText(QStringLiteral("index"));
        dialog->findChild<PlainTextEdit *>(QStringLiteral("edit_keywords_no_lang"))
            ->setPlainText(QStringLiteral("harbour"));
        dialog->accept();
        QVERIFY(dialog->isVisible());
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests.first().text, QStringLiteral("This page name already exists !"));
        // Moves off the name sheet before correcting the name, so the second OK is given from the
        // third sheet and must still pick up the first one.
        dialog->setCurrentSheet(dialog->sheets().at(2));
        nameSheet(dialog)->nameEdit()->setText(QStringLiteral("harbour-view"));
        dialog->accept();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }));
    // Both edits arrive with the second OK: the corrected name, and the keyword typed before the
    // refusal.
    QCOMPARE(propertiesOf(ABOUT_UID).customPageName(), QStringLiteral("harbour-view"));
    QCOMPARE(propertiesOf(ABOUT_UID).keywordsNoLang(), QStringList{"harbour"});
}

void TestPageSettingsDialog::cancelAfterARefusedOkLeavesThePage()
{
    ScriptedMessageBoxes boxes;
    BasePage *about = pageOf(ABOUT_UID);
    const int height = heightOf(about, "960");
    // The text form serves as a snapshot to compare all that it writes of the properties at once.
    // The height is kept in the per-screen data, so it is compared separately.
    const QString before = propertiesOf(ABOUT_UID).toString();
    QVERIFY(runPageSettings(ABOUT_UID, [&](SettingsPageDialog *dialog) {
        // A valid height and a ticked box accompany the bad name. Whatever the refused OK has
        // already gathered from the sheets must be dropped by the cancel.
        nameSheet(dialog)->heightBox()->setValue(height + 250);
        nameSheet(dialog)->nameEdit()->setText(QStringLiteral("index"));
        dialog->findChild<QCheckBox *>(QStringLiteral("cb_nofollow"))->setChecked(true);
        dialog->accept();
        QVERIFY(dialog->isVisible());
        dialog->reject();
    }));
    QCOMPARE(heightOf(about, "960"), height);
    QCOMPARE(propertiesOf(ABOUT_UID).toString(), before);
}

void TestPageSettingsDialog::theHeightGoesToTheScreenCurrentAtOpening()
{
    BasePage *about = pageOf(ABOUT_UID);
    const int narrow = heightOf(about, "320");
    QVERIFY(runPageSettings(ABOUT_UID, [](SettingsPageDialog *dialog) {
        // init() made 960 the current screen, so 2345 must land there, while the 320 height read
        // beforehand must not move.
        nameSheet(dialog)->heightBox()->setValue(2345);
        dialog->accept();
    }));
    QCOMPARE(heightOf(about, "960"), 2345);
    QCOMPARE(heightOf(about, "320"), narrow);
    QVERIFY(project()->isModified());
}

// A page carried over to a wider screen may be higher than the height field
// accepts (30000): the field shows its height, and OK keeps it.
void TestPageSettingsDialog::aHeightCarriedOverBeyondTheFieldStaysWhenLeftAlone()
{
    BasePage *about = pageOf(ABOUT_UID);
    // Set straight on the page data, since the field itself would not take such a value from the
    // user.
    about->responsiveData(ScreenResponsive(QStringLiteral("960")))->setPageHeight(37500);
    int shown = 0;
    QVERIFY(runPageSettings(ABOUT_UID, [&shown](SettingsPageDialog *dialog) {
        // Only copied out here and compared after the dialog has closed. The 0 it starts from
        // would fail the comparison if this line were not reached.
        shown = nameSheet(dialog)->heightBox()->value();
        dialog->accept();
    }));
    QCOMPARE(shown, 37500);
    QCOMPARE(heightOf(about, "960"), 37500);
}

void TestPageSettingsDialog::pageName_data()
{
    QTest::addColumn<QString>("contactName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    // An empty error means that the message is not checked for that row, not that no message was
    // shown: the two length rows are refused with an empty error.
    QTest::addColumn<QString>("error");
    QTest::newRow("a name of one character is refused") << ""
                                                        << "a" << false << "";
    // These two rows pin the upper limit: 65 characters are one too many, 64 just pass. The row
    // above does the same below the minimum of 2.
    QTest::newRow("a name of 65 characters is refused") << "" << QString(65, 'x') << false << "";
    QTest::newRow("a name of 64 characters is accepted") << "" << QString(64, 'x') << true << "";
    QTest::newRow("the home page's name is taken") << ""
                                                   << "index" << false << "This page name already exists !";
    // Names are compared without regard to case: "Index" collides with "index", and below, "About"
    // with Contact's "about".
    QTest::newRow("the home page's name in capitals is taken too")
        << ""
        << "Index" << false << "This page name already exists !";
    QTest::newRow("another page's name in capitals is taken too")
        << "about"
        << "About" << false << "This page name already exists !";
    QTest::newRow("a free name is accepted") << "about"
                                             << "about-2" << true << "";
    // Empty is exempt from the two-character minimum, as it means no custom name at all.
    QTest::newRow("an empty name clears the custom name") << "about"
                                                          << "" << true << "";
}

// The About page is named while Contact is called contactName.
void TestPageSettingsDialog::pageName()
{
    QFETCH(QString, contactName);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, error);
    propertiesOf(CONTACT_UID).setCustomPageName(contactName);
    // A known earlier name shows that the field is filled from the page, and lets the empty-name
    // row prove that a name really is cleared.
    propertiesOf(ABOUT_UID).setCustomPageName(QStringLiteral("former"));
    BasePage *about = pageOf(ABOUT_UID);
    const int height = heightOf(about, "960");
    ScriptedMessageBoxes boxes;
    QVERIFY(runPageSettings(ABOUT_UID, [&](SettingsPageDialog *dialog) {
        GeneralMetaPageSheet *sheet = nameSheet(dialog);
        QCOMPARE(sheet->nameEdit()->text(), QStringLiteral("former"));
        sheet->nameEdit()->setText(typed);
        sheet->heightBox()->setValue(height + 100);
        dialog->accept();
        // A refused OK leaves the dialog open, an accepted one closes it; the second half of the
        // callback depends on which happened.
        QCOMPARE(dialog->isVisible(), !accepted);
        if (!error.isEmpty()) {
            QCOMPARE(boxes.requests.size(), 1);
            QCOMPARE(boxes.requests.first().text, error);
        }
        // For "a", the first OK is refused, the name becomes "about-us" and the second OK passes.
        // The height is not set again, yet the page must end at height + 100.
        if (!accepted) {
            // The height typed waits in the working copy for the next OK.
            sheet->nameEdit()->setText(QStringLiteral("about-us"));
            dialog->accept();
            QVERIFY(!dialog->isVisible());
        }
    }));
    QCOMPARE(heightOf(about, "960"), height + 100);
    // An accepted row keeps exactly what was typed, including the empty string; a refused row ends
    // with the replacement name.
    QCOMPARE(propertiesOf(ABOUT_UID).customPageName(), accepted ? typed : QStringLiteral("about-us"));
}

void TestPageSettingsDialog::theHomePageNameCannotBeEdited()
{
    ScriptedMessageBoxes boxes;
    // The home page has no constant here, so it is passed as a page to the general helper instead
    // of going through its uid.
    QVERIFY(runSettings<SettingsPageDialog>(project()->homePage(), [](SettingsPageDialog *dialog) {
        GeneralMetaPageSheet *sheet = nameSheet(dialog);
        QLineEdit *name = sheet->nameEdit();
        QVERIFY(name->isReadOnly());
        // The field stays empty and shows "index" only as placeholder. OK must therefore let an
        // empty name through here, with no message box.
        QCOMPARE(name->text(), QString());
        QCOMPARE(name->placeholderText(), QStringLiteral("index"));
        // isVisibleTo asks whether the switch would show if the sheet were shown, so the answer
        // does not depend on the sheet itself being on screen.
        QVERIFY(!sheet->langDependantSwitch()->isVisibleTo(sheet));
        auto *description = sheet->findChild<QLabel *>(QStringLiteral("label_description"));
        QVERIFY(description->text().endsWith(QStringLiteral("\nHome page name cant be modified")));
        dialog->accept();
        QVERIFY(!dialog->isVisible());
    }));
    QVERIFY(boxes.requests.isEmpty());
}

void TestPageSettingsDialog::blanksAndAccentsCannotBeTyped()
{
    QVERIFY(runPageSettings(ABOUT_UID, [](SettingsPageDialog *dialog) {
        QLineEdit *name = nameSheet(dialog)->nameEdit();
        // Sent as key presses because setText() would put the text in without going through the
        // filtering of typed input.
        QTest::keyClicks(name, QStringLiteral("ab cd"));
        // The accented letter is sent as a hand-built key press that carries the character as its
        // text.
        QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("\u00e9"));
        QApplication::sendEvent(name, &accented);
        QTest::keyClicks(name, QStringLiteral("_-9"));
        // Traced: "ab cd" loses its blank and gives "abcd", the accented letter adds nothing, and
        // "_-9" is taken whole.
        QCOMPARE(name->text(), QStringLiteral("abcd_-9"));
        // The field holds more than the 64 characters a name may have, so an overlong name can be
        // entered and is turned down at OK rather than cut short.
        QCOMPARE(name->maxLength(), 128);
    }));
}

void TestPageSettingsDialog::anUnnamedPageShowsItsUidNameAsPlaceholder()
{
    QVERIFY(runPageSettings(ABOUT_UID, [](SettingsPageDialog *dialog) {
        QLineEdit *name = nameSheet(dialog)->nameEdit();
        // The fixture gives About no custom name, so the field is empty and the underscore plus
        // uid stands in as placeholder.
        QCOMPARE(name->text(), QString());
        QCOMPARE(name->placeholderText(), QStringLiteral("_46bf9734d3c9481e9a08c40057c0c02b"));
    }));
}

void TestPageSettingsDialog::switchingToNamesPerLanguageKeepsTheSingleName()
{
    propertiesOf(ABOUT_UID).setCustomPageName(QStringLiteral("about-us"));
    QVERIFY(runPageSettings(ABOUT_UID, [](SettingsPageDialog *dialog) {
        GeneralMetaPageSheet *sheet = nameSheet(dialog);
        QCOMPARE(sheet->nameEdit()->text(), QStringLiteral("about-us"));
        // The single name and the names per language are separate texts, and the switch only
        // chooses which one the field edits. "fr" has no name yet, hence the empty field; going
        // back and forth must restore each text.
        sheet->langDependantSwitch()->setChecked(true);
        QCOMPARE(sheet->nameEdit()->text(), QString());
        sheet->nameEdit()->setText(QStringLiteral("a-propos"));
        sheet->langDependantSwitch()->setChecked(false);
        QCOMPARE(sheet->nameEdit()->text(), QStringLiteral("about-us"));
        sheet->langDependantSwitch()->setChecked(true);
        QCOMPARE(sheet->nameEdit()->text(), QStringLiteral("a-propos"));
        dialog->accept();
    }));
    PagePropertiesDatas &properties = propertiesOf(ABOUT_UID);
    QVERIFY(properties.isCustomPageNameLangDependant());
    // Both texts are stored, even though only one is in use: with the switch on, the file name for
    // "fr" comes from the per-language text.
    QCOMPARE(properties.customPageName(), QStringLiteral("about-us"));
    QCOMPARE(properties.customName().toPlainText("fr"), QStringLiteral("a-propos"));
    QCOMPARE(properties.customFileName("fr"), QStringLiteral("a-propos"));
}

void TestPageSettingsDialog::aLanguageChangeKeepsTheTextsTyped()
{
    PagePropertiesDatas &properties = propertiesOf(ABOUT_UID);
    // Gives English a title beforehand, so that the language change has something to load in place
    // of the French text.
    properties.metaTitle().setPlainText("en", QStringLiteral("About us"));
    QVERIFY(runPageSettings(ABOUT_UID, [](SettingsPageDialog *dialog) {
        GeneralMetaPageSheet *sheet = nameSheet(dialog);
        sheet->metaTitleEdit()->setText(QStringLiteral("  Qui sommes-nous "));
        sheet->metaDescriptionEdit()->setPlainText(QStringLiteral("Le port"));
        // Changing the language with the dialog open must put the French texts aside before the
        // fields are refilled. English then shows its preset title and an empty description.
        LanguageManager::instance()->changeLanguage(QStringLiteral("en"));
        QCOMPARE(sheet->metaTitleEdit()->text(), QStringLiteral("About us"));
        QCOMPARE(sheet->metaDescriptionEdit()->toPlainText(), QString());
        sheet->metaDescriptionEdit()->setPlainText(QStringLiteral("The harbour"));
        dialog->accept();
    }));
    // The reference taken before the dialog opened is read again here, so OK has to write into the
    // same properties object. Blanks around the title are trimmed: "  Qui sommes-nous " becomes
    // "Qui sommes-nous".
    QCOMPARE(properties.metaTitle().toPlainText("fr"), QStringLiteral("Qui sommes-nous"));
    QCOMPARE(properties.metaDescription().toPlainText("fr"), QStringLiteral("Le port"));
    QCOMPARE(properties.metaTitle().toPlainText("en"), QStringLiteral("About us"));
    QCOMPARE(properties.metaDescription().toPlainText("en"), QStringLiteral("The harbour"));
}

void TestPageSettingsDialog::metaTextsAreCapped()
{
    QVERIFY(runPageSettings(ABOUT_UID, [](SettingsPageDialog *dialog) {
        GeneralMetaPageSheet *sheet = nameSheet(dialog);
        // The title is typed key by key and stops at 70 of the 75 characters. The description is
        // set in one go, and 330 characters are still cut to 320.
        QTest::keyClicks(sheet->metaTitleEdit(), QString(75, 't'));
        sheet->metaDescriptionEdit()->setPlainText(QString(330, 'd'));
        dialog->accept();
    }));
    QCOMPARE(propertiesOf(ABOUT_UID).metaTitle().toPlainText("fr"), QString(70, 't'));
    QCOMPARE(propertiesOf(ABOUT_UID).metaDescription().toPlainText("fr"), QString(320, 'd'));
}

void TestPageSettingsDialog::searchEngineBoxesReachThePage_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted: the page is hidden from search engines") << true;
    QTest::newRow("cancelled: the page is left as it was") << false;
}

void TestPageSettingsDialog::searchEngineBoxesReachThePage()
{
    QFETCH(bool, accept);
    QVERIFY(runPageSettings(ABOUT_UID, [&](SettingsPageDialog *dialog) {
        // click() toggles, so the test counts on both boxes starting unchecked: OK must then give
        // true and Cancel must leave false.
        dialog->findChild<QCheckBox *>(QStringLiteral("cb_ignore_by_search_engine"))->click();
        dialog->findChild<QCheckBox *>(QStringLiteral("cb_nofollow"))->click();
        accept ? dialog->accept() : dialog->reject();
    }));
    QCOMPARE(propertiesOf(ABOUT_UID).isSeoIgnored(), accept);
    QCOMPARE(propertiesOf(ABOUT_UID).isSeoNoFollowLinks(), accept);
}

void TestPageSettingsDialog::notices_data()
{
    QTest::addColumn<QString>("setting");
    // Position of the category in the dialog, counted from 0 in the order of the sheets; an empty
    // notice means that none is expected.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("notice");
    QTest::newRow("an enabled but empty head code gives none") << "empty head" << 5 << "";
    QTest::newRow("code in another language only gives none") << "english head" << 5 << "";
    QTest::newRow("body-end code is told") << "body end" << 5 << "Presence of custom code";
    QTest::newRow("a PHP page is told") << "php" << 4 << "PHP enabled !";
    QTest::newRow("an HTML page gives none") << "" << 4 << "";
    QTest::newRow("a page under construction is told") << "under construction" << 6 << "Page not published !";
}

void TestPageSettingsDialog::notices()
{
    QFETCH(QString, setting);
    QFETCH(int, row);
    QFETCH(QString, notice);
    PagePropertiesDatas &properties = propertiesOf(ABOUT_UID);
    // The page is prepared before the dialog opens, so this covers the notices worked out at
    // opening. An empty setting matches no branch and leaves the page as the fixture has it.
    if (setting == "empty head") {
        properties.htmlHead().setEnabled(true);
        properties.htmlHead().setCode("fr", QString());
    } else if (setting == "english head") {
        // With code per language and "fr" current, code held for "en" alone must not raise the
        // notice.
        properties.htmlHead().setLangDependant(true);
        properties.htmlHead().setCode("en", QStringLiteral("<meta name=\"x\">"));
    } else if (setting == "body end") {
        properties.htmlBodyEnd().setCode("fr", QStringLiteral("<script>var x;</script>"));
    } else if (setting == "php") {
        properties.setPageExtension(1);
    } else if (setting == "under construction") {
        properties.setUnderConstruction(true);
    }
    QVERIFY(runPageSettings(
        ABOUT_UID, [&](SettingsPageDialog *dialog) { QCOMPARE(categoryNotice(dialog, row), notice); }));
}

void TestPageSettingsDialog::noticesFollowTheChanges()
{
    QVERIFY(runPageSettings(ABOUT_UID, [](SettingsPageDialog *dialog) {
        QComboBox *extension = dialog->findChild<PageExtensionPageSheet *>()->extensionBox();
        // Picks the entry by its stored value, not by its place in the list: 1 is the PHP
        // extension, and 0 the one that gives no notice.
        extension->setCurrentIndex(extension->findData(1));
        QCOMPARE(categoryNotice(dialog, 4), QStringLiteral("PHP enabled !"));
        extension->setCurrentIndex(extension->findData(0));
        QCOMPARE(categoryNotice(dialog, 4), QString());
        dialog->findChild<ContructionModePageSheet *>()->underConstructionBox()->click();
        QCOMPARE(categoryNotice(dialog, 6), QStringLiteral("Page not published !"));
        auto *keywords = dialog->findChild<PlainTextEdit *>(QStringLiteral("edit_keywords_lang"));
        QTest::keyClicks(keywords, QStringLiteral("rouge"));
        QCOMPARE(categoryNotice(dialog, 2), QStringLiteral("Presence of extra keywords"));
        // Emptying the field again must take the notice away, so it follows the present content
        // and not the fact that something was once typed.
        keywords->selectAll();
        QTest::keyClick(keywords, Qt::Key_Delete);
        QCOMPARE(categoryNotice(dialog, 2), QString());
        dialog->accept();
    }));
    // The extension went to PHP and back, so 0 is stored; the construction box was clicked once
    // and stays on.
    QCOMPARE(propertiesOf(ABOUT_UID).pageExtension(), 0);
    QVERIFY(propertiesOf(ABOUT_UID).isUnderConstruction());
}

void TestPageSettingsDialog::aPickedBackgroundReachesTheProjectOnOkOnly_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK: imported and the page's background") << true;
    QTest::newRow("Cancel: the project's resources untouched") << false;
}

// A picture picked for the page's background is shown at once, but
// imported into the project's resources only by the dialog's OK.
void TestPageSettingsDialog::aPickedBackgroundReachesTheProjectOnOkOnly()
{
    QFETCH(bool, accept);
    // Has to outlive the dialog, since the file is imported from here only when OK is given.
    QTemporaryDir sources;
    const QString picked = sources.filePath(QStringLiteral("background.png"));
    // The green component differs between the two rows, so each one picks a different picture.
    QVERIFY(writeOwnPicture(picked, QColor(0x10, accept ? 0x30 : 0x50, 0x70)));
    ReferentielResourcesHandler *resources = ProjectProxyGlobal::currentProject()->resourcesHandler();
    const int before = resources->index().entries().size();
    const QString former = propertiesOf(ABOUT_UID).backgroundImage().uuidRes();
    // Neither value can be -1 in a good run, so the comparisons below fail if the callback stopped
    // before filling them.
    int during = -1;
    int face = -1;
    QVERIFY(runPageSettings(ABOUT_UID, [&](SettingsPageDialog *dialog) {
        ImagePicker *picker = dialog->findChild<BackgroundPageSheet *>()->imagePicker();
        pickPictureFile(picker, picked);
        // Counted after the pick and before OK or Cancel: it must still equal the earlier count,
        // since nothing may be imported yet.
        during = resources->index().entries().size();
        face = picker->currentFace();
        accept ? dialog->accept() : dialog->reject();
    }));
    QCOMPARE(during, before);
    QCOMPARE(face, 1);
    // OK adds exactly one resource, Cancel none.
    QCOMPARE(resources->index().entries().size(), before + (accept ? 1 : 0));
    const QString uid = propertiesOf(ABOUT_UID).backgroundImage().uuidRes();
    if (!accept) {
        QCOMPARE(uid, former);
        return;
    }
    // A changed uid alone would not prove the import, so the resource must also be found under it.
    QVERIFY(uid != former);
    QVERIFY(resources->findFile(uid));
}

void TestPageSettingsDialog::theBackgroundIsOpaqueAndItsRepetitionCanBeCleared()
{
    QVERIFY(runPageSettings(ABOUT_UID, [](SettingsPageDialog *dialog) {
        auto *sheet = dialog->findChild<BackgroundPageSheet *>();
        QVERIFY(!sheet->colorPicker()->hasAlpha());
        // Both repetitions start on, so one click on each clears them. Starting from off, the
        // clicks would set them instead.
        QVERIFY(sheet->repeatHorizontalBox()->isChecked());
        QVERIFY(sheet->repeatVerticalBox()->isChecked());
        // Calls the picker's slot directly, so no colour has to be chosen through its own
        // interface.
        sheet->colorPicker()->onWColorChanged(QColor(10, 20, 30));
        sheet->repeatHorizontalBox()->click();
        sheet->repeatVerticalBox()->click();
        dialog->accept();
    }));
    PagePropertiesDatas &properties = propertiesOf(ABOUT_UID);
    QVERIFY(!properties.isRepeatHorizontal());
    QVERIFY(!properties.isRepeatVertical());
    QCOMPARE(properties.backgroundColor().color(), QColor(10, 20, 30));
}

// A picture chosen as background (here already in the page, without usage)
// gets its usage when the settings are accepted.
void TestPageSettingsDialog::aChosenBackgroundPictureGetsItsUsage()
{
    PagePropertiesDatas &properties = propertiesOf(ABOUT_UID);
    properties.backgroundImage().setUuidRes(HARBOUR_PICTURE);
    // Confirms the starting state, without which the check after OK would prove nothing. The
    // dialog is accepted with no edit, so OK itself must fill in the usage.
    QVERIFY(properties.backgroundImageUsage().src().isEmpty());
    QVERIFY(runPageSettings(ABOUT_UID, [](SettingsPageDialog *dialog) { dialog->accept(); }));
    QCOMPARE(properties.backgroundImageUsage().src(), HARBOUR_PICTURE);
}

void TestPageSettingsDialog::templateHeightLabelNamesTheCurrentScreen()
{
    // Switched before opening and away from the 960 set by init(), so the label cannot pass by
    // showing a default screen.
    ScreenRespManager::instance()->changeScreen(ScreenResponsive(QStringLiteral("320")));
    const QString screenLabel = ScreenResponsive(QStringLiteral("320")).label();
    QVERIFY(screenLabel.contains(QStringLiteral("320px")));
    // The same manager call opens the template dialog here, because the current page is a
    // template. Its only sheet is the background one.
    QVERIFY(
        runSettings<SettingsTemplateDialog>(project()->masterTemplate(), [&](SettingsTemplateDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Current template settings"));
            QCOMPARE(sheetTitles(dialog), QStringList{"Background template"});
            auto *label = dialog->findChild<QLabel *>(QStringLiteral("label_title_page_height"));
            QCOMPARE(label->text(), QStringLiteral("Page height (") + screenLabel + QStringLiteral(")"));
        }));
}

void TestPageSettingsDialog::templateHeightStaysInRange()
{
    QVERIFY(
        runSettings<SettingsTemplateDialog>(project()->masterTemplate(), [](SettingsTemplateDialog *dialog) {
            QSpinBox *height = dialog->findChild<BackgroundTemplateSheet *>()->heightBox();
            // QSpinBox brings values outside its range to the nearest bound, so 99 becomes 100 and
            // 30001 becomes 30000.
            height->setValue(99);
            QCOMPARE(height->value(), 100);
            height->setValue(30001);
            QCOMPARE(height->value(), 30000);
        }));
}

void TestPageSettingsDialog::templateSettings_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK writes the colour and the height") << true;
    QTest::newRow("Cancel leaves both after the colour was picked") << false;
}

void TestPageSettingsDialog::templateSettings()
{
    QFETCH(bool, accept);
    PageTemplate *master = project()->masterTemplate();
    // Holds for a template only, whose data is a PageTemplateData. The pointer is kept across the
    // dialog and read again afterwards.
    auto *layer = static_cast<PageTemplateData *>(master->pageData());
    const QColor colour = layer->properties().editorColor().color();
    const int height = heightOf(master, "960");
    const int narrow = heightOf(master, "320");
    QVERIFY(runSettings<SettingsTemplateDialog>(master, [&](SettingsTemplateDialog *dialog) {
        auto *sheet = dialog->findChild<BackgroundTemplateSheet *>();
        QVERIFY(!sheet->colorPicker()->hasAlpha());
        // The field must show the height of the current screen before it is changed; the expected
        // height + 40 builds on that value.
        QCOMPARE(sheet->heightBox()->value(), height);
        sheet->colorPicker()->onWColorChanged(QColor(200, 10, 10));
        sheet->heightBox()->setValue(height + 40);
        accept ? dialog->accept() : dialog->reject();
    }));
    // OK must write both values and Cancel neither, though the colour was already handed to the
    // picker. The 320 height stays as it was in both rows.
    QCOMPARE(layer->properties().editorColor().color(), accept ? QColor(200, 10, 10) : colour);
    QCOMPARE(heightOf(master, "960"), accept ? height + 40 : height);
    QCOMPARE(heightOf(master, "320"), narrow);
}

// The test class is declared with Q_OBJECT in a source file, so the moc output has to be included
// after it for its meta-object code to be built.
EDITOR_TEST_MAIN(TestPageSettingsDialog)
#include "tst_pagesettingsdialog.moc"
