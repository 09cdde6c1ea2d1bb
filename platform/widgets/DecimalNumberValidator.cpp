#include "DecimalNumberValidator.h"

#include "InputValidator.h"

QValidator::State DecimalNumberValidator::validate(QString &input, int &) const
{
    input = InputValidator::withDecimalPoint(input, locale().decimalPoint());
    double value = 0;
    return InputValidator::readNumber(input, NumberRange(bottom(), top()), decimals(), &value) ? Acceptable
                                                                                               : Intermediate;
}

void DecimalNumberValidator::fixup(QString &) const {}
