/*
 * Checks wrapping shapes against a real browser layout instead of against stored coordinates. The
 * test places an image and a text component, lets TextWrappingComputation produce the shapes,
 * turns them into HTML and has headless Chromium lay out the page. A script in the page reports
 * the rectangle of every text line; the test reads these from the dumped DOM and compares them
 * with the image box widened by the margin. Components and page are built from the same
 * rectangles, so both describe one geometry.
 */
#include "AppTestMain.h"
#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingComputation.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingShapeMaps.h"
#include "ComponentItems/ClassicComponents/TextWrapping/WrapShapeHtml.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "DatasMultiPart/ScreenKey.h"
#include "HeadlessChromium.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QtTest>

namespace {

const ScreenResponsive SCREEN(QStringLiteral("1024"));
// The text box: 300 x 200 with its top-left corner at (50, 50).
const QRect TEXT_BOX(50, 50, 300, 200);
const int MARGIN = 5;

DataResponsiveComp *recordOf(DataItemBase *component)
{
    // The cast gives null for a record of another type; the callers depend on getting a
    // DataResponsiveComp.
    return dynamic_cast<DataResponsiveComp *>(component->responsiveData(ScreenKey(SCREEN)));
}

void place(DataItemBase *component, const QRect &box)
{
    DataResponsiveComp *record = recordOf(component);
    record->geometry().setSize(box.size());
    // The position is the centre of the box, not its corner: TEXT_BOX gives (200, 150). Dividing
    // by 2.0 keeps the half pixel of an odd size.
    record->geometry().setPos(QPointF(box.x() + box.width() / 2.0, box.y() + box.height() / 2.0));
}

// The page: the wrapper as a red box, the text with the float blocks
// first; a script writes the rectangle of every line of the words into
// the result element.
QString page(const QRect &wrapper, const QString &shapes)
{
    QString words;
    for (int i = 0; i < 40; ++i)
        words += QStringLiteral("Lorem ipsum dolor sit amet ");
    // Shapes and words go in through one arg() call, so a percent sign with a digit inside the
    // shapes is not taken for a marker. The result element must stay ahead of the script, whose
    // own source also contains LINES and END, because the test takes the first match.
    return QStringLiteral(
               "<!DOCTYPE html><html><head><meta charset='utf-8'><style>"
               "body{margin:0}"
               "#wrapper{position:absolute;left:%1px;top:%2px;width:%3px;height:%4px;background:#c00}"
               "#text{position:absolute;left:%5px;top:%6px;width:%7px;height:%8px;"
               "font-family:'DejaVu Sans';font-size:14px;line-height:20px}"
               "</style></head><body><div id='wrapper'></div><div id='text'>%9<span "
               "id='words'>%10</span></div>"
               "<pre id='result'></pre><script>"
               "const range = document.createRange();"
               "range.selectNodeContents(document.getElementById('words').firstChild);"
               "const lines = Array.from(range.getClientRects()).map(r => [r.left, r.top, r.right, "
               "r.bottom]);"
               "document.getElementById('result').textContent = 'LINES' + JSON.stringify(lines) + 'END';"
               "</script></body></html>")
        .arg(wrapper.x())
        .arg(wrapper.y())
        .arg(wrapper.width())
        .arg(wrapper.height())
        .arg(TEXT_BOX.x())
        .arg(TEXT_BOX.y())
        .arg(TEXT_BOX.width())
        .arg(TEXT_BOX.height())
        .arg(shapes, words);
}

} // namespace

class TestWrapBrowser : public QObject
{
    Q_OBJECT
private slots:
    void linesFlowBesideTheWrapper_data();
    void linesFlowBesideTheWrapper();
};

void TestWrapBrowser::linesFlowBesideTheWrapper_data()
{
    QTest::addColumn<QRect>("wrapper");
    QTest::addColumn<bool>("textOnTheRight");
    // The expected side is the one with more room. With the margin this wrapper spans 95 to 165 in
    // a text box from 50 to 350, leaving 45 px on the left and 185 on the right. The second row
    // leaves 185 and 35, the third 95 and 115.
    QTest::newRow("wrapper on the left part: lines pass on its right") << QRect(100, 80, 60, 60) << true;
    QTest::newRow("wrapper on the right part: lines pass on its left") << QRect(240, 120, 70, 50) << false;
    QTest::newRow("wrapper across the top edge") << QRect(150, 20, 80, 70) << true;
}

void TestWrapBrowser::linesFlowBesideTheWrapper()
{
    QFETCH(QRect, wrapper);
    QFETCH(bool, textOnTheRight);

    DataItemImage image;
    // Type 1 wraps by the component's box, so the image needs no picture and the computation gets
    // no project.
    image.textWrapping().setTypeWrap(1);
    place(&image, wrapper);
    recordOf(&image)->textWrap().setMargin(MARGIN);
    DataItemText text;
    place(&text, TEXT_BOX);
    TextWrappingShapeMaps maps;
    TextWrappingComputation computation(&maps, nullptr, SCREEN);
    QList<TextWrappingTarget> targets;
    computation.computeShapes({&image}, {&text}, &targets);
    QCOMPARE(targets.size(), 1);
    QVERIFY(!targets.first().shapes.isEmpty());

    const QString dom =
        chromiumDumpDom(page(wrapper, wrapShapesHtml(targets.first().shapes, 0)), QSize(800, 600));
    // Had the script not run, this would match its source text, which is not JSON; the array would
    // be empty and the line count check would fail.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("LINES(.*?)END")).match(dom);
    QVERIFY2(match.hasMatch(), qPrintable(dom.left(2000)));
    const QJsonArray lines = QJsonDocument::fromJson(match.captured(1).toUtf8()).array();
    QVERIFY2(lines.size() > 5, qPrintable(match.captured(1).left(500)));

    // Converted to QRectF because its right() is x plus width, here 165 for the first row, where
    // QRect would give 164.
    const QRectF avoided = QRectF(wrapper.adjusted(-MARGIN, -MARGIN, MARGIN, MARGIN));
    int besideTheWrapper = 0;
    for (const QJsonValue &value : lines) {
        const QJsonArray line = value.toArray();
        const QRectF box(QPointF(line.at(0).toDouble(), line.at(1).toDouble()),
                         QPointF(line.at(2).toDouble(), line.at(3).toDouble()));
        // An empty rectangle shows no text and must not count as a line beside the wrapper.
        if (box.isEmpty())
            continue;
        // Touching edges do not intersect, so a line may start exactly where the margin ends.
        QVERIFY2(!box.intersects(avoided), qPrintable(QStringLiteral("line %1,%2 to %3,%4")
                                                          .arg(box.left())
                                                          .arg(box.top())
                                                          .arg(box.right())
                                                          .arg(box.bottom())));
        // Lines wholly above or below the widened box may use the full width; the side is checked
        // only for the others.
        if (box.bottom() <= avoided.top() || box.top() >= avoided.bottom())
            continue;
        ++besideTheWrapper;
        if (textOnTheRight)
            QVERIFY(box.left() >= avoided.right());
        else
            QVERIFY(box.right() <= avoided.left());
    }
    // Without this count the side checks could pass by never having run.
    QVERIFY(besideTheWrapper > 0);
}

APP_TEST_MAIN(TestWrapBrowser)
#include "tst_wrapbrowser.moc"
