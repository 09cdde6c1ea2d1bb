#include "SpinBox.h"

#include "InputValidator.h"

#include <QLineEdit>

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
}

void SpinBox::setValueMuted(int value)
{
    const bool wasBlocked = blockSignals(true);
    setValue(value);
    blockSignals(wasBlocked);
    showWhetherRefused();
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
    InputValidator::showRefused(
        lineEdit(), InputValidator::isDecimalText(typedNumber(lineEdit()->text(), prefix(), suffix())));
}

QValidator::State SpinBox::validate(QString &text, int &pos) const
{
    if (InputValidator::isDecimalText(typedNumber(text, prefix(), suffix())))
        return QValidator::Intermediate;
    return QSpinBox::validate(text, pos);
}

void SpinBox::fixup(QString &text) const
{
    if (!InputValidator::isDecimalText(typedNumber(text, prefix(), suffix())))
        QSpinBox::fixup(text);
}
