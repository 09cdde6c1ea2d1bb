#pragma once

#include "InfoProcessingApplyTr.h"
#include "TrPassWorkerDialog.h"

// Writes the processed translations into the project behind the modal
// progress dialog.
class ApplyTrWorkerDialog : public TrPassWorkerDialog<InfoProcessingApplyTr>
{
public:
    explicit ApplyTrWorkerDialog(QWidget *parent);
};
