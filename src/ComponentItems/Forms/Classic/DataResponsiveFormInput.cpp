/*
 * Syncs the label's font size after the base record's own members, within the stored range.
 */
#include "DataResponsiveFormInput.h"

#include "FontSizes.h"
#include "SContext.h"

void DataResponsiveFormInput::sync()
{
    DataResponsiveComp::sync();
    context().sync(QStringLiteral("fsize"), mFontSize, FontSizes::STORED_RANGE);
}
