/*
 * Stores the title after the fields of the base per-language record.
 */
#include "DataMultiLingualImage.h"

#include "SContext.h"

void DataMultiLingualImage::sync()
{
    DatasMultilingualComp::sync();
    context().sync(QStringLiteral("title"), mTitle);
}
