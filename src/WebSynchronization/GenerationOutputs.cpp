#include "GenerationOutputs.h"

#include "FileUtils.h"
#include "LogRecord.h"
#include "WebSynchronization/Logger/GeneratedPath.h"
#include "WebSynchronization/Logger/LoggerSynchronization.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

bool GenerationOutputs::copy(const QString &source, const QString &relative)
{
    const QString folder = mContext->generationFolder();
    QString error;
    if (!GeneratedPath::check(folder, relative, &error)) {
        LOG_RECORD(LogRecord::Failure) << error;
        return false;
    }
    if (!FileUtils::forceCopy(source, folder + relative, &error)) {
        mFailed = true;
        mContext->reportFailedOutput(relative, error);
        return false;
    }
    mFiles.append(relative);
    return true;
}

bool GenerationOutputs::record(const QString &key)
{
    if (mFailed)
        return false;
    mContext->logger()->setGeneratedFiles(key, mFiles);
    return true;
}
