/*
 * Checks the text that CSS blocks turn into: the declarations of one block, the rules of a block
 * with nested ones, the rules of a selector with its three states, and the conversion of text
 * properties to CSS values. Many rows carry a function that fills an empty block, together with
 * the exact text expected; the test creates the block, runs the function and compares. Full
 * strings are compared because the order of declarations and rules is part of what is checked.
 * Each test works on blocks of its own, so the rows don't influence each other.
 */
#include "AppTestMain.h"
#include "ColorUtils.h"
#include "FormatTextProperties.h"
#include "Properties/WColorRGBA.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/GenerationPage/CssHelpers.h"
#include "WebSynchronization/GenerationPage/CssSelectorBlocks.h"

#include <functional>

using BlockBuilder = std::function<void(CssBlock &)>;
using SelectorBuilder = std::function<void(CssSelectorBlocks &)>;
// Test columns are kept as QVariant values, so addColumn and QFETCH need the function types
// registered as metatypes. The declarations have to stand outside any namespace and before the
// first use.
Q_DECLARE_METATYPE(BlockBuilder)
Q_DECLARE_METATYPE(SelectorBuilder)

class TestCssBlock : public QObject
{
    Q_OBJECT

private slots:
    void declarations_data();
    void declarations();
    void writtenRules_data();
    void writtenRules();
    void selectorRules_data();
    void selectorRules();
    void blockOfState_data();
    void blockOfState();
    void copiesAreIndependent();
    void textProperty_data();
    void textProperty();
    void textFormat();
};

void TestCssBlock::declarations_data()
{
    QTest::addColumn<BlockBuilder>("build");
    QTest::addColumn<QString>("expected");
    // Taking the builder as a BlockBuilder converts each lambda to the column's type before it is
    // streamed into the row. A lambda streamed directly would have a type of its own, which the
    // column doesn't accept.
    auto row = [](const char *name, BlockBuilder b, const char *expected) {
        QTest::newRow(name) << b << QString::fromUtf8(expected);
    };
    row(
        "empty block", [](CssBlock &) {}, "");
    row(
        "properties come out sorted by name",
        [](CssBlock &b) {
            b.setProperty(QStringLiteral("width"), QStringLiteral("300px"));
            b.setProperty(QStringLiteral("left"), QStringLiteral("0px"));
            b.setProperty(QStringLiteral("top"), QStringLiteral("20px"));
            b.setProperty(QStringLiteral("height"), QStringLiteral("100px"));
        },
        "height:100px;left:0px;top:20px;width:300px;");
    // Capital letters have lower codes than small ones, Z being 90 and a being 97, so Z comes
    // first although the alphabet has it last.
    row(
        "sorting is case-sensitive by code unit",
        [](CssBlock &b) {
            b.setProperty(QStringLiteral("b"), QStringLiteral("1"));
            b.setProperty(QStringLiteral("Z"), QStringLiteral("2"));
            b.setProperty(QStringLiteral("a"), QStringLiteral("3"));
        },
        "Z:2;a:3;b:1;");
    // The second call leaves out the flag, and that clears it: the important mark of the first
    // call does not survive with the new value.
    row(
        "a second set keeps only the second value and flag",
        [](CssBlock &b) {
            b.setProperty(QStringLiteral("color"), QStringLiteral("red"), true);
            b.setProperty(QStringLiteral("color"), QStringLiteral("blue"));
        },
        "color:blue;");
    row(
        "important values",
        [](CssBlock &b) { b.setProperty(QStringLiteral("position"), QStringLiteral("fixed"), true); },
        "position:fixed !important;");
    // A property with an empty value loses its name and colon but keeps its semicolon, so a block
    // with such a property isn't the same as an empty one. Here a gives ";" and b gives "b:x;".
    row(
        "an empty value leaves an empty piece",
        [](CssBlock &b) {
            b.setProperty(QStringLiteral("a"), QString());
            b.setProperty(QStringLiteral("b"), QStringLiteral("x"));
        },
        ";b:x;");
    row(
        "a lone empty value is one empty piece",
        [](CssBlock &b) { b.setProperty(QStringLiteral("a"), QString()); }, ";");
    row(
        "an empty value before the filters",
        [](CssBlock &b) {
            b.setProperty(QStringLiteral("a"), QString());
            b.addFilter(QStringLiteral("blur(1px)"));
        },
        ";filter:blur(1px);");
    row(
        "removed property is gone",
        [](CssBlock &b) {
            b.setProperty(QStringLiteral("left"), QStringLiteral("1px"));
            b.setProperty(QStringLiteral("top"), QStringLiteral("2px"));
            // removeProperty returns how many properties it removed, so the second call gives 0
            // and is no error. When a QCOMPARE fails in here it leaves the lambda alone; the
            // calling test goes on with its own comparisons.
            QCOMPARE(b.removeProperty(QStringLiteral("left")), 1);
            QCOMPARE(b.removeProperty(QStringLiteral("left")), 0);
        },
        "top:2px;");
    row(
        "filters only", [](CssBlock &b) { b.addFilter(QStringLiteral("blur(3px)")); }, "filter:blur(3px);");
    // Drop shadows are set apart from the other filters. Blur and grayscale come out last added
    // first, then the shadow follows, though it was added between them. The order matters in CSS,
    // where each filter works on the result of the one before it.
    row(
        "other filters reversed, drop shadows last in order",
        [](CssBlock &b) {
            b.addFilter(QStringLiteral("blur(2px)"));
            b.addFilter(QStringLiteral("drop-shadow(a)"));
            b.addFilter(QStringLiteral("grayscale(1)"));
        },
        "filter:grayscale(1) blur(2px) drop-shadow(a);");
    // Both groups at once: sepia then blur is reversed to blur, sepia, while shadows a and b keep
    // the order in which they were added.
    row(
        "two drop shadows keep their order",
        [](CssBlock &b) {
            b.addFilter(QStringLiteral("drop-shadow(a)"));
            b.addFilter(QStringLiteral("sepia(1)"));
            b.addFilter(QStringLiteral("drop-shadow(b)"));
            b.addFilter(QStringLiteral("blur(1px)"));
        },
        "filter:blur(1px) sepia(1) drop-shadow(a) drop-shadow(b);");
    // The filter is appended after the sorted properties and is not sorted among them: by name,
    // "filter" would come before "z-index".
    row(
        "filter comes after the properties",
        [](CssBlock &b) {
            b.addFilter(QStringLiteral("blur(0)"));
            b.setProperty(QStringLiteral("z-index"), QStringLiteral("3"));
        },
        "z-index:3;filter:blur(0);");
}

