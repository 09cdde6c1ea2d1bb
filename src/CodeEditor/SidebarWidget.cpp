/*
 * Paints the lines given by setLines, and turns a press in the fold column into a request signal.
 * It changes no fold state itself: the new state shows once the owner passes fresh lines and the
 * widget is repainted.
 */
#include "SidebarWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

namespace {

// A triangle given in fractions of the marker's side.
QPixmap drawTriangleMarker(int side, const QColor &color, const QPolygonF &fractions)
{
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    QPolygonF triangle;
    for (const QPointF &point : fractions)
        triangle << point * side;
    painter.drawPolygon(triangle);
    return picture;
}

} // namespace

SidebarWidget::SidebarWidget(QWidget *parent) : QWidget(parent) {}

void SidebarWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), mBackgroundColor);
    const int fontHeight = fontMetrics().height();
    painter.setPen(mLineNumberColor);
    // Numbers end 4 pixels before the fold column: a width of 60 with a column of 14 leaves a box
    // of 42.
    for (const LineEntry &line : qAsConst(mLines))
        painter.drawText(QRect(0, line.top, width() - mFoldColumnWidth - 4, fontHeight), Qt::AlignRight,
                         QString::number(line.number));
    if (mFoldColumnWidth <= 0)
        return;
    const int columnLeft = width() - mFoldColumnWidth;
    painter.fillRect(columnLeft, 0, mFoldColumnWidth, height(), mFoldColumnColor);
    // The pictures are kept between paints. mMarkerWidth starts at 0 and the column is wider than
    // that here, so the first paint draws them.
    if (mFoldColumnWidth != mMarkerWidth)
        drawMarkers();
    for (const LineEntry &line : qAsConst(mLines)) {
        if (line.foldable)
            painter.drawPixmap(columnLeft, line.top, line.folded ? mFoldedMarker : mOpenMarker);
    }
}

void SidebarWidget::drawMarkers()
{
    // Set first, as it is also the side of both pictures. The folded marker points right, the open
    // one down.
    mMarkerWidth = mFoldColumnWidth;
    mFoldedMarker =
        drawTriangleMarker(mMarkerWidth, mFoldMarkerColor, QPolygonF({{0.4, 0.25}, {0.4, 0.75}, {0.8, 0.5}}));
    mOpenMarker =
        drawTriangleMarker(mMarkerWidth, mFoldMarkerColor, QPolygonF({{0.25, 0.4}, {0.75, 0.4}, {0.5, 0.8}}));
}

void SidebarWidget::mousePressEvent(QMouseEvent *event)
{
    if (mFoldColumnWidth <= 0 || event->pos().x() < width() - mFoldColumnWidth)
        return;
    const int lineSpacing = fontMetrics().lineSpacing();
    const int y = event->pos().y();
    for (const LineEntry &line : qAsConst(mLines)) {
        // Both bounds are exclusive: top 32 and spacing 16 accept y from 33 to 47. The first line
        // hit ends the search, foldable or not.
        if (line.top < y && y < line.top + lineSpacing) {
            if (line.foldable)
                emit requestToggleFold(line.number);
            return;
        }
    }
}
