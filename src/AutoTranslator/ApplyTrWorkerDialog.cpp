/*
 * Hands the worker base a job that writes the record's finished contexts into its project.
 */
#include "ApplyTrWorkerDialog.h"

#include "AutoTranslatorProjectProcessor.h"

ApplyTrWorkerDialog::ApplyTrWorkerDialog(QWidget *parent)
    : TrPassWorkerDialog(parent, [](InfoProcessingApplyTr &infos) {
        AutoTranslatorProjectProcessor::applyTranslations(infos.project, infos.contexts);
    })
{}
