/*
 * Edits copies of a template's properties and of its screen record on a single background sheet,
 * and writes both back through references once the sheet is valid.
 */
#include "SettingsTemplateDialog.h"

#include "SettingsProject/BackgroundTemplateSheet.h"

SettingsTemplateDialog::SettingsTemplateDialog(QWidget *parent, TemplatePropertiesDatas &properties,
                                               PageResponsiveData &screenRecord)
    : SettingsCategorizedDialog(parent)
    , mProperties(properties)
    , mTarget(properties)
    , mScreenRecord(screenRecord)
    , mScreenTarget(screenRecord)
{
    setWindowTitle(tr("Current template settings"));
    addSheet(new BackgroundTemplateSheet(tr("Background template"), &mProperties, &mScreenRecord));
    enableAutoSaveGeometry();
}

void SettingsTemplateDialog::accept()
{
    // A refused sheet leaves the dialog open and both targets as they were.
    if (!validateSheets())
        return;
    mTarget = mProperties;
    mScreenTarget = mScreenRecord;
    SettingsCategorizedDialog::accept();
}
