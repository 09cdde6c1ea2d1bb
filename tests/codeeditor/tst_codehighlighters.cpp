/*
 * Runs four syntax highlighters over small documents and turns what they leave behind into plain
 * strings and numbers that a table can hold. Each row names a highlighter kind and its lines, and
 * gives for each line a colour mask, an end state and the recorded brace offsets. The table-driven
 * test attaches the highlighter, sets the text and compares all three lists. A second test edits
 * one line by hand to see what becomes of its brace list.
 */
#include "CodeEditor/Highlighter_HTACCESS.h"
#include "CodeEditor/Highlighter_HTML.h"
#include "CodeEditor/Highlighter_HTML2.h"
#include "CodeEditor/Highlighter_JS.h"
#include "CodeEditor/JSBlockData.h"
#include "EditorTestMain.h"

#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

namespace {

// The colours of the rows' masks, one letter per colour and weight; '.' is
// no colour.
QChar letterOf(const QTextCharFormat &format)
{
    // A format without a foreground counts as no colour; asking it for its colour would give a
    // default brush and hide the difference.
    if (!format.hasProperty(QTextFormat::ForegroundBrush))
        return QLatin1Char('.');
    const QString name = format.foreground().color().name();
    const bool bold = format.fontWeight() == QFont::Bold;
    static const QHash<QString, QChar> plain{{"#000080", 'k'}, {"#808080", 'c'}, {"#008000", 'g'},
                                             {"#800000", 's'}, {"#808000", 'o'}, {"#008080", 'i'},
                                             {"#32a9dd", 'e'}, {"#0000ff", 'b'}, {"#800080", 'm'},
                                             {"#000000", 'h'}, {"#ff0000", 'r'}};
    static const QHash<QString, QChar> strong{{"#000080", 'K'}, {"#0000ff", 'T'}};
    // Weight picks the table, so a bold colour that only the plain table knows gives '?' too. No
    // expected mask contains '?', so an unlisted colour fails the row.
    return (bold ? strong : plain).value(name, QLatin1Char('?'));
}

QString maskOf(const QTextBlock &block)
{
    // A block's length counts its closing separator, so one is taken off to get the number of
    // characters; an empty line gives an empty mask.
    QString mask(block.length() - 1, QLatin1Char('.'));
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        // The second bound keeps a range that reaches past the text from writing outside the mask.
        // Where ranges overlap, the later one wins.
        for (int i = range.start; i < range.start + range.length && i < mask.size(); ++i)
            mask[i] = letterOf(range.format);
    }
    return mask;
}

// The brace offsets recorded on the line, comma-separated; "-" when the line carries no list.
QString bracesOf(const QTextBlock &block)
{
    const auto *data = dynamic_cast<const JSBlockData *>(block.userData());
    if (!data)
        return QStringLiteral("-");
    // A list that exists but is empty joins to an empty string, which stays distinct from the "-"
    // of a line without one.
    QStringList offsets;
    for (int offset : data->bracePositions())
        offsets << QString::number(offset);
    return offsets.join(QLatin1Char(','));
}

// The numbers are the kinds that CodingTextEdit::setHighlighter takes as well. An unlisted kind
// gives null, and the test would then read an uncoloured document.
std::unique_ptr<QSyntaxHighlighter> highlighterOfKind(int kind, QTextDocument *document)
{
    switch (kind) {
    case 1:
        return std::make_unique<Highlighter_HTML>(document);
    case 2:
        return std::make_unique<Highlighter_JS>(document);
    case 4:
        return std::make_unique<Highlighter_HTACCESS>(document);
    case 5:
        return std::make_unique<Highlighter_HTML2>(document);
    }
    return nullptr;
}

// A document laid out as the code editor lays out its own: its changes reach the highlighter.
struct CodeDocument
{
    // The document takes ownership of the layout, so nothing here deletes it.
    CodeDocument() { document.setDocumentLayout(new QPlainTextDocumentLayout(&document)); }
    QTextDocument document;
};

QList<QTextBlock> blocksOf(const QTextDocument &document)
{
    QList<QTextBlock> blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        blocks << block;
    return blocks;
}

} // namespace

// The highlighters of the code editor over a document: the colours of each
// character, the state each line hands to the next, and the braces recorded
// for matching and folding.
class TestCodeHighlighters : public QObject
{
    Q_OBJECT

private slots:
    void linesAreColoured_data();
    void linesAreColoured();
    void aLineWithoutBracesKeepsItsList();
};

