/*
 * Checks the stored record of one button state and the CSS that three helper functions derive from
 * it for the halo, the text and the gradient. The slots start from colouredState() or a new
 * StateButtonProperty, change members through accessors that return references, and compare the
 * result with exact text. The CSS helpers fill a CssBlock: declarations() gives the properties set
 * on the block itself, while written() gives whole rules with their selectors, which the halo
 * needs because it also styles a nested element. Records and blocks are built afresh for each run
 * of a slot, so rows do not affect one another.
 */
#include "AppTestMain.h"
#include "ComponentItems/Button/ButtonStateCss.h"
#include "ComponentItems/Button/StateButtonProperty.h"
#include "Properties/CornerProperty.h"
#include "TestComponent.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

#include <QTextStream>

#include <functional>

namespace {

const QString RED = QStringLiteral("rgba(255,0,0,1)");
const QString GREEN = QStringLiteral("rgba(0,255,0,1)");

// The rules a block writes under the selector "S".
QString written(const CssBlock &block)
{
    // A block with nothing to write leaves this text empty, without even a bare selector;
    // disabledStateWritesNothing() depends on that.
    QString text;
    QTextStream stream(&text);
    block.write(stream, QStringLiteral("S"));
    stream.flush();
    return text;
}

// A state with every colour set: background #112233, borders red and green,
// gradient #445566, text blue.
StateButtonProperty colouredState()
{
    // A new state is already enabled and linked, so a test that needs either flag off must clear
    // it itself.
    StateButtonProperty state;
    state.backgroundColor() = WColorRGBA(QColor(QStringLiteral("#112233")));
    state.firstBorderColor() = WColorRGBA(Qt::red);
    state.secondBorderColor() = WColorRGBA(Qt::green);
    state.gradientColor() = WColorRGBA(QColor(QStringLiteral("#445566")));
    state.textColor() = WColorRGBA(Qt::blue);
    return state;
}

// One radius serves all four corners, while four radii are taken corner by corner. The flag is a
// parameter because the halo is tested with a corner that is switched off too.
CornerProperty cornerOf(const QList<int> &radii, bool enabled)
{
    CornerProperty corner;
    corner.setEnabled(enabled);
    corner.radii() = radii;
    return corner;
}

using StateWriter = std::function<void(CssBlock *, const StateButtonProperty *)>;

} // namespace

// Lets a test table column hold a StateWriter. The macro has to stand at global scope, hence after
// the unnamed namespace is closed.
Q_DECLARE_METATYPE(StateWriter)

// One visual state of a button: its stored record and the CSS its helpers
// write for it.
class TestButtonState : public QObject
{
    Q_OBJECT

private slots:
    void newStateDefaults();
    void transparentColors();
    void assignmentCopiesEveryMember();
    // Qt Test runs a slot whose name ends in _data first to fill the table, then the slot without
    // that ending once per row, so the two names must stay in step.
    void disabledStateWritesNothing_data();
    void disabledStateWritesNothing();
    void haloCss_data();
    void haloCss();
    void textCss_data();
    void textCss();
    void gradientCss_data();
    void gradientCss();
};

void TestButtonState::newStateDefaults()
{
    StateButtonProperty state;
    QVERIFY(state.isEnabled());
    QVERIFY(state.isLinked());
    // Unset colours are invalid, which differs from the valid but fully transparent colours that
    // setTransparentColors() produces.
    for (const WColorRGBA &color : {state.backgroundColor(), state.firstBorderColor(),
                                    state.secondBorderColor(), state.gradientColor(), state.textColor()})
        QVERIFY(!color.isValid());
    QVERIFY(!state.isTextUnderlined());
    QCOMPARE(state.pictoType(), int(StateButtonProperty::PICTO_IMAGE));
    QCOMPARE(state.pictoSize(), 80);
    QVERIFY(!state.pictoSizeResp().isResponsive());
    // The size for a screen is not simply the stored size: with the responsive size off, a new
    // state holds 80 but answers 30 for screen 960.
    QCOMPARE(state.pictoSizeForScreen(QStringLiteral("960")), 30);
    // The lists are compared in order, so renaming, moving or adding a stored member fails here.
    QCOMPARE(memberNames(state.toString()),
             QStringList({"enabled", "col_bg", "linked", "col_border1", "col_border2", "col_grad", "col_text",
                          "text_underlined", "type_picto", "picto", "svg_picto", "picto_size",
                          "picto_size_resp"}));
}

