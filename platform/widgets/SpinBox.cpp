#include "SpinBox.h"

#include "InputValidator.h"
#include "NumberTyping.h"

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
    auto *typing = new NumberTyping(
        lineEdit(), [this](const QString &text) { return isRefused(text); }, this);
    connect(typing, &NumberTyping::began, this, [this] { mValueBeforeTyping = value(); });
    connect(typing, &NumberTyping::refused, this, &SpinBox::putBackValueBeforeTyping);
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
    int number = 0;
    return !InputValidator::readWholeNumber(typedNumber(text, prefix(), suffix()),
                                            NumberRange(minimum(), maximum()), &number);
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
    // An empty box is not shown refused: the user is about to type.
    const QString text = lineEdit()->text();
    InputValidator::showRefused(lineEdit(), !typedNumber(text, prefix(), suffix()).trimmed().isEmpty() &&
                                                isRefused(text));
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

void SpinBox::fixup(QString &) const {}
