#include "DecimalNumberValidator.h"

#include "InputValidator.h"

QValidator::State DecimalNumberValidator::validate(QString &input, int &pos) const
{
    input = InputValidator::withDecimalPoint(input, locale().decimalPoint());
    const State state = QDoubleValidator::validate(input, pos);
    if (state != Intermediate)
        return state;
    bool ok = false;
    const double value = locale().toDouble(input, &ok);
    return ok && value > top() ? Invalid : state;
}
