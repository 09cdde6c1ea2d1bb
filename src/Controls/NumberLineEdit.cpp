#include "NumberLineEdit.h"

#include "InputValidator.h"
#include "NumberLineEditInternal.h"
#include "NumberTyping.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QToolButton>

NumberLineEdit::NumberLineEdit(QWidget *parent)
    : QWidget(parent)
    , mValidator(0, 0)
    , mLineEdit(new NumberLineEditInternal(this))
    , mRestoreButton(new QToolButton(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetMaximumSize);
    mValidator.setLocale(InputValidator::numberLocale());
    mLineEdit->setValidator(&mValidator);
    mLineEdit->setFixedWidth(NORMAL_WIDTH);
    mLineEdit->setText(QString::number(mValue));
    mLineEdit->installEventFilter(this);
    mRestoreButton->setToolTip(tr("Restore default value"));
    layout->addWidget(mLineEdit);
    layout->addWidget(mRestoreButton);
    connect(mLineEdit, &NumberLineEditInternal::textEdit, this, &NumberLineEdit::onLineEditChanged);
    auto *typing = new NumberTyping(mLineEdit, [this](const QString &text) {
        int value = 0;
        return !readTyped(text, &value);
    });
    connect(typing, &NumberTyping::began, this,
            [this] { mValueBeforeTyping = mTextDisplayed ? std::nullopt : std::optional<int>(mValue); });
    connect(typing, &NumberTyping::refused, this, &NumberLineEdit::putBackValueBeforeTyping);
    connect(typing, &NumberTyping::ended, this, &NumberLineEdit::showStoredValue);
    connect(mRestoreButton, &QToolButton::clicked, this, [this] { onModify(mDefaultValue); });
}

// The inner field announces pending text when it is destroyed, after this
// widget's own members are gone.
NumberLineEdit::~NumberLineEdit()
{
    disconnect(mLineEdit, nullptr, this, nullptr);
}

void NumberLineEdit::setRange(int bottom, int top, bool fitWidth)
{
    mValidator.setRange(bottom, top);
    if (!mDefaultSet) {
        mDefaultValue = bottom;
        mDefaultSet = true;
    }
    if (fitWidth)
        setFieldWidth(digitsWidth(top));
}

int NumberLineEdit::digitsWidth(int value) const
{
    return int(QFontMetricsF(mLineEdit->font()).horizontalAdvance(QString::number(value))) + 8;
}

bool NumberLineEdit::setValue(int value)
{
    if (value < bottom() || value > top())
        return false;
    applyValue(value);
    return true;
}

void NumberLineEdit::showText(const QString &text)
{
    mLineEdit->setText(text);
    mLineEdit->setFixedWidth(int(QFontMetricsF(mLineEdit->font()).horizontalAdvance(text)) + 9);
    mDisplayedText = text;
    mTextDisplayed = true;
}

void NumberLineEdit::setRestoreButtonVisible(bool visible)
{
    mRestoreButton->setVisible(visible);
}

void NumberLineEdit::onModify(int value, bool muted)
{
    applyValue(value);
    if (muted)
        return;
    emit edited(value);
    emit modified();
}

bool NumberLineEdit::readTyped(const QString &text, int *value) const
{
    return InputValidator::readWholeNumber(text, NumberRange(bottom(), top()), value);
}

void NumberLineEdit::onLineEditChanged(const QString &text)
{
    int value = 0;
    const bool acceptable = readTyped(text, &value);
    InputValidator::showRefused(mLineEdit, !acceptable);
    if (acceptable)
        takeTypedValue(value);
}

// The text stays as typed until the edit ends: written over while the user
// types ("1 " shown "1"), it would lose the keys typed and end the typing,
// and with it the value to put back.
void NumberLineEdit::takeTypedValue(int value)
{
    mValue = value;
    mTextDisplayed = false;
    emit edited(value);
    emit modified();
}

void NumberLineEdit::putBackValueBeforeTyping()
{
    if (!mValueBeforeTyping) {
        // Over a summary of differing values: nothing to put back until a
        // typed number was taken in its place.
        if (mTextDisplayed)
            return;
        mTextDisplayed = true;
        emit summaryRestored();
        return;
    }
    if (mValue != *mValueBeforeTyping)
        takeTypedValue(*mValueBeforeTyping);
}

void NumberLineEdit::showStoredValue()
{
    // The edit ends before the pass of the event loop that announces the
    // last keys: they are taken (or refused) first.
    mLineEdit->announcePendingEdit();
    if (mTextDisplayed)
        showText(mDisplayedText);
    else
        applyValue(mValue);
    InputValidator::showRefused(mLineEdit, false);
}

bool NumberLineEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != mLineEdit)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        setFieldWidth(mTextDisplayed ? NORMAL_WIDTH : valueWidth());
        update();
        if (mTextDisplayed)
            mLineEdit->clear();
        break;
    case QEvent::FocusOut:
        if (mTextDisplayed)
            showText(mDisplayedText);
        else if (mLineEdit->text().isEmpty())
            mLineEdit->setText(QString::number(mValue));
        InputValidator::showRefused(mLineEdit, false);
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride: {
        // The field keeps no undo history of its own, and the keys must not
        // reach the editor's undo either.
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            event->accept();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void NumberLineEdit::applyValue(int value)
{
    mValue = value;
    mTextDisplayed = false;
    mLineEdit->setText(QString::number(value));
    setFieldWidth(valueWidth());
    update();
}

// A value wider than the field (one beyond the range, as a project may store
// it) is shown whole.
int NumberLineEdit::valueWidth() const
{
    return qMax(NORMAL_WIDTH, digitsWidth(mValue));
}

void NumberLineEdit::setFieldWidth(int width)
{
    mLineEdit->setFixedWidth(width);
}
