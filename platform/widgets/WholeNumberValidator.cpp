#include "WholeNumberValidator.h"

#include "InputValidator.h"

QValidator::State WholeNumberValidator::validate(QString &input, int &pos) const
{
    if (InputValidator::isDecimalText(input))
        return Intermediate;
    return QIntValidator::validate(input, pos);
}

void WholeNumberValidator::fixup(QString &input) const
{
    if (!InputValidator::isDecimalText(input))
        QIntValidator::fixup(input);
}
