#pragma once

#include "InfoProcessingResetTr.h"
#include "TrPassWorkerDialog.h"

// Forgets the sources of the chosen languages' translations behind the
// modal progress dialog.
class ResetTrWorkerDialog : public TrPassWorkerDialog<InfoProcessingResetTr>
{
public:
    explicit ResetTrWorkerDialog(QWidget *parent);
};
