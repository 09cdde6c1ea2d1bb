/*
 * Hashes a device's bytes and an optional text into a stored signature.
 */
#include "FileSignature.h"

#include "SContext.h"
#include "StringUtils.h"

#include <QCryptographicHash>
#include <QIODevice>

bool FileSignature::compute(QIODevice *file, const QString &extra)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // Leaving here keeps the previous signature, as mSha1 is only assigned after success.
    if (!file || !hash.addData(file))
        return false;
    if (!extra.isEmpty())
        hash.addData(extra.toUtf8());
    mSha1 = StringUtils::byteArrayToString(hash.result(), 32);
    return true;
}

void FileSignature::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("sha1"), mSha1);
}
