/*
 * Drives the main window over the e2e_site project with simulated mouse and key input, and checks
 * when a text edition opens, what it stores and what undo takes back. A test adds a text through
 * the palette, makes a gesture on it, types once the right widget has the keyboard, then clicks
 * beside the text to leave the edition. Classic texts are edited through the manager() singleton
 * and its in-place editor, smart texts through the box reached from the inspector's first sheet.
 * The site is opened anew for each test, but the edition managers are shared, so the cleanup has
 * to close what a failed test left open.
 */
#include "ActiveSiteWindow.h"
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ComponentItems/ClassicComponents/Text/PreviewStyleWidget/MenuTextStyle/MenuTextStyleWidget.h"
#include "ComponentItems/ClassicComponents/Text/PreviewStyleWidget/PreviewStyleWidget.h"
#include "ComponentItems/ClassicComponents/Text/SheetSmartTextMainWidget.h"
#include "ComponentItems/ClassicComponents/Text/SmtEditState.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextComponentEditor.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextComponentToolbar.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextEditorGuiManager.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/PageItemMiniAnchor.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorPixel/View.h"
#include "EditorTestMain.h"
#include "GeneralGui/MainWindow.h"
#include "Inspector/InspectorEditor.h"
#include "LogCapture.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "PaletteAddition.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenRespManager.h"
#include "ProjectGui/Languages/LanguageSelectorWidget.h"
#include "ProjectGui/Screens/ScreenRespButton.h"
#include "ProjectGui/Screens/ScreenRespWidget.h"
#include "ProjectTestHelpers.h"
#include "ScreensSheetDriver.h"
#include "ScriptedMessageBoxes.h"
#include "SmartTextEditToolBox.h"
#include "UserInput.h"

#include <QComboBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include <cmath>

using namespace UserInput;

namespace {

// The key follows the language current at the moment of the call, so a lookup made after a
// language switch reads another record.
LangKey currentLangKey()
{
    LangKey key;
    key.setCurrentLanguage();
    return key;
}

TextEditorGuiManager *manager()
{
    return TextEditorGuiManager::instance();
}

} // namespace

// Text editions as the user opens, types and undoes them in the main window
// over the fixture site: mouse events on the page view, keys delivered to
// the widget that has the keyboard, with the window's shortcuts in force.
class TestTextEditions : public QObject
{
    Q_OBJECT

    std::unique_ptr<ActiveSiteWindow> mSite;
    // Borrowed from mSite: valid from init() until cleanup() resets the site.
    MainWindow *mWindow = nullptr;
    // Created after the project is open, so its counts leave out what the opening logged.
    std::unique_ptr<LogCapture> mLog;

    static Scene *scene() { return GuiObjectHandler::instance()->editorScene(); }
    InspectorEditor *inspector() const { return mWindow->findChild<InspectorEditor *>(); }
    static EditorUndoRedoStack *stack() { return scene()->undoStack(); }

    // Null when the item holds another kind of data; the item itself must not be null.
    static DataItemText *classicText(PageItem *item)
    {
        return dynamic_cast<DataItemText *>(item->dataItemBase());
    }
    // Looks the text up by the current language first, then by the screen of the item's page. An
    // empty string can also mean that the item is no classic text or has no record in that
    // language.
    static QString storedHtml(PageItem *item)
    {
        DataItemText *text = classicText(item);
        DataMultiLingualText *record = text ? text->multilingualText(currentLangKey()) : nullptr;
        return record ? record->htmlForScreen(item->pageContext().screenKey().screen()) : QString();
    }

