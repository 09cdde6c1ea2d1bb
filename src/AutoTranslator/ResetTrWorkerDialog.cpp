/*
 * Binds the dialog to the reset pass, storing its outcome and error text in the record the caller
 * reads back.
 */
#include "ResetTrWorkerDialog.h"

#include "AutoTranslatorProjectProcessor.h"

ResetTrWorkerDialog::ResetTrWorkerDialog(QWidget *parent)
    : TrPassWorkerDialog(parent, [](InfoProcessingResetTr &infos) {
        infos.success = AutoTranslatorProjectProcessor::resetTranslations(infos.project, infos.langCodes,
                                                                          &infos.errorMessage);
    })
{}
