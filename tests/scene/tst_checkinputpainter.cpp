/*
 * Paints a page with one check box, radio button or switch and measures the result in a grab of
 * the editing view. The form, when there is one, carries two marked colours, and the input is tied
 * to it by the uid "f1". Pixels near the first colour give the filled area, greenish ones the
 * outline, and both rectangles are compared with the box expected inside the input's own
 * rectangle. Without the form, or with its custom colours off, neither colour may appear.
 */
#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2_InputCheckBox.h"
#include "ComponentItems/Forms/DataItemFormV2_InputRadio.h"
#include "ComponentItems/Forms/DataItemFormV2_InputSwitch.h"
#include "EditorTestMain.h"
#include "PaintedPixels.h"
#include "SceneFixture.h"

#include <algorithm>

namespace {

// Marked colours no other part of the page shows.
const QColor BACKGROUND(255, 0, 255);
const QColor SECONDARY(0, 255, 0);
// The input's box on the 1024 screen: 220 x 30 centred at (300, 200).
const QRectF ITEM(190, 185, 220, 30);

// Follows the "kind" column: 1 is the radio button, 2 the switch, and 0 or another value the check
// box.
DataItemFormV2_BaseCheck *newCheck(int kind)
{
    switch (kind) {
    case 1:
        return new DataItemFormV2_InputRadio;
    case 2:
        return new DataItemFormV2_InputSwitch;
    default:
        return new DataItemFormV2_InputCheckBox;
    }
}

bool near(const QColor &a, const QColor &b)
{
    // Each channel may differ by up to 8: a red of 247 still matches 255, 246 does not.
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 && qAbs(a.blue() - b.blue()) <= 8;
}

// The hairline outline is smoothed into its neighbours: green dominates.
bool greenish(const QColor &c)
{
    // Pure green gives 255, green half mixed with white, (128, 255, 128), still gives 127, while
    // greys give 0 and the magenta fill -255.
    return c.green() - std::max(c.red(), c.blue()) > 60;
}

} // namespace

// The box the editor paints for a check input when its form draws its own
// check controls, read from what the editing view shows.
class TestCheckInputPainter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerTestComponents(); }

    void paintedBox_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("withForm");
        QTest::addColumn<bool>("customColors");
        QTest::addColumn<QSize>("box");
        QTest::newRow("check box: 20 x 20 at the left") << 0 << true << true << QSize(20, 20);
        QTest::newRow("radio button: 20 x 20 at the left") << 1 << true << true << QSize(20, 20);
        QTest::newRow("switch: 38 x 20 with its knob") << 2 << true << true << QSize(38, 20);
        // A default QSize is invalid, which marks the rows where nothing may be painted.
        QTest::newRow("without form: nothing") << 0 << false << true << QSize();
        QTest::newRow("custom colours off: nothing") << 2 << true << false << QSize();
    }

    void paintedBox()
    {
        QFETCH(int, kind);
        QFETCH(bool, withForm);
        QFETCH(bool, customColors);
        QFETCH(QSize, box);
        SceneFixture fixture;
        if (withForm) {
            auto *form = new DataItemForm;
            // The input names the same uid below. In the row without form the input still names
            // "f1", but the test adds no form to answer to it.
            form->setUuidSendButton(QStringLiteral("f1"));
            DataResponsiveComp *record =
                form->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024"))));
            record->geometry().setSize(QSize(165, 28));
            // The form covers y from 486 to 514, well clear of the input, which ends at 215.
            record->geometry().setPos(QPointF(300, 500));
            CommonForm_Check_StyleDatas &style = form->inputStyles().checkStyle();
            // The two colours are set even when custom colours are off, so that row proves the
            // switch itself keeps them from being painted.
            style.setCustomColors(customColors);
            style.backgroundColor() = WColorRGBA(BACKGROUND);
            style.secondaryColor() = WColorRGBA(SECONDARY);
            fixture.page->pageData()->items().append(form);
        }
        DataItemFormV2_BaseCheck *input = newCheck(kind);
        input->setAssociatedFormUid(QStringLiteral("f1"));
        DataResponsiveComp *record =
            input->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024"))));
        record->geometry().setSize(ITEM.size().toSize());
        // The position of a component is its centre, while the measuring below starts from the
        // rectangle's top left corner.
        record->geometry().setPos(ITEM.center());
        fixture.page->pageData()->items().append(input);
        fixture.show(fixture.page);
        QTRY_VERIFY_WITH_TIMEOUT(fixture.itemOf(input), TEST_WAIT_MS);

        const QImage shown = fixture.view->viewport()->grab().toImage();
        // Goes from page to scene to viewport coordinates, the ones the grabbed image uses.
        const QPoint origin = fixture.view->mapFromScene(fixture.scene->mapFromPage(ITEM.topLeft()));
        // Moving the rectangle by half the image size turns offsets from the image's centre into
        // pixel positions. A null rectangle stays null when moved, so the checks for nothing
        // painted still hold.
        const QRect filled = matchingRect(shown, [](const QColor &c) {
                                 return near(c, BACKGROUND);
                             }).translated(shown.width() / 2, shown.height() / 2);
        const QRect outlined =
            matchingRect(shown, greenish).translated(shown.width() / 2, shown.height() / 2);
        if (!box.isValid()) {
            QVERIFY(filled.isNull());
            QVERIFY(outlined.isNull());
            return;
        }
        // The outline spans the box, at the item's left, centred vertically;
        // the fill lies inside it.
        const QRect expected(origin + QPoint(0, (int(ITEM.height()) - box.height()) / 2), box);
        // In an input 30 high, a box 20 high starts (30 - 20) / 2 = 5 below the top. The tolerance
        // is one pixel for the position and two for the size, as smoothing can blur the outline's
        // edge.
        QVERIFY2(qAbs(outlined.left() - expected.left()) <= 1 && qAbs(outlined.top() - expected.top()) <= 1 &&
                     qAbs(outlined.width() - box.width()) <= 2 && qAbs(outlined.height() - box.height()) <= 2,
                 qPrintable(QStringLiteral("outline %1,%2 %3x%4")
                                .arg(outlined.x())
                                .arg(outlined.y())
                                .arg(outlined.width())
                                .arg(outlined.height())));
        QVERIFY(outlined.contains(filled));
        // Leaves room for the outline on both sides: the fill must be at least 16 wide in a box of
        // 20 and 34 in the switch. It also fails when no fill was found at all.
        QVERIFY(filled.width() >= box.width() - 4);
        const QPoint centre = expected.center();
        if (kind == 2) {
            // The knob, 15 x 15, 2.5 pixels inside the box's left edge.
            QVERIFY(near(shown.pixelColor(expected.left() + 10, centre.y()), SECONDARY));
            // The knob spans 2.5 to 17.5 from the left edge, so the sample at 10 hits its middle.
            // In a box 38 wide, right - 6 is 31 from the left, past the knob and on the fill.
            QVERIFY(near(shown.pixelColor(expected.right() - 6, centre.y()), BACKGROUND));
        } else {
            QVERIFY(near(shown.pixelColor(centre), BACKGROUND));
        }
    }
};

EDITOR_TEST_MAIN(TestCheckInputPainter)
#include "tst_checkinputpainter.moc"
