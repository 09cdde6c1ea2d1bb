/*
 * Builds the sheet for a template's height and editor colour, which reach the data by two routes.
 * The colour picker is bound to the property itself, while the height stays in its spin box until
 * validAndSave() writes it to the screen record.
 */
#include "BackgroundTemplateSheet.h"

#include "Controls/Color/ColorPicker.h"
#include "DatasMultiPart/PageResponsiveData.h"
#include "DatasMultiPart/TemplatePropertiesDatas.h"
#include "SettingsProject/PageHeightRow.h"

#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

BackgroundTemplateSheet::BackgroundTemplateSheet(const QString &title, TemplatePropertiesDatas *properties,
                                                 PageResponsiveData *screenRecord, QWidget *parent)
    : BaseSettingsSheet(title, parent), mScreenRecord(screenRecord), mColor(new ColorPicker(this))
{
    setObjectName(QStringLiteral("BackgroundTemplateSheet"));
    auto *layout = new QVBoxLayout(this);
    auto *heightForm = new QFormLayout();
    layout->addLayout(heightForm);
    // The box is kept because validAndSave() reads the height from it; the screen record must live
    // until then as well.
    mHeight = addPageHeightRow(heightForm, *screenRecord);

    auto *colorTitle = new QLabel(tr("Template color background"), this);
    colorTitle->setObjectName(QStringLiteral("label_title"));
    layout->addWidget(colorTitle);
    auto *description = new QLabel(tr("Template color background description"), this);
    description->setObjectName(QStringLiteral("label_description"));
    description->setWordWrap(true);
    layout->addWidget(description);
    mColor->setObjectName(QStringLiteral("bt_color_bg"));
    mColor->setFixedSize(80, 80);
    mColor->setText(QString());
    mColor->bindWColor(&properties->editorColor());
    layout->addWidget(mColor);
    layout->addStretch();
}

bool BackgroundTemplateSheet::validAndSave(SettingsSheetValidationStatus *)
{
    // A spin box keeps its value within its own range, so the height is stored without a further
    // check, and an untouched one is stored too.
    mScreenRecord->setPageHeight(mHeight->value());
    return true;
}
