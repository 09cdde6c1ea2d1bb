/*
 * Paints a text sample from the options it was last given. The setters only store a value and ask
 * for a repaint; all drawing happens in paintEvent(), from the background up to the frame, the
 * title and the sample. The screen key is read from the context at paint time, so a screen change
 * shows at the next repaint.
 */
#include "SmtStylePreviewWidget.h"

#include "SmtContext.h"
#include "WidgetUtils.h"

#include <QPainter>

SmtStylePreviewWidget::SmtStylePreviewWidget(QWidget *parent, SmtContext *context)
    : QWidget(parent), mContext(context)
{}

void SmtStylePreviewWidget::setTitle(const QString &title)
{
    mTitle = title;
    update();
}

void SmtStylePreviewWidget::setFramed(bool framed)
{
    mFramed = framed;
    update();
}

void SmtStylePreviewWidget::setTitleColor(const QColor &color)
{
    mTitleColor = color;
    update();
}

void SmtStylePreviewWidget::setBackgroundColor(const QColor &color)
{
    mBackgroundColor = color;
    update();
}

void SmtStylePreviewWidget::setFrameColor(const QColor &color)
{
    mFrameColor = color;
    update();
}

void SmtStylePreviewWidget::setOptions(const SmtStylePreviewOptions &options)
{
    mOptions = options;
    const QString label = options.computedStyle.style.label();
    setToolTip(WidgetUtils::plainToolTip(label));
    // Only an empty title is filled in, so one that is already set stays when other options
    // follow.
    if (mTitle.isEmpty() && options.computedStyle.isSharedStyle())
        mTitle = label;
    update();
}

void SmtStylePreviewWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), mBackgroundColor);
    if (mFramed) {
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so without
        // the adjustment the right and bottom edges would fall outside the widget.
        painter.setPen(mFrameColor);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    QRect area = rect().adjusted(6, 4, -6, -4);
    if (!mTitle.isEmpty()) {
        painter.setPen(mTitleColor);
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, mTitle);
        // Moves the sample's area below the title line, so the sample is centred in what remains.
        area.setTop(area.top() + fontMetrics().height() + 2);
    }
    const SmtStyleText &style = mOptions.computedStyle.style;
    QFont font = this->font();
    if (!style.fontFamily().isEmpty())
        font.setFamily(style.fontFamily());
    // Keeps the sample legible and within the preview: a size of 72 is drawn at 40, a size of 3 at
    // 6. Without a context the size is asked for with an empty screen key.
    font.setPixelSize(qBound(6, style.fontSize(mContext ? mContext->screenKey : QString()), 40));
    font.setBold(style.isBold());
    font.setItalic(style.isItalic());
    painter.setFont(font);
    const QColor color(style.color());
    // A style colour that Qt cannot read falls back to the title colour.
    painter.setPen(color.isValid() ? color : mTitleColor);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(mOptions.sampleText, Qt::ElideRight, area.width()));
}
