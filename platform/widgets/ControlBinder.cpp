#include "ControlBinder.h"

#include "InputValidator.h"
#include "NumberTyping.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include <memory>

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
// into it (write receives the value and the signal's arguments). The link
// of the binding; null when unbound.
template<class Control, class Value, class Show, class Signal, class Write>
QObject *bindControl(Control *control, Value *value, Show show, Signal changed, Write write)
{
    QObject *link = newLink(control);
    if (!value)
        return nullptr;
    const bool wasBlocked = control->blockSignals(true);
    show(*value);
    control->blockSignals(wasBlocked);
    QObject::connect(control, changed, link,
                     [value, write](auto... arguments) { write(*value, arguments...); });
    return link;
}

// A number field written through as it is typed: a refused text puts back
// the number held before the typing, and the end of the edit shows the
// number held.
void followTyping(QLineEdit *edit, double *value, QObject *link)
{
    auto *typing = new NumberTyping(edit, [edit](const QString &) { return !edit->hasAcceptableInput(); });
    typing->setParent(link);
    auto before = std::make_shared<double>(*value);
    QObject::connect(typing, &NumberTyping::began, link, [value, before] { *before = *value; });
    QObject::connect(typing, &NumberTyping::refused, link, [value, before] { *value = *before; });
    QObject::connect(typing, &NumberTyping::ended, link, [edit, value] {
        const QSignalBlocker blocker(edit);
        edit->setText(InputValidator::numberText(*value));
        InputValidator::showRefused(edit, false);
    });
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
    QObject *link = bindControl(
        edit, value, [edit](double v) { edit->setText(InputValidator::numberText(v)); },
        &QLineEdit::textChanged,
        [edit](double &v, const QString &text) {
            // A text the field refuses is not taken.
            if (!edit->hasAcceptableInput())
                return;
            bool ok = false;
            const double number = InputValidator::numberLocale().toDouble(text, &ok);
            if (ok)
                v = number;
        });
    if (link)
        followTyping(edit, value, link);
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
