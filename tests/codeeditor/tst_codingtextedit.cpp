/*
 * Drives a real CodingTextEdit through key presses, mouse presses, wheel events and its public
 * setters, and checks what a user would see. Fold markers are read back from the margin's pixels,
 * brace marks from the extra selections, and folding from the visibility of the text blocks. Most
 * tests build a ShownEditor, which fixes the order of font, text and highlighters. Helpers that
 * take a line count from 1, while Qt's block numbers count from 0. Brace marks and folding both
 * rest on lists that some highlighters store on the lines, so several tests switch or remove
 * highlighters between steps.
 */
#include "CodeEditor/CodingTextEdit.h"
#include "CodeEditor/Highlighter_JS.h"
#include "CodeEditor/SidebarWidget.h"
#include "EditorTestMain.h"

#include <QSignalSpy>
#include <QTextBlock>
#include <QWheelEvent>

namespace {

// The tests compare the editor's marks with these exact values, so a change of the editor's
// colours has to be made here as well.
const QColor CURRENT_LINE(255, 255, 192);
const QColor MATCHED(180, 238, 180);
const QColor UNMATCHED(224, 128, 128);

// The warnings Qt prints while it lives.
class WarningCapture
{
public:
    // The handler is a plain function pointer, so its state is static and only one capture may
    // live at a time: a second would store record itself as the previous handler, and record would
    // then call itself without end.
    WarningCapture()
    {
        sWarnings.clear();
        sPrevious = qInstallMessageHandler(&WarningCapture::record);
    }
    ~WarningCapture() { qInstallMessageHandler(sPrevious); }
    QStringList warnings() const { return sWarnings; }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // Warnings are kept and not passed on; every other message type goes to the handler that
        // was there before.
        if (type == QtWarningMsg)
            sWarnings << message;
        else if (sPrevious)
            sPrevious(type, context, message);
    }
    static inline QtMessageHandler sPrevious = nullptr;
    static inline QStringList sWarnings;
};

SidebarWidget *sidebarOf(const CodingTextEdit &editor)
{
    return editor.findChild<SidebarWidget *>();
}

// Repeats the editor's own rule for the column's width: the line height, or the width of a 'w' if
// that is larger. Finding markers, clicking them and the expected margin widths all depend on it.
int foldColumnWidth(const CodingTextEdit &editor)
{
    const QFontMetrics metrics(editor.font());
    return qMax(metrics.lineSpacing(), metrics.horizontalAdvance(QLatin1Char('w')));
}

// Where the text starts, from the editor's inner left edge.
int leftViewportMargin(const CodingTextEdit &editor)
{
    // Measured from the laid-out widgets, so it shows the margin in effect and not just a value
    // the editor reports.
    return editor.viewport()->geometry().left() - editor.contentsRect().left();
}

// Gives viewport coordinates. The marker helpers use the y values in the sidebar too, which needs
// both widgets to share their top edge.
QRect lineRect(const CodingTextEdit &editor, int line)
{
    return editor.cursorRect(QTextCursor(editor.document()->findBlockByNumber(line - 1)));
}

// The fold marker the margin shows beside a line, read from its pixels: 'O'
// an open block (a triangle pointing down, wider than high), 'F' a folded
// one (pointing right, higher than wide), '.' none.
QChar markerBeside(const CodingTextEdit &editor, int line)
{
    SidebarWidget *sidebar = sidebarOf(editor);
    if (sidebar->isHidden())
        return QLatin1Char('.');
    const QImage image = sidebar->grab().toImage();
    const int column = foldColumnWidth(editor);
    const QRect square(sidebar->width() - column, lineRect(editor, line).top(), column, column);
    QRect drawn;
    // Lines near the bottom can have a square that reaches below the image, so the rows are
    // bounded by its height.
    for (int y = square.top(); y <= square.bottom() && y < image.height(); ++y) {
        for (int x = square.left(); x <= square.right(); ++x) {
            // Only pixels darker than this grey count, so a light margin background does not
            // become part of the shape.
            if (qGray(image.pixel(x, y)) < 224)
                drawn |= QRect(x, y, 1, 1);
        }
    }
    if (drawn.isEmpty())
        return QLatin1Char('.');
    if (drawn.width() > drawn.height())
        return QLatin1Char('O');
    // Equal sides fit neither triangle. The '?' matches no expected string, so an unclear drawing
    // fails the test.
    return drawn.height() > drawn.width() ? QLatin1Char('F') : QLatin1Char('?');
}

