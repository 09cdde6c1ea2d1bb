#pragma once

#include "NumberRange.h"

#include <QLocale>
#include <QValidator>

class QComboBox;
class QIntValidator;
class QLineEdit;
class QObject;
class QWidget;

// Validators applied while the user types, beside InputValidatorUtils'
// checks run when a dialog is accepted.
namespace InputValidator {

// The locale in which a field shows, checks and reads a number: the
// interface's (the default locale), without group separators, so that a
// field reads back what it shows and what its validator lets through.
QLocale numberLocale();
// A number as a field shows it: the shortest text that reads back the same.
QString numberText(double value);

// The one reading of a number typed into a field, whatever the field:
// the text, spaces around it and the unit the field shows after its
// number (when given; typed in any case, with or without a space before
// it) left aside, is an optional minus sign and digits, followed, when
// the field takes decimals, by a decimal separator and at most that many
// digits. A point, a comma and the decimal point of numberLocale all
// stand for the separator; nothing else is read (no exponent, plus sign,
// hexadecimal, other unit or letters). No number field reads a group
// separator: a space (or numberLocale's group separator) inside the
// number refuses it, and a point or a comma is only ever the decimal
// separator, so that a text means the same number in every field and
// every locale ("1,000" is one where three decimals are taken, refused
// elsewhere, never a thousand). True, with the number, when it lies in
// the range; false for any other text, which the field refuses.
bool readNumber(const QString &text, const NumberRange &range, int decimals, double *value,
                const QString &unit = QString());
// readNumber for a field of whole numbers: a decimal separator is refused.
bool readWholeNumber(const QString &text, const NumberRange &range, int *value,
                     const QString &unit = QString());
// Checks a typed text by readNumber, for a validator: Acceptable when it
// reads, Intermediate otherwise (no keystroke is dropped). A text that
// reads with the unit typed after its number loses that unit, the cursor
// kept within the text: the field shows its unit already.
QValidator::State checkTypedNumber(QString &text, int &pos, const NumberRange &range, int decimals,
                                   const QString &unit);

// Decimal numbers of numberLocale (readNumber) with at most `decimals`
// digits after the separator, between minimum and maximum included. A point
// or a comma typed for the separator is shown as the locale's. No keystroke
// is dropped: any text that does not read is unfinished, and stays in
// sight. Owned by the parent.
QValidator *doubleValidator(double minimum, double maximum, int decimals, QObject *parent);
// Whole numbers of numberLocale between minimum and maximum (readWholeNumber,
// WholeNumberValidator). Owned by the parent.
QIntValidator *intValidator(int minimum, int maximum, QObject *parent);
// Checks the edit's text as it is typed: a text the validator does not
// accept shows as refused (showRefused) and stays in sight; an edit that
// ends on it (Enter, leaving the field) shows again the text the field had
// before the typing (NumberTyping). A field that stores each typed number
// puts back the number it held before the typing when the text turns
// refused, so that what it shows at the end is what it holds. A number
// validator of this file reads the unit the edit shows after its text
// (LineEdit::setSuffixe, given before) as the field's own.
void liveValidator(QLineEdit *edit, QValidator *validator);
// Makes an editable combo box a number field: what the user types stays as
// typed, never completed from the list (a completion would turn 2 into 20)
// nor added to it.
void numberCombo(QComboBox *box);

// The text with every point and comma made the given decimal point.
QString withDecimalPoint(QString text, QChar point);
// Shows the field as refusing its text (a light red base) or not (the base
// it had before).
void showRefused(QWidget *field, bool refused);

} // namespace InputValidator
