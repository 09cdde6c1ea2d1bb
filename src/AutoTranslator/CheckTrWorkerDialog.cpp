/*
 * Supplies the check pass, which fills the same record it takes the project from.
 */
#include "CheckTrWorkerDialog.h"

#include "AutoTranslatorProjectProcessor.h"

CheckTrWorkerDialog::CheckTrWorkerDialog(QWidget *parent)
    : TrPassWorkerDialog(parent, [](InfoProcessingCheckTr &infos) {
        AutoTranslatorProjectProcessor::checkTranslations(infos.project, &infos);
    })
{}
