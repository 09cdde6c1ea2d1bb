#include "InputValidator.h"

#include <QDoubleValidator>
#include <QLineEdit>
#include <QLocale>

namespace {

// QDoubleValidator leaves a number above the top only unfinished while it
// has no more digits than the top; typing never brings such a number back
// into range, so it is refused here at once.
class CappedDoubleValidator : public QDoubleValidator
{
public:
    using QDoubleValidator::QDoubleValidator;

    State validate(QString &input, int &pos) const override
    {
        const State state = QDoubleValidator::validate(input, pos);
        if (state != Intermediate)
            return state;
        bool ok = false;
        const double value = locale().toDouble(input, &ok);
        return ok && value > top() ? Invalid : state;
    }
};

} // namespace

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
    auto *validator = new CappedDoubleValidator(minimum, maximum, decimals, parent);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(numberLocale());
    return validator;
}

QIntValidator *intValidator(int minimum, int maximum, QObject *parent)
{
    auto *validator = new QIntValidator(minimum, maximum, parent);
    validator->setLocale(numberLocale());
    return validator;
}

void liveValidator(QLineEdit *edit, QValidator *validator)
{
    edit->setValidator(validator);
}

} // namespace InputValidator
