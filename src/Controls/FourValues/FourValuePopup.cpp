/*
 * Shows the editor's four entries in number fields, with colour pickers if the editor has them,
 * and sends each edit back as a full set of entries. No entries are stored here: loadAndShow()
 * reads them from mOwner, and an edit takes a fresh copy, changes one item and hands it to
 * applyPopupEntries(). An index means the same side or corner in the fields, the pickers and the
 * entries.
 */
#include "FourValuePopup.h"

#include "Controls/Color/ColorPicker.h"
#include "Controls/FourValues/LineEditFourValue.h"
#include "Controls/NumberLineEdit.h"
#include "Controls/NumberLineEditInternal.h"
#include "WidgetUtils.h"

#include <QPainter>

FourValuePopup::FourValuePopup(LineEditFourValue *owner)
    : QWidget(owner, Qt::Popup | Qt::FramelessWindowHint), mOwner(owner)
{
    setFocusPolicy(Qt::ClickFocus);
    // The editor's height is read once, so the fields keep the size it had when the popup was
    // built.
    const int height = owner->height();
    for (int i = 0; i < 4; ++i) {
        auto *field = new NumberLineEdit(this);
        field->setRestoreButtonVisible(false);
        field->setFixedSize(40, height);
        connect(field, &NumberLineEdit::edited, this, [this, i] { updateValue(i); });
        mFields.append(field);
        // There are either four pickers or none, which is why the other methods only test whether
        // the list is empty.
        if (owner->options().withColorPicker) {
            auto *picker = new ColorPicker(this, owner->options());
            picker->setFixedSize(height, height);
            connect(picker, &ColorPickerButton::modified, this, [this, i] { updateColor(i); });
            mPickers.append(picker);
        }
    }
}

void FourValuePopup::loadAndShow()
{
    mFields.first()->lineEdit()->setFocus();
    const NumberLineEdit *common = mOwner->lineEdit();
    const FourValueEntries &entries = mOwner->entries();
    for (int i = 0; i < 4; ++i) {
        // The range is copied from the editor's own field at each opening, so a later setRange()
        // on the editor takes effect here the next time.
        mFields.at(i)->setRange(common->bottom(), common->top(), true);
        // A stored value outside the range is shown as it is, not refused.
        mFields.at(i)->onModify(entries[i].value, true);
        if (!mPickers.isEmpty())
            mPickers.at(i)->setWColor(entries[i].color);
    }
    show();
    // Needed besides resizeEvent(): a popup opened again at the same size gets no resize event,
    // though its layout number may have changed.
    layoutFields();
}

// Only the side edited changes: the others keep what is stored, even a
// value their field could not take.
void FourValuePopup::updateValue(int side)
{
    FourValueEntries entries = mOwner->entries();
    entries[side].value = mFields.at(side)->value();
    mOwner->applyPopupEntries(entries);
}

void FourValuePopup::updateColor(int side)
{
    FourValueEntries entries = mOwner->entries();
    entries[side].color = mPickers.at(side)->wcolor();
    mOwner->applyPopupEntries(entries);
}

QRect FourValuePopup::innerRect() const
{
    // The margin leaves room for the fields around the frame, and more when each has a picker
    // beside it. A popup of 200 by 120 with pickers has a frame of 120 by 80 starting at (40, 20).
    const int horizontal = mPickers.isEmpty() ? 30 : 40;
    return rect().adjusted(horizontal, 20, -horizontal, -20);
}

void FourValuePopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(innerRect());
}

void FourValuePopup::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutFields();
}

// Values 0..3 on the sides top, right, bottom, left (layout 1) or on the
// corners top-left, top-right, bottom-right, bottom-left (layout 0).
void FourValuePopup::layoutFields()
{
    const QRect inner = innerRect();
    const QPoint corners[4] = {inner.topLeft(), inner.topRight(), inner.bottomRight(), inner.bottomLeft()};
    for (int i = 0; i < 4; ++i) {
        NumberLineEdit *field = mFields.at(i);
        // Half the size of the field together with its picker, so that the pair is centred on its
        // point. A 40 by 20 field with a 20 pixel picker gives (30, 10).
        QPoint half(qRound(field->width() / 2.0), qRound(field->height() / 2.0));
        if (!mPickers.isEmpty())
            half.rx() += mPickers.at(i)->width() / 2;
        QPoint centre = corners[i];
        // A side's middle lies between its corner and the next one; the modulo joins the last
        // corner to the first for the left side. With corners (40, 20) and (159, 20) the top
        // middle is (100, 20), as 99.5 rounds up.
        if (mOwner->popupLayout() == 1) {
            const QPoint &next = corners[(i + 1) % 4];
            centre = QPoint(qRound((centre.x() + next.x()) * 0.5), qRound((centre.y() + next.y()) * 0.5));
        }
        field->move(centre - half);
        // right() is the last column inside the field, so one more puts the picker directly
        // against it.
        if (!mPickers.isEmpty())
            mPickers.at(i)->move(field->geometry().right() + 1, field->y());
    }
    WidgetUtils::createWidgetRoundedMask(this, 6);
}