QString markersOf(const CodingTextEdit &editor)
{
    QString markers;
    for (int line = 1; line <= editor.document()->blockCount(); ++line)
        markers += markerBeside(editor, line);
    return markers;
}

void clickMarker(CodingTextEdit &editor, int line)
{
    SidebarWidget *sidebar = sidebarOf(editor);
    // A press without a release is enough, so folding reacts to the press. The point lies in the
    // middle of the fold column, half its width from the sidebar's right edge.
    QTest::mousePress(
        sidebar, Qt::LeftButton, Qt::NoModifier,
        QPoint(sidebar->width() - foldColumnWidth(editor) / 2, lineRect(editor, line).center().y()));
}

QString hiddenLines(const CodingTextEdit &editor)
{
    QStringList hidden;
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
        if (!block.isVisible())
            hidden << QString::number(block.blockNumber() + 1);
    }
    return hidden.join(QLatin1Char(','));
}

// An editor as the code zones show it, with a font large enough for its
// fold markers to be told apart by their pixels.
struct ShownEditor
{
    // The highlighters are installed one after another on the finished text. With {2, 5}, kind 2
    // records its brace lists before kind 5 replaces it; with no kinds the editor stays without a
    // highlighter.
    explicit ShownEditor(const QString &text, const QList<int> &kinds = {})
    {
        QFont large = editor.font();
        large.setPointSize(20);
        editor.setFont(large);
        editor.setPlainText(text);
        for (int kind : kinds)
            editor.setHighlighter(kind);
        editor.resize(500, 400);
        editor.show();
    }
    CodingTextEdit editor;
};

struct MarkedCharacter
{
    int position;
    QColor color;
};

void sendWheel(CodingTextEdit &editor, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(editor.viewport()->rect().center());
    // Only the angle delta is filled in, as by an ordinary mouse wheel. The event lives on the
    // stack, so it is sent and handled at once; a posted event would have to be on the heap.
    QWheelEvent event(at, editor.viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(editor.viewport(), &event);
}

// A JavaScript highlighter that counts the lines it colours.
class CountingHighlighter : public Highlighter_JS
{
public:
    using Highlighter_JS::Highlighter_JS;
    int lines = 0;

protected:
    // Qt calls this once for each line it colours, including lines it reaches only because the
    // state before them changed, so the counter shows how far an edit spreads.
    void highlightBlock(const QString &text) override
    {
        ++lines;
        Highlighter_JS::highlightBlock(text);
    }
};

} // namespace

// The code editor as a widget: its margin with line numbers and fold markers,
// brace marks, folding, indentation, zoom and the choice of highlighter.
class TestCodingTextEdit : public QObject
{
    Q_OBJECT

private slots:
    void fontIsFixedPitchWithTabsOfSixSpaces();
    void highlighterFollowsTheKind_data();
    void highlighterFollowsTheKind();
    void foldMarkersShowFoldableBlocks_data();
    void foldMarkersShowFoldableBlocks();
    void aClickOnTheMarkerFoldsAndUnfolds();
    void marksFollowTheCursor_data();
    void marksFollowTheCursor();
    void staleBraceOffsetsStayInsideTheirLine();
    void aTextTypedWithoutBraceListsHasNoMarks();
    void tabKeysIndentWholeLines_data();
    void tabKeysIndentWholeLines();
    void ctrlWheelZooms_data();
    void ctrlWheelZooms();
    void marginWidthFollowsLinesAndOptions_data();
    void marginWidthFollowsLinesAndOptions();
    void everyChangeOfTheTextIsAnnounced();
    void typingInAStringRecoloursThatLineAlone();
};

