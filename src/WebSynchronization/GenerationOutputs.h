#pragma once

#include <QHash>
#include <QStringList>

#include <functional>

class SynchronizationProjectContext;

// The files one generation object writes into the generation folder of its
// run. Every path is checked first (GeneratedPath): nothing is written for a
// refused path. A file refused or that cannot be written is reported to the
// run, which then fails naming it; the object's files are then not
// recorded, so that the next run generates the object again.
// Files are written without waiting for the disk; the run puts them onto it
// before its change log records them.
class GenerationOutputs
{
public:
    explicit GenerationOutputs(SynchronizationProjectContext *context) : mContext(context) {}

    // Writes the file at the path relative to the generation folder with the
    // writer, which gets the full path and answers false with the reason
    // when it could not write it. False when refused or not written.
    using Writer = std::function<bool(const QString &path, QString *error)>;
    bool put(const QString &relative, const Writer &writer);
    // Copies the file onto the path relative to the generation folder,
    // replacing what is there. False when refused or not written.
    bool copy(const QString &source, const QString &relative);
    // Writes the content onto the path relative to the generation folder,
    // replacing what is there. False when refused or not written.
    bool write(const QString &relative, const QByteArray &content);
    // Records the written files under the key in the run's change log when
    // every write succeeded; false (nothing recorded) otherwise.
    bool record(const QString &key);
    QStringList files() const { return mFiles; }

private:
    SynchronizationProjectContext *mContext;
    QStringList mFiles;
    // The MD5 of the files written from memory, by path.
    QHash<QString, QString> mFingerprints;
    bool mFailed = false;
};
