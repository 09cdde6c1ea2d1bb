#include "SpinBox.h"

#include "InputValidator.h"
#include "WholeNumberTyping.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// The typed number, without the box's prefix and suffix.
QString typedNumber(const QString &text, const QString &prefix, const QString &suffix)
{
    QStringRef number(&text);
    if (!prefix.isEmpty() && number.startsWith(prefix))
        number = number.mid(prefix.size());
    if (!suffix.isEmpty() && number.endsWith(suffix))
        number.chop(suffix.size());
    return number.toString();
}

} // namespace

SpinBox::SpinBox(QWidget *parent) : QSpinBox(parent)
{
    // The box writes the value back into its text with the text's signals
    // blocked (at the end of an edit, on a new value): the refusal is shown
    // again after each of these too.
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinBox::showWhetherRefused);
    connect(this, &QAbstractSpinBox::editingFinished, this, &SpinBox::showWhetherRefused);
    connect(this, QOverload<int>::of(&QSpinBox::valueChanged), this, &SpinBox::showWhetherRefused);
    auto *typing = new WholeNumberTyping(lineEdit(), [this](const QString &text) { return isRefused(text); });
    connect(typing, &WholeNumberTyping::began, this, [this] { mValueBeforeTyping = value(); });
    connect(typing, &WholeNumberTyping::refused, this, &SpinBox::putBackValueBeforeTyping);
    // The box takes the keys and the focus of its line edit: it says when
    // an edit ends.
    connect(this, &QAbstractSpinBox::editingFinished, typing, &WholeNumberTyping::end);
}

void SpinBox::setValueMuted(int value)
{
    const bool wasBlocked = blockSignals(true);
    setValue(value);
    blockSignals(wasBlocked);
    showWhetherRefused();
}

bool SpinBox::isRefused(const QString &text) const
{
    return InputValidator::isDecimalText(typedNumber(text, prefix(), suffix()));
}

void SpinBox::showValue(int value, const NumberRange &range)
{
    const NumberRange shown = range.including(value);
    const bool wasBlocked = blockSignals(true);
    setRange(shown.bottom(), shown.top());
    blockSignals(wasBlocked);
    setValueMuted(value);
}

void SpinBox::showWhetherRefused()
{
    InputValidator::showRefused(lineEdit(), isRefused(lineEdit()->text()));
}

void SpinBox::putBackValueBeforeTyping()
{
    if (value() == mValueBeforeTyping)
        return;
    QLineEdit *edit = lineEdit();
    const QString typed = edit->text();
    const int cursor = edit->cursorPosition();
    // Announced as any new value, so that what holds the value has it back.
    setValue(mValueBeforeTyping);
    const QSignalBlocker blocker(edit);
    edit->setText(typed);
    edit->setCursorPosition(cursor);
    showWhetherRefused();
}

QValidator::State SpinBox::validate(QString &text, int &pos) const
{
    if (isRefused(text))
        return QValidator::Intermediate;
    return QSpinBox::validate(text, pos);
}

void SpinBox::fixup(QString &text) const
{
    if (!isRefused(text))
        QSpinBox::fixup(text);
}