    // The in-place editor once its JavaScript editor is ready.
    static bool editorReady()
    {
        // isEditing() is already true within the gesture, while the editor's page is still
        // loading. Keys typed before isEditorReady() holds would come too early, so the tests wait
        // on all three conditions.
        return manager()->isEditing() && manager()->editor()->isVisible() &&
               manager()->editor()->isEditorReady();
    }
    // Opens the selected classic text by a click on it; false when it did not open.
    bool openClassic(PageItem *item)
    {
        // The item must already be selected, as it is just after the palette added it: a click on
        // an unselected text only selects it, and the wait would then run out and give false.
        click(centreOf(item));
        return QTest::qWaitFor(&editorReady, TEST_WAIT_MS);
    }
    // The tool bar's button of the screen.
    static ScreenRespButton *screenButton(QuorMainToolbar *toolbar, const ScreenResponsive &screen)
    {
        // Null when the tool bar has no button for the screen. The callers click the result
        // directly, so they must ask for one of the project's work screens.
        for (ScreenRespButton *button : toolbar->screenSelector()->findChildren<ScreenRespButton *>()) {
            if (button->screen() == screen)
                return button;
        }
        return nullptr;
    }
    SmartTextEditToolBox *toolbox() const
    {
        // Null when nothing is shown in the inspector or when its first sheet is not a smart
        // text's. The tests take a non-null result as the sign that the edition's box is open.
        const QList<SheetWidget *> sheets = inspector()->sheets();
        auto *sheet = sheets.isEmpty() ? nullptr : qobject_cast<SheetSmartTextMainWidget *>(sheets.first());
        return sheet ? sheet->toolbox() : nullptr;
    }

private slots:
    void init();
    void cleanup();
    void classicEditionOpensOnlyOnItsGestures_data();
    void classicEditionOpensOnlyOnItsGestures();
    void smartTextEditionOpensOnlyOnItsGestures_data();
    void smartTextEditionOpensOnlyOnItsGestures();
    void eachStoredEditionIsOneUndoStep();
    void eachOpeningOfTheSmartTextBoxIsOneUndoStep();
    void saveKeyInsideTheEditionOnlyLogs();
    void theStyleMenuStaysOnTheScreen();
    void aTextIsKeptUnderTheLanguageAndScreenItWasTypedIn_data();
    void aTextIsKeptUnderTheLanguageAndScreenItWasTypedIn();
};

void TestTextEditions::init()
{
    mSite = std::make_unique<ActiveSiteWindow>();
    mWindow = mSite->window();
    QString error;
    QVERIFY2(mSite->open(QFINDTESTDATA("../data/projects/e2e_site"), &error), qPrintable(error));
    mLog = std::make_unique<LogCapture>();
}

// Runs after a failed test too, when an edition may still be open. The edition is closed while the
// site's window and scene still exist, and only then is the site destroyed. The raised state
// outlives the site, so it is lowered here or the next test would start with it.
void TestTextEditions::cleanup()
{
    mLog.reset();
    manager()->saveAndClose();
    mSite.reset();
    SmtEditState::sheetState().setRaised(false);
}

void TestTextEditions::classicEditionOpensOnlyOnItsGestures_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("opens");
    QTest::newRow("a double click on the text") << "double click" << true;
    QTest::newRow("a click on the selected text, as its tab says") << "click selected" << true;
    QTest::newRow("a click that selects the text") << "click to select" << false;
    QTest::newRow("a move of the selected text") << "move" << false;
    QTest::newRow("a resize of the selected text by a handle") << "resize" << false;
}

