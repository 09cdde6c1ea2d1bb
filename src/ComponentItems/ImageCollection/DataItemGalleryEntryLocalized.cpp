/*
 * Stores the label and the description as two separate fields.
 */
#include "DataItemGalleryEntryLocalized.h"

#include "SContext.h"

void DataItemGalleryEntryLocalized::sync()
{
    context().sync(QStringLiteral("label"), mLabel);
    context().sync(QStringLiteral("description"), mDescription);
}