void TestCodingTextEdit::fontIsFixedPitchWithTabsOfSixSpaces()
{
    CodingTextEdit editor;
    // QFontInfo describes the font actually in use, whereas the QFont would only repeat what was
    // asked for.
    QVERIFY(QFontInfo(editor.font()).fixedPitch());
    QCOMPARE(editor.tabStopDistance(), 6 * QFontMetricsF(editor.font()).horizontalAdvance(QLatin1Char(' ')));
}

void TestCodingTextEdit::highlighterFollowsTheKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("highlighter");
    QTest::newRow("0: none") << 0 << "";
    QTest::newRow("1: HTML tags") << 1 << "Highlighter_HTML";
    QTest::newRow("2: JavaScript, the same kind again keeps it") << 2 << "Highlighter_JS";
    QTest::newRow("3: none") << 3 << "";
    QTest::newRow("4: .htaccess") << 4 << "Highlighter_HTACCESS";
    QTest::newRow("5: HTML with PHP and scripts") << 5 << "Highlighter_HTML2";
    QTest::newRow("6: none") << 6 << "";
}

void TestCodingTextEdit::highlighterFollowsTheKind()
{
    QFETCH(int, kind);
    QFETCH(QString, highlighter);
    CodingTextEdit editor;
    editor.setHighlighter(2);
    // The pointer turns null when the highlighter is deleted. A raw pointer could by chance equal
    // a new highlighter placed at the same address and spoil the last comparison.
    const QPointer<QSyntaxHighlighter> first = editor.document()->findChild<QSyntaxHighlighter *>();
    QVERIFY(first);
    editor.setHighlighter(kind);
    // The kind is reported back even where it installs nothing, as with 3 and 6.
    QCOMPARE(editor.highlighterKind(), kind);
    const QList<QSyntaxHighlighter *> installed = editor.document()->findChildren<QSyntaxHighlighter *>();
    if (highlighter.isEmpty()) {
        QVERIFY(installed.isEmpty());
        return;
    }
    QCOMPARE(installed.size(), 1);
    QCOMPARE(QString::fromLatin1(installed.first()->metaObject()->className()), highlighter);
    // Asking for kind 2 again must keep the object. For any other kind the old one is gone, so the
    // comparison is with null and has to be false.
    QCOMPARE(installed.first() == first, kind == 2);
}

void TestCodingTextEdit::foldMarkersShowFoldableBlocks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QString>("markers");
    QTest::newRow("a block over four lines can be folded") << "{\n a\n b\n}" << QList<int>{2} << "O...";
    // Folding hides the lines between the two braces and leaves both brace lines visible, so a
    // block closed on the next line has nothing to hide.
    QTest::newRow("a block closed on the next line cannot") << "{\n}\nx" << QList<int>{2} << "...";
    QTest::newRow("nested blocks") << "a {\n b {\n  c\n }\n}" << QList<int>{2} << "OO...";
    QTest::newRow("braces in strings and comments do not count")
        << "s = '{';\n// {\nx\n}" << QList<int>{2} << "....";
    QTest::newRow("a script block of an HTML text")
        << "<script>\nif (a) {\n b();\n c();\n}\n</script>" << QList<int>{1} << ".O....";
    // Kind 5 records no brace lists but leaves those of kind 2 on their lines, so the marker
    // stays.
    QTest::newRow("the lists of kind 2 survive a switch to kind 5")
        << "{\n a\n b\n}" << QList<int>{2, 5} << "O...";
    QTest::newRow("a text only ever seen by kind 5 has none") << "{\n a\n b\n}" << QList<int>{5} << "....";
    QTest::newRow("a text only ever seen by kind 0 has none") << "{\n a\n b\n}" << QList<int>{} << "....";
}

