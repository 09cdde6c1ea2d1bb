/*
 * Checks what the screens sheet of the project settings shows, refuses and stores, by driving the
 * real dialogs over a temporary copy of a fixture project. openFixture rewrites the copied files
 * as text before the project is opened, so every test calls it before it touches a dialog. Changes
 * pass from the custom screens dialog into the settings dialog's working copy and reach the open
 * project when that dialog is accepted; the tests read each of these stages separately. A nested
 * dialog blocks its caller, so its handler is registered before the action that opens it. The last
 * test follows a derived screen further, through saving, reopening and publishing.
 */
#include "BaseSettingsSheet.h"
#include "DatasMultiPart/BasePageData.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "DatasMultiPart/PageResponsiveData.h"
#include "EditorTestMain.h"
#include "FileUtils.h"
#include "LocalPublicationFixture.h"
#include "NextModalDialog.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectGui/Screens/ListScreenMix.h"
#include "ProjectGui/Screens/ListWidgetVirtualScreens.h"
#include "ProjectTestHelpers.h"
#include "ScreenLists.h"
#include "ScreensSheetDriver.h"
#include "ScriptedMessageBoxes.h"
#include "SettingsProject/CustomScreensSettingsDialog.h"
#include "SettingsProject/ResponsiveFormatListWidget.h"
#include "SettingsProject/SettingsProjectDialog.h"
#include "ViewButtonBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QListWidget>
#include <QRegularExpression>
#include <QSettings>

#include <memory>

using namespace ScreensSheetDriver;

namespace {

// The project is looked up on each call and not kept, because cleanup closes it after every test
// and the last test also closes and reopens it midway. A stored pointer would outlive its project.
Project *project()
{
    return ProjectProxyGlobal::currentProject();
}

// Reads the settings of the open project, not the dialog's working copy, so a change made in a
// dialog shows up here only once the settings are accepted. The stored order is kept: the fixture
// gives 960, 320, while the sheet shows the same screens as 320, 960.
QStringList workKeys()
{
    return keysOf(project()->projectData().respScreenSettings().workScreens());
}

} // namespace

// The screens sheet of the project settings dialog over a fixture project
// opened as the application opens it, classic (custom work screens 960 and
// 1440) or grid (developer mode), with the custom screens dialog.
class TestResponsiveSheets : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    // Holds the user settings for the whole run, as a member of the test object, so that they last
    // from one test to the next until cleanup removes what a test wrote.
    QTemporaryDir mConfigDir;
    // A pointer, so that each test and each data row gets a new folder and cleanup can delete the
    // old one at a chosen moment, after the project is closed.
    std::unique_ptr<QTemporaryDir> mProjectDir;

    // Before the project opens, prepare edits the copied folder.
    void openFixture(bool grid, bool customScreens,
                     const QString &customKeys = QStringLiteral("<ITEM>960</ITEM><ITEM>1440</ITEM>"),
                     const std::function<void(const QString &)> &prepare = nullptr);

private slots:
    // Qt Test calls initTestCase once before the tests and cleanup after each test, and also after
    // each row of a test that has a _data slot. The other slots are the tests themselves and run
    // in the order declared here.
    void initTestCase();
    void cleanup();
    void theCustomRowWithoutScreensGivesTheScreen1152();
    void workScreensMatchingNoRowStayUntilARowIsPicked_data();
    void workScreensMatchingNoRowStayUntilARowIsPicked();
    void customScreensAreStoredInWidthOrderAndFollowedAtOnce();
    void noCheckedCustomScreenIsRefusedAndTheDialogStays();
    void noWorkScreenRefusesOk_data();
    void noWorkScreenRefusesOk();
    void gridProjectsHaveNeitherCustomScreensNorVirtualScreens();
    void cancellingTheSettingsKeepsTheScreens();
    void theDetailsNameTheSourceOfEachVirtualScreen();
    void aPageCarriedOverToAWiderScreenReadsBackAndPublishesAsDerived_data();
    void aPageCarriedOverToAWiderScreenReadsBackAndPublishesAsDerived();
};

void TestResponsiveSheets::initTestCase()
{
    // Where the native format is a file, this sends the user settings to the temporary folder, so
    // developer_mode is not written among the user's own. Qt applies the path only to QSettings
    // objects created afterwards, hence the call before the first test.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mConfigDir.path());
}

