/*
 * Drives the social bar's sheet inside the real settings dialog and checks what reaches the
 * project's stored settings. A typical test prepares the stored bar, hands runSheet() a callback
 * that works the widgets found by object name, and reads the bar back after OK or Cancel. The
 * dialogs block while open, so what acts on them is registered before they are shown. All tests
 * share one opened project and its current screen, so init() resets the bar and that screen before
 * each run; a test that changes the list of work screens puts it back itself.
 */
#include "ComponentItems/SocialToolbar/SocialToolbarSettings.h"
#include "EditorTestMain.h"
#include "HeldMouseDrag.h"
#include "MoveableIconItem.h"
#include "NextModalDialog.h"
#include "OpenedSiteCopy.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenRespManager.h"
#include "ProjectGui/Screens/ScreenRespButton.h"
#include "ScreenLists.h"
#include "ScriptedMessageBoxes.h"
#include "SettingsProject/EditGenericSocialDialog.h"
#include "SettingsProject/ListViewSocial.h"
#include "SettingsProject/ScreenSelectorForSocialWidget.h"
#include "SettingsProject/SettingsProjectDialog.h"
#include "SettingsProject/SocialTools2ProjectSheet.h"
#include "ViewButtonBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {

// The e2e site's work screens, widest first, and its one picture.
const QString WIDE = QStringLiteral("960");
const QString NARROW = QStringLiteral("320");
const QString HARBOUR_UID = QStringLiteral("69697a9216204c1fb99055cd4c987d4f");

// Looked up at each call, so no helper keeps a project pointer beyond the closeProject() in
// cleanupTestCase().
Project *project()
{
    return ProjectProxyGlobal::currentProject();
}

// Returns a reference into the project's own data: assigning or appending through it changes the
// stored settings directly, without the dialog. Tests use it both to prepare the bar and to check
// the result.
SocialToolbarSettings &bar()
{
    return project()->projectData().socialToolbarSettings();
}

// Keeps the stored order, so comparing the result checks the sequence of the networks as well as
// which ones are there.
QList<int> storedTypes()
{
    QList<int> types;
    for (const SocialToolbarItemData *item : bar().items())
        types << item->type();
    return types;
}

// Searches the whole tree below the widget by type and object name. A miss prints the name and
// returns null; callers use the pointer directly, so the names passed here have to match those of
// the sheet and the item dialog.
template<class Widget> Widget *child(QWidget *sheet, const char *name)
{
    auto *found = sheet->findChild<Widget *>(QString::fromLatin1(name));
    if (!found)
        qWarning("no %s", name);
    return found;
}

ListViewSocial *list(QWidget *sheet)
{
    return child<ListViewSocial>(sheet, "list_view");
}

