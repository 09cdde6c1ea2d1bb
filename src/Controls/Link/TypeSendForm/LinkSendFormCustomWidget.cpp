/*
 * Hosts an HtmlCodeWidget without margins and copies custom PHP between it and a send-form link's
 * properties, passing the editor's modified() on as its own.
 */
#include "LinkSendFormCustomWidget.h"

#include "ComponentItems/HtmlCode/HtmlCodeWidget.h"
#include "LinkModel/EntityLinkSendForm.h"

#include <QVBoxLayout>

LinkSendFormCustomWidget::LinkSendFormCustomWidget(QWidget *parent)
    : QWidget(parent), mCode(new HtmlCodeWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mCode);
    mCode->setLangDependantVisible(false);
    mCode->setEditButtonLabel(tr("Edit form php"));
    mCode->setPlaceholderText(QStringLiteral("<?php"));
    connect(mCode, &HtmlCodeWidget::modified, this, &LinkSendFormCustomWidget::modified);
}

void LinkSendFormCustomWidget::loadProps(EntityLinkSendForm *link)
{
    // The link is dereferenced unchecked here and in storeProps(), so callers must pass a non-null
    // one.
    mCode->loadHtmlCode(link->sendProperties().customPhp());
}

void LinkSendFormCustomWidget::storeProps(EntityLinkSendForm *link)
{
    mCode->storeInto(link->sendProperties().customPhp());
}
