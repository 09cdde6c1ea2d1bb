#pragma once

#include "Dialog.h"

class QCheckBox;

// Asked before a project archive is written: whether the archive keeps the
// publication settings. The check box starts from *keep; OK writes its state
// back into *keep (which must outlive the dialog) before accepting.
class ConfirmSavePublicationSettingsDialog : public Dialog
{
    Q_OBJECT
public:
    ConfirmSavePublicationSettingsDialog(bool *keep, QWidget *parent = nullptr);

    void accept() override;

private:
    bool *mKeep;
    QCheckBox *mKeepCheckBox;
};
