/*
 * Reads, checks and displays numbers typed into fields. readNumber() is the common core:
 * readWholeNumber() and checkTypedNumber() call it, so they agree on what a number is.
 * liveValidator() joins a validator to an edit, colours the field through showRefused() on each
 * change, and restores the earlier text when typing ends on a refused one.
 */
#include "InputValidator.h"

#include "DecimalNumberValidator.h"
#include "LineEdit.h"
#include "NumberTyping.h"
#include "WholeNumberValidator.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace {

// The text without the spaces around it nor the unit typed after its
// number.
QString withoutUnit(const QString &text, const QString &unit)
{
    const QString trimmed = text.trimmed();
    // With unit "mm", "12 MM" becomes "12 " and then "12".
    if (unit.isEmpty() || !trimmed.endsWith(unit, Qt::CaseInsensitive))
        return trimmed;
    return trimmed.chopped(unit.size()).trimmed();
}

} // namespace

namespace InputValidator {

QLocale numberLocale()
{
    QLocale locale;
    // Omit acts when writing a number, Reject when reading one.
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

QString numberText(double value)
{
    // The 'f' format never writes an exponent, which readNumber() would refuse.
    return numberLocale().toString(value, 'f', QLocale::FloatingPointShortest);
}

bool readNumber(const QString &text, const NumberRange &range, int decimals, double *value,
                const QString &unit)
{
    QString number = withoutUnit(text, unit);
    const QLocale locale = numberLocale();
    // Some locales use a minus other than the ASCII one that the pattern and the C locale expect.
    if (number.startsWith(locale.negativeSign()))
        number.replace(0, 1, QLatin1Char('-'));
    // The locale's own separator may be neither point nor comma, so it is replaced first.
    number = withDecimalPoint(number.replace(locale.decimalPoint(), QLatin1Char('.')), QLatin1Char('.'));
    // Digits before the separator may be left out (.5), never those after
    // it: "2." is a number still being typed.
    static const QRegularExpression shape(QStringLiteral("^-?(?:[0-9]+|[0-9]*\\.([0-9]+))$"));
    const QRegularExpressionMatch match = shape.match(number);
    // Group 1 holds the decimals and has length 0 when there are none. "1.250" passes with three
    // decimals and fails with two; "1.0" fails with none.
    if (!match.hasMatch() || match.capturedLength(1) > decimals)
        return false;
    bool ok = false;
    // The text now has an ASCII minus and point, so it is read in the C locale whatever the
    // interface's. The caller's value is written only on success.
    const double read = QLocale::c().toDouble(number, &ok);
    if (!ok || read < range.minimum() || read > range.maximum())
        return false;
    *value = read;
    return true;
}

bool readWholeNumber(const QString &text, const NumberRange &range, int *value, const QString &unit)
{
    double read = 0;
    // Zero decimals means the cast loses no fraction; the range must itself fit an int.
    if (!readNumber(text, range, 0, &read, unit))
        return false;
    *value = int(read);
    return true;
}

QValidator::State checkTypedNumber(QString &text, int &pos, const NumberRange &range, int decimals,
                                   const QString &unit)
{
    double value = 0;
    if (!readNumber(text, range, decimals, &value, unit))
        return QValidator::Intermediate;
    const QString number = withoutUnit(text, unit);
    // Differs only when a unit was removed, so mere outer spaces stay as typed. "12 mm" with the
    // cursor at 5 becomes "12" with the cursor at 2.
    if (number != text.trimmed()) {
        text = number;
        pos = qMin(pos, text.size());
    }
    return QValidator::Acceptable;
}

QValidator *doubleValidator(double minimum, double maximum, int decimals, QObject *parent)
{
    auto *validator = new DecimalNumberValidator(minimum, maximum, decimals, parent);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(numberLocale());
    return validator;
}

QIntValidator *intValidator(int minimum, int maximum, QObject *parent)
{
    auto *validator = new WholeNumberValidator(minimum, maximum, parent);
    validator->setLocale(numberLocale());
    return validator;
}

void liveValidator(QLineEdit *edit, QValidator *validator)
{
    // The unit is read once, here, which is why the suffix must be set beforehand.
    if (const auto *shown = qobject_cast<const LineEdit *>(edit)) {
        if (auto *whole = dynamic_cast<WholeNumberValidator *>(validator))
            whole->setUnit(shown->suffixe());
        else if (auto *decimal = dynamic_cast<DecimalNumberValidator *>(validator))
            decimal->setUnit(shown->suffixe());
    }
    // The edit does not take ownership of the validator.
    edit->setValidator(validator);
    // An empty field is not shown refused: the user is about to type.
    const auto refuses = [edit](const QString &text) {
        return !text.isEmpty() && !edit->hasAcceptableInput();
    };
    // textChanged also fires for setText(), so text set by the program is checked too.
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [edit, refuses](const QString &text) { showRefused(edit, refuses(text)); });
    auto *typing = new NumberTyping(edit, refuses);
    QObject::connect(typing, &NumberTyping::ended, edit, [edit, typing](bool refused) {
        if (!refused)
            return;
        // What the field holds was its text then: nothing changes.
        const QSignalBlocker blocker(edit);
        edit->setText(typing->textBefore());
        // With signals blocked the textChanged handler does not run, so the colour is reset by
        // hand.
        showRefused(edit, false);
    });
}

void numberCombo(QComboBox *box)
{
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
}

QString withDecimalPoint(QString text, QChar point)
{
    for (QChar &c : text) {
        // Every separator is replaced: "1,000.5" becomes "1.000.5", which readNumber() then
        // refuses.
        if (c == QLatin1Char('.') || c == QLatin1Char(','))
            c = point;
    }
    return text;
}

void showRefused(QWidget *field, bool refused)
{
    // The base the field had before it showed a refusal, kept on the field
    // while it shows one.
    static const char *const keptBase = "trvoBaseBeforeRefusal";
    const QVariant kept = field->property(keptBase);
    // A valid kept colour means a refusal is already shown. Without this test a second refusal
    // would save the red as the original base.
    if (refused == kept.isValid())
        return;
    QPalette palette = field->palette();
    if (refused) {
        field->setProperty(keptBase, palette.color(QPalette::Base));
        palette.setColor(QPalette::Base, QColor(255, 0, 0, 51));
    } else {
        palette.setColor(QPalette::Base, kept.value<QColor>());
        // An invalid variant removes the dynamic property, marking the field as not refused.
        field->setProperty(keptBase, QVariant());
    }
    field->setPalette(palette);
}

} // namespace InputValidator
