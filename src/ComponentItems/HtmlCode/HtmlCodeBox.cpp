/*
 * Joins the header's check box to the code widget: a user's toggle goes to
 * HtmlCodeWidget::onToggled(), which stores it in the bound record.
 */
#include "HtmlCodeBox.h"

HtmlCodeBox::HtmlCodeBox(QWidget *parent)
    : GroupBoxExpandableInspector(HtmlCodeWidget::titleText(HtmlCodeWidget::CodeKind::Html), parent)
    , mWidget(new HtmlCodeWidget)
{
    setContentWidget(mWidget);
    connect(this, &GroupBoxExpandableInspector::toggled, mWidget, &HtmlCodeWidget::onToggled);
}

void HtmlCodeBox::setCodeKind(HtmlCodeWidget::CodeKind kind)
{
    setTitle(HtmlCodeWidget::titleText(kind));
    mWidget->showDescription(HtmlCodeWidget::descriptionText(kind));
    mWidget->setEditButtonText(kind);
}

void HtmlCodeBox::setHtmlCode(HtmlCode *code)
{
    // Muted because the widget is still bound to the previous record here: a toggled signal would
    // write this record's switch into that one. The code pointer must not be null.
    setCheckedMuted(code->isEnabled());
    mWidget->setHtmlCode(code);
}
