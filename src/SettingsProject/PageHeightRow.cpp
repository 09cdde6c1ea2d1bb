/*
 * Builds one labelled spin box row for a page height and hands the box back, leaving it to the
 * caller to store what the user enters.
 */
#include "PageHeightRow.h"

#include "DatasMultiPart/PageResponsiveData.h"
#include "SpinBox.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>

QSpinBox *addPageHeightRow(QFormLayout *form, const PageResponsiveData &record)
{
    QWidget *parent = form->parentWidget();
    // A free function has no tr(), so the translation context is named here; changing it would
    // lose the translated label.
    auto *label = new QLabel(QCoreApplication::translate("GeneralMetaPageSheet", "Page height") +
                                 QStringLiteral(" (%1)").arg(record.screen().label()),
                             parent);
    label->setObjectName(QStringLiteral("label_title_page_height"));
    auto *height = new SpinBox(parent);
    height->setObjectName(QStringLiteral("edit_height_page"));
    height->setSuffix(QStringLiteral("px"));
    height->setMaximumWidth(80);
    height->showValue(record.pageHeight(), PageResponsiveData::PAGE_HEIGHT_RANGE);
    form->addRow(label, height);
    return height;
}
