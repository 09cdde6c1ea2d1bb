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

bool SpinBox::readTyped(const QString &text, int *value) const
{
    return InputValidator::readWholeNumber(typedNumber(text, prefix(), suffix()),
                                           NumberRange(minimum(), maximum()), value, suffix().trimmed());
}

bool SpinBox::isRefused(const QString &text) const
{
    int number = 0;
    return !readTyped(text, &number);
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

// Read by the rule of every number field alone: the locale's own reading of
// a spin box would take group separators ("1,000").
QValidator::State SpinBox::validate(QString &text, int &pos) const
{
    const QString typed = typedNumber(text, prefix(), suffix());
    QString number = typed;
    int numberPos = qBound(0, pos - prefix().size(), number.size());
    const QValidator::State state = InputValidator::checkTypedNumber(
        number, numberPos, NumberRange(minimum(), maximum()), 0, suffix().trimmed());
    if (number != typed) {
        text = prefix() + number + suffix();
        pos = prefix().size() + numberPos;
    }
    return state;
}

int SpinBox::valueFromText(const QString &text) const
{
    int number = value();
    readTyped(text, &number);
    return number;
}

void SpinBox::fixup(QString &) const {}
