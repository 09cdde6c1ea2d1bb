#include "DataItemFormInput.h"

#include "SContext.h"

void DataItemFormInput::sync()
{
    DataItemBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("input_name"), mInputName);
    c.sync(QStringLiteral("mandatory"), mMandatory);
    c.sync(QStringLiteral("col_label"), mColLabel);
}