void TestResponsiveSheets::cleanup()
{
    // The project is closed while its folder still exists; the folder goes last.
    ProjectProxyGlobal::instance()->closeProject();
    // Without this, the key set for a grid project would still be there when a later test opens a
    // classic one.
    QSettings().remove(QStringLiteral("developer_mode"));
    mProjectDir.reset();
}

// Copies the fixture, edits the project file as text, lets prepare edit the rest, then opens the
// folder. All edits come before openProject, so the project reads them as if they had been saved
// that way. The final check on the layout type confirms that the requested kind of project was
// really opened.
void TestResponsiveSheets::openFixture(bool grid, bool customScreens, const QString &customKeys,
                                       const std::function<void(const QString &)> &prepare)
{
    mProjectDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), mProjectDir->path()));
    const QString file = projectFolder(*mProjectDir) + Project::projectFileName();
    QString text = QString::fromUtf8(fileContent(file));
    if (customScreens) {
        // The line break and the four spaces belong to the match. The check before the replacement
        // makes a change in the fixture's indentation fail here, instead of leaving md and xs in
        // place unnoticed.
        const QString formats = QStringLiteral("<ITEM>md</ITEM>\n    <ITEM>xs</ITEM>");
        QVERIFY(text.contains(formats));
        text.replace(formats, QStringLiteral("<ITEM>custom</ITEM>"));
        // The fixture's custom list is an empty element that closes itself, so it is replaced by
        // an opening tag, the given items and a closing tag. The angle brackets of the type are
        // escaped because they stand inside an XML attribute.
        text.replace(QStringLiteral("<custom_screens type=\"QList&lt;QString&gt;\"/>"),
                     QStringLiteral("<custom_screens type=\"QList&lt;QString&gt;\">") + customKeys +
                         QStringLiteral("</custom_screens>"));
    }
    if (grid) {
        // The setting is written before the project is opened, together with the layout type in
        // the file; cleanup takes it back.
        QSettings().setValue(QStringLiteral("developer_mode"), true);
        text.replace(QStringLiteral("<ProjectTypeLayout>0</ProjectTypeLayout>"),
                     QStringLiteral("<ProjectTypeLayout>2</ProjectTypeLayout>"));
    }
    QVERIFY(writeFile(file, text.toUtf8()));
    // Runs once the project file is written and before the project is opened, so prepare sees the
    // final folder and its own edits are loaded too.
    if (prepare)
        prepare(projectFolder(*mProjectDir));
    QString error;
    QVERIFY2(ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(),
                                                         projectFolder(*mProjectDir), &error),
             qPrintable(error));
    QVERIFY(project());
    QCOMPARE(project()->typeLayout(), grid ? 2 : 0);
}

void TestResponsiveSheets::theCustomRowWithoutScreensGivesTheScreen1152()
{
    openFixture(false, false);
    QCOMPARE(workKeys(), QStringList({"960", "320"}));
    QStringList shown;
    // Starts at the value the check below rejects, so a callback that never ran cannot pass for a
    // disabled button.
    bool editable = true;
    // The callback only gathers values and the comparisons follow after the dialog has closed. A
    // failing QCOMPARE inside the lambda would return from the lambda alone and skip the accept()
    // that ends the dialog.
    QCOMPARE(runDialog([&](SettingsProjectDialog *dialog) {
                 ListScreenMix *list = formatList(dialog);
                 // Read before the custom row is picked, since picking it is what may enable the
                 // button.
                 editable = editButton(dialog)->isEnabled();
                 pick(list, customRow(list));
                 shown = shownWorkScreens(dialog);
                 dialog->accept();
             }),
             int(QDialog::Accepted));
    // The edit button waits for the custom row.
    QVERIFY(!editable);
    // The fixture's custom list is empty, so picking the custom row gives the single screen 1152,
    // first in the sheet and then, after OK, in the project.
    QCOMPARE(shown, QStringList({"1152"}));
    QCOMPARE(workKeys(), QStringList({"1152"}));
    QCOMPARE(project()->projectData().respScreenSettings().mix().formats(), QStringList({"custom"}));
}