// Opens the settings dialog on the project as the tool bar does, lets the
// test act on the social bar's sheet, then presses OK or Cancel.
void runSheet(bool ok, const std::function<void(SocialTools2ProjectSheet *)> &act)
{
    // Shows that the handler ran and found the sheet. Without it a run in which the callback was
    // never called would pass, since none of its checks would have been made.
    bool acted = false;
    // Registered before execOnSheet(), which returns only once the dialog is closed. The handler
    // captures locals by reference, which holds because it runs within that call.
    onNextModalDialog<SettingsProjectDialog>([&](SettingsProjectDialog *dialog) {
        auto *sheet = dialog->findChild<SocialTools2ProjectSheet *>();
        if (sheet) {
            QCOMPARE(sheet->title(), QStringLiteral("Social Toolbar"));
            // A failed check inside the callback returns from the callback alone, so the dialog is
            // still closed below and the test can go on to its end.
            act(sheet);
            acted = true;
        }
        // Closes the dialog even when the sheet was not found; otherwise execOnSheet() would not
        // return and the check of acted would not be reached.
        if (ok)
            dialog->accept();
        else
            dialog->reject();
    });
    const int result = SettingsProjectDialog::execOnSheet(nullptr, QString());
    QVERIFY(acted);
    QCOMPARE(result, ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
}

// Opens the item dialog of the entry as a double click does, lets the test
// act on it; the dialog is accepted unless the test closed it.
void editEntry(ListViewSocial *view, const QString &key,
               const std::function<void(EditGenericSocialDialog *)> &act)
{
    bool shown = false;
    // The settings dialog is itself modal and still open while this waits, so the wait has to look
    // past it to the item dialog.
    onNextModalDialog<EditGenericSocialDialog>(
        [&](EditGenericSocialDialog *dialog) {
            shown = true;
            act(dialog);
            // A callback may have closed the dialog already, and accepting it again would
            // overwrite the result of its reject().
            if (dialog->isVisible())
                dialog->accept();
        },
        OtherModalDialogs::WaitPast);
    // The signal is emitted directly instead of simulating the mouse. The item dialog opens and
    // closes within the emit, so shown can be checked right after it.
    emit view->requestEditMoveableItem(key);
    QVERIFY(shown);
}

// Clicks the selector's own button, so the sheet goes through the same switch as for a user. When
// no button has the key, QFAIL marks the test as failed but leaves only this function: the steps
// after the call still run.
void chooseScreen(SocialTools2ProjectSheet *sheet, const QString &key)
{
    auto *selector = child<ScreenSelectorForSocialWidget>(sheet, "widget_screen_selector");
    for (ScreenRespButton *button : selector->findChildren<ScreenRespButton *>()) {
        if (button->screen().key() == key) {
            button->click();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no button of the screen %1").arg(key)));
}

// The caller takes over the pointer; the tests append it to the bar's items. Types met below are 1
// facebook, 2 twitter, 3 instagram, 5 youtube, 9 mail and 13 vimeo.
SocialToolbarItemData *newItem(int type)
{
    auto *item = new SocialToolbarItemData;
    item->setType(type);
    return item;
}

// Stores the networks a new bar starts with, so that a test whose OK
// changes nothing still finds them.
void storeFirstNetworks()
{
    // Tests rely on this order: item 0 is read back as facebook and item 1 as twitter.
    for (int type : {1, 2, 9})
        bar().items().append(newItem(type));
}

} // namespace

// The social bar's sheet of the project settings dialog over the e2e site
// (work screens 960 and 320): its networks, the item dialog, the values per
// screen, and what OK and Cancel keep.
class TestSocialToolbarSheet : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    // Holds the working copy of the site, so that accepted dialogs change the copy and not the
    // test data. The directory is removed with the test object, after cleanupTestCase() has closed
    // the project.
    QTemporaryDir mProjectDir;

private slots:
    void initTestCase();
    void cleanupTestCase() { ProjectProxyGlobal::instance()->closeProject(); }
    void init();
    void anEmptyBarStartsWithThreeNetworks();
    void theAddMenuOffersTheUnlistedNetworksOnly();
    void withEveryNetworkListedAddDoesNothing();
    void draggingAnEntryReordersTheBar();
    void aScreenSwitchStoresTheScreenLeftAndShowsTheOneChosen();
    void aSingleStoredValueStaysOnTheOtherScreens();
    void theSelectorShowsTheScreenItEdits();
    // Qt Test takes a slot ending in _data as the source of rows for the slot of the same name,
    // and calls init() before each row, so rows do not see each other's bar.
    void aScreenWithoutPlacementTakesItsOwnDefault_data();
    void aScreenWithoutPlacementTakesItsOwnDefault();
    void aPhoneWithoutPlacementNeverTakesTheDesktops_data();
    void aPhoneWithoutPlacementNeverTakesTheDesktops();
    void oneWorkScreenHidesTheSelectorAndItsTitle();
    void theNameIsStoredSimplified_data();
    void theNameIsStoredSimplified();
    void aLinkThatRunsCodeIsRefused_data();
    void aLinkThatRunsCodeIsRefused();
    void removingAsksFirst_data();
    void removingAsksFirst();
    void anItemWithoutIconShowsItsNetworksPicture();
    void okAsksForTheItemsResourcePictures();
};

void TestSocialToolbarSheet::initTestCase()
{
    QString error;
    QVERIFY2(openSiteCopy(QFINDTESTDATA("../data/projects/e2e_site"), mProjectDir, &error),
             qPrintable(error));
    QVERIFY(project());
    // Later tests choose screens by these two keys. A site with other work screens stops the run
    // here, as Qt Test runs no test function after a failed initTestCase().
    QCOMPARE(keysOf(ScreenRespManager::instance()->workScreens()), QStringList({WIDE, NARROW}));
}

void TestSocialToolbarSheet::init()
{
    // Drops the networks, placements and names the previous test stored in the shared project.
    bar() = SocialToolbarSettings();
    // chooseScreen() moves the project's current screen, and that lasts beyond the dialog. Several
    // tests change the sheet without choosing a screen and then read the value of 960, so each has
    // to start there.
    ScreenRespManager::instance()->changeScreen(ScreenResponsive(WIDE));
}

void TestSocialToolbarSheet::anEmptyBarStartsWithThreeNetworks()
{
    runSheet(false, [](SocialTools2ProjectSheet *sheet) {
        // The three networks are only listed by the sheet: after Cancel the stored bar is still
        // empty. A key identifies the network while the text is what the designer reads, so the
        // third entry has the key mail and the text Email.
        QCOMPARE(list(sheet)->keys(), QStringList({"facebook", "twitter", "mail"}));
        QCOMPARE(list(sheet)->entry(2)->text(), QStringLiteral("Email"));
        auto *disposition = child<QComboBox>(sheet, "cb_disposition");
        QStringList names;
        for (int i = 0; i < disposition->count(); ++i)
            names << disposition->itemText(i);
        QCOMPARE(names, QStringList({"Right position", "Bottom position", "left position"}));
        QCOMPARE(disposition->currentText(), QStringLiteral("left position"));
        QVERIFY(!child<QGroupBox>(sheet, "gb_enable_social_bar")->isChecked());
    });
    QCOMPARE(bar().items().size(), 0);

    // An OK that changes nothing on the sheet leaves the bar as stored.
    runSheet(true, [](SocialTools2ProjectSheet *) {});
    // Compares the whole serialised bar with a fresh one, so networks written by an unchanged
    // sheet would show up here.
    QCOMPARE(bar().toString(), SocialToolbarSettings().toString());

    runSheet(true, [](SocialTools2ProjectSheet *sheet) {
        child<QGroupBox>(sheet, "gb_enable_social_bar")->setChecked(true);
    });
    // One real change, the ticked box, is enough for OK to store the listed networks as well, in
    // list order and with their default links.
    QCOMPARE(storedTypes(), QList<int>({1, 2, 9}));
    QCOMPARE(bar().items().at(2)->link(), QStringLiteral("mailto:?subject=Check This out"));
    QCOMPARE(bar().enabledByScreen().computedValue(WIDE, 0), 1);
}

void TestSocialToolbarSheet::theAddMenuOffersTheUnlistedNetworksOnly()
{
    runSheet(true, [](SocialTools2ProjectSheet *sheet) {
        QStringList offered;
        // Queued before the click because the click does not return while the menu is open; the
        // timer fires in the menu's event loop. That also keeps the captured list valid when it is
        // filled.
        QTimer::singleShot(0, [&offered] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction *action : menu->actions())
                offered << action->text();
            // The last action is Vimeo, as the comparison of the offered names confirms. It is
            // fetched while the menu is open and triggered after the menu has closed, so no popup
            // is left over the sheet when the entry is added.
            QAction *vimeo = menu->actions().last();
            menu->close();
            vimeo->trigger();
        });
        child<ViewButtonBox>(sheet, "view_button")->button(ViewButtonBox::Add)->click();
        // Nine names: the twelve networks less the three already listed.
        QCOMPARE(offered, QStringList({"Instagram", "Youtube", "Pinterest", "Snapchat", "Linkedin", "Flickr",
                                       "Wikipedia", "Viadeo", "Vimeo"}));
        QCOMPARE(list(sheet)->keys(), QStringList({"facebook", "twitter", "mail", "vimeo"}));
        // A new entry goes to the end of the list and becomes the selected one.
        QCOMPARE(list(sheet)->selectedKey(), QStringLiteral("vimeo"));
    });
    QCOMPARE(storedTypes(), QList<int>({1, 2, 9, 13}));
    QCOMPARE(bar().items().at(3)->link(), QStringLiteral("https://vimeo.com/"));
}

