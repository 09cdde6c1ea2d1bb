/*
 * Starts the vertical alignment as one value for every screen and the margin as one per screen,
 * and serializes both with the horizontal alignment.
 */
#include "SmtParagraphStyle.h"

#include "SContext.h"

SmtParagraphStyle::SmtParagraphStyle() : mVAlign(false), mMargin(true) {}

void SmtParagraphStyle::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("align"), mAlign);
    c.sync(QStringLiteral("valign"), mVAlign);
    c.sync(QStringLiteral("margin"), mMargin);
}