void TestTextEditions::classicEditionOpensOnlyOnItsGestures()
{
    QFETCH(QString, gesture);
    QFETCH(bool, opens);
    PageItem *item = addThroughPalette(QStringLiteral("DataItemText"));
    QVERIFY(item && classicText(item));
    const QPointF position = item->pos();
    // The palette leaves the new text selected. Only the "click selected" row keeps that
    // selection; the others start with nothing selected, which the next check confirms.
    if (gesture != QLatin1String("click selected"))
        clickBeside();
    QVERIFY(scene()->selectedPageItems().isEmpty() == (gesture != QLatin1String("click selected")));
    // A move and a resize need a selected text, and this first click only selects it, as the
    // "click to select" row shows.
    if (gesture == QLatin1String("move") || gesture == QLatin1String("resize"))
        click(centreOf(item));

    // The last branch takes every gesture not named above it, so a new row in the data needs its
    // own branch or it would run as a resize.
    if (gesture == QLatin1String("double click"))
        doubleClick(centreOf(item));
    else if (gesture == QLatin1String("click selected") || gesture == QLatin1String("click to select"))
        click(centreOf(item));
    else if (gesture == QLatin1String("move"))
        drag(centreOf(item), QPoint(60, 40));
    else
        drag(centreOf(item->handles().last()), QPoint(40, 30));

    QCOMPARE(scene()->selectedPageItems(), QList<PageItem *>({item}));
    // The edition opens within the gesture itself (its editor's page comes
    // later): one that did not open by then does not open later.
    QCOMPARE(manager()->isEditing(), opens);
    // The editor must be hidden as well as inactive. For the move, the changed position proves
    // that the drag really reached the text, so that the closed edition is not just the result of
    // a gesture that missed.
    if (!opens) {
        QVERIFY(manager()->editor()->isHidden());
        if (gesture == QLatin1String("move"))
            QVERIFY(item->pos() != position);
        return;
    }
    QVERIFY(QTest::qWaitFor(&editorReady, TEST_WAIT_MS));
    // The keyboard goes to the edition, never to the page behind it: the
    // window's shortcuts (Shift+C copies a component's properties, Ctrl+A
    // selects every component) stay out of the text.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(manager()->editor()),
                              TEST_WAIT_MS);
    // Ctrl+A has to select inside the text: "Salut" then replaces "Ciao " and the editor holds
    // only "<p>Salut</p>". Had the key gone to the window, the first word would still be there.
    type(QStringLiteral("Ciao "));
    key(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("Salut"));
    QCOMPARE(manager()->editor()->toHTML(), QStringLiteral("<p>Salut</p>"));
    QCOMPARE(scene()->selectedPageItems(), QList<PageItem *>({item}));
    // Leaving the edition is what stores the text, so the stored HTML is read only after this
    // click.
    clickBeside();
    QVERIFY(!manager()->isEditing());
    QCOMPARE(storedHtml(item), QStringLiteral("<p>Salut</p>"));
}

// Unlike a classic text, a smart text does not open on a click when it is already selected; it
// takes a double click or the button.
void TestTextEditions::smartTextEditionOpensOnlyOnItsGestures_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("opens");
    QTest::newRow("a double click on the text") << "double click" << true;
    QTest::newRow("the Edit text button") << "button" << true;
    QTest::newRow("a click on the selected text") << "click selected" << false;
    QTest::newRow("a click that selects the text after an edition") << "click to select" << false;
    QTest::newRow("a move of the text after an edition") << "move" << false;
}

void TestTextEditions::smartTextEditionOpensOnlyOnItsGestures()
{
    QFETCH(QString, gesture);
    QFETCH(bool, opens);
    // A second component on the page: if Ctrl+A reached the window instead of the text, the
    // selection would include this one and the final selection check would fail.
    PageItem *other = addThroughPalette(QStringLiteral("DataItemColor"));
    QVERIFY(other);
    PageItem *item = addThroughPalette(QStringLiteral("DataItemSmartText"));
    QVERIFY(item);
    // These two rows check that an earlier edition does not make a later click or drag open the
    // box again. Clicking beside also clears the selection, so the gesture that follows starts on
    // an unselected text.
    if (gesture == QLatin1String("click to select") || gesture == QLatin1String("move")) {
        // An edition opened then left by selecting nothing.
        doubleClick(centreOf(item));
        QVERIFY(toolbox());
        clickBeside();
        QVERIFY(!toolbox());
    }

    // Only this branch clears the selection first, so the double click is tried on an unselected
    // text. The button and "click selected" rows rely on the selection left by the palette.
    if (gesture == QLatin1String("double click")) {
        clickBeside();
        doubleClick(centreOf(item));
    } else if (gesture == QLatin1String("button")) {
        // Selecting the text is enough to bring its sheet to the inspector; the box itself opens
        // only with the button.
        auto *sheet = qobject_cast<SheetSmartTextMainWidget *>(inspector()->sheets().first());
        sheet->editButton()->click();
    } else if (gesture == QLatin1String("click selected") || gesture == QLatin1String("click to select")) {
        click(centreOf(item));
    } else {
        drag(centreOf(item), QPoint(60, 40));
    }

    QCOMPARE(scene()->selectedPageItems(), QList<PageItem *>({item}));
    // The edition's box opens within the gesture itself: one that did not
    // open by then does not open later.
    QCOMPARE(toolbox() != nullptr, opens);
    if (!opens)
        return;
    QTextEdit *block = toolbox()->blockEditor(0);
    // Typed keys go to whichever widget has the keyboard, so the test waits until the first block
    // has it.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(block), TEST_WAIT_MS);
    type(QStringLiteral("Hello"));
    key(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("Ciao"));
    QCOMPARE(block->toPlainText(), QStringLiteral("Ciao"));
    QCOMPARE(scene()->selectedPageItems(), QList<PageItem *>({item}));
}