void TestSocialToolbarSheet::withEveryNetworkListedAddDoesNothing()
{
    // All twelve networks, the three of a new bar and the nine the menu offers beside them. The
    // numbers skip 4.
    for (int type : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13})
        bar().items().append(newItem(type));
    runSheet(false, [](SocialTools2ProjectSheet *sheet) {
        QCOMPARE(list(sheet)->count(), 12);
        // No menu is shown: the click returns at once.
        child<ViewButtonBox>(sheet, "view_button")->button(ViewButtonBox::Add)->click();
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(list(sheet)->count(), 12);
    });
}

void TestSocialToolbarSheet::draggingAnEntryReordersTheBar()
{
    runSheet(true, [](SocialTools2ProjectSheet *sheet) {
        ListViewSocial *view = list(sheet);
        // visualItemRect() gives viewport coordinates, so the drag is sent to the viewport and not
        // to the view. Dropped on the centre of facebook, mail takes the place before it.
        dragWithHeldButton(view->viewport(),
                           view->visualItemRect(view->findByKey(QStringLiteral("mail"))).center(),
                           view->visualItemRect(view->findByKey(QStringLiteral("facebook"))).center());
        QCOMPARE(view->keys(), QStringList({"mail", "facebook", "twitter"}));
    });
    // The bar was empty before, so this also shows that a new order alone counts as a change and
    // makes OK store the networks.
    QCOMPARE(storedTypes(), QList<int>({9, 1, 2}));
    // The bar's first link, at the first tab's place, is the mail link.
    QString html;
    bar().generateHtml(nullptr, &html);
    QVERIFY2(html.contains(QStringLiteral("<a href=\"mailto:?subject=Check This out\" target=\"_blank\" "
                                          "class=\"fl-fl float-fb_0\">")),
             qPrintable(html));
}

