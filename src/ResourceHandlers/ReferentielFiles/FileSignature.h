#pragma once

#include "Serializable.h"

class QIODevice;

// The content signature of an imported file: the SHA-1 of its bytes (and of
// an extra text), as text. Two signatures are equal when their texts are.
class FileSignature : public Serializable
{
    S_OBJECT(FileSignature)
public:
    QString sha1() const { return mSha1; }
    bool isEmpty() const { return mSha1.isEmpty(); }
    // Reads the opened device to its end, then the extra text's UTF-8 bytes
    // when it is not empty. False when the device cannot be read.
    bool compute(QIODevice *file, const QString &extra);

    bool operator==(const FileSignature &other) const { return mSha1 == other.mSha1; }
    bool operator!=(const FileSignature &other) const { return mSha1 != other.mSha1; }

    void sync() override;

private:
    QString mSha1;
};
