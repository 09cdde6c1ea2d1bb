/*
 * Keeps four entries in mEntries, with the common field, the common picker and the popup as views
 * on them. An edit in the field or picker sets all four entries, and one in the popup replaces the
 * set; both end in applyPopupValues(), which lets the subclass store the entries and then emits
 * modified(). setValues() goes the other way, from stored data to the display, with mLoading
 * holding modified() back.
 */
#include "LineEditFourValue.h"

#include "Button.h"
#include "Controls/Color/ColorPicker.h"
#include "Controls/FourValues/FourValuePopup.h"
#include "Controls/NumberLineEdit.h"
#include "ImageUtils.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QStringList>

LineEditFourValue::LineEditFourValue(QWidget *parent, const ColorPickerOptions &options)
    : QWidget(parent)
    , mLineEdit(new NumberLineEdit(this))
    , mSettingsButton(new Button(this))
    , mOptions(options)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mLineEdit->setRestoreButtonVisible(false);
    layout->addWidget(mLineEdit);
    if (mOptions.withColorPicker) {
        mColorPicker = new ColorPicker(this, mOptions);
        mColorPicker->setFixedSize(20, 20);
        layout->addWidget(mColorPicker);
        // The picker connected its own slot to colorSelected in its constructor, so it runs first
        // and wcolor() already returns the new colour in onEditionColor().
        connect(mColorPicker, &ColorPickerButton::colorSelected, this, &LineEditFourValue::onEditionColor);
    }
    layout->addWidget(mSettingsButton);
    setSizePolicy(QSizePolicy::Maximum, sizePolicy().verticalPolicy());
    ButtonStyle style;
    style.backgroundColor = Qt::transparent;
    style.backgroundHoverColor = Qt::transparent;
    mSettingsButton->applyStyle(style);
    setEditIcon(-1);
    connect(mLineEdit, &NumberLineEdit::edited, this, &LineEditFourValue::onEditionLineEdit);
    connect(mLineEdit, &NumberLineEdit::summaryRestored, this, &LineEditFourValue::restoreSummaryValues);
    connect(mSettingsButton, &QPushButton::clicked, this, &LineEditFourValue::editProperties);
}

FourValuePopup *LineEditFourValue::popup() const
{
    return mPopup;
}

void LineEditFourValue::setValues(const FourValueEntries &entries)
{
    // The flag holds back modified() only; applyPopupValues() calls applyToProperty() whether it
    // is set or not.
    mLoading = true;
    mEntries = entries;
    refreshDisplay();
    mLoading = false;
}

void LineEditFourValue::setRange(int minimum, int maximum)
{
    mLineEdit->setRange(minimum, maximum, false);
}

void LineEditFourValue::setEditIcon(int kind)
{
    switch (kind) {
    case 1:
        mIconPath = QStringLiteral(":/Controls/Border/edit_border.png");
        break;
    case 0:
        mIconPath = QStringLiteral(":/Controls/Corner/edit_corner.png");
        break;
    default:
        mIconPath = QStringLiteral(":/Controls/4Values/edit_settings.png");
        break;
    }
    mSettingsButton->setIcon(QIcon(ImageUtils::colorize(QPixmap(mIconPath), QColor(0x98, 0x95, 0x95))));
}

QList<int> LineEditFourValue::valueList(const FourValueEntries &entries)
{
    const bool equal = entries[1].value == entries[0].value && entries[2].value == entries[0].value &&
                       entries[3].value == entries[0].value;
    // The result has one item or four, and refreshDisplay() tells the two displays apart by that
    // count.
    if (equal)
        return {entries[0].value};
    return {entries[0].value, entries[1].value, entries[2].value, entries[3].value};
}

QList<WColorRGBA> LineEditFourValue::colorList(const FourValueEntries &entries)
{
    const bool equal = entries[1].color == entries[0].color && entries[2].color == entries[0].color &&
                       entries[3].color == entries[0].color;
    if (equal)
        return {entries[0].color};
    return {entries[0].color, entries[1].color, entries[2].color, entries[3].color};
}