void TestButtonState::transparentColors()
{
    StateButtonProperty state = colouredState();
    state.setTransparentColors();
    // Only alpha drops to 0; the colours must stay valid, or they could not be told from ones that
    // were never set. The text colour is left out of this loop because it keeps its blue.
    for (const WColorRGBA &color : {state.backgroundColor(), state.firstBorderColor(),
                                    state.secondBorderColor(), state.gradientColor()}) {
        QVERIFY(color.isValid());
        QCOMPARE(color.color().alpha(), 0);
    }
    QVERIFY(!state.isLinked());
    QCOMPARE(state.textColor(), WColorRGBA(Qt::blue));
}

void TestButtonState::assignmentCopiesEveryMember()
{
    StateButtonProperty state = colouredState();
    // The flags, picto type and picto size get values other than their defaults, for example 45
    // instead of 80, so a member that assignment forgets shows up as a difference in the stored
    // text.
    state.enabled() = false;
    state.linked() = false;
    state.textUnderlined() = true;
    state.pictoType() = StateButtonProperty::PICTO_VECTOR;
    state.picto().setUuidRes(QStringLiteral("picture"));
    state.svgPicto().setType(1);
    state.svgPicto().setKey(QStringLiteral("paper-plane"));
    state.pictoSize() = 45;
    state.pictoSizeResp().setResponsive(true);
    state.pictoSizeResp().setComputedValue(22, QStringLiteral("320"));

    StateButtonProperty copy;
    copy = state;
    QCOMPARE(copy.toString(), state.toString());
    // Nested records are also read directly, so the check does not rest on toString() alone.
    QCOMPARE(copy.picto().uuidRes(), QStringLiteral("picture"));
    QCOMPARE(copy.svgPicto().key(), QStringLiteral("paper-plane"));
    QCOMPARE(copy.pictoSizeForScreen(QStringLiteral("320")), 22);

    // The same state must survive storing and reading; writing the read record again has to give
    // identical text.
    StateButtonProperty read;
    QVERIFY(read.fromString(state.toString()));
    QCOMPARE(read.toString(), state.toString());
}

void TestButtonState::disabledStateWritesNothing_data()
{
    QTest::addColumn<StateWriter>("write");
    const CornerProperty corner = cornerOf({5}, true);
    QTest::newRow("gradient") << StateWriter([](CssBlock *block, const StateButtonProperty *state) {
        writeStateGradientCss(BUTTON_RENDERING_GRADIENT, block, state);
    });
    // The corner is captured by copy because the row runs after this function has returned, when a
    // reference to the local would dangle. The helper gets the address of that copy.
    QTest::newRow("halo") << StateWriter([corner](CssBlock *block, const StateButtonProperty *state) {
        writeStateHaloCss(&corner, block, state, QSize(120, 40), true);
    });
    QTest::newRow("text") << StateWriter(
        [](CssBlock *block, const StateButtonProperty *state) { writeStateTextCss(block, state, true); });
}

void TestButtonState::disabledStateWritesNothing()
{
    QFETCH(StateWriter, write);
    // Every colour is set, so the cleared flag is the only reason for the empty result.
    StateButtonProperty state = colouredState();
    state.enabled() = false;
    CssBlock block;
    write(&block, &state);
    QCOMPARE(written(block), QString());
    // Without a block, nothing happens either.
    state.enabled() = true;
    // The state is enabled again so that the missing block alone is tested. There is nothing to
    // compare; the call just has to return.
    write(nullptr, &state);
}

