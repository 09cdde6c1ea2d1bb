#pragma once

#include <QDoubleValidator>

// Decimal numbers of its locale (InputValidator::doubleValidator sets it up).
// A point or a comma typed as the decimal separator becomes the locale's,
// whatever the interface's language: "2.5" and "2,5" are both two and a
// half, never twenty-five. A number above the top is refused at once:
// QDoubleValidator leaves it only unfinished while it has no more digits
// than the top, and typing never brings it back into range.
class DecimalNumberValidator : public QDoubleValidator
{
public:
    using QDoubleValidator::QDoubleValidator;

    State validate(QString &input, int &pos) const override;
};
