/*
 * Carries out one batch of work on a picture folder and reports through the map that brought the
 * request. The record is read from the map, deletions run first, conversions follow one by one,
 * and the same map then receives lists, error text and flags. The helpers share one outcome
 * object, which gathers successes and failures, so a bad picture does not stop the rest. Names
 * pass the same check before any path is built from them.
 */
#include "ImageOrganizerWorker.h"

#include "ComponentItems/ImageCollection/WebImageCollectionUsage.h"
#include "ImageProcessor/ImageProcessor.h"
#include "ThreadWorker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

const QSize IMAGE_ORGANIZER_MAX_SIZE(5000, 5000);

// The functions here are not members of a QObject class and so have no tr() of their own; the
// translation context is given by hand.
QString imageOrganizerTr(const char *text)
{
    return QCoreApplication::translate("ImageOrganizerWorker", text);
}

// What the job did, filled as it goes.
struct ImageOrganizerOutcome
{
    QStringList added;
    QStringList removed;
    // Keyed by name, so a name that fails twice keeps its last reason here, while failureLines
    // keeps a line for both.
    QVariantMap failed;
    QStringList failureLines;

    void addFailure(const QString &name, const QString &source, const QString &reason)
    {
        failed.insert(
            name, QVariantMap{{IMAGE_ORGANIZER_KEY_SOURCE, source}, {IMAGE_ORGANIZER_KEY_REASON, reason}});
        // Deletions pass an empty source, so their line starts with the name. With the source
        // "/tmp/a.jpg" and the reason "unreadable" the line is "/tmp/a.jpg: unreadable".
        failureLines << (source.isEmpty() ? name : source) + QStringLiteral(": ") + reason;
    }
};

// A name is a file directly inside the folder only when it is a plain uid.
bool imageOrganizerAcceptsName(const QString &name, const QString &source, ImageOrganizerOutcome &outcome)
{
    if (WebImageCollectionUsage::isSafeUid(name))
        return true;
    outcome.addFailure(name, source, imageOrganizerTr("\"%1\" is not a picture name.").arg(name));
    return false;
}

void imageOrganizerRemove(const QDir &folder, const QStringList &names, ImageOrganizerOutcome &outcome)
{
    // The name check stands first in the condition, so that a refused name is never joined to the
    // folder and deleted.
    for (const QString &name : names) {
        // A file already gone is not reported.
        if (imageOrganizerAcceptsName(name, QString(), outcome) && QFile::remove(folder.filePath(name)))
            outcome.removed << name;
    }
}

void imageOrganizerAdd(const QDir &folder, const QString &uid, const QString &source,
                       ImageOrganizerOutcome &outcome)
{
    // The refusal is already recorded in the outcome by the check.
    if (!imageOrganizerAcceptsName(uid, source, outcome))
        return;
    ImageProcessorParams params;
    params.sourcePath = source;
    params.destinationPath = folder.filePath(uid);
    params.flags = ImageProcessorParams::ApplyExifRotation;
    params.maxSize = IMAGE_ORGANIZER_MAX_SIZE;
    QString error;
    if (ImageProcessor::processFile(params, &error))
        outcome.added << uid;
    else
        outcome.addFailure(uid, source, error);
}

} // namespace

void imageOrganizerWorker(QVariantMap &map, ThreadWorker *worker)
{
    const QVariant value = map.value(IMAGE_ORGANIZER_KEY_INFOS);
    // A missing value or one of another type gives an empty record, which ends as a job with
    // nothing to do.
    const auto infos = value.canConvert<InfoProcessingImageOrganizerWorkerDialog>()
                           ? value.value<InfoProcessingImageOrganizerWorkerDialog>()
                           : InfoProcessingImageOrganizerWorkerDialog();
    ImageOrganizerOutcome outcome;
    bool interrupted = false;
    // QDir takes an empty path for the current directory, so work without a folder is refused as a
    // whole. An empty record passes: both loops run zero times and the job succeeds.
    if (infos.folder.isEmpty() && !(infos.filesToAdd.isEmpty() && infos.namesToRemove.isEmpty())) {
        outcome.failureLines << imageOrganizerTr("No picture folder.");
    } else {
        const QDir folder(infos.folder);
        // Deleting comes before adding, so a uid found in both lists ends as the new picture
        // instead of being removed after its conversion.
        imageOrganizerRemove(folder, infos.namesToRemove, outcome);
        const int total = infos.filesToAdd.size();
        int done = 0;
        // The stop request is read after a picture is finished. If it comes during the second of
        // three, the progress has reached 2 of 3 and the third appears neither as added nor as
        // failed.
        for (auto it = infos.filesToAdd.cbegin(); it != infos.filesToAdd.cend() && !interrupted; ++it) {
            imageOrganizerAdd(folder, it.key(), it.value(), outcome);
            if (worker) {
                worker->emitWorkingProgress(++done, total);
                interrupted = worker->isInterruptionRequested();
            }
        }
    }
    map.insert(IMAGE_ORGANIZER_KEY_RESULTS, QVariantMap{{IMAGE_ORGANIZER_KEY_ADDED, outcome.added},
                                                        {IMAGE_ORGANIZER_KEY_REMOVED, outcome.removed},
                                                        {IMAGE_ORGANIZER_KEY_FAILED, outcome.failed}});
    // An interruption alone does not clear the success flag; callers must read the interrupted key
    // to learn of it.
    map.insert(IMAGE_ORGANIZER_KEY_SUCCESS, outcome.failureLines.isEmpty());
    map.insert(IMAGE_ORGANIZER_KEY_ERROR, outcome.failureLines.isEmpty()
                                              ? QString()
                                              : imageOrganizerTr("Some pictures could not be added:") +
                                                    QLatin1Char('\n') +
                                                    outcome.failureLines.join(QLatin1Char('\n')));
    map.insert(IMAGE_ORGANIZER_KEY_INTERRUPTED, interrupted);
}
