#include "DataItemImage.h"

#include "DatasMultiPart/ComponentDescriptor.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SContext.h"

#include <QCoreApplication>

void DataItemImage::collectResources(ResourceUsageCollector *collector)
{
    collector->visitResource(&mImg);
}

ComponentDescriptor DataItemImage::descriptor() const
{
    ComponentDescriptor descriptor = DataItemBase::descriptor();
    descriptor.icon = QStringLiteral(":/components/image.png");
    descriptor.name = QCoreApplication::translate("DataItemImage", "Image");
    return descriptor;
}

void DataItemImage::sync()
{
    DataItemBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("mlng"), mMlng);
    c.sync(QStringLiteral("img"), mImg);
}
