#pragma once

#include <QIntValidator>

// Whole numbers of its locale (InputValidator::intValidator sets it up). A
// text holding a point or a comma is unfinished rather than refused key by
// key: the separator stays in sight and the text is not taken, where a
// dropped separator would turn "2.5" into twenty-five.
class WholeNumberValidator : public QIntValidator
{
public:
    using QIntValidator::QIntValidator;

    State validate(QString &input, int &pos) const override;
    // Leaves such a number as typed, so that no separator is dropped.
    void fixup(QString &input) const override;
};
