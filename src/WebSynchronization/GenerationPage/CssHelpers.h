#pragma once

#include <QRectF>
#include <QString>
#include <QVariant>

class CssBlock;
class CssSelectorBlocks;
class FormatTextProperties;

// Position, size and rotation of a rectangle as CSS: "width", "height",
// "left" and "top" in pixels; a rotated element is placed by its rotated
// top-left corner and turned about that corner ("transform" and
// "transform-origin"), so that it stands where the editor shows it.
void writeGeometryCss(const QRectF &rect, int rotation, CssBlock *block);
// The same into the plain block; nothing without blocks.
void writeGeometryCssToSelector(const QRectF &rect, int rotation, CssSelectorBlocks *blocks);

// The CSS value of one text-format value, by its key (FormatTextProperties):
// 1 the numeric weight; 2 "italic" or "normal"; 3 "underline" or "none";
// 4 the family as FormatTextProperties writes it (empty when it cannot be); 5 pixels; 6 "#rrggbb". Any other
// style or decoration text, and any other key, gives an empty value.
QString textPropertyToCss(int kind, const QVariant &value);
// Every property of the text format into the block.
void textFormatToCss(CssBlock *block, const FormatTextProperties &format);
