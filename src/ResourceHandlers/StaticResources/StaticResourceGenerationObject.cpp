/*
 * Copies the files listed in the pack's source folder to the same relative paths under the pack's
 * name, then records the outputs under the object's key and returns the result of that recording.
 */
#include "StaticResourceGenerationObject.h"

#include "FileUtils.h"
#include "WebSynchronization/GenerationOutputs.h"

bool StaticResourceGenerationObject::generate(SynchronizationProjectContext *context)
{
    const QString source = mPack.sourceFolder();
    GenerationOutputs outputs(context);
    const QStringList files = FileUtils::listFilesInFileSystem(source, true);
    for (const QString &file : files)
        outputs.copy(source + file, mPack.name() + file);
    return outputs.record(key());
}
