/*
 * Copies one project file to its published place and records the copy; an absent entry or a file
 * that cannot be used ends without a record, yet still returns true.
 */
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
    QString refusal;
    const QString source = mEntry->localFilePath(project, &refusal);
    // An empty path means the file cannot be used; refusal is passed on with the published name.
    if (source.isEmpty()) {
        // Not recorded: the next run looks at the file again.
        context->leaveOutProjectFile(mEntry->publicationName(), refusal);
        return true;
    }
    GenerationOutputs outputs(context);
    outputs.copy(source, ResourceFilePath(mEntry).relativePath(project));
    return outputs.record(key());
}
