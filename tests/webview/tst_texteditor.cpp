/*
 * Drives the real in-place text editor: each test loads HTML into the web view, acts through keys,
 * tool bar actions, the clipboard or JavaScript, and compares the HTML that comes back.
 * EditorFixture supplies the project and a log capture, but the editor and tool bar belong to a
 * singleton manager. Modal dialogs block the code that opens them, so their answers are queued on
 * the event loop with answerNextDialog(); message boxes are answered from a script instead. Paste
 * tests share one web page fragment and one list of markup that must not get through.
 */
#include "Button.h"
#include "ComboBoxChoice.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextComponentEditor.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextComponentToolbar.h"
#include "ComponentItems/ClassicComponents/Text/TextEditorWrapping/TextEditorGuiManager.h"
#include "Controls/Link/LinkDialog.h"
#include "Controls/Link/LinkWidget/LinkWidget.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorTestMain.h"
#include "LinkModel/EntityLink.h"
#include "LinkModel/EntityRefPage.h"
#include "LogCapture.h"
#include "PastedHtml.h"
#include "SceneFixture.h"
#include "ScriptedMessageBoxes.h"
#include "SmtHtmlSanitizer.h"
#include "TinyMCEBinder.h"
#include "WebFont_GFont_Datas.h"
#include "WebViewEditorFontManager.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QMimeData>
#include <QSignalSpy>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

namespace {

// Places the caret at the end of the edited text, with the focus in it.
const char *const CARET_AT_END = "(function(){var ed=tinymce.activeEditor;ed.focus();"
                                 "ed.selection.select(ed.getBody(),true);ed.selection.collapse(false);})()";
// Selects the whole text of the first paragraph.
const char *const SELECT_FIRST_PARAGRAPH = "(function(){var ed=tinymce.activeEditor;ed.focus();"
                                           "ed.selection.select(ed.getBody().firstChild,true);})()";

// The scene fixture's project with the manager's editor, loaded on a text.
struct EditorFixture
{
    // The editor comes from the singleton manager and is not created by the fixture, so a test has
    // to load its own text before it relies on the content.
    TextComponentEditor *editor() const { return TextEditorGuiManager::instance()->editor(); }
    TextComponentToolbar *toolbar() const { return TextEditorGuiManager::instance()->toolbar(); }
    // Loads the HTML and waits until the JavaScript editor is ready.
    bool load(const QString &html)
    {
        // The spy exists before the load starts, so a signal sent during the load is counted as
        // well; the wait runs only when none has come yet. False means that the editor was not
        // ready in time.
        QSignalSpy ready(editor(), &WebViewEditor::tmceInit);
        editor()->resize(400, 200);
        editor()->show();
        editor()->loadEditionHtml(html);
        return ready.count() > 0 || ready.wait(TEST_WAIT_MS);
    }
    QString html() const { return editor()->toHTML(); }
    void focusAtEnd()
    {
        // Key events are handled as typing only when the widget has the focus, and the focus needs
        // an active window. The script then puts the caret inside the page.
        QApplication::setActiveWindow(editor()->window());
        editor()->setFocus();
        editor()->runJavaScript(QLatin1String(CARET_AT_END));
    }

