#pragma once

#include "Dialog.h"

class PageResponsiveData;
class QSpinBox;
class TemplatePropertiesDatas;

// Settings of the template layer being edited: its height on the current
// screen, written into the given record when accepted. The records are not
// owned and must outlive the dialog.
class SettingsTemplateDialog : public Dialog
{
    Q_OBJECT
public:
    SettingsTemplateDialog(QWidget *parent, TemplatePropertiesDatas &properties,
                           PageResponsiveData &screenRecord);

    void accept() override;

private:
    PageResponsiveData &mScreenRecord;
    QSpinBox *mHeight;
};
