#include "DataResponsiveButton.h"

#include "SContext.h"

void DataResponsiveButton::sync()
{
    DataResponsiveComp::sync();
    SContext &c = context();
    c.sync(QStringLiteral("fsize"), mFontSize);
    c.sync(QStringLiteral("margin_h"), mMarginH);
}
