#pragma once

#include <QIntValidator>

// Whole numbers of its locale (InputValidator::intValidator sets it up),
// read as every number field reads them (InputValidator::readWholeNumber).
// A text that does not read as a whole number of the range is unfinished,
// never invalid: no keystroke is dropped, so that "2.5" does not become
// twenty-five, "1e3" 13 nor "-3" 3; the field shows it refused.
class WholeNumberValidator : public QIntValidator
{
public:
    using QIntValidator::QIntValidator;

    // The unit the field shows after its number, read with it when typed
    // there (InputValidator::checkTypedNumber).
    void setUnit(const QString &unit) { mUnit = unit; }

    State validate(QString &input, int &pos) const override;
    // Leaves the text as typed: removing group separators would turn "2,5"
    // into twenty-five where a comma groups digits.
    void fixup(QString &input) const override;

private:
    QString mUnit;
};
