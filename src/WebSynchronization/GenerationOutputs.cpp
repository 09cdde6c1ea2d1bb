#include "GenerationOutputs.h"

#include "FileUtils.h"
#include "LogRecord.h"
#include "WebSynchronization/Logger/GeneratedPath.h"
#include "WebSynchronization/Logger/LoggerSynchronization.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QCryptographicHash>

bool GenerationOutputs::copy(const QString &source, const QString &relative)
{
    return put(relative, [&source](const QString &target, QString *error) {
        return FileUtils::forceCopy(source, target, error, FileUtils::DiskSync::Deferred);
    });
}

bool GenerationOutputs::write(const QString &relative, const QByteArray &content)
{
    if (!put(relative, [&content](const QString &target, QString *error) {
            return FileUtils::writeFileContent(target, content, error, FileUtils::DiskSync::Deferred);
        }))
        return false;
    mFingerprints.insert(
        relative, QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex()));
    return true;
}

bool GenerationOutputs::put(const QString &relative, const Writer &writer)
{
    mFingerprints.remove(relative);
    const QString folder = mContext->generationFolder();
    QString error;
    if (!GeneratedPath::check(folder, relative, &error) || !writer(folder + relative, &error)) {
        mFailed = true;
        mContext->reportFailedOutput(relative, error);
        return false;
    }
    mFiles.append(relative);
    mContext->addOutputToFlush(relative);
    return true;
}

bool GenerationOutputs::record(const QString &key)
{
    if (mFailed)
        return false;
    LoggerSynchronization *log = mContext->logger();
    // The fingerprints hold for the files of the log's own site folder.
    const bool sameFolder = log->siteRoot() == mContext->generationFolder();
    log->setGeneratedFiles(key, mFiles, sameFolder ? mFingerprints : QHash<QString, QString>());
    return true;
}