void TestSocialToolbarSheet::aScreenSwitchStoresTheScreenLeftAndShowsTheOneChosen()
{
    runSheet(true, [](SocialTools2ProjectSheet *sheet) {
        // isVisibleTo() asks whether the widget would show if the sheet did, so the answer does
        // not depend on the sheet being the page on display.
        QVERIFY(child<QLabel>(sheet, "label_title_settings_according_screens")->isVisibleTo(sheet));
        QVERIFY(child<ScreenSelectorForSocialWidget>(sheet, "widget_screen_selector")->isVisibleTo(sheet));
        auto *enabled = child<QGroupBox>(sheet, "gb_enable_social_bar");
        auto *disposition = child<QComboBox>(sheet, "cb_disposition");
        enabled->setChecked(true);
        // Looked up by the stored value because positions differ from it: right is stored as 1 but
        // stands at index 0, bottom is stored as 2 but stands at index 1.
        disposition->setCurrentIndex(disposition->findData(SocialToolbarSettings::DISPOSITION_RIGHT));

        chooseScreen(sheet, NARROW);
        QCOMPARE(ScreenRespManager::instance()->current().key(), NARROW);
        enabled->setChecked(true);
        disposition->setCurrentIndex(disposition->findData(SocialToolbarSettings::DISPOSITION_BOTTOM));

        chooseScreen(sheet, WIDE);
        QVERIFY(enabled->isChecked());
        QCOMPARE(disposition->currentText(), QStringLiteral("Right position"));
        // Turns the bar off on 960 only; the next switch has to store this without touching 320,
        // which is still on.
        enabled->setChecked(false);
        chooseScreen(sheet, NARROW);
        QVERIFY(enabled->isChecked());
        QCOMPARE(disposition->currentText(), QStringLiteral("Bottom position"));
    });
    // Both ways of storing are covered: the values of 960 were stored when the sheet switched away
    // from it, those of 320 by OK while it was still shown. The result is off and right (1) for
    // 960, on and bottom (2) for 320.
    QCOMPARE(bar().enabledByScreen().computedValue(WIDE, 0), 0);
    QCOMPARE(bar().dispositionByScreen().computedValue(WIDE, 3), 1);
    QCOMPARE(bar().enabledByScreen().computedValue(NARROW, 0), 1);
    QCOMPARE(bar().dispositionByScreen().computedValue(NARROW, 3), 2);
}

