#include "FileGenerationObject.h"

#include "LogRecord.h"
#include "ResourceFilePath.h"
#include "ResourceHandlers/ReferentielFiles/RefResourceFileEntry.h"
#include "WebSynchronization/GenerationOutputs.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

FileGenerationObject::FileGenerationObject(const RefResourceFileEntry *entry)
    : BaseGenerableObject(entry ? entry->updateKey() : QString()), mEntry(entry)
{}

bool FileGenerationObject::generate(SynchronizationProjectContext *context)
{
    if (!mEntry) {
        LOG_RECORD(LogRecord::Invariant) << "FileGenerationObject::generate ";
        return true;
    }
    const Project *project = context->project();
    GenerationOutputs outputs(context);
    outputs.copy(mEntry->localFilePath(project), ResourceFilePath(mEntry).relativePath(project));
    return outputs.record(key());
}
