/*
 * Checks the band above the editing view by grabbing it as an image and reading its pixels. The
 * fixture builds an editor area for a given screen, zoom and size, and the tests then measure the
 * bar on one pixel row and the label over the whole picture. The bar's expected place comes from
 * the view, by mapping the page's left edge into the indicator's coordinates. The screen and the
 * zoom travel through shared singletons, so a picture has to be grabbed after the change it is
 * meant to show.
 */
#include "EditorAreaFixture.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorTestMain.h"
#include "GeneralGui/WidthPageIndicatorWidget.h"

#include <QFontMetrics>
#include <QLayout>
#include <QScrollBar>

namespace {

// Both colours are compared for exact equality with grabbed pixels, so they must change together
// with the widget's own.
const QColor BAR("#e6e6e6");
const QColor BACKGROUND("#fafafa");

// The first and last columns of the bar colour on the row; (-1, -1) for none.
QPair<int, int> barColumns(const QImage &image, int row)
{
    // Just the outermost columns are kept, so a gap inside the bar, or label pixels on the row,
    // would not alter the result.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, row) == BAR) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

// The first and last columns holding text (dark) pixels; (-1, -1) for none.
QPair<int, int> textColumns(const QImage &image)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // The bar has lightness 230 and the background 250, so a limit of 128 leaves only the
            // label's dark strokes.
            if (image.pixelColor(x, y).lightness() < 128) {
                if (first < 0)
                    first = x;
                last = x;
                // One dark pixel is enough to count the column.
                break;
            }
        }
    }
    return {first, last};
}

struct IndicatorFixture : EditorAreaFixture
{
    IndicatorFixture(const QString &screen, int zoomPercent, const QSize &size)
        : EditorAreaFixture({QStringLiteral("md"), QStringLiteral("lg")}, size)
    {
        ScreenRespManager::instance()->changeScreen(ScreenResponsive(screen));
        show(page);
        ViewEditorZoomChangeInfo zoom;
        zoom.percent = zoomPercent;
        // The zoom is a percentage: 50 turns a 960 pixel screen into a bar of 480.
        emit GuiEditorSignalConnector::instance()->viewEditorZoomChange(zoom);
        indicator = area->findChild<WidthPageIndicatorWidget *>();
    }
    QImage picture() const { return indicator->grab().toImage(); }
    // Where the page's left edge is, in the indicator.
    int pageLeft() const
    {
        // Goes from page to viewport to global to indicator coordinates; the result is negative
        // once the page's left edge is scrolled out of view.
        return indicator->mapFromGlobal(view->viewport()->mapToGlobal(viewPoint({0, 0}))).x();
    }

    WidthPageIndicatorWidget *indicator = nullptr;
};

} // namespace

// The band above the editing view with a bar of the current screen's width
// at the view's zoom, aligned with the page.
class TestWidthPageIndicatorWidget : public QObject
{
    Q_OBJECT

private slots:
    void barOfTheScreenAtTheZoom();
    void scrollingMovesTheBarWithThePage();
    void barWiderThanTheWidgetIsClipped();
    void withoutScreenWidthOnlyTheBackground();
};

void TestWidthPageIndicatorWidget::barOfTheScreenAtTheZoom()
{
    // 960 at 50% gives 480 pixels, which fits in 1200, so both ends of the bar have background
    // beside them.
    IndicatorFixture fixture(QStringLiteral("960"), 50, QSize(1200, 800));
    QCOMPARE(fixture.area->layout()->itemAt(1)->widget(), fixture.indicator);
    QCOMPARE(fixture.indicator->height(), 20);

    const QImage picture = fixture.picture();

    const QPair<int, int> bar = barColumns(picture, 1);
    QCOMPARE(bar.first, fixture.pageLeft());
    QCOMPARE(bar.second - bar.first + 1, 480);
    QCOMPARE(picture.pixelColor(bar.first - 1, 1), BACKGROUND);
    QCOMPARE(picture.pixelColor(bar.second + 1, 1), BACKGROUND);
    // The label, centred in the bar.
    const QPair<int, int> text = textColumns(picture);
    const int textWidth = QFontMetrics(fixture.indicator->font()).horizontalAdvance("Tablet landing - 960px");
    // The advance width includes the blank space around the outer letters while the picture shows
    // only inked columns, hence the tolerance of 3.
    QVERIFY2(qAbs(text.second - text.first + 1 - textWidth) <= 3,
             qPrintable(QStringLiteral("%1..%2 for %3").arg(text.first).arg(text.second).arg(textWidth)));
    QVERIFY(qAbs((text.first + text.second) / 2 - (bar.first + bar.second) / 2) <= 2);
}

void TestWidthPageIndicatorWidget::scrollingMovesTheBarWithThePage()
{
    // At 100% the 1024 pixel screen is wider than the 900 pixel area, which gives the view
    // something to scroll.
    IndicatorFixture fixture(QStringLiteral("1024"), 100, QSize(900, 800));
    const QPair<int, int> textBefore = textColumns(fixture.picture());
    // The label must start beyond column 100, or the scroll by 100 would cut it and the shifted
    // columns could not match.
    QVERIFY(textBefore.first > 100);

    fixture.view->horizontalScrollBar()->setValue(fixture.view->horizontalScrollBar()->value() + 100);

    const QImage picture = fixture.picture();
    const QPair<int, int> textAfter = textColumns(picture);
    QCOMPARE(textAfter.first, textBefore.first - 100);
    QCOMPARE(textAfter.second, textBefore.second - 100);
    // The bar's left end has moved out of the widget, so its colour begins at the first column.
    QCOMPARE(barColumns(picture, 1).first, 0);
}

void TestWidthPageIndicatorWidget::barWiderThanTheWidgetIsClipped()
{
    IndicatorFixture fixture(QStringLiteral("1024"), 100, QSize(900, 800));

    const QPair<int, int> bar = barColumns(fixture.picture(), 1);

    QCOMPARE(bar.first, fixture.pageLeft());
    // The right end lies outside the widget, so the bar runs to the last column.
    QCOMPARE(bar.second, fixture.indicator->width() - 1);
}

void TestWidthPageIndicatorWidget::withoutScreenWidthOnlyTheBackground()
{
    IndicatorFixture fixture(QStringLiteral("1024"), 100, QSize(900, 800));
    // Without a project there is no work screen to fall back on.
    ProjectProxyGlobal::instance()->setCurrentProject(nullptr);
    ScreenRespManager::instance()->changeScreen(ScreenResponsive());
    // Confirms the precondition: with a width left over from the screen before, a bar would
    // rightly be drawn.
    QCOMPARE(ScreenRespManager::instance()->current().width(), 0);

    const QImage picture = fixture.picture();

    // Looks at the whole picture and not one row, so a leftover label fails the test as well as a
    // bar.
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y)
            QCOMPARE(picture.pixelColor(x, y), BACKGROUND);
    }
}

EDITOR_TEST_MAIN(TestWidthPageIndicatorWidget)
#include "tst_widthpageindicatorwidget.moc"
