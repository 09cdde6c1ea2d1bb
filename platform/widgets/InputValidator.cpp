#include "InputValidator.h"

#include "DecimalNumberValidator.h"
#include "WholeNumberValidator.h"

#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QRegularExpression>

namespace InputValidator {

QLocale numberLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

QString numberText(double value)
{
    return numberLocale().toString(value, 'f', QLocale::FloatingPointShortest);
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
    edit->setValidator(validator);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString &text) {
        showRefused(edit, !text.isEmpty() && !edit->hasAcceptableInput());
    });
}

bool isDecimalText(const QString &text)
{
    static const QRegularExpression decimal(QStringLiteral("^\\s*[+-]?\\d*[.,]\\d*\\s*$"));
    return decimal.match(text).hasMatch();
}

QString withDecimalPoint(QString text, QChar point)
{
    for (QChar &c : text) {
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
    if (refused == kept.isValid())
        return;
    QPalette palette = field->palette();
    if (refused) {
        field->setProperty(keptBase, palette.color(QPalette::Base));
        palette.setColor(QPalette::Base, QColor(255, 0, 0, 51));
    } else {
        palette.setColor(QPalette::Base, kept.value<QColor>());
        field->setProperty(keptBase, QVariant());
    }
    field->setPalette(palette);
}

} // namespace InputValidator