void TestButtonState::haloCss_data()
{
    QTest::addColumn<QList<int>>("radii");
    QTest::addColumn<bool>("cornerEnabled");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("transition");
    QTest::addColumn<QString>("css");
    // The outer rule draws the first border and the nested .inner-box rule the second. Properties
    // appear in alphabetical order within a rule, so a new one must be inserted at its sorted
    // place in the expected text.
    const QString outer = QStringLiteral("S{border:1px solid %1;margin:-1px;}\n").arg(RED);
    const QString innerStart = QStringLiteral("S .inner-box{border:1px solid %1;").arg(GREEN);
    QTest::newRow("a valid size: the inner box 2 px smaller, with its transition")
        << QList<int>{5} << true << QSize(120, 40) << true
        << outer + innerStart +
               "border-radius:4px;height:calc(40px - 2px);left:1px;margin:-1px;position:absolute;top:1px;"
               "transition:border 0.4s;width:calc(120px - 2px);z-index:-1;}\n";
    // A default QSize is invalid, so 100% replaces the pixel lengths in both calc() expressions.
    QTest::newRow("an invalid size: the inner box 100 % less 2 px, no transition")
        << QList<int>{5} << true << QSize() << false
        << outer + innerStart +
               "border-radius:4px;height:calc(100% - 2px);left:1px;margin:-1px;position:absolute;top:1px;"
               "width:calc(100% - 2px);z-index:-1;}\n";
    // Each radius shrinks by the 1 px border: 5, 0, 12, 1 become 4, 0, 11, 0, with the second held
    // at 0 instead of going to -1.
    QTest::newRow("four radii, each 1 px smaller, none below 0")
        << QList<int>{5, 0, 12, 1} << true << QSize(120, 40) << false
        << outer + innerStart +
               "border-radius:4px 0px 11px 0px;height:calc(40px - "
               "2px);left:1px;margin:-1px;position:absolute;"
               "top:1px;width:calc(120px - 2px);z-index:-1;}\n";
    QTest::newRow("a corner that is not enabled still rounds the inner box")
        << QList<int>{8} << false << QSize(120, 40) << false
        << outer + innerStart +
               "border-radius:7px;height:calc(40px - 2px);left:1px;margin:-1px;position:absolute;top:1px;"
               "width:calc(120px - 2px);z-index:-1;}\n";
}

void TestButtonState::haloCss()
{
    QFETCH(QList<int>, radii);
    QFETCH(bool, cornerEnabled);
    const CornerProperty corner = cornerOf(radii, cornerEnabled);
    QFETCH(QSize, size);
    QFETCH(bool, transition);
    QFETCH(QString, css);
    const StateButtonProperty state = colouredState();
    CssBlock block;
    writeStateHaloCss(&corner, &block, &state, size, transition);
    QCOMPARE(written(block), css);
}

void TestButtonState::textCss_data()
{
    QTest::addColumn<bool>("underlined");
    QTest::addColumn<bool>("important");
    QTest::addColumn<QString>("declarations");
    QTest::newRow("not underlined") << false << false << "color:rgba(0,0,255,1);text-decoration:none;";
    QTest::newRow("underlined") << true << false << "color:rgba(0,0,255,1);text-decoration:underline;";
    // The flag marks both declarations, not just the colour.
    QTest::newRow("important") << true << true
                               << "color:rgba(0,0,255,1) !important;text-decoration:underline !important;";
}

void TestButtonState::textCss()
{
    QFETCH(bool, underlined);
    QFETCH(bool, important);
    QFETCH(QString, declarations);
    StateButtonProperty state = colouredState();
    state.textUnderlined() = underlined;
    CssBlock block;
    writeStateTextCss(&block, &state, important);
    QCOMPARE(block.declarations(), declarations);
}

void TestButtonState::gradientCss_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("gradientColor");
    QTest::addColumn<QString>("declarations");
    // The type picks where the blend starts, 55% for 1 and 75% for 0, and both end at 95%. The
    // start colour is the background, #112233, written as 17,34,51.
    QTest::newRow("gradient rendering: from 55 to 95 % downwards")
        << 1 << QColor(QStringLiteral("#445566"))
        << "background:linear-gradient(180deg,rgba(17,34,51,1) 55%,rgba(68,85,102,1) 95%);;";
    QTest::newRow("glossy rendering: from 75 to 95 % downwards")
        << 0 << QColor(QStringLiteral("#445566"))
        << "background:linear-gradient(180deg,rgba(17,34,51,1) 75%,rgba(68,85,102,1) 95%);;";
    // The gradient colour equals the background of colouredState(), so there is nothing to blend.
    QTest::newRow("one colour: the plain colour")
        << 2 << QColor(QStringLiteral("#112233")) << "background:rgba(17,34,51,1);";
}

void TestButtonState::gradientCss()
{
    QFETCH(int, type);
    QFETCH(QColor, gradientColor);
    QFETCH(QString, declarations);
    StateButtonProperty state = colouredState();
    state.gradientColor() = WColorRGBA(gradientColor);
    CssBlock block;
    writeStateGradientCss(type, &block, &state);
    QCOMPARE(block.declarations(), declarations);

    // This state is enabled but has no valid colour, so the empty result comes from the colours
    // and not from the flag.
    StateButtonProperty colourless;
    CssBlock nothing;
    writeStateGradientCss(type, &nothing, &colourless);
    QCOMPARE(nothing.declarations(), QString());
}

APP_TEST_MAIN(TestButtonState)
#include "tst_buttonstate.moc"
