/*
 * Checks typed whole numbers by InputValidator's rule, with fixup() leaving refused text as typed.
 */
#include "WholeNumberValidator.h"

#include "InputValidator.h"

QValidator::State WholeNumberValidator::validate(QString &input, int &pos) const
{
    return InputValidator::checkTypedNumber(input, pos, NumberRange(bottom(), top()), 0, mUnit);
}

void WholeNumberValidator::fixup(QString &) const {}
