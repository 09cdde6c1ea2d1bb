/*
 * Wraps the folder job in a progress dialog: the record goes into a map, the worker fills the same
 * map, and the outcome is copied out once the run returns.
 */
#include "ImageOrganizerWorkerDialogWorkerDialog.h"

ImageOrganizerWorkerDialogWorkerDialog::ImageOrganizerWorkerDialogWorkerDialog(QWidget *parent)
    : ThreadWorkerDialog(parent, QString(),
                         ThreadWorkerDialog::CancelButton | ThreadWorkerDialog::ProgressBar)
{
    qRegisterMetaType<InfoProcessingImageOrganizerWorkerDialog>("InfoProcessingImageOrganizerWorkerDialog");
}

int ImageOrganizerWorkerDialogWorkerDialog::exec()
{
    QVariantMap map;
    map.insert(IMAGE_ORGANIZER_KEY_INFOS, QVariant::fromValue(mInfos));
    const int result = ThreadWorkerDialog::exec(map, &imageOrganizerWorker);
    // A key absent from the map reads as empty, so values of an earlier run never linger.
    const QVariantMap results = map.value(IMAGE_ORGANIZER_KEY_RESULTS).toMap();
    mAddedUuids = results.value(IMAGE_ORGANIZER_KEY_ADDED).toStringList();
    mErrorMessage = map.value(IMAGE_ORGANIZER_KEY_ERROR).toString();
    return result;
}
