/*
 * Stores the publication's advanced options under named keys, after the base class's own data.
 */
#include "PublicationAdvancedOptions.h"

#include "SContext.h"

void PublicationAdvancedOptions::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("publish_no_unicode"), mPublishNoUnicode);
}