void TestCodingTextEdit::foldMarkersShowFoldableBlocks()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, kinds);
    QFETCH(QString, markers);
    ShownEditor shown(text, kinds);
    CodingTextEdit &editor = shown.editor;
    QVERIFY(QTest::qWaitForWindowExposed(&editor, TEST_WAIT_MS));
    QCOMPARE(markersOf(editor), markers);
    // Each marked block folds and unfolds.
    for (int line = 1; line <= markers.size(); ++line) {
        if (markers.at(line - 1) != QLatin1Char('O'))
            continue;
        // The click runs the whole path from sidebar to editor. Each block is unfolded before the
        // next is tried, so an outer fold never hides the marker of a nested one.
        clickMarker(editor, line);
        QVERIFY(editor.isFolded(line));
        QCOMPARE(markerBeside(editor, line), QLatin1Char('F'));
        clickMarker(editor, line);
        QCOMPARE(hiddenLines(editor), QString());
    }
    QCOMPARE(markersOf(editor), markers);
}

void TestCodingTextEdit::aClickOnTheMarkerFoldsAndUnfolds()
{
    ShownEditor shown(QString(), {2});
    CodingTextEdit &editor = shown.editor;
    QVERIFY(QTest::qWaitForWindowExposed(&editor, TEST_WAIT_MS));
    // Each round ends with Return, so after three of them the cursor stands on an empty fourth
    // line, which explains the four dots that follow.
    for (const char *line : {"{", " a", " b"}) {
        QTest::keyClicks(&editor, line);
        QTest::keyClick(&editor, Qt::Key_Return);
    }
    QCOMPARE(markersOf(editor), QStringLiteral("...."));
    // The marker appears with the closing brace, which adds no line.
    QTest::keyClick(&editor, Qt::Key_BraceRight);
    QCOMPARE(markersOf(editor), QStringLiteral("O..."));
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClicks(&editor, QStringLiteral("after"));

    const int secondLineTop = lineRect(editor, 2).top();
    clickMarker(editor, 1);
    QCOMPARE(hiddenLines(editor), QStringLiteral("2,3"));
    QVERIFY(editor.isFolded(1));
    QCOMPARE(markerBeside(editor, 1), QLatin1Char('F'));
    QCOMPARE(lineRect(editor, 4).top(), secondLineTop);

    clickMarker(editor, 1);
    QCOMPARE(hiddenLines(editor), QString());
    QVERIFY(!editor.isFolded(1));
    QCOMPARE(markersOf(editor), QStringLiteral("O...."));
    // Folding only hides lines. The single spaces show as well that Return copies no indentation,
    // since an inherited space before "b" would make two.
    QCOMPARE(editor.toPlainText(), QStringLiteral("{\n a\n b\n}\nafter"));
}

void TestCodingTextEdit::marksFollowTheCursor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("matching");
    QTest::addColumn<QList<int>>("matched");
    QTest::addColumn<QList<int>>("unmatched");
    QTest::newRow("after an unmatched closing brace")
        << "a }" << QList<int>{2} << 3 << false << true << QList<int>{} << QList<int>{2};
    QTest::newRow("on an opening brace whose partner exists")
        << "{\n x\n}" << QList<int>{2} << 0 << false << true << QList<int>{0, 5} << QList<int>{};
    QTest::newRow("after a closing brace whose partner exists")
        << "{\n x\n}" << QList<int>{2} << 6 << false << true << QList<int>{0, 5} << QList<int>{};
    QTest::newRow("on an unmatched opening brace")
        << "{ x" << QList<int>{2} << 0 << false << true << QList<int>{} << QList<int>{0};
    // The editor looks at the character before the cursor and at the one after it. At position 3
    // these are the '}' at 2 and the '{' at 3, so both pairs are marked: 0 with 2, and 3 with 5.
    QTest::newRow("between a closing and an opening brace: both")
        << "{ }{ }" << QList<int>{2} << 3 << false << true << QList<int>{0, 2, 3, 5} << QList<int>{};
    QTest::newRow("round brackets are not matched")
        << "( x )" << QList<int>{2} << 0 << false << true << QList<int>{} << QList<int>{};
    QTest::newRow("a text only ever seen by kind 5 has no marks")
        << "{ x }" << QList<int>{5} << 0 << false << true << QList<int>{} << QList<int>{};
    QTest::newRow("brace matching off")
        << "{ x }" << QList<int>{2} << 0 << false << false << QList<int>{} << QList<int>{};
    // Position 0 stands on a brace with matching switched on, so read-only alone accounts for the
    // empty list.
    QTest::newRow("read-only: not even the current line")
        << "{ x }" << QList<int>{2} << 0 << true << true << QList<int>{} << QList<int>{};
}

