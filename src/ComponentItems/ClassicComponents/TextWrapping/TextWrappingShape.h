#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// One strip of rows of a text flowing round other components: where it
// starts in the text's frame, its size (the text's width, 10 pixels per
// row), the room to leave on each side, and one rectangle per row that has
// a float on that side (y relative to the strip's top). A strip never
// started has both widths -1.
struct TextWrappingShape
{
    bool isValid() const { return leftWidth != -1 || rightWidth != -1; }
    bool operator==(const TextWrappingShape &other) const
    {
        return top == other.top && size == other.size && leftWidth == other.leftWidth &&
               rightWidth == other.rightWidth && leftRects == other.leftRects &&
               rightRects == other.rightRects;
    }

    int top = 0;
    QSize size;
    int leftWidth = -1;
    int rightWidth = -1;
    QList<QRect> leftRects;
    QList<QRect> rightRects;
};
