#include "PageHeightRow.h"

#include "DatasMultiPart/PageResponsiveData.h"
#include "SpinBox.h"

#include <QCoreApplication>
#include <QFormLayout>

QSpinBox *addPageHeightRow(QFormLayout *form, const PageResponsiveData &record)
{
    auto *height = new SpinBox(form->parentWidget());
    height->setRange(100, 30000);
    height->setSuffix(QStringLiteral("px"));
    height->setMaximumWidth(80);
    height->setValue(record.pageHeight());
    form->addRow(QCoreApplication::translate("GeneralMetaPageSheet", "Page height") +
                     QStringLiteral(" (%1)").arg(record.screen().label()),
                 height);
    return height;
}