void TestCodeHighlighters::linesAreColoured_data()
{
    // Masks: k #000080, K #000080 bold, c #808080, g #008000, s #800000,
    // o #808000, i #008080, e #32a9dd, T #0000ff bold, b #0000ff,
    // m #800080, h #000000, r #ff0000, '.' no colour.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("masks");
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QStringList>("braces");

    // JavaScript.
    QTest::newRow("script: keyword, operators, string with an escaped quote, line comment")
        << 2 << QStringList{"var s = 'it\\'s'; // c"} << QStringList{"kkk...o.ssssssso.cccc"} << QList<int>{0}
        << QStringList{"-"};
    // One slash finds no partner on its line and stays uncoloured. In the second line the two
    // slashes at 2 and 6 enclose a string-coloured stretch of five characters.
    QTest::newRow("script: a slash between names starts a regular expression")
        << 2 << QStringList{"a / b", "a / b / c"} << QStringList{".....", "..sssss.."} << QList<int>{0, 0}
        << QStringList{"-", "-"};
    QTest::newRow("script: a decimal number is two numbers around an operator")
        << 2 << QStringList{"3.14"} << QStringList{"gogg"} << QList<int>{0} << QStringList{"-"};
    QTest::newRow("script: known identifiers")
        << 2 << QStringList{"document.querySelector(x)"}
        << QStringList{"iiiiiiiio" + QString(13, 'i') + "..."} << QList<int>{0} << QStringList{"-"};
    // State 4 tells the next line that it begins inside a block comment. The third line finds the
    // end after eight characters, colours the rest as code and hands on 0.
    QTest::newRow("script: a block comment over three lines, code after it")
        << 2 << QStringList{"a /* one", "two", "three */ var x"}
        << QStringList{"..cccccc", "ccc", "cccccccc.kkk.."} << QList<int>{4, 4, 0}
        << QStringList{"-", "-", "-"};
    // Each open brace adds 16 to the state, which leaves the numbers below 16 for what kind of
    // text the line ends in. The '{' stands at offset 13, so the line ends with 16, and the '}'
    // brings it back to 0.
    QTest::newRow("script: braces raise and lower the depth")
        << 2 << QStringList{"function f() {", "}"} << QStringList{"kkkkkkkk......", "."} << QList<int>{16, 0}
        << QStringList{"13", "0"};
    // In the second line the comment takes offsets 0 to 6 with its brace, so only the pair at 11
    // and 12 is recorded, and that pair leaves the depth at 0.
    QTest::newRow("script: braces in strings and comments are not recorded")
        << 2 << QStringList{"s = '{'; // }", "/* { */ if {}"} << QStringList{"..o.ssso.cccc", "ccccccc.kk..."}
        << QList<int>{0, 0} << QStringList{"-", "11,12"};
    // The first line ends at -16. Had the second line counted on from there, its '{' would give 0;
    // the expected 16 shows that it starts from 0.
    QTest::newRow("script: a depth below zero starts the next line afresh")
        << 2 << QStringList{"}", "{"} << QStringList{".", "."} << QList<int>{-16, 16}
        << QStringList{"0", "0"};

    // .htaccess.
    QTest::newRow("htaccess: a rewrite rule and a comment")
        << 4 << QStringList{"RewriteRule ^(.*)$ index.php [L] # c"}
        << QStringList{"kkkkkkkkkkk.o.oo.o......o........ccc"} << QList<int>{0} << QStringList{"-"};
    QTest::newRow("htaccess: a lone pair of slashes is a regular expression")
        << 4 << QStringList{"/x/"} << QStringList{"sss"} << QList<int>{0} << QStringList{"-"};
    QTest::newRow("htaccess: a slash and an asterisk are two operators")
        << 4 << QStringList{"/*", "x"} << QStringList{"oo", "."} << QList<int>{0, 0} << QStringList{"-", "-"};
    QTest::newRow("htaccess: JavaScript words are no directives")
        << 4 << QStringList{"var document"} << QStringList{"............"} << QList<int>{0}
        << QStringList{"-"};

    // HTML tags.
    QTest::newRow("html: a tag over two lines")
        << 1 << QStringList{"<div class=\"a\"", "id=\"b\">text"}
        << QStringList{"eKKKTTTTTTTggg", "TTTggge...."} << QList<int>{1, 0} << QStringList{"-", "-"};
    // State 3 stands for an open attribute value, unlike the 1 of a tag left open between
    // attributes, so the next line goes on in the value's colour up to the quote.
    QTest::newRow("html: an attribute value across a line break")
        << 1 << QStringList{"<a href=\"x", "y\" title>"} << QStringList{"eKTTTTTTgg", "ggTTTTTTe"}
        << QList<int>{3, 0} << QStringList{"-", "-"};
    QTest::newRow("html: upper-case element names keep the inside-tag colour")
        << 1 << QStringList{"<DIV>", "</p><!DOCTYPE html>"} << QStringList{"eTTTe", "eeKeeeKKKKKKKTTTTTe"}
        << QList<int>{0, 0} << QStringList{"-", "-"};
    QTest::newRow("html: a comment over two lines")
        << 1 << QStringList{"a <!-- <b>", "c --> d"} << QStringList{"..cccccccc", "ccccc.."}
        << QList<int>{2, 0} << QStringList{"-", "-"};
    // Here 4 means inside a script, and the brace depth is added as in plain JavaScript: 20 is 16
    // for one open brace plus 4. The '}' line falls back to 4, and the end tag to 0.
    QTest::newRow("html: a script block over four lines")
        << 1 << QStringList{"<script>if (a) {", "b = {};", "}", "</script>"}
        << QStringList{"ommmmmmokkmmmmmm", "mmommmo", "m", "mmmmmmmmm"} << QList<int>{20, 20, 4, 0}
        << QStringList{"15", "4,5", "0", "-"};
    QTest::newRow("html: script colours cover a tag start inside a script")
        << 1 << QStringList{"<script>a<b"} << QStringList{"ommmmmmomom"} << QList<int>{4} << QStringList{"-"};

    // HTML with PHP and scripts.
    QTest::newRow("page: PHP stays blue until its end across lines")
        << 5 << QStringList{"<?php echo 1;", "$a = 2; ?> <p>"}
        << QStringList{QString(13, 'b'), "bbbbbbbbbbhhhh"} << QList<int>{4, 0} << QStringList{"-", "-"};
    QTest::newRow("page: a comment start inside PHP opens no comment")
        << 5 << QStringList{"<?php <!-- x"} << QStringList{"bbbbbbhhhhhh"} << QList<int>{0}
        << QStringList{"-"};
    QTest::newRow("page: a PHP start inside a comment opens no PHP")
        << 5 << QStringList{"<!-- <?php --> x"} << QStringList{QString(14, 'g') + "hh"} << QList<int>{0}
        << QStringList{"-"};
    // For this kind 7 means inside a script, and it carries no brace depth. The end tag is still
    // coloured as script, and the text after it returns to the HTML colour with state 0.
    QTest::newRow("page: script words, strings and comments, then HTML after the script")
        << 5
        << QStringList{"<script>", "document.write(\"a\"); // c", "var u = \"http://x.test/\";",
                       "</script> y"}
        << QStringList{"mmmmmmmm", "oooooooommmmmmmrrrmmmgggg", "kkkmmmmmrrrrrr" + QString(11, 'g'),
                       "mmmmmmmmmhh"}
        << QList<int>{7, 7, 7, 0} << QStringList{"-", "-", "-", "-"};
    QTest::newRow("page: an upper-case script tag starts no script")
        << 5 << QStringList{"<SCRIPT>x"} << QStringList{"hhhhhhhhh"} << QList<int>{0} << QStringList{"-"};
    QTest::newRow("page: a word ending in a keyword is no keyword")
        << 5 << QStringList{"<script>", "notif if"} << QStringList{"mmmmmmmm", "mmmmmmkk"} << QList<int>{7, 7}
        << QStringList{"-", "-"};
    // State 8 is a block comment inside a script; its end returns to 7, not to 0, because the
    // script is still open. The braces after it leave "-", as this kind records no list.
    QTest::newRow("page: a script block comment continues on the next line")
        << 5 << QStringList{"<script>/* a", "b */ c {}"} << QStringList{"mmmmmmmmgggg", "ggggmmmmm"}
        << QList<int>{8, 7} << QStringList{"-", "-"};
}