void TestTextEditions::eachStoredEditionIsOneUndoStep()
{
    PageItem *added = addThroughPalette(QStringLiteral("DataItemText"));
    QVERIFY(added);
    const QString uid = added->uid();
    // The item is found by its uid at each use, so the test does not depend on the same object
    // surviving an undo.
    const auto item = [&uid]() {
        return dynamic_cast<PageItem *>(scene()->findItemByUid(uid));
    };
    QVERIFY(openClassic(item()));
    type(QStringLiteral("one"));
    clickBeside();
    // Nothing is selected after the click beside, so two clicks are needed: this one selects the
    // text and the one in openClassic() opens it.
    click(centreOf(item()));
    QVERIFY(openClassic(item()));
    // Puts the cursor at the end wherever the opening left it, so that "one" and "two" join as
    // "onetwo".
    key(Qt::Key_End, Qt::ControlModifier);
    type(QStringLiteral("two"));
    clickBeside();
    QCOMPARE(storedHtml(item()), QStringLiteral("<p>onetwo</p>"));

    // The window's shortcuts work only while it is the active window.
    QApplication::setActiveWindow(mWindow);
    QTest::keyClick(mWindow, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(storedHtml(item()), QStringLiteral("<p>one</p>"));
    QTest::keyClick(mWindow, Qt::Key_Z, Qt::ControlModifier);
    // The first undo removed "two" whole and this one removes "one" whole. The check is only that
    // the word is gone, as the HTML of a new, untouched text is not fixed here.
    QVERIFY2(!storedHtml(item()).contains(QLatin1String("one")), qPrintable(storedHtml(item())));
}

void TestTextEditions::eachOpeningOfTheSmartTextBoxIsOneUndoStep()
{
    PageItem *added = addThroughPalette(QStringLiteral("DataItemSmartText"));
    QVERIFY(added);
    const QString uid = added->uid();
    // Reads the first block in the current language; empty when the block has no text in that
    // language.
    const auto text = [&uid]() {
        auto *data = dynamic_cast<DataItemSmartText *>(scene()->findItemByUid(uid)->data());
        const SmtTextTranslatableItem *item =
            data->textContainer().block(0).datas().find(LanguageManager::instance()->currentLang());
        return item ? item->toPlainText() : QString();
    };
    // Taken after the text was added, so only the editions count. With an index of 1 here, the two
    // openings must lead to 3, however many characters were typed.
    const int steps = stack()->index();
    for (const QString &typed : {QStringLiteral("one"), QStringLiteral(" two")}) {
        doubleClick(centreOf(scene()->findItemByUid(uid)));
        QVERIFY(toolbox());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(),
                                  static_cast<QWidget *>(toolbox()->blockEditor(0)), TEST_WAIT_MS);
        type(typed);
        clickBeside();
        QVERIFY(!toolbox());
    }
    QCOMPARE(text(), QStringLiteral("one two"));
    QCOMPARE(stack()->index(), steps + 2);
    stack()->undo();
    QCOMPARE(text(), QStringLiteral("one"));
}

