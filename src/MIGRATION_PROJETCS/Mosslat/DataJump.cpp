/*
 * Syncs a line break and decides by screen width, then by the screen's own entry, whether it
 * applies.
 */
#include "DataJump.h"

#include "SContext.h"

bool DataJump::appliesOn(const ScreenResponsive &screen)
{
    // With a start width of 992, a screen of 1200 is refused here, while 992 and 768 go on to
    // their entry.
    if (screen.width() > mScreenStart.width())
        return false;
    const DataResponsiveJump *entry = mResp.get(ScreenKey(screen, false));
    // A screen without an entry takes the break.
    return !entry || entry->isActive();
}

void DataJump::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("screen_start"), mScreenStart);
    context().sync(QStringLiteral("resp"), mResp);
}