void LineEditFourValue::refreshDisplay()
{
    const QList<int> values = valueList(mEntries);
    if (values.size() == 1) {
        // A stored value outside the range is shown as it is.
        mLineEdit->onModify(values.first(), true);
    } else {
        // Kept apart from mEntries because typing over the summary overwrites all four entries.
        // With (1,2,3,4) shown, typing 5 makes them 5, 5, 5, 5, and restoreSummaryValues() needs
        // this list to bring 1, 2, 3, 4 back.
        mSummaryValues = values;
        QStringList texts;
        for (int value : values)
            texts.append(QString::number(value));
        mLineEdit->showText(QLatin1Char('(') + texts.join(QLatin1Char(',')) + QLatin1Char(')'));
    }
    // The common picker has room for one colour: when the four differ, it shows that of the first
    // entry.
    if (mColorPicker)
        mColorPicker->setWColor(colorList(mEntries).first());
}

void LineEditFourValue::onEditionLineEdit()
{
    // Only the numbers are made equal; each entry keeps its colour.
    for (FourValueEntry &entry : mEntries)
        entry.value = mLineEdit->value();
    applyPopupValues();
}

void LineEditFourValue::restoreSummaryValues()
{
    // The list is empty until a summary has been shown, and the loop then changes no entry.
    for (int i = 0; i < mSummaryValues.size(); ++i)
        mEntries[i].value = mSummaryValues.at(i);
    applyPopupValues();
}

void LineEditFourValue::onEditionColor()
{
    if (!mColorPicker)
        return;
    for (FourValueEntry &entry : mEntries)
        entry.color = mColorPicker->wcolor();
    applyPopupValues();
}

void LineEditFourValue::applyPopupEntries(const FourValueEntries &entries)
{
    mEntries = entries;
    // Unlike an edit in the common field, one in the popup leaves that field out of date. Changing
    // the third of four 1s to 7 turns its text from 1 into (1,1,7,1).
    refreshDisplay();
    applyPopupValues();
}

void LineEditFourValue::applyPopupValues()
{
    // Stored before the signal, so that listeners of modified() find the new values in the
    // property.
    applyToProperty(mEntries);
    if (!mLoading)
        emit modified();
}

void LineEditFourValue::applyToProperty(const FourValueEntries &) {}

void LineEditFourValue::editProperties()
{
    // Built at the first opening and reused afterwards; as a child of this widget, it is deleted
    // with it.
    if (!mPopup) {
        mPopup = new FourValuePopup(this);
        mPopup->hide();
    }
    mPopup->setFixedSize(mPopupSize);
    // The popup's bottom-left corner lies 5 pixels left of and below the
    // button's top-right corner.
    const QPoint anchor = mSettingsButton->mapToGlobal(mSettingsButton->rect().topRight());
    int x = anchor.x() - 5;
    const int y = anchor.y() - mPopupSize.height() + 5;
    const QWidget *active = QApplication::activeWindow() ? QApplication::activeWindow() : window();
    const QScreen *screen = active->screen();
    if (screen) {
        const QRect area = screen->geometry();
        // The gap is the space between the popup's right edge and the screen's. On a screen 1920
        // wide starting at 0, a popup 200 wide at x 1800 has a gap of -80 and moves by 85 to 1715,
        // which leaves 5 pixels free. A gap of 0 to 4 moves it by 5.
        const int gap = area.x() + area.width() - (x + mPopupSize.width());
        if (gap < 0)
            x += gap - 5;
        else if (gap < 5)
            x -= 5;
    }
    mPopup->move(x, y);
    mPopup->loadAndShow();
}

void LineEditFourValue::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateSettingsButtonIcon();
}

// The settings button is a square as high as the number field.
void LineEditFourValue::updateSettingsButtonIcon()
{
    const int side = mLineEdit->height();
    mSettingsButton->setFixedSize(side, side);
    // Nine tenths of the button in whole numbers, rounded down: a side of 24 gives an icon of 21.
    const int icon = side * 9 / 10;
    mSettingsButton->setIconSize(QSize(icon, icon));
}
