#pragma once

class QLineEdit;
class QObject;
class QValidator;

// Validators applied while the user types, beside InputValidatorUtils'
// checks run when a dialog is accepted.
namespace InputValidator {

// Decimal numbers in the C locale (a dot, no group separators) with at most
// `decimals` digits after the dot, acceptable between minimum and maximum
// included. A text above the maximum, or with too many decimals, is invalid;
// one below the minimum is only unfinished (more digits may still follow).
// Owned by the parent.
QValidator *doubleValidator(double minimum, double maximum, int decimals, QObject *parent);
// Checks the edit's text as it is typed: a keystroke that makes the text
// invalid is refused, an unfinished text stays until it is completed.
void liveValidator(QLineEdit *edit, QValidator *validator);

} // namespace InputValidator