void TestResponsiveSheets::workScreensMatchingNoRowStayUntilARowIsPicked_data()
{
    QTest::addColumn<bool>("pickFirstRow");
    QTest::addColumn<QStringList>("screens");
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<QStringList>("shownByWidth");
    // The fixture's md and xs form none of the offered combinations.
    QTest::newRow("OK alone: the stored screens stay")
        << false << QStringList({"960", "320"}) << QStringList({"md", "xs"}) << QStringList({"320", "960"});
    QTest::newRow("the first row picked: its screens are taken")
        << true << QStringList({"1024"}) << QStringList({"lg"}) << QStringList({"1024"});
}

// The sheet lists screens by width while the project keeps its own order, hence two expected
// lists. In the first row 320, 960 is shown but 960, 320 stays stored: opening the sheet and
// pressing OK must not rewrite the order, nor report a change.
void TestResponsiveSheets::workScreensMatchingNoRowStayUntilARowIsPicked()
{
    QFETCH(bool, pickFirstRow);
    QFETCH(QStringList, screens);
    QFETCH(QStringList, formats);
    QFETCH(QStringList, shownByWidth);
    openFixture(false, false);
    bool nonePicked = false;
    QStringList shown;
    bool screensChanged = true;
    QCOMPARE(runDialog([&](SettingsProjectDialog *dialog) {
                 ListScreenMix *list = formatList(dialog);
                 // A list widget keeps its current item apart from its selection, so both must be
                 // empty to say that no row is picked.
                 nonePicked = list->selectedItems().isEmpty() && !list->currentItem();
                 if (pickFirstRow)
                     pick(list, list->item(0));
                 shown = shownWorkScreens(dialog);
                 dialog->accept();
                 // Read after accept(), as it tells what OK changed. It must be false when no row
                 // was picked, even though the sheet shows the screens in another order than the
                 // stored one.
                 screensChanged = dialog->lastChanges().screensChanged;
             }),
             int(QDialog::Accepted));
    QVERIFY(nonePicked);
    QCOMPARE(shown, shownByWidth);
    QCOMPARE(workKeys(), screens);
    QCOMPARE(project()->projectData().respScreenSettings().mix().formats(), formats);
    QCOMPARE(screensChanged, pickFirstRow);
}

void TestResponsiveSheets::customScreensAreStoredInWidthOrderAndFollowedAtOnce()
{
    openFixture(false, true);
    QStringList keysBeforeOk;
    QStringList shown;
    bool editable = false;
    QCOMPARE(runDialog([&](SettingsProjectDialog *dialog) {
                 editable = editButton(dialog)->isEnabled();
                 // Registered before the click, because click() returns only when the custom
                 // screens dialog has closed. The lines after the click can therefore rely on its
                 // result.
                 onNextModalDialog<CustomScreensSettingsDialog>([](CustomScreensSettingsDialog *custom) {
                     // Checked in another order than the rows'.
                     checkOnly(custom, {"1440", "320", "768"});
                     custom->accept();
                 });
                 editButton(dialog)->click();
                 // The working copy already holds the new screens, in width order, before the
                 // settings themselves are accepted.
                 keysBeforeOk = keysOf(dialog->workingCopy().respScreenSettings().mix().customScreens());
                 shown = shownWorkScreens(dialog);
                 dialog->accept();
             }),
             int(QDialog::Accepted));
    QVERIFY(editable);
    QCOMPARE(keysBeforeOk, QStringList({"320", "768", "1440"}));
    QCOMPARE(shown, QStringList({"320", "768", "1440"}));
    QCOMPARE(workKeys(), QStringList({"320", "768", "1440"}));
    const QString saved = QString::fromUtf8(fileContent(project()->projectFilePath()));
    // The file is searched for the three items in sequence, with any white space between them, so
    // the test depends on their order and not on the indentation.
    QVERIFY(saved.contains(
        QRegularExpression(QStringLiteral("<ITEM>320</ITEM>\\s*<ITEM>768</ITEM>\\s*<ITEM>1440</ITEM>"))));
}