// A project written before the values were kept per screen holds one value
// for every screen: a change on one screen leaves it on the others.
void TestSocialToolbarSheet::aSingleStoredValueStaysOnTheOtherScreens()
{
    bar().enabledByScreen().setNoRespValue(1);
    bar().dispositionByScreen().setNoRespValue(SocialToolbarSettings::DISPOSITION_RIGHT);
    runSheet(true, [](SocialTools2ProjectSheet *sheet) {
        // 320 has no value of its own yet, so the sheet shows the shared one: on, at the right.
        chooseScreen(sheet, NARROW);
        auto *enabled = child<QGroupBox>(sheet, "gb_enable_social_bar");
        QVERIFY(enabled->isChecked());
        QCOMPARE(child<QComboBox>(sheet, "cb_disposition")->currentText(), QStringLiteral("Right position"));
        enabled->setChecked(false);
    });
    // Only the box was changed, and only on 320: enabled now reads 1 on 960 and 0 on 320, while
    // the placement still reads 1 on both.
    QCOMPARE(bar().enabledByScreen().computedValue(WIDE, 0), 1);
    QCOMPARE(bar().enabledByScreen().computedValue(NARROW, 0), 0);
    QCOMPARE(bar().dispositionByScreen().computedValue(WIDE, 3), 1);
    QCOMPARE(bar().dispositionByScreen().computedValue(NARROW, 3), 1);
}

// The designer sees which screen the values shown are those of.
void TestSocialToolbarSheet::theSelectorShowsTheScreenItEdits()
{
    runSheet(false, [](SocialTools2ProjectSheet *sheet) {
        auto *selector = child<ScreenSelectorForSocialWidget>(sheet, "widget_screen_selector");
        const QImage wide = selector->grab().toImage();
        chooseScreen(sheet, NARROW);
        const QImage narrow = selector->grab().toImage();
        // Images of different sizes are unequal anyway, so equal sizes are required first; the
        // next check then tells that the drawing itself changed.
        QCOMPARE(narrow.size(), wide.size());
        QVERIFY(narrow != wide);
        chooseScreen(sheet, WIDE);
        // Going back has to give the very first picture again: the look depends on the screen
        // being edited, not on the clicks made before.
        QCOMPARE(selector->grab().toImage(), wide);
    });
}

void TestSocialToolbarSheet::aScreenWithoutPlacementTakesItsOwnDefault_data()
{
    QTest::addColumn<QString>("screen");
    // Qt Test requires the type of each streamed value to match its column, hence the int() around
    // the placement constants in the rows.
    QTest::addColumn<int>("disposition");
    QTest::addColumn<QString>("shown");
    // A phone's page fills the window: tabs at its edge would lie over it.
    QTest::newRow("a phone: at the bottom")
        << NARROW << int(SocialToolbarSettings::DISPOSITION_BOTTOM) << "Bottom position";
    QTest::newRow("a wider screen: at the left")
        << WIDE << int(SocialToolbarSettings::DISPOSITION_LEFT) << "left position";
}

// A bar never placed shows, and keeps once the sheet stores it, the
// screen's own default placement.
void TestSocialToolbarSheet::aScreenWithoutPlacementTakesItsOwnDefault()
{
    QFETCH(QString, screen);
    QFETCH(int, disposition);
    QFETCH(QString, shown);
    storeFirstNetworks();
    runSheet(true, [&](SocialTools2ProjectSheet *sheet) {
        chooseScreen(sheet, screen);
        child<QGroupBox>(sheet, "gb_enable_social_bar")->setChecked(true);
        QCOMPARE(child<QComboBox>(sheet, "cb_disposition")->currentText(), shown);
        // Leaving the tested screen makes the sheet store its values at the switch, so OK is given
        // while the other screen is shown.
        chooseScreen(sheet, screen == WIDE ? NARROW : WIDE);
    });
    QCOMPARE(bar().enabledByScreen().computedValue(screen, 0), 1);
    QCOMPARE(bar().dispositionByScreen().computedValue(screen, 0), disposition);
}

