#include "DataMultilingualSendForm.h"

#include "SContext.h"

void DataMultilingualSendForm::sync()
{
    DatasMultilingualObject::sync();
    context().sync(QStringLiteral("success_message"), mSuccessMessage);
}
