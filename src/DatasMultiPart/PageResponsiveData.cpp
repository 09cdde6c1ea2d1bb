/*
 * Serializes the page height after the base's fields, within the stored range.
 */
#include "PageResponsiveData.h"

#include "SContext.h"

void PageResponsiveData::sync()
{
    DatasResponsiveObject::sync();
    context().sync(QStringLiteral("page_height"), mPageHeight, STORED_HEIGHT_RANGE);
}
