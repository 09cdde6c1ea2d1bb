#include "MixPropertySlideshow.h"

#include "SContext.h"

void MixPropertySlideshow::sync()
{
    context().sync(QStringLiteral("entry"), mEntry);
    // Always written empty, whatever a file held.
    mEntryLoc = DataItemGalleryEntryLocalized();
    context().sync(QStringLiteral("entry_loc"), mEntryLoc);
}
