/*
 * Puts the locale's decimal separator into the text first, then checks it against the validator's
 * range, decimals and unit.
 */
#include "DecimalNumberValidator.h"

#include "InputValidator.h"

QValidator::State DecimalNumberValidator::validate(QString &input, int &pos) const
{
    input = InputValidator::withDecimalPoint(input, locale().decimalPoint());
    return InputValidator::checkTypedNumber(input, pos, NumberRange(bottom(), top()), decimals(), mUnit);
}

void DecimalNumberValidator::fixup(QString &) const {}