    SceneFixture fixture;
    LogCapture log;
};

// Answers the next modal dialog: the callback sees it, then it is refused
// (or accepted).
void answerNextDialog(const std::function<void(QDialog *)> &look, bool accept)
{
    // The timer fires on the next turn of the event loop, which is the dialog's own loop once it
    // is open. The callback is copied because this function has returned by then, but whatever the
    // callback itself captures by reference must still be alive.
    QTimer::singleShot(0, [look, accept]() {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // With no modal dialog open the answer is spent without effect; the caller notices because
        // its callback never ran.
        if (!dialog)
            return;
        if (look)
            look(dialog);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
}

// Builds the form in which a link stands in an href: the link's text as UTF-8, then in base64.
QByteArray encodedPageLink(const QString &pageUid)
{
    EntityLink link;
    auto *target = new EntityRefPage();
    target->setPageUid(pageUid);
    link.setTarget(target);
    link.setType(LINK_PAGE);
    return link.toString(QString()).toUtf8().toBase64();
}

// Clipboard data from a web page: its HTML and its plain text.
QMimeData *pastedData(const QString &html)
{
    // The caller owns the result until it hands it on; the clipboard takes ownership in
    // setMimeData(), a drop event does not.
    auto *data = new QMimeData;
    data->setHtml(html);
    data->setText(SmtHtmlSanitizer().plainText(html));
    return data;
}

QString webFragment()
{
    // The path is found relative to the test's sources or build, not the working directory.
    return readPastedHtml(QFINDTESTDATA("../data/paste/web_fragment.html"));
}

// What no paste may bring into the text.
void verifyNothingOutOfPlace(const QString &html)
{
    // A failing check returns from this helper only. The calling test is marked as failed but runs
    // on.
    for (const char *gone :
         {"position", "z-index", "url(", "<img", "<input", "<textarea", "<select", "<form", "<iframe", "<svg",
          "<script", "onclick", "onerror", "onfocus", "outside.invalid"})
        QVERIFY2(!html.contains(QLatin1String(gone)),
                 qPrintable(QLatin1String(gone) + QLatin1Char(' ') + html));
}

} // namespace

// The in-place editor's page with the pinned JavaScript editor in Qt WebKit,
// and its tool bar.
class TestTextEditor : public QObject
{
    Q_OBJECT

private slots:
    void pageStartsWithoutScriptErrors();
    void storedMarkupIsFiltered_data();
    void storedMarkupIsFiltered();
    void encodedHrefSurvivesTheEdition();
    void undoKeyUndoesTheTextNotThePage();
    void saveKeyOnlyLogs();
    void refusedNewLinkLeavesNoLink();
    void damagedLinkOpensTheDialogOnADefaultLink();
    void acceptedLinkIsStoredEncoded();
    void styleClassMarksTheEditionBeforeTheScript();
    void styleClassNames_data();
    void styleClassNames();
    void toolButtonsLook();
    void cssReloadRequestRefillsFamilies();
    void currentFontDialogRefillsWeightsWhenAccepted_data();
    void currentFontDialogRefillsWeightsWhenAccepted();
    void typedTextIsReportedAsChange();
    void everyPasteRouteInsertsTheCleanText_data();
    void everyPasteRouteInsertsTheCleanText();
    void pasteLandsAtTheCaretAsOneStep_data();
    void pasteLandsAtTheCaretAsOneStep();
    void largePasteIsOfferedAsPlainText_data();
    void largePasteIsOfferedAsPlainText();
    void pasteTooLargeEvenAsTextIsRefused();
    void megabytePasteIsInsertedWhole();
};

// Text that needs no filtering must come back unchanged, which also shows that the page and its
// script work together.
void TestTextEditor::pageStartsWithoutScriptErrors()
{
    EditorFixture f;
    QVERIFY(f.load(QStringLiteral("<p>Hello</p>")));
    QCOMPARE(f.log.count(LogRecord::Failure, QStringLiteral("Editor page")), 0);
    QCOMPARE(f.html(), QStringLiteral("<p>Hello</p>"));
    QVERIFY(f.editor()->isEditorReady());
}

// The scripts write to window.parent because the edited text has its own window inside the
// editor's page; the test looks for the variable in that outer page. The kept column is in the
// editor's own notation, where b becomes strong and an image closes itself.
void TestTextEditor::storedMarkupIsFiltered_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("kept");
    QTest::newRow("a script element is dropped")
        << QStringLiteral("<p>a</p><script>window.parent.zqHacked = 1;</script>")
        << QStringLiteral("<p>a</p>");
    QTest::newRow("an event attribute is dropped")
        << QStringLiteral("<p onclick=\"window.parent.zqHacked = 1;\">a</p>") << QStringLiteral("<p>a</p>");
    QTest::newRow("an image error handler is dropped")
        << QStringLiteral("<p><img src=\"x\" onerror=\"window.parent.zqHacked = 1;\"></p>")
        << QStringLiteral("<p><img src=\"x\" /></p>");
    QTest::newRow("a closing script tag inside the text stays text")
        << QStringLiteral("<p>&lt;/script&gt;<b>b</b></p>")
        << QStringLiteral("<p>&lt;/script&gt;<strong>b</strong></p>");
}

void TestTextEditor::storedMarkupIsFiltered()
{
    QFETCH(QString, stored);
    QFETCH(QString, kept);
    EditorFixture f;
    QVERIFY(f.load(stored));
    const QString html = f.html();
    QCOMPARE(html, kept);
    QVERIFY(!html.contains(QLatin1String("<script")));
    QVERIFY(!html.contains(QLatin1String("onclick")));
    // Checks that nothing ran during the load, which the filtered HTML alone would not show.
    QVERIFY(!f.editor()->runJavaScript(QStringLiteral("window.zqHacked === 1")).toBool());
}

// The link is data in an attribute, so it must come back character for character after an edit,
// not normalised as a URL.
void TestTextEditor::encodedHrefSurvivesTheEdition()
{
    EditorFixture f;
    // Base64 with every character of its alphabet that a URL filter could touch.
    const QByteArray href = encodedPageLink(QStringLiteral("page+/uid==?")) + "/+=";
    const QString stored =
        QStringLiteral("<p><a href=\"%1\">link</a> after</p>").arg(QString::fromLatin1(href));
    QVERIFY(f.load(stored));
    f.focusAtEnd();
    // Typing one letter makes the editor write its content anew, so the href is checked after a
    // change and not just after loading.
    QTest::keyClick(f.editor(), Qt::Key_X);
    QVERIFY(f.html().contains(QStringLiteral("href=\"%1\"").arg(QString::fromLatin1(href))));
    // The letter follows the last word, which proves that the key reached the text.
    QVERIFY(f.html().contains(QLatin1String("afterx")));
}

// The page has an undo stack of its own, and the same keys must not touch it while the text has
// the focus.
void TestTextEditor::undoKeyUndoesTheTextNotThePage()
{
    EditorFixture f;
    QVERIFY(f.load(QStringLiteral("<p>abc</p>")));
    QUndoStack *stack = f.fixture.scene->undoStack();
    // Both numbers are needed: an undo on the page's stack moves the index but leaves the count as
    // it is.
    const int steps = stack->count();
    const int index = stack->index();
    f.focusAtEnd();
    QTest::keyClick(f.editor(), Qt::Key_D);
    QCOMPARE(f.html(), QStringLiteral("<p>abcd</p>"));
    QTest::keyClick(f.editor(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.html(), QStringLiteral("<p>abc</p>"));
    QCOMPARE(stack->count(), steps);
    QCOMPARE(stack->index(), index);
    // Redo brings the letter back, so the undo before it was a real step in the text's own
    // history.
    QTest::keyClick(f.editor(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.html(), QStringLiteral("<p>abcd</p>"));
}

void TestTextEditor::saveKeyOnlyLogs()
{
    EditorFixture f;
    QVERIFY(f.load(QStringLiteral("<p>abc</p>")));
    f.focusAtEnd();
    // Compared with the state before the key, as loading the fixture may already have changed it.
    const bool modifiedBefore = f.fixture.scene->isModified();
    QTest::keyClick(f.editor(), Qt::Key_S, Qt::ControlModifier);
    // Exactly one record shows that the key arrived. The unchanged text and modified flag show
    // that it did nothing else.
    QCOMPARE(f.log.count(LogRecord::Trace, QStringLiteral("keyPressEvent Save ")), 1);
    QCOMPARE(f.html(), QStringLiteral("<p>abc</p>"));
    QCOMPARE(f.fixture.scene->isModified(), modifiedBefore);
}

// A new link that the user refuses must leave the selected word as it was, without an empty link
// around it.
void TestTextEditor::refusedNewLinkLeavesNoLink()
{
    EditorFixture f;
    QVERIFY(f.load(QStringLiteral("<p>word</p>")));
    f.editor()->runJavaScript(QLatin1String(SELECT_FIRST_PARAGRAPH));
    QSignalSpy answered(f.editor()->binder(), &TinyMCEBinder::linkEditAnswered);
    // Stays -1 when no link dialog was seen, so the later check also fails if another dialog or
    // none opened.
    int shownKind = -1;
    f.editor()->clickToolbarAction(QStringLiteral("link"));
    // Queued after the binder's request: it answers the dialog the request opens.
    answerNextDialog(
        [&shownKind](QDialog *dialog) {
            if (auto *links = qobject_cast<LinkDialog *>(dialog))
                shownKind = links->linkWidget()->kindCombo()->currentData().toInt();
        },
        false);
    // The wait runs the event loop in which the request opens the dialog and the queued answer
    // closes it.
    QVERIFY(answered.count() > 0 || answered.wait(TEST_WAIT_MS));
    // An empty answer is how the binder reports a refused dialog.
    QCOMPARE(answered.first().first().toByteArray(), QByteArray());
    QCOMPARE(shownKind, int(LINK_NONE));
    QCOMPARE(f.html(), QStringLiteral("<p>word</p>"));
}

void TestTextEditor::damagedLinkOpensTheDialogOnADefaultLink()
{
    EditorFixture f;
    int shownKind = -1;
    // Queued before the call this time, because editEncodedLink() opens the dialog itself and
    // returns only when it is closed.
    answerNextDialog(
        [&shownKind](QDialog *dialog) {
            if (auto *links = qobject_cast<LinkDialog *>(dialog))
                shownKind = links->linkWidget()->kindCombo()->currentData().toInt();
        },
        false);
    const QByteArray answer = TextComponentEditor::editEncodedLink(QByteArray("bm90IGEgbGluaw=="), nullptr);
    QCOMPARE(answer, QByteArray());
    // The unreadable link is logged once as a failure, yet the dialog still opens, set to no link.
    QCOMPARE(f.log.count(LogRecord::Failure, QStringLiteral("lnk.fromString")), 1);
    QCOMPARE(shownKind, int(LINK_NONE));
}

void TestTextEditor::acceptedLinkIsStoredEncoded()
{
    EditorFixture f;
    QVERIFY(f.load(QStringLiteral("<p>word</p>")));
    f.editor()->runJavaScript(QLatin1String(SELECT_FIRST_PARAGRAPH));
    QSignalSpy answered(f.editor()->binder(), &TinyMCEBinder::linkEditAnswered);
    f.editor()->clickToolbarAction(QStringLiteral("link"));
    // Queued after the binder's request: it answers the dialog the request opens.
    answerNextDialog(
        [](QDialog *dialog) {
            auto *links = qobject_cast<LinkDialog *>(dialog);
            // Inside the callback a failed check leaves only the callback; the dialog is accepted
            // all the same.
            QVERIFY(links);
            chooseComboEntry(links->linkWidget()->kindCombo(), int(LINK_PAGE));
        },
        true);
    QVERIFY(answered.count() > 0 || answered.wait(TEST_WAIT_MS));
    const QByteArray encoded = answered.first().first().toByteArray();
    // The answer must be base64 before it is decoded below, as fromBase64() skips invalid
    // characters without an error.
    QVERIFY(TinyMCEBinder::isBase64Text(encoded));
    EntityLink stored;
    // Reads the link back the way a stored one is read, then compares the href with the very bytes
    // of the answer.
    QVERIFY(stored.fromString(QString::fromUtf8(QByteArray::fromBase64(encoded))));
    QCOMPARE(stored.type(), int(LINK_PAGE));
    QCOMPARE(f.html(), QStringLiteral("<p><a href=\"%1\">word</a></p>").arg(QString::fromLatin1(encoded)));
}

// The change has to be announced while the old class is still in place, so that a listener can
// record the state before the edit. The listener reads the class from the page at that moment.
void TestTextEditor::styleClassMarksTheEditionBeforeTheScript()
{
    EditorFixture f;
    QVERIFY(f.load(QStringLiteral("<p class=\"zqStyle-old keep\">one</p><p>two</p>")));
    f.editor()->runJavaScript(QLatin1String(SELECT_FIRST_PARAGRAPH));
    QStringList classesAtChange;
    const auto connection = connect(
        TextEditorGuiManager::instance(), &TextEditorGuiManager::contentTextEditChanged,
        [&f, &classesAtChange]() {
            classesAtChange << f.editor()
                                   ->runJavaScript(QStringLiteral("tinymce.activeEditor.getBody().firstChild."
                                                                  "className"))
                                   .toString();
        });
    // Starts after the selection was made, so only signals from applying the class are counted.
    QSignalSpy formats(f.editor()->binder(), &TinyMCEBinder::formatChanged);
    f.editor()->applyStyleClass(QStringLiteral("zqStyle-_1a2b"));
    // The manager outlives this test, and the lambda refers to local variables, so the connection
    // must end here.
    disconnect(connection);
    QVERIFY(!classesAtChange.isEmpty());
    // The first announcement still sees the old class. Afterwards the new style class has replaced
    // the old one, while the unrelated class keep stays.
    QCOMPARE(classesAtChange.first(), QStringLiteral("zqStyle-old keep"));
    QCOMPARE(f.html(), QStringLiteral("<p class=\"keep zqStyle-_1a2b\">one</p>\n<p>two</p>"));
    QVERIFY(!formats.isEmpty());
    // The binder's format state must follow too, not just the HTML.
    QVERIFY(f.editor()->binder()->formatState().styleClasses().contains(QStringLiteral("zqStyle-_1a2b")));
}

// Accepted is the prefix zqStyle- followed by a name that does not start with a digit and holds no
// quote or blank. The name ends up in a script, so the quote row would run code of its own if it
// were pasted in unchecked.
void TestTextEditor::styleClassNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("applied");
    QTest::newRow("a style class") << QStringLiteral("zqStyle-_0f3e-aa") << true;
    QTest::newRow("another prefix") << QStringLiteral("zqis-abc") << false;
    QTest::newRow("a quote that would end the script's string")
        << QStringLiteral("zqStyle-a\");window.zqHacked=1;(\"") << false;
    QTest::newRow("a blank between two classes") << QStringLiteral("zqStyle-a b") << false;
    QTest::newRow("an id starting with a digit") << QStringLiteral("zqStyle-1a") << false;
}

void TestTextEditor::styleClassNames()
{
    QFETCH(QString, name);
    QFETCH(bool, applied);
    EditorFixture f;
    QVERIFY(f.load(QStringLiteral("<p>one</p>")));
    f.editor()->runJavaScript(QLatin1String(SELECT_FIRST_PARAGRAPH));
    QSignalSpy changed(TextEditorGuiManager::instance(), &TextEditorGuiManager::contentTextEditChanged);
    f.editor()->applyStyleClass(name);
    QCOMPARE(f.html().contains(QStringLiteral("class=\"%1\"").arg(name)), applied);
    // A refused name must not be announced as a change either, since nothing is edited.
    QCOMPARE(changed.isEmpty(), !applied);
    QVERIFY(!f.editor()->runJavaScript(QStringLiteral("window.zqHacked === 1")).toBool());
}

// A button's data names its action and its icon file, so a renamed action needs a renamed picture.
// The list at the end also fixes the order of the buttons.
void TestTextEditor::toolButtonsLook()
{
    EditorFixture f;
    const QList<Button *> buttons = f.toolbar()->toolButtons();
    QStringList names;
    for (Button *button : buttons) {
        names << button->data().toString();
        QCOMPARE(button->size(), QSize(25, 25));
        const QString icon = QStringLiteral(":/text_editor_toolbar/%1.png").arg(button->data().toString());
        QCOMPARE(button->buttonStyle().iconPath(), icon);
        // Looks up the resource itself, as a style can hold a path to a picture that is not there.
        QVERIFY2(QFile::exists(icon), qPrintable(icon));
    }
    QCOMPARE(names, QStringList({"bold", "italic", "underline", "removeformat", "alignleft", "aligncenter",
                                 "alignright", "alignjustify", "link", "unlink", "outdent", "indent", "undo",
                                 "redo", "bullist", "numlist"}));
}

// A font added to the project does not show by itself; the request on the signal connector makes
// the tool bar read the families again.
void TestTextEditor::cssReloadRequestRefillsFamilies()
{
    EditorFixture f;
    QComboBox *families = f.toolbar()->familyComboBox();
    const QString family = QStringLiteral("Lobster Two");
    // Makes sure that the family is new to the list, or finding it later would prove nothing.
    QCOMPARE(families->findData(family, Qt::UserRole), -1);
    f.fixture.project->projectData().smtWebfonts().insert(
        new WebFont_GFont_Datas(family, {WebFont_GFont_Datas::regularVariantKey}));
    emit GuiEditorSignalConnector::instance()->requestReloadCssStyles();
    // Checked without waiting, so the refill must happen within the emit.
    QVERIFY(families->findData(family, Qt::UserRole) >= 0);
}

// The dialog ticks the bold variant in both rows. Only accepting may store it: the weights then go
// from 400 alone to 400 and 700.
void TestTextEditor::currentFontDialogRefillsWeightsWhenAccepted_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QList<int>>("weights");
    QTest::newRow("accepted with the bold variant") << true << QList<int>{400, 700};
    QTest::newRow("refused") << false << QList<int>{400};
}

void TestTextEditor::currentFontDialogRefillsWeightsWhenAccepted()
{
    QFETCH(bool, accepted);
    QFETCH(QList<int>, weights);
    EditorFixture f;
    const QString family = QStringLiteral("Lobster Two");
    f.fixture.project->projectData().smtWebfonts().insert(
        new WebFont_GFont_Datas(family, {WebFont_GFont_Datas::regularVariantKey}));
    f.toolbar()->refreshFontFamilies();
    QComboBox *families = f.toolbar()->familyComboBox();
    // The weight list depends on the chosen family, so the family is selected before the weights
    // are refreshed.
    families->setCurrentIndex(families->findData(family, Qt::UserRole));
    f.toolbar()->refreshFontFamiliesSubType();
    QComboBox *weightChoices = f.toolbar()->weightComboBox();
    // Only the regular variant is in the project so far, which is the starting point for both
    // rows.
    QCOMPARE(weightChoices->count(), 1);
    // Created after the set-up, so it counts only what the dialog causes.
    QSignalSpy handedOver(WebViewEditorFontManager::instance(), &WebViewEditorFontManager::fontsChanged);
    // Must be queued before the click, which returns only after the dialog has closed.
    answerNextDialog(
        [](QDialog *dialog) {
            auto *variants = dialog->findChild<QListWidget *>();
            QVERIFY(variants);
            const QList<QListWidgetItem *> bold =
                variants->findItems(QStringLiteral("700"), Qt::MatchExactly);
            QCOMPARE(bold.size(), 1);
            bold.first()->setCheckState(Qt::Checked);
        },
        accepted);
    f.toolbar()->currentFontSettingsButton()->click();
    QList<int> offered;
    for (int i = 0; i < weightChoices->count(); ++i)
        offered << weightChoices->itemData(i, Qt::UserRole).toInt();
    QCOMPARE(offered, weights);
    // The fonts are handed over once in both rows, including after a refusal.
    QCOMPARE(handedOver.count(), 1);
    // The family itself must be among the handed-over fonts in both rows, as it was in the project
    // before the dialog.
    bool listed = false;
    for (const EditorTextFont &font : WebViewEditorFontManager::instance()->fonts())
        listed |= font.name() == family;
    QVERIFY(listed);
}

// Placing the caret must not count as a change; the first typed letter must.
void TestTextEditor::typedTextIsReportedAsChange()
{
    EditorFixture f;
    QVERIFY(f.load(QStringLiteral("<p>abc</p>")));
    QSignalSpy changed(f.editor(), &WebViewEditor::contentWebEditorChanged);
    f.focusAtEnd();
    QVERIFY(changed.isEmpty());
    QTest::keyClick(f.editor(), Qt::Key_E);
    QVERIFY(!changed.isEmpty());
}

// The routes enter the editor at different points: a key event, an action of the web page, and
// drag and drop events.
void TestTextEditor::everyPasteRouteInsertsTheCleanText_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("paste key") << "key";
    QTest::newRow("paste action of the page, as a middle click") << "action";
    QTest::newRow("drop from another program, below the text") << "drop";
}

