#include "SettingsPageDialog.h"

#include "ColorUtils.h"
#include "DatasMultiPart/PageData.h"
#include "DrawUtils.h"
#include "LineEdit.h"
#include "MessageBoxKalve.h"
#include "SettingsProject/InternalSearchKeywordsPageSheet.h"
#include "SettingsProject/PageHeightRow.h"
#include "SettingsProject/RestrictedAccessPageSheet.h"
#include "SettingsSheetCheckInfos.h"
#include "SettingsSheetValidationStatus.h"

#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

SettingsPageDialog::SettingsPageDialog(QWidget *parent, PagePropertiesDatas &properties,
                                       PageResponsiveData &screenRecord, PageData &page)
    : Dialog(parent), mProperties(properties), mTarget(properties), mScreenRecord(screenRecord), mPage(page)
{
    setWindowTitle(tr("Current page settings"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout();
    layout->addLayout(form);
    mName = new LineEdit(this);
    mName->setObjectName(QStringLiteral("edit_page_name"));
    mName->setText(page.label());
    form->addRow(tr("Page name"), mName);
    mHeight = addPageHeightRow(form, screenRecord);
    addSheet(layout, new InternalSearchKeywordsPageSheet(tr("Internal search keywords"), &mProperties, this),
             tr("Apply additional keywords to the page"));
    addSheet(layout, new RestrictedAccessPageSheet(tr("Page restricted access"), &mProperties, this),
             tr("Restricted page access description"));
    addDialogBox_OkCancel(layout);
    enableAutoSaveGeometry();
}

void SettingsPageDialog::addSheet(QVBoxLayout *layout, BaseSettingsSheet *sheet, const QString &subtitle)
{
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    layout->addWidget(line);
    auto *title = new QLabel(sheet->title(), this);
    DrawUtils::setWidgetTextBold(title);
    layout->addWidget(title);
    layout->addWidget(new QLabel(subtitle, this));
    SettingsSheetCheckInfos infos;
    if (sheet->checkInformationSettings(&infos)) {
        auto *notice = new QLabel(infos.text(), this);
        notice->setObjectName(QStringLiteral("label_sheet_notice"));
        if (infos.customColorSubtitle() >= 0)
            DrawUtils::setWidgetColorText(notice,
                                          ColorUtils::bootstrapColorText(infos.customColorSubtitle()));
        layout->addWidget(notice);
    }
    layout->addWidget(sheet);
    mSheets.append(sheet);
}

void SettingsPageDialog::accept()
{
    for (BaseSettingsSheet *sheet : qAsConst(mSheets)) {
        SettingsSheetValidationStatus status;
        if (sheet->validAndSave(&status))
            continue;
        sheet->setFocus();
        if (!status.errorString.isEmpty())
            MessageBoxKalve::warning(this, QString(), status.errorString);
        return;
    }
    mTarget = mProperties;
    mPage.setLabel(mName->text());
    mScreenRecord.setPageHeight(mHeight->value());
    Dialog::accept();
}