void TestCodingTextEdit::marksFollowTheCursor()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, kinds);
    QFETCH(int, cursor);
    QFETCH(bool, readOnly);
    QFETCH(bool, matching);
    QFETCH(QList<int>, matched);
    QFETCH(QList<int>, unmatched);
    ShownEditor shown(text, kinds);
    CodingTextEdit &editor = shown.editor;
    editor.setReadOnly(readOnly);
    editor.setBracketsMatchingEnabled(matching);
    QTextCursor moved(editor.document());
    moved.setPosition(cursor);
    editor.setTextCursor(moved);

    QList<QTextEdit::ExtraSelection> selections = editor.extraSelections();
    if (readOnly) {
        QVERIFY(selections.isEmpty());
        return;
    }
    QVERIFY(!selections.isEmpty());
    // The current line is expected first. Taking it out leaves only the brace marks for the loop
    // below.
    const QTextEdit::ExtraSelection currentLine = selections.takeFirst();
    QCOMPARE(currentLine.format.background().color(), CURRENT_LINE);
    QVERIFY(currentLine.format.property(QTextFormat::FullWidthSelection).toBool());
    QCOMPARE(currentLine.cursor.block().blockNumber(), editor.document()->findBlock(cursor).blockNumber());
    QList<int> actualMatched;
    QList<int> actualUnmatched;
    for (const QTextEdit::ExtraSelection &selection : qAsConst(selections)) {
        // Each brace mark covers exactly one character, so its start alone identifies the brace.
        QCOMPARE(selection.cursor.selectionEnd() - selection.cursor.selectionStart(), 1);
        const QColor color = selection.format.background().color();
        QVERIFY2(color == MATCHED || color == UNMATCHED, qPrintable(color.name()));
        (color == MATCHED ? actualMatched : actualUnmatched) << selection.cursor.selectionStart();
    }
    // Partners may come in either order, depending on which brace is at the cursor, so they are
    // sorted before comparing. No row expects more than one unmatched brace, so that list needs no
    // sorting.
    std::sort(actualMatched.begin(), actualMatched.end());
    QCOMPARE(actualMatched, matched);
    QCOMPARE(actualUnmatched, unmatched);
}

// Brace offsets can outlive the text they were recorded for. With the highlighter removed, an edit
// leaves the old offset on the line, and neither marks nor folding may take it for a brace or
// reach past the line's end.
void TestCodingTextEdit::staleBraceOffsetsStayInsideTheirLine()
{
    // Under kind 2 the second line closes the first one's block at once.
    ShownEditor shown(QStringLiteral("{\nx }\ny\n}"), {2, 0});
    CodingTextEdit &editor = shown.editor;
    QCOMPARE(markersOf(editor), QStringLiteral("...."));
    // Shortened with no highlighter, the second line keeps the offset of its
    // former brace, now at its end: only the last line closes the block.
    QTextCursor line(editor.document()->findBlockByNumber(1));
    line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    // The old brace stood at offset 2 of "x }". The new text "x " has a length of 2, so the offset
    // now points at the line break, position 4 of the document.
    line.insertText(QStringLiteral("x "));
    const QString text = QStringLiteral("{\nx \ny\n}");
    QCOMPARE(editor.toPlainText(), text);

    WarningCapture capture;
    // Puts the cursor at each position from the end, 8, down to 0, so the stale offset is met from
    // both sides. Qt warns when a text cursor is sent out of range, and the capture would record
    // that.
    for (int position = editor.document()->characterCount() - 1; position >= 0; --position) {
        QTextCursor moved(editor.document());
        moved.setPosition(position);
        editor.setTextCursor(moved);
    }
    QList<int> marked;
    for (const QTextEdit::ExtraSelection &selection : editor.extraSelections())
        marked << selection.cursor.selectionStart();
    // The loop ends at position 0. The first 0 is the current line, the second the '{', and 7 is
    // the '}' of the last line, its partner now that the stale offset no longer counts.
    QCOMPARE(marked, (QList<int>{0, 0, 7}));
    QCOMPARE(markersOf(editor), QStringLiteral("O..."));
    editor.toggleFold(1);
    QCOMPARE(hiddenLines(editor), QStringLiteral("2,3"));
    editor.toggleFold(1);
    QCOMPARE(hiddenLines(editor), QString());
    QCOMPARE(capture.warnings(), QStringList());
    QCOMPARE(editor.toPlainText(), text);
}

