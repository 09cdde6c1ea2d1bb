/*
 * Shows a description above the HTML code editor and passes the record straight on to that editor,
 * which does the editing.
 */
#include "WidgetOnlineVideo.h"

#include "ComponentItems/HtmlCode/HtmlCodeWidget.h"

#include <QLabel>
#include <QVBoxLayout>

WidgetOnlineVideo::WidgetOnlineVideo(QWidget *parent) : QWidget(parent), mCode(new HtmlCodeWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *description = new QLabel(HtmlCodeWidget::descriptionText(HtmlCodeWidget::CodeKind::Video), this);
    description->setWordWrap(true);
    layout->addWidget(description);
    mCode->setEditButtonText(HtmlCodeWidget::CodeKind::Video);
    layout->addWidget(mCode);
    // Signal to signal: an edit in the child is announced as this page's own.
    connect(mCode, &HtmlCodeWidget::modified, this, &WidgetOnlineVideo::modified);
}

void WidgetOnlineVideo::setHtmlCode(HtmlCode *code)
{
    mCode->setHtmlCode(code);
}