void TestCssBlock::declarations()
{
    QFETCH(BlockBuilder, build);
    QFETCH(QString, expected);
    CssBlock block;
    build(block);
    QCOMPARE(block.declarations(), expected);
    // The expectation is read from the expected text, so a row that set a plain property called
    // filter through setProperty would confuse this check.
    QCOMPARE(block.hasFilters(), expected.contains(QLatin1String("filter:")));
}

// Collects in a string what a write function sends to a stream. The stream is flushed before the
// text is returned, so that nothing is still held back in it.
static QString written(const std::function<void(QTextStream &)> &write)
{
    QString text;
    QTextStream stream(&text);
    write(stream);
    stream.flush();
    return text;
}

void TestCssBlock::writtenRules_data()
{
    QTest::addColumn<BlockBuilder>("build");
    QTest::addColumn<QString>("expected");
    // Builds a block with a single declaration. The rows capture this helper by value, since their
    // functions run later in writtenRules(), when the variables of this function are gone.
    auto nested = [](const char *property) {
        CssBlock b;
        b.setProperty(QString::fromLatin1(property), QStringLiteral("1px"));
        return b;
    };
    // Without declarations not even an empty pair of braces is written.
    QTest::newRow("no declarations writes no rule") << BlockBuilder([](CssBlock &) {}) << QString();
    QTest::newRow("one rule per line")
        << BlockBuilder([](CssBlock &b) { b.setProperty(QStringLiteral("top"), QStringLiteral("0px")); })
        << QStringLiteral(".comp_4{top:0px;}\n");
    // The outer block has no declarations and so gets no rule, but its nested blocks are still
    // visited. They come out sorted, a before p, although p was set first.
    QTest::newRow("empty block still writes its nested rules, in sub-selector order")
        << BlockBuilder([nested](CssBlock &b) {
               b.setNestedBlock(QStringLiteral("p"), nested("margin"));
               b.setNestedBlock(QStringLiteral("a"), nested("padding"));
           })
        << QStringLiteral(".comp_4 a{padding:1px;}\n.comp_4 p{margin:1px;}\n");
    QTest::newRow("a nested block replaces the earlier one of its sub-selector")
        << BlockBuilder([nested](CssBlock &b) {
               b.setNestedBlock(QStringLiteral("a"), nested("padding"));
               b.setNestedBlock(QStringLiteral("a"), nested("margin"));
           })
        << QStringLiteral(".comp_4 a{margin:1px;}\n");
    // A block's own rule comes before those nested in it, and the selector grows by one part at
    // each level: .comp_4 div, then .comp_4 div span.
    QTest::newRow("deeper nesting joins selectors with blanks") << BlockBuilder([nested](CssBlock &b) {
        CssBlock inner = nested("width");
        inner.setNestedBlock(QStringLiteral("span"), nested("height"));
        b.setNestedBlock(QStringLiteral("div"), inner);
    }) << QStringLiteral(".comp_4 div{width:1px;}\n.comp_4 div span{height:1px;}\n");
}

