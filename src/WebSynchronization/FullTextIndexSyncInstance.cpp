/*
 * Names one language's search index file, recognises such names and saves the language with the
 * record; building and recognising share the same two constants, so they stay in step.
 */
#include "FullTextIndexSyncInstance.h"

#include "SContext.h"
#include "WebSynchronization/FullTextSearch/ProjectSearchFullTextGenerationObject.h"

namespace {

const QString SEARCH_INDEX_FILE_START = QStringLiteral("trvo_res/generated/trvoSearchFullText_");
const QString SEARCH_INDEX_FILE_END = QStringLiteral(".js");

} // namespace

QString FullTextIndexSyncInstance::indexFilePath() const
{
    return SEARCH_INDEX_FILE_START + mLang + SEARCH_INDEX_FILE_END;
}

bool FullTextIndexSyncInstance::isIndexFilePath(const QString &path)
{
    // The search for a slash begins after the fixed start, which has slashes of its own: a rest of
    // "fr.js" passes, "a/b.js" does not.
    return path.startsWith(SEARCH_INDEX_FILE_START) && path.endsWith(SEARCH_INDEX_FILE_END) &&
           path.indexOf(QLatin1Char('/'), SEARCH_INDEX_FILE_START.size()) < 0;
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
