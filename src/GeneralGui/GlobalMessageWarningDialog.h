#pragma once

#include "Dialog.h"

#include <QString>

class QCheckBox;

// The notice the project manager shows after it opens: projects of an
// earlier kind are improved when they are opened, a backup is advised. Its
// check box mirrors the setting "DisplayWarningMessage", stored at once.
class GlobalMessageWarningDialog : public Dialog
{
    Q_OBJECT
public:
    explicit GlobalMessageWarningDialog(QWidget *parent);

    QCheckBox *displayCheckBox() const { return mDisplayCheckBox; }

public slots:
    void onChangeDisplayWindow(bool display);

private:
    QCheckBox *mDisplayCheckBox;
};

// The address of the documentation's setup page, in the user's language.
QString documentationSetupUrl();