void TestResponsiveSheets::noCheckedCustomScreenIsRefusedAndTheDialogStays()
{
    openFixture(false, true);
    // Collects the warning in place of a real box, and is created before the dialogs run so that
    // the request is there to compare afterwards.
    ScriptedMessageBoxes boxes;
    bool stayedOpen = false;
    QStringList keptInCopy;
    QCOMPARE(runDialog([&](SettingsProjectDialog *dialog) {
                 onNextModalDialog<CustomScreensSettingsDialog>([&](CustomScreensSettingsDialog *custom) {
                     checkOnly(custom, {});
                     custom->accept();
                     // A refused accept() leaves the dialog visible and its result unset. Both are
                     // read before the reject() below, which hides the dialog and lets the click
                     // on the edit button return.
                     stayedOpen = custom->isVisible() && custom->result() != QDialog::Accepted;
                     custom->reject();
                 });
                 editButton(dialog)->click();
                 keptInCopy = keysOf(dialog->workingCopy().respScreenSettings().mix().customScreens());
                 dialog->reject();
             }),
             int(QDialog::Rejected));
    QVERIFY(stayedOpen);
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Warning);
    QCOMPARE(boxes.requests.first().title, QString());
    QCOMPARE(boxes.requests.first().text, QStringLiteral("You have to select working screen !"));
    // The refused empty choice must not have reached the working copy: it still holds the
    // fixture's 960 and 1440.
    QCOMPARE(keptInCopy, QStringList({"960", "1440"}));
}

void TestResponsiveSheets::noWorkScreenRefusesOk_data()
{
    QTest::addColumn<bool>("grid");
    QTest::newRow("classic project") << false;
    QTest::newRow("grid project") << true;
}

void TestResponsiveSheets::noWorkScreenRefusesOk()
{
    QFETCH(bool, grid);
    // The classic row works with the custom screens, the grid row with the fixture's own formats,
    // as a grid project has no custom row.
    openFixture(grid, !grid);
    const QStringList before = workKeys();
    ScriptedMessageBoxes boxes;
    SettingsProjectDialog dialog(nullptr, project());
    ListScreenMix *list = formatList(&dialog);
    QVERIFY(list);
    // A row picked, then unpicked.
    pick(list, list->item(0));
    // Both calls are made because the current item and the selection are separate states of the
    // list; together they leave no row picked.
    list->setCurrentItem(nullptr);
    list->clearSelection();
    dialog.accept();
    // The dialog is never executed, so after a refused accept() its result is still the initial 0,
    // which is also QDialog::Rejected. The sheet and the single message checked next show that OK
    // was refused for the missing screen.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.currentSheet(), dialog.sheets().first());
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().text, QStringLiteral("You have to select one screen !"));
    dialog.reject();
    QCOMPARE(workKeys(), before);
}

void TestResponsiveSheets::gridProjectsHaveNeitherCustomScreensNorVirtualScreens()
{
    openFixture(true, false);
    SettingsProjectDialog dialog(nullptr, project());
    QWidget *sheet = dialog.sheets().first();
    // The class is compared by its meta object name, which tells the sheet's actual class behind
    // the QWidget pointer. The absent button box and virtual screen list are then checked by
    // searching the sheet's children.
    QCOMPARE(sheet->metaObject()->className(), "ResponsiveGridProjectSheet");
    QVERIFY(sheet->findChild<ResponsiveFormatListWidget *>());
    QVERIFY(!sheet->findChild<ViewButtonBox *>());
    QVERIFY(!sheet->findChild<ListWidgetVirtualScreens *>());
    QVERIFY(!customRow(formatList(sheet)));
}

void TestResponsiveSheets::cancellingTheSettingsKeepsTheScreens()
{
    openFixture(false, true);
    // The whole text of the file is kept, so any write caused by the cancelled dialog would show,
    // not just one that changes the screens.
    const QString fileBefore = QString::fromUtf8(fileContent(project()->projectFilePath()));
    bool customAccepted = false;
    QCOMPARE(runDialog([&](SettingsProjectDialog *dialog) {
                 onNextModalDialog<CustomScreensSettingsDialog>([&](CustomScreensSettingsDialog *custom) {
                     checkOnly(custom, {"768"});
                     custom->accept();
                     // Makes sure that the inner dialog did accept 768. Otherwise the unchanged
                     // screens at the end would prove nothing about cancelling the outer one.
                     customAccepted = custom->result() == QDialog::Accepted;
                 });
                 // A double click on the custom row opens the dialog as the button does.
                 ListScreenMix *list = formatList(dialog);
                 // The custom row is the current item here because the fixture was opened with the
                 // custom format; nothing has to be picked first.
                 emit list->itemDoubleClicked(list->currentItem());
                 dialog->reject();
             }),
             int(QDialog::Rejected));
    QVERIFY(customAccepted);
    QCOMPARE(workKeys(), QStringList({"960", "1440"}));
    QCOMPARE(QString::fromUtf8(fileContent(project()->projectFilePath())), fileBefore);
}

