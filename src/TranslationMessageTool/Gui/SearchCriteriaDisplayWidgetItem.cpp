/*
 * Draws a clickable chip with a label and flips its selected state on each mouse press. The press
 * handler changes the state, lets updateColors choose the two colours and then emits toggled.
 * Painting reads only the stored colours, so a change of state is not visible until updateColors
 * has run.
 */
#include "SearchCriteriaDisplayWidgetItem.h"

#include "ColorUtils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

SearchCriteriaDisplayWidgetItem::SearchCriteriaDisplayWidgetItem(const QString &text, const QString &key,
                                                                 bool selected, QWidget *parent)
    : QWidget(parent), mText(text), mKey(key), mSelected(selected)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    // Page names come from the project: shown as they are, never as markup.
    auto *label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    updateColors();
}

void SearchCriteriaDisplayWidgetItem::updateColors()
{
    if (mSelected) {
        mBackground = ColorUtils::bootstrapColorBackground(1);
        // A factor of 200 halves the brightness, so the border follows whatever background colour
        // is returned.
        mBorder = mBackground.darker(200);
    } else {
        mBackground = QColor(QStringLiteral("#eff1f2"));
        mBorder = QColor(QStringLiteral("#a1a1a1"));
    }
    update();
}

void SearchCriteriaDisplayWidgetItem::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    mSelected = !mSelected;
    updateColors();
    emit toggled(mSelected);
}

void SearchCriteriaDisplayWidgetItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(mBorder);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(mBackground);
    // The half-pixel inset keeps the whole border inside the widget: a chip 100 pixels wide is
    // outlined from 0.5 to 99.5.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}
