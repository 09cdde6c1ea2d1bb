#include "WholeNumberValidator.h"

#include "InputValidator.h"

QValidator::State WholeNumberValidator::validate(QString &input, int &) const
{
    int value = 0;
    return InputValidator::readWholeNumber(input, NumberRange(bottom(), top()), &value) ? Acceptable
                                                                                        : Intermediate;
}

void WholeNumberValidator::fixup(QString &) const {}