void TestCodingTextEdit::aTextTypedWithoutBraceListsHasNoMarks()
{
    // Braces are needed here: with round brackets the line would declare a function that returns a
    // ShownEditor.
    ShownEditor shown{QString()};
    CodingTextEdit &editor = shown.editor;
    QVERIFY(QTest::qWaitForWindowExposed(&editor, TEST_WAIT_MS));
    // Typed with no highlighter, then more under the page highlighter.
    QTest::keyClicks(&editor, QStringLiteral("{"));
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClicks(&editor, QStringLiteral(" a"));
    // The page highlighter is installed over text that no highlighter has seen and records no
    // lists of its own, so at no point does a line get one.
    editor.setHighlighter(5);
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClicks(&editor, QStringLiteral(" b"));
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClick(&editor, Qt::Key_BraceRight);
    QCOMPARE(editor.toPlainText(), QStringLiteral("{\n a\n b\n}"));
    QCOMPARE(markersOf(editor), QStringLiteral("...."));
    // Just after the '}', then on the '{': only the current line is marked.
    QCOMPARE(editor.extraSelections().size(), 1);
    editor.moveCursor(QTextCursor::Start);
    QCOMPARE(editor.extraSelections().size(), 1);
    // Without a foldable block on the line the call has to leave everything visible, even though
    // the text itself holds a matching pair.
    editor.toggleFold(1);
    QCOMPARE(hiddenLines(editor), QString());
}

void TestCodingTextEdit::tabKeysIndentWholeLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionEnd");
    // The cursor is before the 'd'. The tab goes to the line's start at 3, and the selection then
    // runs over the whole line, from 3 to 6, including the new tab.
    QTest::newRow("Tab without a selection indents the cursor's line and selects it")
        << "ab\ncd" << 4 << 4 << int(Qt::Key_Tab) << "ab\n\tcd" << 3 << 6;
    QTest::newRow("Tab over two lines indents both in one step")
        << "ab\ncd\nef" << 1 << 4 << int(Qt::Key_Tab) << "\tab\n\tcd\nef" << 0 << 7;
    // The anchor lies behind the position, so a selection made backwards is covered. The first
    // line loses one of its two tabs and the second its only one, which leaves six characters up
    // to the end of "cd".
    QTest::newRow("Shift+Tab removes one leading tab from each line")
        << "\t\tab\n\tcd\nef" << 7 << 0 << int(Qt::Key_Backtab) << "\tab\ncd\nef" << 0 << 6;
    QTest::newRow("Shift+Tab on lines without a tab changes only the selection")
        << "ab\ncd" << 1 << 1 << int(Qt::Key_Backtab) << "ab\ncd" << 0 << 2;
}

