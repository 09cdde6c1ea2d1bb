#include "MixPropertySlideshow.h"

#include "SContext.h"

void MixPropertySlideshow::sync()
{
    context().sync(QStringLiteral("entry"), mEntry);
    // Always written empty, whatever a file held.
    DataItemGalleryEntryLocalized emptyLocalized;
    context().sync(QStringLiteral("entry_loc"), emptyLocalized);
}
