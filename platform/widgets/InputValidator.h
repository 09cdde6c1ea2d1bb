#pragma once

#include <QLocale>

class QIntValidator;
class QLineEdit;
class QObject;
class QValidator;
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

// Decimal numbers of numberLocale (its decimal point, or a point or a comma
// typed for it; no group separators) with at most `decimals` digits after
// the point, acceptable between minimum and maximum included. A text above
// the maximum, or with too many decimals, is invalid; one below the minimum
// is only unfinished (more digits may still follow). Owned by the parent.
QValidator *doubleValidator(double minimum, double maximum, int decimals, QObject *parent);
// Whole numbers of numberLocale between minimum and maximum; a number with
// a decimal separator is unfinished (WholeNumberValidator). Owned by the parent.
QIntValidator *intValidator(int minimum, int maximum, QObject *parent);
// Checks the edit's text as it is typed: a keystroke that makes the text
// invalid is refused, an unfinished text stays until it is completed and
// shows as refused (showRefused) meanwhile.
void liveValidator(QLineEdit *edit, QValidator *validator);

// The one rule of decimal separators: a field reads a point and a comma
// alike, whatever the interface's language.
// Whether the text is a number written with a decimal separator (a sign,
// digits, one point or comma, digits), so that a field of whole numbers
// shows it refused rather than drop the separator.
bool isDecimalText(const QString &text);
// The text with every point and comma made the given decimal point.
QString withDecimalPoint(QString text, QChar point);
// Shows the field as refusing its text (a light red base) or not (the base
// it had before).
void showRefused(QWidget *field, bool refused);

} // namespace InputValidator
