/*
 * Shows the record's PHP in a code editor and copies it back only when storeProps() is called. In
 * between, the editor's modified() is passed on as the pane's own, which tells the owner that a
 * store is due.
 */
#include "SendPropsFormV2CustomWidget.h"

#include "ComponentItems/Forms/SendFormV2Props.h"
#include "ComponentItems/HtmlCode/HtmlCodeWidget.h"

#include <QLabel>
#include <QVBoxLayout>

SendPropsFormV2CustomWidget::SendPropsFormV2CustomWidget(QWidget *parent)
    : QWidget(parent), mCode(new HtmlCodeWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *description = new QLabel(tr("Custom PHP code send mail description"), this);
    description->setWordWrap(true);
    layout->addWidget(description);
    layout->addSpacing(10);
    mCode->setLangDependantVisible(false);
    mCode->setEditButtonLabel(tr("Edit form php"));
    mCode->setPlaceholderText(QStringLiteral("<?php"));
    // Signal to signal: the pane stores nothing here, since it keeps no pointer to a record.
    connect(mCode, &HtmlCodeWidget::modified, this, &SendPropsFormV2CustomWidget::modified);
    layout->addWidget(mCode);
}

void SendPropsFormV2CustomWidget::loadProps(SendFormV2Props *props)
{
    mCode->loadHtmlCode(props ? props->customPhp() : HtmlCode());
}

void SendPropsFormV2CustomWidget::storeProps(SendFormV2Props &props)
{
    mCode->storeInto(props.customPhp());
}
