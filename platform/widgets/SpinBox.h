#pragma once

#include "NumberRange.h"

#include <QSpinBox>

// A spin box with a setter that emits nothing. It holds whole numbers: a
// number typed with a decimal separator ("2.5", "2,5") stays in sight,
// shown refused (InputValidator::showRefused), and is not taken; the value
// the box held before the typing stays (or is put back, when the digits
// typed before the separator were taken already: WholeNumberTyping), and
// leaving the field shows it again. A plain spin box would drop the
// separator and take twenty-five.
class SpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit SpinBox(QWidget *parent = nullptr);

    void setValueMuted(int value);
    // Shows the value, muted, within the range widened to hold it: a number
    // the program wrote beyond what the box accepts when typed (a layout
    // carried over to a wider screen) is shown as it is, and an edit of
    // another box leaves it unchanged.
    void showValue(int value, const NumberRange &range);

protected:
    QValidator::State validate(QString &text, int &pos) const override;
    // A number with a decimal separator is left as typed: removing group
    // separators would turn "2,5" into twenty-five where a comma groups digits.
    void fixup(QString &text) const override;

private:
    bool isRefused(const QString &text) const;
    void showWhetherRefused();
    // Takes the value held before the typing again, the typed text kept.
    void putBackValueBeforeTyping();

    int mValueBeforeTyping = 0;
};
