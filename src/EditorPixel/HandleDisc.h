#pragma once

class QColor;
class QPainter;
class QRectF;

// The glossy disc of the scene's round handles and buttons (magnetic guide
// handles, the online-shop button): filled with a colour, a white rim 3
// pixels wide, optionally shaded towards the bottom. Stateless.
namespace HandleDisc {

// Paints the disc in the rectangle; the painter's state is kept.
void paint(QPainter *painter, const QRectF &rect, const QColor &colour, bool shaded);

} // namespace HandleDisc