void TestTextEditions::saveKeyInsideTheEditionOnlyLogs()
{
    PageItem *item = addThroughPalette(QStringLiteral("DataItemText"));
    QVERIFY(item);
    // Saves the added text first, so that the modified state checked below comes from the typing.
    ManagerCurrentPage::instance()->saveCurrentPage();
    QVERIFY(openClassic(item));
    type(QStringLiteral("kept"));
    QVERIFY(scene()->isModified());
    // Created after the save above, so that one is not counted: the count must stay 0 for Ctrl+S
    // inside the edition and reach 1 for the same key outside it.
    QSignalSpy saves(ManagerCurrentPage::instance(), &ManagerCurrentPage::currentPageAboutToBeSaved);
    key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(mLog->count(LogRecord::Trace, QStringLiteral("keyPressEvent Save ")), 1);
    QCOMPARE(saves.count(), 0);
    QVERIFY(manager()->isEditing());
    QVERIFY(scene()->isModified());
    QCOMPARE(manager()->editor()->toHTML(), QStringLiteral("<p>kept</p>"));
    // Outside the edition the same key saves the page.
    clickBeside();
    QApplication::setActiveWindow(mWindow);
    QTest::keyClick(mWindow, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(saves.count(), 1);
}

void TestTextEditions::theStyleMenuStaysOnTheScreen()
{
    const QRect screen = mWindow->screen()->availableGeometry();
    // Filling the screen puts the inspector against the right edge, where the menu has the least
    // room.
    mWindow->setGeometry(screen);
    PageItem *item = addThroughPalette(QStringLiteral("DataItemText"));
    QVERIFY(item);
    QVERIFY(openClassic(item));
    PreviewStyleWidget *preview = manager()->toolbar()->previewStyle();
    QVERIFY(preview->isVisible());
    preview->chooseButton()->click();
    MenuTextStyleWidget *menu = preview->menu();
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
    // Wider than the inspector, which lies along the screen's right edge.
    QVERIFY(menu->width() > screen.right() - preview->mapToGlobal(QPoint()).x());
    // The width check above makes this one meaningful. With the screen ending at 1919 and the
    // preview starting at 1700, a menu 300 wide opened at the preview's left would run past the
    // edge, so it has to be shifted to fit.
    QVERIFY2(screen.contains(menu->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                    .arg(menu->x())
                                                                    .arg(menu->y())
                                                                    .arg(menu->width())
                                                                    .arg(menu->height())));
}

void TestTextEditions::aTextIsKeptUnderTheLanguageAndScreenItWasTypedIn_data()
{
    QTest::addColumn<QString>("switched"); // what the tool bar switches before the publication
    QTest::newRow("the language switched before the publication") << "language";
    QTest::newRow("the screen switched before the publication") << "screen";
}

// A word typed into a new text on the French page of a site published to a
// local folder, then the tool bar shows the page in English (or on the
// phone's screen) and publishes the site again: the French page and the
// French search index hold the word. On the work screens 320, 768 and 1024, the text made on 1024 is
// carried to 768 from 1024 at the ratio of their widths, as if the editor
// had never shown the phone's screen.
void TestTextEditions::aTextIsKeptUnderTheLanguageAndScreenItWasTypedIn()
{
    QFETCH(QString, switched);
    auto *toolbar = mWindow->findChild<QuorMainToolbar *>();
    QVERIFY(toolbar);
    const ScreenResponsive laptop(QStringLiteral("1024"));
    const ScreenResponsive tablet(QStringLiteral("768"));
    if (switched == QLatin1String("screen")) {
        // Only the screen row replaces the work screens; the language row runs on the project's
        // own. The dialog takes the activation, so the window is made active again before the test
        // goes on.
        QCOMPARE(ScreensSheetDriver::chooseCustomWorkScreens({"320", "768", "1024"}), int(QDialog::Accepted));
        QApplication::setActiveWindow(mWindow);
        QVERIFY(QTest::qWaitForWindowActive(mWindow, TEST_WAIT_MS));
        QCOMPARE(ScreenRespManager::instance()->current(), laptop);
    }
    QTemporaryDir folder;
    ProjectPublicationSettings &publication =
        ProjectProxyGlobal::currentProject()->projectData().publicationSettings();
    publication.setTypePublication(2);
    publication.localSettings().setLocalFolder(folder.path());
    // Each publication gets its own message box script, which ends with the call.
    const auto publish = [toolbar] {
        ScriptedMessageBoxes boxes;
        toolbar->publishSite();
    };
    // The site was published before: its search index is up to date.
    publish();
    // An invented word, so finding it in the published files points to this text and not to words
    // the site already had.
    const QString word = QStringLiteral("quokkaberg");
    QCOMPARE(LanguageManager::instance()->currentLang(), QStringLiteral("fr"));
    PageItem *added = addThroughPalette(QStringLiteral("DataItemSmartText"));
    QVERIFY(added);
    const QString uid = added->uid();
    // The size on the screen where the text was made, before any switch; the size expected on 768
    // is computed from it.
    const QSizeF madeSize = added->rect().size();
    doubleClick(centreOf(added));
    QVERIFY(toolbox());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(toolbox()->blockEditor(0)),
                              TEST_WAIT_MS);
    type(word);
    // The edition is still open and nothing has been saved. The switch and the publication below
    // must store the word themselves, under French and the screen it was typed on, although the
    // current language or screen has changed by then.
    QVERIFY(scene()->isModified());

    if (switched == QLatin1String("language")) {
        QComboBox *languages = toolbar->languageSelector()->comboBox();
        // An unknown language would give index -1 and select nothing; the check that follows would
        // then fail.
        languages->setCurrentIndex(languages->findData(QStringLiteral("en")));
        QCOMPARE(LanguageManager::instance()->currentLang(), QStringLiteral("en"));
    } else {
        screenButton(toolbar, ScreenResponsive(QStringLiteral("320")))->click();
        QCOMPARE(ScreenRespManager::instance()->current().key(), QStringLiteral("320"));
    }
    publish();
    const QString site = folder.path() + QStringLiteral("/trvo_local/");
    // Both rows read the French files, since the word was typed in French whatever the tool bar
    // shows now.
    QVERIFY2(fileContent(site + "fr/index.html").contains(word.toUtf8()), "the French page lacks the word");
    QVERIFY2(fileContent(site + "trvo_res/generated/trvoSearchFullText_fr.js").contains(word.toUtf8()),
             "the French search index lacks the word");

    if (switched == QLatin1String("screen")) {
        screenButton(toolbar, tablet)->click();
        // From 1024 to 768 the ratio is 0.75, and adding 0.5 before the floor rounds to the
        // nearest whole: a width of 302 gives 226.5, hence 227. Carried through 320 with the same
        // rounding it would become 94 and then 226, so the sizes can reveal a wrong source screen.
        const double ratio = laptop.ratioTo(tablet);
        const QSizeF derived(std::floor(madeSize.width() * ratio + 0.5),
                             std::floor(madeSize.height() * ratio + 0.5));
        // While the item is missing this gives an invalid size of -1 by -1, which cannot equal the
        // derived one, so the comparison below keeps trying until its time runs out.
        const auto shownSize = [&uid] {
            const auto *item = dynamic_cast<PageItem *>(scene()->findItemByUid(uid));
            return item ? item->rect().size() : QSizeF();
        };
        QTRY_COMPARE_WITH_TIMEOUT(shownSize(), derived, TEST_WAIT_MS);
    }
}

// The test class with Q_OBJECT is declared in a source file, so the moc output has to be included
// after it for the slots and signals machinery to be built.
EDITOR_TEST_MAIN(TestTextEditions)
#include "tst_texteditions.moc"
