#include "DataItemSmartText.h"

#include "DatasMultiPart/ComponentDescriptor.h"
#include "SContext.h"

#include <QCoreApplication>

ComponentDescriptor DataItemSmartText::descriptor() const
{
    ComponentDescriptor descriptor = DataItemBase::descriptor();
    descriptor.icon = QStringLiteral(":/components/text.png");
    descriptor.name = QCoreApplication::translate("DataItemSmartText", "Text");
    return descriptor;
}

void DataItemSmartText::sync()
{
    DataItemBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("mlng"), mMlng);
    c.sync(QStringLiteral("smt_text"), mSmtText);
}
