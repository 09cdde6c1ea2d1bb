#pragma once

#include <QSize>

// The size at which an icon is shown in a box: its view box scaled, keeping
// its proportions, into a wanted size that the box clips; the icon font's
// size is the fitted height. Unset (font size -1, an invalid size) for an
// icon or a box without height.
class IconFitSize
{
public:
    static IconFitSize fit(const QSize &viewBox, const QSize &box, const QSize &wanted);

    bool isFitted() const { return mFontSize >= 0; }

    int fontSize() const { return mFontSize; }
    QSize size() const { return mSize; }

private:
    int mFontSize = -1;
    QSize mSize;
};
