#include "FullTextIndexSyncInstance.h"

#include "SContext.h"
#include "WebSynchronization/FullTextSearch/ProjectSearchFullTextGenerationObject.h"

QString FullTextIndexSyncInstance::indexFilePath() const
{
    return QStringLiteral("trvo_res/") + QStringLiteral("generated/trvoSearchFullText_%1.js").arg(mLang);
}

QString FullTextIndexSyncInstance::indexFilePathFromLanguageFolder() const
{
    return QStringLiteral("../") + indexFilePath();
}

BaseGenerableObject *FullTextIndexSyncInstance::createGenerationObject()
{
    return new ProjectSearchFullTextGenerationObject(this);
}

void FullTextIndexSyncInstance::sync()
{
    BaseSynchronizableObject::sync();
    context().sync(QStringLiteral("lng"), mLang);
}