void TestCssBlock::writtenRules()
{
    QFETCH(BlockBuilder, build);
    QFETCH(QString, expected);
    CssBlock block;
    build(block);
    // The selector belongs to the call and not to the block, so one block could be written under
    // different selectors.
    QCOMPARE(written([&](QTextStream &s) { block.write(s, QStringLiteral(".comp_4")); }), expected);
}

void TestCssBlock::selectorRules_data()
{
    QTest::addColumn<SelectorBuilder>("build");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty selector writes nothing")
        << SelectorBuilder([](CssSelectorBlocks &) {}) << QString();
    // The states are filled in reverse to show that the state number decides the order of the
    // output. Hover and active rules weigh the same in CSS and a pressed element is usually
    // hovered too, so active has to come last to win.
    QTest::newRow("plain, hover and active in that order") << SelectorBuilder([](CssSelectorBlocks &s) {
        s.block(2)->setProperty(QStringLiteral("color"), QStringLiteral("red"));
        s.block(1)->setProperty(QStringLiteral("color"), QStringLiteral("blue"));
        s.block(0)->setProperty(QStringLiteral("color"), QStringLiteral("black"));
    }) << QStringLiteral(".comp_4{color:black;}\n.comp_4:hover{color:blue;}\n.comp_4:active{color:red;}\n");
    // With a nested block, the state belongs to the first sub-selector and not to the component:
    // the rule applies when the link is hovered, not when the pointer is anywhere over .comp_4.
    // The deeper b is added behind the suffix and gets none of its own.
    QTest::newRow("state suffix goes after the sub-selector, not on deeper rules")
        << SelectorBuilder([](CssSelectorBlocks &s) {
               CssBlock deeper;
               deeper.setProperty(QStringLiteral("width"), QStringLiteral("2px"));
               CssBlock link;
               link.setProperty(QStringLiteral("color"), QStringLiteral("red"));
               link.setNestedBlock(QStringLiteral("b"), deeper);
               s.block(1)->setNestedBlock(QStringLiteral("a"), link);
           })
        << QStringLiteral(".comp_4 a:hover{color:red;}\n.comp_4 a:hover b{width:2px;}\n");
}

void TestCssBlock::selectorRules()
{
    QFETCH(SelectorBuilder, build);
    QFETCH(QString, expected);
    CssSelectorBlocks blocks;
    build(blocks);
    QCOMPARE(written([&](QTextStream &s) { blocks.write(s, QStringLiteral(".comp_4")); }), expected);
}

void TestCssBlock::blockOfState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("exists");
    QTest::newRow("plain") << 0 << true;
    QTest::newRow("hover") << 1 << true;
    QTest::newRow("active") << 2 << true;
    // Valid states run from 0 to 2. For a number on either side block() returns a null pointer, so
    // code that passes on a state it has not checked must test the result before using it.
    QTest::newRow("three is none") << 3 << false;
    QTest::newRow("negative is none") << -1 << false;
}

