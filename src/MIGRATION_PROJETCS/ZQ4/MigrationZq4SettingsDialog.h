#pragma once

#include "Dialog.h"
#include "InfoMigrationZq4WorkerDialog.h"

class QRadioButton;

// Asks how the rich texts of an old ZQ4 site are converted: into plain text
// (the default) or keeping their formatting. Accepting writes the choice
// into the caller's record; cancelling leaves it untouched.
class MigrationZq4SettingsDialog : public Dialog
{
    Q_OBJECT
public:
    MigrationZq4SettingsDialog(QWidget *parent, InfoMigrationZq4WorkerDialog &infos);

    void accept() override;

private:
    InfoMigrationZq4WorkerDialog &mCallerInfos;
    InfoMigrationZq4WorkerDialog mInfos;
    QRadioButton *mPlainText;
    QRadioButton *mKeepFormat;
};