void TestSocialToolbarSheet::aPhoneWithoutPlacementNeverTakesTheDesktops_data()
{
    // Says when the box is ticked. False: in the first run, while 960 is the only work screen.
    // True: the first run only sets the placement and a second run ticks the box after 320 is
    // back.
    QTest::addColumn<bool>("turnedOnOnceThePhoneCame");
    QTest::addColumn<int>("desktop");
    QTest::addColumn<QString>("desktopShown");
    QTest::newRow("the bar turned on before the phone came")
        << false << int(SocialToolbarSettings::DISPOSITION_LEFT) << "left position";
    QTest::newRow("the bar placed before the phone came, turned on from the desktop after")
        << true << int(SocialToolbarSettings::DISPOSITION_RIGHT) << "Right position";
}

// The bar's values were stored while the site had its desktop only; then a
// phone came. Turning the bar on from the desktop shows it on the phone too,
// at the phone's own place, the row at the bottom, until the designer
// places it there: the desktop's placement never reaches the phone.
void TestSocialToolbarSheet::aPhoneWithoutPlacementNeverTakesTheDesktops()
{
    QFETCH(bool, turnedOnOnceThePhoneCame);
    QFETCH(int, desktop);
    QFETCH(QString, desktopShown);
    storeFirstNetworks();
    WorkScreensSettings &mix = project()->projectData().respScreenSettings().mix();
    // A copy, since mix refers to the live settings and the next line overwrites them. With md
    // alone, 960 is the only work screen left.
    const QStringList formats = mix.formats();
    mix.setFormats({QStringLiteral("md")});
    runSheet(true, [&](SocialTools2ProjectSheet *sheet) {
        child<QGroupBox>(sheet, "gb_enable_social_bar")->setChecked(!turnedOnOnceThePhoneCame);
        auto *disposition = child<QComboBox>(sheet, "cb_disposition");
        disposition->setCurrentIndex(disposition->findData(desktop));
    });
    // The settings are looked up again instead of using mix, a reference taken before the dialog
    // was accepted.
    project()->projectData().respScreenSettings().mix().setFormats(formats);
    if (turnedOnOnceThePhoneCame) {
        runSheet(true, [](SocialTools2ProjectSheet *sheet) {
            child<QGroupBox>(sheet, "gb_enable_social_bar")->setChecked(true);
        });
    }
    // This run only looks, on both screens in turn, and is cancelled so that it adds nothing to
    // the values checked afterwards.
    runSheet(false, [&](SocialTools2ProjectSheet *sheet) {
        auto *enabled = child<QGroupBox>(sheet, "gb_enable_social_bar");
        auto *disposition = child<QComboBox>(sheet, "cb_disposition");
        QVERIFY(enabled->isChecked());
        QCOMPARE(disposition->currentText(), desktopShown);
        chooseScreen(sheet, NARROW);
        QVERIFY(enabled->isChecked());
        QCOMPARE(disposition->currentText(), QStringLiteral("Bottom position"));
    });
    QCOMPARE(bar().enabledByScreen().computedValue(NARROW, 0), 1);
    // Asks for the placement that applies to the screen. Nobody chose one for 320, so it has to be
    // the phone's own bottom row, even in the row where the desktop was placed at the right.
    QCOMPARE(bar().disposition(ScreenResponsive(NARROW)), int(SocialToolbarSettings::DISPOSITION_BOTTOM));
    QCOMPARE(bar().disposition(ScreenResponsive(WIDE)), desktop);
}

