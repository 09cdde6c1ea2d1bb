#pragma once

#include <QDoubleValidator>

// Decimal numbers of its locale (InputValidator::doubleValidator sets it up),
// read as every number field reads them (InputValidator::readNumber): "2.5"
// and "2,5" are both two and a half, never twenty-five, and the separator
// typed is shown as the locale's. A text that does not read as a number of
// the range is unfinished, never invalid: no keystroke is dropped, so that
// "1e3" does not become 13 nor "-3" become 3; the field shows it refused.
class DecimalNumberValidator : public QDoubleValidator
{
public:
    using QDoubleValidator::QDoubleValidator;

    // The unit the field shows after its number, read with it when typed
    // there (InputValidator::checkTypedNumber).
    void setUnit(const QString &unit) { mUnit = unit; }

    State validate(QString &input, int &pos) const override;
    // Leaves the text as typed.
    void fixup(QString &input) const override;

private:
    QString mUnit;
};
