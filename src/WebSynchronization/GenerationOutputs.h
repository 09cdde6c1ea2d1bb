#pragma once

#include "WebSynchronization/StagedOutputs.h"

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
// The files of an object that name other generated files (pages, the lists
// of pages) are written in full beside their places and put there at the
// end of the run, what they name first (PlacementOrder), unless a file they
// name could not be written (SynchronizationProjectContext::stageOutputs): a
// page is never replaced by one whose links lead nowhere.
class GenerationOutputs
{
public:
    enum class Placement {
        // Each file is put in place as soon as it is written.
        AtOnce,
        // The files name other generated files (nameFiles): see above.
        WithWhatTheyName
    };

    explicit GenerationOutputs(SynchronizationProjectContext *context,
                               Placement placement = Placement::AtOnce)
        : mContext(context), mPlacement(placement)
    {}
    // Files written beside their places and neither handed to the run nor
    // put in place (another write of the object failed, or it was not
    // recorded) are reported to the run as not written: what names them is
    // then kept as it was too.
    ~GenerationOutputs();
    GenerationOutputs(const GenerationOutputs &) = delete;
    GenerationOutputs &operator=(const GenerationOutputs &) = delete;

    // Writes the file at the path relative to the generation folder with the
    // writer, which gets the full path and answers false with the reason
    // when it could not write it. False when refused or not written.
    using Writer = std::function<bool(const QString &path, QString *error)>;
    bool put(const QString &relative, const Writer &writer);
    // Copies the file onto the path relative to the generation folder,
    // replacing what is there. False when refused or not written.
    bool copy(const QString &source, const QString &relative);
    // Writes the content onto the path relative to the generation folder,
    // replacing what is there (at the end of the run for the files of
    // Placement::WithWhatTheyName). False when refused or not written.
    bool write(const QString &relative, const QByteArray &content);
    // Notes generated files (paths relative to the generation folder) that
    // the files name, for Placement::WithWhatTheyName.
    void nameFiles(const QStringList &relative) { mStaged.named << relative; }
    // Records the written files under the key in the run's change log when
    // every write succeeded (or hands them to the run, which records them
    // once it put them in place); false (nothing recorded) otherwise.
    bool record(const QString &key);
    QStringList files() const { return mStaged.files; }

private:
    // put(), for a file put in place by the writer (inPlace) or left beside
    // its place.
    bool putFile(const QString &relative, const Writer &writer, bool inPlace);

    SynchronizationProjectContext *mContext;
    Placement mPlacement;
    // The files, their fingerprints and, for Placement::WithWhatTheyName,
    // their writes and what they name.
    StagedOutputs mStaged;
    bool mFailed = false;
};
