#pragma once

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class ThreadWorker;

// The work asked of the image organizer's job: pictures to convert into a
// picture folder under fresh uids, and files of that folder to delete.
struct InfoProcessingImageOrganizerWorkerDialog
{
    // The picture folder; names are files directly inside it.
    QString folder;
    // From the uid that names each new picture to the source file to convert.
    QMap<QString, QString> filesToAdd;
    // Names (uids) of the files of the folder to delete.
    QStringList namesToRemove;
};

Q_DECLARE_METATYPE(InfoProcessingImageOrganizerWorkerDialog)

// Keys of the job map. In: "infos" (the record above). Out: "results", a map
// of "added_uuids" (the pictures written), "removed_uuids" (the files
// deleted) and "failed" (uid or name -> map of "source" and "reason"); and
// "success", "error_message" (naming the files not added or refused) and
// "is_interrupted".
inline const QString IMAGE_ORGANIZER_KEY_INFOS = QStringLiteral("infos");
inline const QString IMAGE_ORGANIZER_KEY_RESULTS = QStringLiteral("results");
inline const QString IMAGE_ORGANIZER_KEY_ADDED = QStringLiteral("added_uuids");
inline const QString IMAGE_ORGANIZER_KEY_REMOVED = QStringLiteral("removed_uuids");
inline const QString IMAGE_ORGANIZER_KEY_FAILED = QStringLiteral("failed");
inline const QString IMAGE_ORGANIZER_KEY_SOURCE = QStringLiteral("source");
inline const QString IMAGE_ORGANIZER_KEY_REASON = QStringLiteral("reason");
inline const QString IMAGE_ORGANIZER_KEY_SUCCESS = QStringLiteral("success");
inline const QString IMAGE_ORGANIZER_KEY_ERROR = QStringLiteral("error_message");
inline const QString IMAGE_ORGANIZER_KEY_INTERRUPTED = QStringLiteral("is_interrupted");

// The job, run on a worker thread (worker may be null): deletes the named
// files, then converts the new pictures in ascending uid order, turned
// upright and within 5000 x 5000, into files named by their uid without
// extension. A name that is not a plain uid is refused, so nothing is written
// or deleted outside the folder. Reports progress one picture at a time and
// stops after the current picture when asked to.
void imageOrganizerWorker(QVariantMap &map, ThreadWorker *worker);