// Whichever way the web page's HTML comes in, the editor cleans it first:
// the text comes, its scripts, fields, pictures and placements do not.
void TestTextEditor::everyPasteRouteInsertsTheCleanText()
{
    QFETCH(QString, route);
    EditorFixture f;
    QVERIFY(f.load(QStringLiteral("<p>Start</p>")));
    f.focusAtEnd();
    const QString fragment = webFragment();
    // An empty fragment stops the test here and not as a timeout further down.
    QVERIFY(!fragment.isEmpty());
    // Drop events only borrow their data, so this copy stays with the test, while the clipboard
    // takes over the other one.
    std::unique_ptr<QMimeData> dropped(pastedData(fragment));
    QApplication::clipboard()->setMimeData(pastedData(fragment));
    if (route == QLatin1String("key")) {
        QTest::keyClick(f.editor(), Qt::Key_V, Qt::ControlModifier);
    } else if (route == QLatin1String("action")) {
        f.editor()->triggerPageAction(QWebPage::Paste);
    } else {
        // The editor is 400 x 200, so this point lies near its lower right corner, below the
        // single line of text. The drag has to enter and be accepted before the drop is sent.
        QDragEnterEvent enter(QPoint(390, 190), Qt::CopyAction, dropped.get(), Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(f.editor(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(390, 190), Qt::CopyAction, dropped.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.editor(), &drop);
        QVERIFY(drop.isAccepted());
    }
    // Polls for a sentence of the fragment, since not every route need be finished when the event
    // returns.
    QTRY_VERIFY_WITH_TIMEOUT(f.html().contains(QLatin1String("Spring walks along the river")), TEST_WAIT_MS);
    const QString html = f.html();
    verifyNothingOutOfPlace(html);
    // The text that was there must survive, and harmless formatting such as the alignment comes
    // along; cleaning does not mean plain text.
    QVERIFY2(html.contains(QLatin1String("Start")), qPrintable(html));
    QVERIFY2(html.contains(QLatin1String("text-align: center")), qPrintable(html));
    // Looks in both windows, the editor's page and the edited text, because a script could have
    // run in either.
    QVERIFY(!f.editor()
                 ->runJavaScript(QStringLiteral("window.trvoInjected !== undefined || "
                                                "tinymce.activeEditor.getWin().trvoInjected !== undefined"))
                 .toBool());
}

// The before column must be one paragraph of bare text, as the test sets its range in the first
// text node. In ab the range goes from 1 to 2 - 1 = 1, a plain caret; in a-b it goes from 1 to 3 -
// 1 = 2 and selects the dash.
void TestTextEditor::pasteLandsAtTheCaretAsOneStep_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("edited");
    QTest::newRow("paragraphs split the paragraph at the caret")
        << "<p>ab</p>"
        << "<p>x</p><h2>y</h2>"
        << "<p>a</p>\n<p>x</p>\n<h2>y</h2>\n<p>b</p>";
    QTest::newRow("words join the paragraph at the caret") << "<p>ab</p>"
                                                           << "<b>x</b> y"
                                                           << "<p>a<strong>x</strong> yb</p>";
    QTest::newRow("a selection is replaced") << "<p>a-b</p>"
                                             << "<p>x</p>"
                                             << "<p>a</p>\n<p>x</p>\n<p>b</p>";
}

// A paste lands where the caret is, in place of the selection, and one undo
// takes it away.
void TestTextEditor::pasteLandsAtTheCaretAsOneStep()
{
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, edited);
    EditorFixture f;
    QVERIFY(f.load(before));
    QApplication::setActiveWindow(f.editor()->window());
    f.editor()->setFocus();
    // From after the first character to before the last one.
    f.editor()->runJavaScript(QStringLiteral(
        "(function(){var ed=tinymce.activeEditor;ed.focus();var t=ed.getBody().firstChild.firstChild;"
        "var r=ed.dom.createRng();r.setStart(t,1);r.setEnd(t,t.data.length-1);ed.selection.setRng(r);})()"));
    // Only HTML is set, without a plain text, so the result can come only from the formatted data.
    auto *data = new QMimeData;
    data->setHtml(pasted);
    QApplication::clipboard()->setMimeData(data);

    QTest::keyClick(f.editor(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.html(), edited);
    // A single undo must restore the text exactly, including the replaced selection and the
    // paragraph that was split.
    QTest::keyClick(f.editor(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.html(), before);
}

void TestTextEditor::largePasteIsOfferedAsPlainText_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain text accepted") << true;
    QTest::newRow("plain text refused") << false;
}

// Past its size limit a paste's formatting would take too long: the user is
// asked, and the text alone comes in when accepted.
void TestTextEditor::largePasteIsOfferedAsPlainText()
{
    QFETCH(bool, accepted);
    EditorFixture f;
    QVERIFY(f.load(QStringLiteral("<p>Start</p>")));
    f.focusAtEnd();
    // One character past the limit, the smallest size that must raise the question.
    const QString html = pastedHtmlOfSize(webFragment(), TextComponentEditor::MAX_PASTE_SIZE + 1);
    QApplication::clipboard()->setMimeData(pastedData(html));
    // Has to exist with its answer before the key is pressed, because the box is asked for during
    // the key event.
    ScriptedMessageBoxes boxes;
    boxes.answers << (accepted ? QMessageBox::Yes : QMessageBox::No);

    QTest::keyClick(f.editor(), Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Question);
    // The size is rounded up to whole KB: 2049 characters give (2049 + 1023) / 1024 = 3.
    QVERIFY(boxes.requests.first().text.contains(QStringLiteral("(%1 KB)").arg((html.size() + 1023) / 1024)));
    const QString edited = f.html();
    if (!accepted) {
        // Refusing drops the paste as a whole; nothing of it may reach the text.
        QCOMPARE(edited, QStringLiteral("<p>Start</p>"));
        return;
    }
    QVERIFY(edited.contains(QLatin1String("Spring walks along the river")));
    verifyNothingOutOfPlace(edited);
    // Headings, lists, bold text and styles must be gone, while the sentence checked above stays.
    for (const char *formatting : {"<h2", "<ul", "<strong", "style="})
        QVERIFY(!edited.contains(QLatin1String(formatting)));
}

// This paste has no formatting to give up, so there is no smaller form to offer: one warning
// appears, no question, and the text stays as it was.
void TestTextEditor::pasteTooLargeEvenAsTextIsRefused()
{
    EditorFixture f;
    QVERIFY(f.load(QStringLiteral("<p>Start</p>")));
    f.focusAtEnd();
    auto *data = new QMimeData;
    data->setText(QString(TextComponentEditor::MAX_PASTE_SIZE + 1, QLatin1Char('w')));
    QApplication::clipboard()->setMimeData(data);
    // No answer is scripted, as a warning leaves nothing to choose.
    ScriptedMessageBoxes boxes;

    QTest::keyClick(f.editor(), Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Warning);
    QCOMPARE(f.html(), QStringLiteral("<p>Start</p>"));
}

// A paste of 1 MB of a web page's HTML, within the limit, comes in whole
// with its formats, without a question.
void TestTextEditor::megabytePasteIsInsertedWhole()
{
    EditorFixture f;
    QVERIFY(f.load(QStringLiteral("<p>Start</p>")));
    f.focusAtEnd();
    const QString html = pastedHtmlOfSize(webFragment(), 1000000);
    QApplication::clipboard()->setMimeData(pastedData(html));
    ScriptedMessageBoxes boxes;

    QTest::keyClick(f.editor(), Qt::Key_V, Qt::ControlModifier);

    // Any box would mean that the paste was treated as too large.
    QVERIFY(boxes.requests.isEmpty());
    const QString edited = f.html();
    // The fragment is repeated to reach the size, so equal counts of one sentence show that no
    // repetition was lost along the way.
    QCOMPARE(edited.count(QLatin1String("Spring walks along the river")),
             html.count(QLatin1String("Spring walks along the river")));
    QVERIFY(edited.contains(QLatin1String("<h2")));
    verifyNothingOutOfPlace(edited);
}

EDITOR_TEST_MAIN(TestTextEditor)
#include "tst_texteditor.moc"
