/*
 * Writes a new file beside the target and renames it over the target once complete. The state lies
 * in mFile: no name means no write, a name with the file open means content is being written, and
 * a name with the file closed means it is finished and awaits commit(). Failures after the partial
 * file's creation go through fail(), which removes it and reports the reason.
 */
#include "AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

QString cannotWrite(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("FileUtils", "Cannot write %1: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

AtomicFile::AtomicFile(const QString &path, FileUtils::DiskSync sync) : mPath(path), mSync(sync) {}

AtomicFile::~AtomicFile()
{
    discard();
}

bool AtomicFile::open(QString *error, const Announce &announce)
{
    discard();
    // Same folder as the target, because a rename replaces a file in one step only within one file
    // system.
    const QString partial = QFileInfo(mPath).path() + QLatin1Char('/') + FileUtils::newPartialWriteName();
    if (announce)
        announce(partial);
    mFile.setFileName(partial);
    // Never opens, nor then removes, a file that was there before.
    if (!mFile.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const QString reason = mFile.errorString();
        // Forgets the name, so that discard() cannot remove a file this object did not create.
        mFile.setFileName(QString());
        if (error)
            *error = cannotWrite(mPath, reason);
        return false;
    }
    const QFileInfo former(mPath);
    if (former.exists() && !mFile.setPermissions(former.permissions()))
        return fail(error, mFile.errorString());
    return true;
}

bool AtomicFile::finish(QString *error)
{
    if (!mFile.isOpen()) {
        // Finished already.
        if (!mFile.fileName().isEmpty())
            return true;
        return fail(error, QCoreApplication::translate("FileUtils", "the file is not open"));
    }
    // The order matters: flush() hands Qt's buffer to the system, and fdatasync() can only put on
    // the disk what the system already has.
    if (!mFile.flush())
        return fail(error, FileUtils::writeFailureReason(&mFile));
    if (mSync == FileUtils::DiskSync::Wait && ::fdatasync(mFile.handle()) != 0)
        return fail(error, qt_error_string(errno));
    mFile.close();
    // Closing can itself report a write error, so the state is checked once more afterwards.
    if (mFile.error() != QFileDevice::NoError)
        return fail(error, mFile.errorString());
    return true;
}

bool AtomicFile::commit(QString *error)
{
    if (!finish(error))
        return false;
    // std::rename() replaces an existing target, which QFile::rename() refuses to do.
    if (std::rename(QFile::encodeName(mFile.fileName()).constData(), QFile::encodeName(mPath).constData()) !=
        0)
        return fail(error, qt_error_string(errno));
    // The content now belongs to the target; without a name left, the destructor has nothing to
    // discard.
    mFile.setFileName(QString());
    return true;
}

void AtomicFile::discard()
{
    const QString partial = mFile.fileName();
    if (partial.isEmpty())
        return;
    // A file whose last flush failed stays open through QFile::remove(),
    // which then removes nothing: it is closed first, whatever that
    // reports, and removed by its name.
    mFile.close();
    QFile::remove(partial);
    mFile.setFileName(QString());
}

bool AtomicFile::fail(QString *error, const QString &reason)
{
    discard();
    if (error)
        *error = cannotWrite(mPath, reason);
    return false;
}
