#include "ControlBinder.h"

#include "InputValidator.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

const char *const LINK_NAME = "ControlBinderLink";

// The connections of one binding live in a child of the control: deleting it
// ends the binding.
QObject *newLink(QObject *control)
{
    delete control->findChild<QObject *>(QLatin1String(LINK_NAME), Qt::FindDirectChildrenOnly);
    auto *link = new QObject(control);
    link->setObjectName(QLatin1String(LINK_NAME));
    return link;
}

// Shows the value without signals, then writes every change of the control
// into it (write receives the value and the signal's arguments).
template<class Control, class Value, class Show, class Signal, class Write>
void bindControl(Control *control, Value *value, Show show, Signal changed, Write write)
{
    QObject *link = newLink(control);
    if (!value)
        return;
    const bool wasBlocked = control->blockSignals(true);
    show(*value);
    control->blockSignals(wasBlocked);
    QObject::connect(control, changed, link,
                     [value, write](auto... arguments) { write(*value, arguments...); });
}

int comboValue(const QComboBox *box, int index)
{
    const QVariant data = box->itemData(index);
    return data.isValid() ? data.toInt() : index;
}

int comboIndexOf(const QComboBox *box, int value)
{
    for (int i = 0; i < box->count(); ++i)
        if (comboValue(box, i) == value)
            return i;
    return -1;
}

} // namespace

namespace ControlBinder {

void bind(QAbstractButton *button, bool *value)
{
    bindControl(
        button, value, [button](bool v) { button->setChecked(v); }, &QAbstractButton::toggled,
        [](bool &v, bool checked) { v = checked; });
}

void bind(QGroupBox *box, bool *value)
{
    bindControl(
        box, value, [box](bool v) { box->setChecked(v); }, &QGroupBox::toggled,
        [](bool &v, bool checked) { v = checked; });
}

void bind(QLineEdit *edit, QString *value)
{
    bindControl(
        edit, value, [edit](const QString &v) { edit->setText(v); }, &QLineEdit::textChanged,
        [](QString &v, const QString &text) { v = text; });
}

void bind(QLineEdit *edit, double *value)
{
    bindControl(
        edit, value, [edit](double v) { edit->setText(InputValidator::numberText(v)); },
        &QLineEdit::textChanged,
        [edit](double &v, const QString &text) {
            // An unfinished text (below the validator's range) is not taken.
            if (!edit->hasAcceptableInput())
                return;
            bool ok = false;
            const double number = InputValidator::numberLocale().toDouble(text, &ok);
            if (ok)
                v = number;
        });
}

void bind(QSpinBox *box, int *value)
{
    bindControl(
        box, value, [box](int v) { box->setValue(v); }, QOverload<int>::of(&QSpinBox::valueChanged),
        [](int &v, int changed) { v = changed; });
}

void bind(QComboBox *box, int *value)
{
    bindControl(
        box, value, [box](int v) { box->setCurrentIndex(comboIndexOf(box, v)); },
        QOverload<int>::of(&QComboBox::currentIndexChanged),
        [box](int &v, int index) {
            if (index >= 0)
                v = comboValue(box, index);
        });
}

} // namespace ControlBinder
