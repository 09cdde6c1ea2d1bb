#pragma once

#include "DatasMultiPart/PageResponsiveData.h"
#include "DatasMultiPart/TemplatePropertiesDatas.h"
#include "SettingsCategorizedDialog.h"

// "Current template settings": the height of the template layer being
// edited on the current screen and its colour in the editor. The sheet
// edits working copies of the layer's properties and of its record for the
// current screen; OK writes them back, Cancel drops them. The records are
// not owned and must outlive the dialog.
class SettingsTemplateDialog : public SettingsCategorizedDialog
{
    Q_OBJECT
public:
    SettingsTemplateDialog(QWidget *parent, TemplatePropertiesDatas &properties,
                           PageResponsiveData &screenRecord);

    void accept() override;

private:
    TemplatePropertiesDatas mProperties;
    TemplatePropertiesDatas &mTarget;
    PageResponsiveData mScreenRecord;
    PageResponsiveData &mScreenTarget;
};
