/*
 * Scales an icon's view box into a target size and keeps the resulting height as font size.
 */
#include "IconFitSize.h"

#include <algorithm>

void IconFitSize::fit(const QSize &viewBox, const QSize &box, const QSize &wanted)
{
    if (viewBox.height() <= 0 || box.height() <= 0)
        return;
    // A 512 by 256 view box wanted at 50 by 30 in a 40 by 40 box gets the target 40 by 30 and ends
    // as 40 by 20.
    const QSize target(std::min(wanted.width(), box.width()), std::min(wanted.height(), box.height()));
    mSize = viewBox.scaled(target, Qt::KeepAspectRatio);
    mFontSize = mSize.height();
}
