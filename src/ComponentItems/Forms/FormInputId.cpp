/*
 * Derives the id from cssId(), so both change together.
 */
#include "FormInputId.h"

#include "DatasMultiPart/DataItemBase.h"

QString formInputId(const DataItemBase &item)
{
    return QStringLiteral("form_input") + item.cssId();
}