void TestSocialToolbarSheet::oneWorkScreenHidesTheSelectorAndItsTitle()
{
    WorkScreensSettings &mix = project()->projectData().respScreenSettings().mix();
    const QStringList formats = mix.formats();
    mix.setFormats({QStringLiteral("md")});
    runSheet(true, [](SocialTools2ProjectSheet *sheet) {
        QVERIFY(!child<QLabel>(sheet, "label_title_settings_according_screens")->isVisibleTo(sheet));
        QVERIFY(!child<ScreenSelectorForSocialWidget>(sheet, "widget_screen_selector")->isVisibleTo(sheet));
        child<QGroupBox>(sheet, "gb_enable_social_bar")->setChecked(true);
    });
    // Put back before the check below, because a failed QCOMPARE returns at once and init() does
    // not restore the formats: later tests would find a single screen.
    project()->projectData().respScreenSettings().mix().setFormats(formats);
    QCOMPARE(bar().enabledByScreen().computedValue(WIDE, 0), 1);
}

void TestSocialToolbarSheet::theNameIsStoredSimplified_data()
{
    // The text typed in the field, the customName() expected in the item, and the displayName()
    // that results. Three blanks are stored as an empty name, and the label then falls back to
    // Twitter.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("label");
    QTest::newRow("blanks around and inside are simplified") << "  My   page "
                                                             << "My page"
                                                             << "My page";
    QTest::newRow("an empty name leaves the network's name") << "   "
                                                             << ""
                                                             << "Twitter";
}

void TestSocialToolbarSheet::theNameIsStoredSimplified()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, label);
    storeFirstNetworks();
    runSheet(true, [&](SocialTools2ProjectSheet *sheet) {
        editEntry(list(sheet), QStringLiteral("twitter"), [&](EditGenericSocialDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Twitter"));
            auto *name = child<QLineEdit>(dialog, "edit_name");
            QCOMPARE(name->placeholderText(), QStringLiteral("Twitter"));
            // The dialog is left open here; editEntry() accepts it, and that is when the name is
            // taken over.
            name->setText(typed);
        });
        // The entry keeps the network's name; the item holds the label.
        QCOMPARE(list(sheet)->findByKey(QStringLiteral("twitter"))->text(), QStringLiteral("Twitter"));
    });
    QCOMPARE(bar().items().at(1)->customName(), stored);
    QCOMPARE(bar().items().at(1)->displayName(), label);
}

void TestSocialToolbarSheet::aLinkThatRunsCodeIsRefused_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("refused");
    QTest::newRow("javascript") << "javascript:alert(1)" << true;
    QTest::newRow("upper case and blanks around") << "  JavaScript:alert(1)" << true;
    // Browsers drop tabs and line breaks when they read a URL, so this would run as javascript:
    // although a plain comparison of the prefix does not match it.
    QTest::newRow("a tab inside the scheme") << "java\tscript:alert(1)" << true;
    QTest::newRow("vbscript") << "VBScript:msgbox(1)" << true;
    QTest::newRow("data") << "data:text/html,<script>alert(1)</script>" << true;
    // The counterpart of the other rows: a check that refused everything would fail here, and the
    // query has to come through unchanged.
    QTest::newRow("a web address is kept") << "https://www.example.com/page?a=1" << false;
}

void TestSocialToolbarSheet::aLinkThatRunsCodeIsRefused()
{
    QFETCH(QString, link);
    QFETCH(bool, refused);
    // Created before the dialog opens, so that the message about a refused link is recorded in
    // requests and does not wait for a user.
    ScriptedMessageBoxes boxes;
    storeFirstNetworks();
    runSheet(true, [&](SocialTools2ProjectSheet *sheet) {
        editEntry(list(sheet), QStringLiteral("facebook"), [&](EditGenericSocialDialog *dialog) {
            child<QLineEdit>(dialog, "edit_link")->setText(link);
            // Accepted here and not left to editEntry(), because the next check needs the outcome:
            // a refused link keeps the dialog open, an accepted one closes it.
            dialog->accept();
            QCOMPARE(dialog->isVisible(), refused);
            if (refused)
                dialog->reject();
        });
    });
    QCOMPARE(boxes.requests.size(), refused ? 1 : 0);
    if (refused)
        QVERIFY2(boxes.requests.first().text.contains(QStringLiteral("refused")),
                 qPrintable(boxes.requests.first().text));
    // After a refusal the item still has the default link of its network, although the settings
    // dialog itself was accepted.
    QCOMPARE(bar().items().at(0)->link(),
             refused ? QStringLiteral("https://www.facebook.com/sharer/sharer.php?title=Check this out")
                     : link);
}

