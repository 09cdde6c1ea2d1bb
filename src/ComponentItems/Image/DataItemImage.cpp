#include "DataItemImage.h"

#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SContext.h"

void DataItemImage::collectResources(ResourceUsageCollector *collector)
{
    collector->visitResource(&mImg);
}

void DataItemImage::sync()
{
    DataItemBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("mlng"), mMlng);
    c.sync(QStringLiteral("img"), mImg);
}
