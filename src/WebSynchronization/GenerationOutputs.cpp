/*
 * Collects the files of one generation object and hands them to the run as a whole. put(), copy()
 * and write() all pass through putFile(), which checks the path, runs the writer and remembers a
 * failure; record() comes last and refuses everything after one failure. Depending on the
 * placement, write() puts content in place or keeps a staged file until the run takes it.
 */
#include "GenerationOutputs.h"

#include "AtomicFile.h"
#include "FileUtils.h"
#include "WebSynchronization/Logger/GeneratedPath.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QCoreApplication>
#include <QCryptographicHash>

GenerationOutputs::~GenerationOutputs()
{
    // record() empties this list when it succeeds, so what remains here was never handed over.
    for (const auto &write : mStaged.writes) {
        mContext->reportFailedOutput(
            write.first, QCoreApplication::translate(
                             "GenerationOutputs",
                             "kept as it was, since another file written with it could not be written"));
    }
}

bool GenerationOutputs::copy(const QString &source, const QString &relative)
{
    return put(relative, [&source](const QString &target, QString *error) {
        return FileUtils::forceCopy(source, target, error, FileUtils::DiskSync::Deferred);
    });
}

bool GenerationOutputs::write(const QString &relative, const QByteArray &content)
{
    const bool atOnce = mPlacement == Placement::AtOnce;
    std::unique_ptr<AtomicFile> staged;
    const auto writer = [&](const QString &target, QString *error) {
        if (atOnce)
            return FileUtils::writeFileContent(target, content, error, FileUtils::DiskSync::Deferred);
        staged = FileUtils::stageFileContent(target, content, error, FileUtils::DiskSync::Deferred);
        return staged != nullptr;
    };
    if (!putFile(relative, writer, atOnce))
        return false;
    if (staged)
        mStaged.writes.emplace_back(relative, std::move(staged));
    // Only write() has the content at hand to fingerprint; files from put() and copy() get no
    // fingerprint.
    mStaged.fingerprints.insert(
        relative, QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex()));
    return true;
}

bool GenerationOutputs::put(const QString &relative, const Writer &writer)
{
    return putFile(relative, writer, true);
}

bool GenerationOutputs::putFile(const QString &relative, const Writer &writer, bool inPlace)
{
    // A path written again must not keep the fingerprint of its earlier content.
    mStaged.fingerprints.remove(relative);
    const QString folder = mContext->generationFolder();
    QString error;
    // The check comes first, so the writer does not run for a refused path.
    if (!GeneratedPath::check(folder, relative, &error) || !writer(folder + relative, &error)) {
        mFailed = true;
        mContext->reportFailedOutput(relative, error);
        return false;
    }
    mStaged.files.append(relative);
    // A staged file is not in its place yet, so it is not listed for flushing here.
    if (inPlace)
        mContext->addOutputToFlush(relative);
    return true;
}

bool GenerationOutputs::record(const QString &key)
{
    if (mFailed)
        return false;
    mStaged.key = key;
    // With nothing staged, the files are already in place and can be recorded now.
    if (mStaged.writes.empty())
        mContext->recordOutputs(mStaged);
    else
        mContext->stageOutputs(std::move(mStaged));
    // Handed over: no longer this object's to report.
    mStaged.writes.clear();
    return true;
}