void TestSocialToolbarSheet::removingAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QList<int>>("kept");
    QTest::newRow("confirmed: removed") << int(QMessageBox::Yes) << QList<int>({1, 9});
    QTest::newRow("declined: kept") << int(QMessageBox::No) << QList<int>({1, 2, 9});
}

void TestSocialToolbarSheet::removingAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(QList<int>, kept);
    ScriptedMessageBoxes boxes;
    // The answer is set beforehand because the question comes up inside the click on Remove, where
    // the test cannot step in.
    boxes.answers << QMessageBox::StandardButton(answer);
    storeFirstNetworks();
    runSheet(true, [](SocialTools2ProjectSheet *sheet) {
        ListViewSocial *view = list(sheet);
        view->setCurrentItem(view->findByKey(QStringLiteral("twitter")));
        child<ViewButtonBox>(sheet, "view_button")->button(ViewButtonBox::Remove)->click();
    });
    // One question in both rows. Declining leaves all three types; confirming takes out twitter,
    // type 2, and leaves 1 and 9.
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(storedTypes(), kept);
}

void TestSocialToolbarSheet::anItemWithoutIconShowsItsNetworksPicture()
{
    SocialToolbarItemData *item = newItem(5);
    // Takes away the catalogue icon, so that only the network's own picture is left to show. The
    // facebook item added next keeps its icon for comparison.
    item->picture().svgPicto().clear();
    bar().items().append(item);
    bar().items().append(newItem(1));
    runSheet(false, [](SocialTools2ProjectSheet *sheet) {
        MoveableIconItem *youtube = list(sheet)->findByKey(QStringLiteral("youtube"));
        QCOMPARE(youtube->imageSource(), QStringLiteral(":/SocialNetwork/Manager/youtube.png"));
        QVERIFY(!youtube->icon().isNull());
        // An icon of the catalogue is drawn from the catalogue.
        MoveableIconItem *facebook = list(sheet)->findByKey(QStringLiteral("facebook"));
        // An entry gets its picture in one of two ways: from a source path, as youtube above, or
        // as an image already drawn, in which case the source stays empty.
        QVERIFY(facebook->imageSource().isEmpty());
        QVERIFY(!facebook->image().isNull());
        QVERIFY(!facebook->icon().isNull());
    });
}

// A picture of the project's resources stored with an item is published at
// 180 x 180 once the settings are accepted.
void TestSocialToolbarSheet::okAsksForTheItemsResourcePictures()
{
    SocialToolbarItemData *item = newItem(3);
    // The kind of picture and the resource's id are set together: the first says that the picture
    // comes from the resources, the second which one it is.
    item->picture().setTypePicto(PictureGenericData::PICTO_RESOURCE);
    item->picture().picto().setUuidRes(HARBOUR_UID);
    bar().items().append(item);
    // The callback only looks at the entry, so the image request checked below comes from
    // accepting the dialog and not from an edit.
    runSheet(true, [](SocialTools2ProjectSheet *sheet) {
        MoveableIconItem *entry = list(sheet)->findByKey(QStringLiteral("instagram"));
        QVERIFY2(entry->imageSource().endsWith(HARBOUR_UID), qPrintable(entry->imageSource()));
        QVERIFY(!entry->icon().isNull());
    });
    WebImageUsage &usage = bar().items().at(0)->imageUsage();
    QCOMPARE(usage.src(), HARBOUR_UID);
    QCOMPARE(usage.size(), QSize(180, 180));
}

EDITOR_TEST_MAIN(TestSocialToolbarSheet)
#include "tst_socialtoolbarsheet.moc"
