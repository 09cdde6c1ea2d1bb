#include "SheetWidget.h"

#include <QLabel>
#include <QVBoxLayout>

SheetWidget::SheetWidget(QWidget *parent) : QWidget(parent), mLayout(new QVBoxLayout(this)) {}

QLabel *SheetWidget::addTitleLabel(const QString &text)
{
    auto *label = new QLabel(text, this);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setWordWrap(true);
    mLayout->addWidget(label);
    return label;
}

QLabel *SheetWidget::addSectionLabel(const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setContentsMargins(0, 10, 0, 8);
    mLayout->addWidget(label);
    return label;
}

void SheetWidget::loadFromSelection(const SelectionChangeObject &)
{
    onLoadResponsiveDatas();
}
