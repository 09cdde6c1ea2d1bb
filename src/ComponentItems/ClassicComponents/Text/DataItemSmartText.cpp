#include "DataItemSmartText.h"

#include "SContext.h"

void DataItemSmartText::sync()
{
    DataItemBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("mlng"), mMlng);
    c.sync(QStringLiteral("smt_text"), mSmtText);
}