void TestResponsiveSheets::theDetailsNameTheSourceOfEachVirtualScreen()
{
    openFixture(false, true);
    SettingsProjectDialog dialog(nullptr, project());
    auto *list = dialog.findChild<ListWidgetVirtualScreens *>(QStringLiteral("list_virtual_screens"));
    QVERIFY(list);
    // The index in defaultScreens() is used as the row number, which relies on the list showing
    // the default screens in that same order.
    const int row2560 = ScreenResponsive::defaultScreens().indexOf(ScreenResponsive(QStringLiteral("2560")));
    QVERIFY(!list->item(row2560)->text().contains(QLatin1String("Source=")));
    QCheckBox *details = nullptr;
    // The box is found by its visible text, so a changed wording leaves details null and stops the
    // test at the check below.
    for (QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
        if (box->text() == QLatin1String("Display virtual screens details"))
            details = box;
    }
    QVERIFY(details);
    details->setChecked(true);
    // With the work screens 960 and 1440, the virtual screen 2560 takes 1440 as its source. The
    // text is checked before, during and after ticking, so the source must also disappear again.
    QVERIFY2(list->item(row2560)->text().contains(QLatin1String("Source=1440px")),
             qPrintable(list->item(row2560)->text()));
    details->setChecked(false);
    QVERIFY(!list->item(row2560)->text().contains(QLatin1String("Source=")));
}

// The height is the larger of the scaled page and the picture's bottom: 112500 + 150 = 112650
// exceeds 37500 in the second row. The top is the scaled centre less half of 300: 37312.5 - 150 =
// 37162.5. The bottom layer ends where the page ends, so its copy stands at the height less 2000
// plus 225: 37500 - 2000 + 225 = 35725, and 112650 - 2000 + 225 = 110875.
void TestResponsiveSheets::aPageCarriedOverToAWiderScreenReadsBackAndPublishesAsDerived_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("bottomTop");
    // Centred at 19900 x 1.875 = 37312.5, 160 x 1.875 = 300 high, on a page
    // 20000 x 1.875 = 37500 high. The bottom layer's copy: 225 from the top
    // of the layer (centred at 375, 300 high), whose derived height is 2000.
    QTest::newRow("a page higher than its field") << 19900 << 37500 << "top:37162.5px;"
                                                  << "top:35725px;";
    // Centred at 60000 x 1.875 = 112500, beyond the top field's 99999; the
    // page reaches down to its bottom, 112650.
    QTest::newRow("a component lower than its field") << 60000 << 112650 << "top:112350px;"
                                                      << "top:110875px;";
}

