#include "PageHeightRow.h"

#include "DatasMultiPart/PageResponsiveData.h"
#include "SpinBox.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>

#include <algorithm>

QSpinBox *addPageHeightRow(QFormLayout *form, const PageResponsiveData &record)
{
    QWidget *parent = form->parentWidget();
    auto *label = new QLabel(QCoreApplication::translate("GeneralMetaPageSheet", "Page height") +
                                 QStringLiteral(" (%1)").arg(record.screen().label()),
                             parent);
    label->setObjectName(QStringLiteral("label_title_page_height"));
    auto *height = new SpinBox(parent);
    height->setObjectName(QStringLiteral("edit_height_page"));
    // A height the program derived beyond the field's range (a page carried
    // over to a wider screen) is shown as it is, and kept when left alone.
    height->setRange(std::min(PageResponsiveData::PAGE_HEIGHT_RANGE.bottom(), record.pageHeight()),
                     std::max(PageResponsiveData::PAGE_HEIGHT_RANGE.top(), record.pageHeight()));
    height->setSuffix(QStringLiteral("px"));
    height->setMaximumWidth(80);
    height->setValue(record.pageHeight());
    form->addRow(label, height);
    return height;
}