void TestCodingTextEdit::tabKeysIndentWholeLines()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(int, key);
    QFETCH(QString, result);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionEnd);
    ShownEditor shown(text);
    CodingTextEdit &editor = shown.editor;
    QTextCursor selection(editor.document());
    selection.setPosition(anchor);
    selection.setPosition(position, QTextCursor::KeepAnchor);
    editor.setTextCursor(selection);
    // Qt delivers Shift+Tab as a key of its own, Backtab, with the Shift modifier still set.
    QTest::keyClick(&editor, Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(editor.toPlainText(), result);
    QCOMPARE(editor.textCursor().selectionStart(), selectionStart);
    QCOMPARE(editor.textCursor().selectionEnd(), selectionEnd);
    // Setting the text at the start leaves no undo history, so an available undo step can only
    // come from the key, and a key that changes nothing must add none.
    QCOMPARE(editor.document()->isUndoAvailable(), result != text);
    // One undo has to restore the whole text, so indenting several lines must be a single step.
    editor.undo();
    QCOMPARE(editor.toPlainText(), text);
}

void TestCodingTextEdit::ctrlWheelZooms_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("turns");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("zoomed");
    const int ctrl = Qt::ControlModifier;
    // A full step would lead to 41, so the size is held at 40. The rows from 12 points show the
    // lower bound of 10 in the same way.
    QTest::newRow("from 38 up gives 40") << 38 << 120 << 1 << ctrl << 40;
    QTest::newRow("and stays at 40") << 38 << 120 << 2 << ctrl << 40;
    QTest::newRow("from 12 down gives 10") << 12 << -120 << 1 << ctrl << 10;
    QTest::newRow("and stays at 10") << 12 << -120 << 2 << ctrl << 10;
    QTest::newRow("one notch is 3 points") << 20 << 120 << 1 << ctrl << 23;
    // The delta of -40 divided by 20 gives -2, so 20 becomes 18. A notch of 120 would give 6 by
    // that rule, yet the row above expects 23, so the step is held at 3.
    QTest::newRow("a small turn is a twentieth of its delta") << 20 << -40 << 1 << ctrl << 18;
    QTest::newRow("without Ctrl the text scrolls") << 20 << 120 << 1 << int(Qt::NoModifier) << 20;
    QTest::newRow("with Ctrl and Shift it does not zoom")
        << 20 << 120 << 1 << int(ctrl | Qt::ShiftModifier) << 20;
}

void TestCodingTextEdit::ctrlWheelZooms()
{
    QFETCH(int, pointSize);
    QFETCH(int, delta);
    QFETCH(int, turns);
    QFETCH(int, modifiers);
    QFETCH(int, zoomed);
    ShownEditor shown(QStringLiteral("a\tb\nc"));
    CodingTextEdit &editor = shown.editor;
    QFont font = editor.font();
    font.setPointSize(pointSize);
    editor.setFont(font);
    for (int turn = 0; turn < turns; ++turn)
        sendWheel(editor, delta, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(editor.font().pointSize(), zoomed);
    const QFontMetrics metrics(editor.font());
    // Two lines of text take a number column two 'w' wide, and the fold column is added. Both
    // follow the font, so the margin has to be worked out again after a zoom.
    QCOMPARE(leftViewportMargin(editor),
             2 * metrics.horizontalAdvance(QLatin1Char('w')) + foldColumnWidth(editor));
    // The tab distance is compared only where the wheel changed the font; the other rows say
    // nothing about it after a plain setFont.
    if (zoomed != pointSize)
        QCOMPARE(editor.tabStopDistance(),
                 6 * QFontMetricsF(editor.font()).horizontalAdvance(QLatin1Char(' ')));
}

void TestCodingTextEdit::marginWidthFollowsLinesAndOptions_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<bool>("folding");
    QTest::addColumn<int>("digits");
    // The number column is one 'w' wider than the digits of the line count less one: 10 lines give
    // 9, one digit, so two; 11 lines give 10, two digits, so three.
    QTest::newRow("9 lines: two digits") << 9 << true << false << 2;
    QTest::newRow("10 lines: two digits") << 10 << true << false << 2;
    QTest::newRow("11 lines: three digits") << 11 << true << false << 3;
    QTest::newRow("100 lines: three digits") << 100 << true << false << 3;
    QTest::newRow("101 lines: four digits") << 101 << true << false << 4;
    QTest::newRow("folding alone: the fold column") << 5 << false << true << 0;
    QTest::newRow("numbers and folding") << 5 << true << true << 2;
    QTest::newRow("both off: no margin") << 5 << false << false << 0;
}

