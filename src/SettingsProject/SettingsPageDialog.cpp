#include "SettingsPageDialog.h"

#include "DatasMultiPart/PageData.h"
#include "LineEdit.h"
#include "SettingsProject/PageHeightRow.h"

#include <QFormLayout>
#include <QSpinBox>

SettingsPageDialog::SettingsPageDialog(QWidget *parent, PagePropertiesDatas &properties,
                                       PageResponsiveData &screenRecord, PageData &page)
    : Dialog(parent), mScreenRecord(screenRecord), mPage(page)
{
    // The page's other properties have no editor here yet.
    Q_UNUSED(properties)
    setWindowTitle(tr("Current page settings"));
    auto *form = new QFormLayout(this);
    mName = new LineEdit(this);
    mName->setText(page.label());
    form->addRow(tr("Page name"), mName);
    mHeight = addPageHeightRow(form, screenRecord);
    addDialogBox_OkCancel(form);
    enableAutoSaveGeometry();
}

void SettingsPageDialog::accept()
{
    mPage.setLabel(mName->text());
    mScreenRecord.setPageHeight(mHeight->value());
    Dialog::accept();
}
