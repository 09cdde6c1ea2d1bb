#include "GenerationOutputs.h"

#include "FileUtils.h"
#include "LogRecord.h"
#include "WebSynchronization/Logger/GeneratedPath.h"
#include "WebSynchronization/Logger/LoggerSynchronization.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

bool GenerationOutputs::write(const QString &relative, const Writer &writer)
{
    const QString folder = mContext->generationFolder();
    QString error;
    if (!GeneratedPath::check(folder, relative, &error)) {
        LOG_RECORD(LogRecord::Failure) << error;
        return false;
    }
    if (!writer(folder + relative, &error)) {
        mFailed = true;
        mContext->reportFailedOutput(relative, error);
        return false;
    }
    mFiles.append(relative);
    return true;
}

bool GenerationOutputs::write(const QString &relative, const QByteArray &content)
{
    return write(relative, [&content](const QString &path, QString *error) {
        return FileUtils::writeFileContent(path, content, error);
    });
}

bool GenerationOutputs::copy(const QString &source, const QString &relative)
{
    return write(relative, [&source](const QString &path, QString *error) {
        return FileUtils::forceCopy(source, path, error);
    });
}

bool GenerationOutputs::record(const QString &key)
{
    if (mFailed)
        return false;
    mContext->logger()->setGeneratedFiles(key, mFiles);
    return true;
}
