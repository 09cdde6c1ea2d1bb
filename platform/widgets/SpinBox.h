#pragma once

#include "NumberRange.h"

#include <QSpinBox>

// A spin box with a setter that emits nothing. It reads what is typed as
// every number field does (InputValidator::readWholeNumber, its suffix the
// unit): a text that is not a whole number of its range ("2,5", "1e3",
// "-3" in a box that takes no negative number, a number above its top,
// "1 000") stays in sight, shown refused (InputValidator::showRefused),
// and is not taken; the value the box held before the typing stays (or is
// put back, when a number typed on the way was taken already:
// NumberTyping), and the end of the edit shows it again. A plain spin box
// drops the keys it refuses, and takes the number that is left:
// twenty-five for "2.5", 13 for "1e3"; and a number typed with the unit
// the box shows ("1500px") shows that unit twice and is refused.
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
    // A number typed with the box's unit loses it: the box shows its own.
    QValidator::State validate(QString &text, int &pos) const override;
    // As validate reads it; the value held for a text it refuses.
    int valueFromText(const QString &text) const override;
    // Leaves a refused text as typed.
    void fixup(QString &text) const override;

private:
    // The box's text (its prefix and suffix around what is typed) as a
    // number of its range; false when it is refused.
    bool readTyped(const QString &text, int *value) const;
    bool isRefused(const QString &text) const;
    void showWhetherRefused();
    // Takes the value held before the typing again, the typed text kept.
    void putBackValueBeforeTyping();

    int mValueBeforeTyping = 0;
};