void TestCodeHighlighters::linesAreColoured()
{
    QFETCH(int, kind);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, masks);
    QFETCH(QList<int>, states);
    QFETCH(QStringList, braces);
    CodeDocument code;
    QTextDocument &document = code.document;
    // Declared after the document, so it is destroyed first and takes itself off its parent. In
    // the other order the document would delete it and the pointer would delete it again.
    const std::unique_ptr<QSyntaxHighlighter> highlighter = highlighterOfKind(kind, &document);
    // The highlighter is attached while the document is still empty, so this change colours the
    // text at once and the blocks can be read without running the event loop.
    document.setPlainText(lines.join(QLatin1Char('\n')));
    QStringList actualMasks;
    QList<int> actualStates;
    QStringList actualBraces;
    for (const QTextBlock &block : blocksOf(document)) {
        actualMasks << maskOf(block);
        actualStates << block.userState();
        actualBraces << bracesOf(block);
    }
    QCOMPARE(actualMasks, masks);
    QCOMPARE(actualStates, states);
    QCOMPARE(actualBraces, braces);
}

// A line that loses all its braces keeps the list it had, and the list is replaced as soon as the
// line holds a brace again. The offsets 7 and 14 are those of "if (a) { b(); }".
void TestCodeHighlighters::aLineWithoutBracesKeepsItsList()
{
    CodeDocument code;
    QTextDocument &document = code.document;
    Highlighter_JS highlighter(&document);
    document.setPlainText(QStringLiteral("if (a) { b(); }\nc();"));
    const QTextBlock line = document.firstBlock();
    QCOMPARE(bracesOf(line), QStringLiteral("7,14"));

    QTextCursor cursor(line);
    // The selection stops before the line break, so the insertion replaces the text within the
    // same block, and the block keeps its user data.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(QStringLiteral("if (a) b();"));
    QCOMPARE(bracesOf(line), QStringLiteral("7,14"));
    QCOMPARE(bracesOf(line.next()), QStringLiteral("-"));

    // The cursor stands behind the eleven characters just inserted, so the space goes to offset 11
    // and the brace to 12, the only entry in the new list.
    cursor.insertText(QStringLiteral(" {"));
    QCOMPARE(bracesOf(line), QStringLiteral("12"));
}

// A Q_OBJECT class defined in a .cpp file needs its moc output included in that same file, after
// the class.
EDITOR_TEST_MAIN(TestCodeHighlighters)
#include "tst_codehighlighters.moc"
