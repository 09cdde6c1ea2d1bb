#pragma once

#include "InfoProcessingCheckTr.h"
#include "TrPassWorkerDialog.h"

// Runs the check pass behind the modal progress dialog.
class CheckTrWorkerDialog : public TrPassWorkerDialog<InfoProcessingCheckTr>
{
public:
    explicit CheckTrWorkerDialog(QWidget *parent);
};