void TestCodingTextEdit::marginWidthFollowsLinesAndOptions()
{
    QFETCH(int, lines);
    QFETCH(bool, numbers);
    QFETCH(bool, folding);
    QFETCH(int, digits);
    // A text of n lines has n - 1 line breaks, so the lines are all empty and only their count
    // matters.
    ShownEditor shown(QString(lines - 1, QLatin1Char('\n')));
    CodingTextEdit &editor = shown.editor;
    editor.setLineNumbersVisible(numbers);
    editor.setCodeFoldingEnabled(folding);
    const int width = digits * QFontMetrics(editor.font()).horizontalAdvance(QLatin1Char('w')) +
                      (folding ? foldColumnWidth(editor) : 0);
    QCOMPARE(leftViewportMargin(editor), width);
    QCOMPARE(sidebarOf(editor)->isVisible(), width > 0);
    // With both options off the sidebar is hidden and its width has no meaning, so it is compared
    // only while it is shown.
    if (width > 0)
        QCOMPARE(sidebarOf(editor)->width(), width);
}

void TestCodingTextEdit::everyChangeOfTheTextIsAnnounced()
{
    ShownEditor shown(QStringLiteral("{\n a\n b\n}"));
    CodingTextEdit &editor = shown.editor;
    // The spy is connected after the editor got its text, so the setup is not counted.
    QSignalSpy modified(&editor, &CodingTextEdit::modified);
    // Installing a highlighter colours the text at once, without changing it.
    editor.setHighlighter(2);
    QCOMPARE(markersOf(editor), QStringLiteral("O..."));
    // Delivers posted events now, so that an announcement queued by the highlighter's installation
    // would still be counted.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(modified.count(), 0);

    QTest::keyClicks(&editor, QStringLiteral("ab"));
    // Each typed character is announced separately, while replacing the whole text or indenting a
    // line adds just one signal each.
    QCOMPARE(modified.count(), 2);
    editor.setPlainText(QStringLiteral("x"));
    QCOMPARE(modified.count(), 3);
    QTest::keyClick(&editor, Qt::Key_Tab);
    QCOMPARE(modified.count(), 4);
    QCOMPARE(editor.toPlainText(), QStringLiteral("\tx"));
}

void TestCodingTextEdit::typingInAStringRecoloursThatLineAlone()
{
    QStringList script;
    // Each line closes its own string and braces, so it hands the same state to the next line
    // whatever stands inside the string.
    for (int line = 1; line <= 5000; ++line)
        script << QStringLiteral("var s%1 = \"line %1\"; if (s%1) { f(s%1); }").arg(line);
    ShownEditor shown(script.join(QLatin1Char('\n')));
    CodingTextEdit &editor = shown.editor;
    // The editor was given no highlighter kind, so this is the only one on the document. Declared
    // after the editor, it is destroyed before the document that is its parent.
    CountingHighlighter highlighter(editor.document());
    // Colours the whole text immediately. Attaching to a filled document only schedules a pass for
    // the event loop, which could otherwise fall into the count below.
    highlighter.rehighlight();
    QCOMPARE(highlighter.lines, 5000);

    const QTextBlock tenth = editor.document()->findBlockByNumber(9);
    QTextCursor inString(tenth);
    inString.setPosition(tenth.position() + tenth.text().indexOf(QLatin1Char('"')) + 2);
    editor.setTextCursor(inString);
    highlighter.lines = 0;
    QTest::keyClick(&editor, Qt::Key_X);
    // Qt goes on to the next line only if the edited line's end state changed. One coloured line
    // out of 5000 shows that typing costs the same however long the text is.
    QCOMPARE(highlighter.lines, 1);
    QCOMPARE(tenth.text(), QStringLiteral("var s10 = \"lxine 10\"; if (s10) { f(s10); }"));
}

EDITOR_TEST_MAIN(TestCodingTextEdit)
#include "tst_codingtextedit.moc"
