#include "IconFitSize.h"

#include <algorithm>

IconFitSize IconFitSize::fit(const QSize &viewBox, const QSize &box, const QSize &wanted)
{
    IconFitSize fitted;
    if (viewBox.height() <= 0 || box.height() <= 0)
        return fitted;
    const QSize limit(std::min(wanted.width(), box.width()), std::min(wanted.height(), box.height()));
    fitted.mSize = viewBox.scaled(limit, Qt::KeepAspectRatio);
    fitted.mFontSize = fitted.mSize.height();
    return fitted;
}
