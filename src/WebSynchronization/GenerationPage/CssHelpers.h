#pragma once

#include <QRectF>

class CssBlock;
class CssSelectorBlocks;

// Position, size and rotation of a rectangle as CSS: "width", "height",
// "left" and "top" in pixels; a rotated element is placed by its rotated
// top-left corner and turned about that corner ("transform" and
// "transform-origin"), so that it stands where the editor shows it.
void writeGeometryCss(const QRectF &rect, int rotation, CssBlock *block);
// The same into the plain block; nothing without blocks.
void writeGeometryCssToSelector(const QRectF &rect, int rotation, CssSelectorBlocks *blocks);
