#pragma once

#include <QSize>

// The size at which an icon is drawn in a box: its view box scaled, keeping
// its aspect ratio, into the wanted size clipped to the box. Unset (font size
// -1, invalid size) until fitted, and when the view box or the box has no
// height.
class IconFitSize
{
public:
    void fit(const QSize &viewBox, const QSize &box, const QSize &wanted);

    bool isFitted() const { return mFontSize >= 0; }
    // The fitted height, the font size of the icon's glyph.
    int fontSize() const { return mFontSize; }
    QSize size() const { return mSize; }

private:
    int mFontSize = -1;
    QSize mSize;
};