// A page 20000 px high on the work screen 1024 whose picture stands near its
// bottom (or, as the top field lets the user type it, below it), and a copy
// of the picture on the bottom layer, shown under every page's content: the
// 1920 screen added in the settings, as the user adds it, carries the page
// over at 1.875 times its size. Saved, reopened and published, the page
// keeps its derived height, the picture its place and the bottom layer
// still follows the end of the page.
void TestResponsiveSheets::aPageCarriedOverToAWiderScreenReadsBackAndPublishesAsDerived()
{
    QFETCH(int, y);
    QFETCH(int, height);
    QFETCH(QString, top);
    QFETCH(QString, bottomTop);
    const QString pageFile = QStringLiteral("pages/e45142b0787e490da2265dc3fd11b7bf.xml");
    openFixture(false, true, QStringLiteral("<ITEM>1024</ITEM>"), [&pageFile](const QString &folder) {
        // The picture's records of the 960 screen become the 1024 screen's.
        QString text = QString::fromUtf8(fileContent(folder + pageFile));
        // The project is opened with 1024 as its only work screen, so records under 960 would
        // belong to a screen it does not have.
        text.replace(QStringLiteral("<index>960</index>"), QStringLiteral("<index>1024</index>"));
        QVERIFY(writeFile(folder + pageFile, text.toUtf8()));
    });
    const ScreenResponsive narrow(QStringLiteral("1024"));
    const ScreenResponsive wide(QStringLiteral("1920"));
    Page *page = nullptr;
    for (Page *candidate : project()->pages()) {
        if (candidate->pageData()->getFilepath().endsWith(pageFile))
            page = candidate;
    }
    QVERIFY(page);
    auto *picture = dynamic_cast<DataItemBase *>(page->pageData()->items().first());
    QVERIFY(picture);
    page->pageData()->pageResponsiveData(ScreenKey(narrow, true))->setPageHeight(20000);
    // The position is that of the centre. 500 becomes 937.5 on the wide screen, the value compared
    // after reopening.
    picture->responsiveComp(ScreenKey(narrow, false))->geometry().setPos(QPointF(500, y));
    PageTemplate *bottom = page->masterBottomTemplate();
    QVERIFY(bottom);
    auto *copy = dynamic_cast<DataItemBase *>(picture->slowClone());
    // The clone gets new identifiers, so that it and the picture it was copied from remain two
    // distinct components in the published site.
    copy->renewRecursiveUID();
    copy->responsiveComp(ScreenKey(narrow, false))->geometry().setPos(QPointF(500, 200));
    bottom->pageData()->items().append(copy);
    bottom->pageData()->pageResponsiveData(ScreenKey(narrow, true))->setPageHeight(400);
    QVERIFY(page->save());
    QVERIFY(bottom->save());

    QCOMPARE(runDialog([](SettingsProjectDialog *dialog) {
                 onNextModalDialog<CustomScreensSettingsDialog>([](CustomScreensSettingsDialog *custom) {
                     // 1024 stays checked next to the new 1920, because it is the screen the
                     // derived one is scaled from: 1920 / 1024 = 1.875.
                     checkOnly(custom, {"1024", "1920"});
                     custom->accept();
                 });
                 editButton(dialog)->click();
                 dialog->accept();
             }),
             int(QDialog::Accepted));
    QCOMPARE(workKeys(), QStringList({"1024", "1920"}));

    // Closing and reopening makes the checks below read what was saved. The pointers page,
    // picture, bottom and copy belong to the closed project, so the page and the picture are
    // looked up again before use.
    ProjectProxyGlobal::instance()->closeProject();
    QString error;
    QVERIFY2(ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(),
                                                         projectFolder(*mProjectDir), &error),
             qPrintable(error));
    QVERIFY2(project()->loadWarnings().isEmpty(), qPrintable(project()->loadWarnings()));
    page = nullptr;
    for (Page *candidate : project()->pages()) {
        if (candidate->pageData()->getFilepath().endsWith(pageFile))
            page = candidate;
    }
    QVERIFY(page);
    QCOMPARE(page->pageData()->pageResponsiveData(ScreenKey(wide, false))->pageHeight(), height);
    picture = dynamic_cast<DataItemBase *>(page->pageData()->items().first());
    QVERIFY(picture);
    // 1.875 and the products used here are exact in binary floating point, so the position can be
    // compared without a tolerance.
    QCOMPARE(picture->responsiveComp(ScreenKey(wide, false))->geometry().pos(), QPointF(937.5, y * 1.875));

    // Declared before publishing and kept to the end of the test, since the style sheets are read
    // back from this folder.
    QTemporaryDir local;
    project()->staticResourcesHandler()->computeSignaturePacks();
    ProjectPublicationSettings &publication = project()->projectData().publicationSettings();
    publication.setTypePublication(2);
    publication.localSettings().setLocalFolder(local.path());
    const QString site = publishLocalSite(project());
    QVERIFY(!site.isEmpty());
    const QString sheets = publishedStyleSheets(site);
    QVERIFY2(sheets.contains(top), "the page's picture moved");
    QVERIFY2(sheets.contains(bottomTop), "the bottom layer moved");
}

// The class with Q_OBJECT is defined in this source and not in a header, so the generated moc file
// has to be included below; without it the class would have no meta object and the tests could not
// be found.
EDITOR_TEST_MAIN(TestResponsiveSheets)
#include "tst_responsivesheets.moc"
