#include "SettingsTemplateDialog.h"

#include "DatasMultiPart/PageResponsiveData.h"
#include "SettingsProject/PageHeightRow.h"

#include <QFormLayout>
#include <QSpinBox>

SettingsTemplateDialog::SettingsTemplateDialog(QWidget *parent, TemplatePropertiesDatas &properties,
                                               PageResponsiveData &screenRecord)
    : Dialog(parent), mScreenRecord(screenRecord)
{
    // The layer's colour and code have no editor here yet.
    Q_UNUSED(properties)
    setWindowTitle(tr("Current template settings"));
    auto *form = new QFormLayout(this);
    mHeight = addPageHeightRow(form, screenRecord);
    addDialogBox_OkCancel(form);
    enableAutoSaveGeometry();
}

void SettingsTemplateDialog::accept()
{
    mScreenRecord.setPageHeight(mHeight->value());
    Dialog::accept();
}