void TestCssBlock::blockOfState()
{
    QFETCH(int, state);
    QFETCH(bool, exists);
    CssSelectorBlocks blocks;
    QCOMPARE(blocks.block(state) != nullptr, exists);
}

// Since block() gives out pointers for changing a block, a copy that shared its blocks with the
// original would change both. Each object is altered after copying, and the values 1px, 2px and
// 2px with a filter show that none of the changes reached another object.
void TestCssBlock::copiesAreIndependent()
{
    CssSelectorBlocks original;
    original.block(0)->setProperty(QStringLiteral("top"), QStringLiteral("1px"));
    CssSelectorBlocks copy = original;
    copy.block(0)->setProperty(QStringLiteral("top"), QStringLiteral("2px"));
    // Created first and assigned on the next line on purpose: an initialisation with "=" would use
    // the copy constructor again and leave the assignment operator untested.
    CssSelectorBlocks assigned;
    assigned = copy;
    assigned.block(0)->addFilter(QStringLiteral("blur(1px)"));
    QCOMPARE(original.block(0)->declarations(), QStringLiteral("top:1px;"));
    QCOMPARE(copy.block(0)->declarations(), QStringLiteral("top:2px;"));
    QCOMPARE(assigned.block(0)->declarations(), QStringLiteral("top:2px;filter:blur(1px);"));
}

void TestCssBlock::textProperty_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");
    // The kind picks the CSS property: 1 weight, 2 style, 3 decoration, 4 family, 5 size and 6
    // colour. A weight may come as a number or as the word bold, and both give 700.
    QTest::newRow("weight as its number") << 1 << QVariant(700) << "700";
    QTest::newRow("weight text bold") << 1 << QVariant("bold") << "700";
    QTest::newRow("style italic") << 2 << QVariant("italic") << "italic";
    // An explicit "normal" is kept apart from an unknown text, which gives an empty value. Without
    // a declaration, an italic inherited from a parent element would stay in effect; the same
    // split is checked for decorations with "none".
    QTest::newRow("style set back to normal stays normal") << 2 << QVariant("normal") << "normal";
    QTest::newRow("style of another text is empty") << 2 << QVariant("bold") << "";
    QTest::newRow("decoration underline") << 3 << QVariant("underline") << "underline";
    QTest::newRow("decoration set back to none stays none") << 3 << QVariant("none") << "none";
    QTest::newRow("decoration of another text is empty") << 3 << QVariant("overline") << "";
    QTest::newRow("family as a quoted string") << 4 << QVariant("Open Sans") << "'Open Sans'";
    // The quote in this name would close the quoted CSS string and let the rest be read as CSS, so
    // the result is empty and the name is not written in part.
    QTest::newRow("family that would leave its string is not written") << 4 << QVariant("a';}") << "";
    QTest::newRow("size in pixels") << 5 << QVariant(14) << "14px";
    QTest::newRow("fractional size in pixels") << 5 << QVariant(12.5) << "12.5px";
    // The parts 18, 52 and 86 are 12, 34 and 56 in hexadecimal. The alpha of 120 is dropped, so a
    // transparent text colour comes out opaque.
    QTest::newRow("colour as six hex digits") << 6 << QVariant(QColor(18, 52, 86, 120)) << "#123456";
    QTest::newRow("another kind is empty") << 7 << QVariant("x") << "";
}

void TestCssBlock::textProperty()
{
    QFETCH(int, kind);
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    QCOMPARE(textPropertyToCss(kind, value), expected);
}

// Runs the conversion on a whole format. Just the four properties set here appear, with none for
// family or decoration, and the block sorts them by name whatever order they were set in.
void TestCssBlock::textFormat()
{
    FormatTextProperties format;
    format.setValue(FormatTextProperties::FONT_SIZE, 18);
    format.setValue(FormatTextProperties::FONT_COLOR, QColor(Qt::red));
    format.setValue(FormatTextProperties::FONT_WEIGHT, 700);
    format.setValue(FormatTextProperties::FONT_STYLE, QStringLiteral("normal"));
    CssBlock block;
    textFormatToCss(&block, format);
    QCOMPARE(block.declarations(),
             QStringLiteral("color:#ff0000;font-size:18px;font-style:normal;font-weight:700;"));
}

APP_TEST_MAIN(TestCssBlock)
#include "tst_cssblock.moc"
