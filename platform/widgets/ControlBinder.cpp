#include "ControlBinder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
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

template<class Control, class Show> void showMuted(Control *control, Show show)
{
    const bool wasBlocked = control->blockSignals(true);
    show();
    control->blockSignals(wasBlocked);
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
    QObject *link = newLink(button);
    if (!value)
        return;
    showMuted(button, [&] { button->setChecked(*value); });
    QObject::connect(button, &QAbstractButton::toggled, link, [value](bool checked) { *value = checked; });
}

void bind(QGroupBox *box, bool *value)
{
    QObject *link = newLink(box);
    if (!value)
        return;
    showMuted(box, [&] { box->setChecked(*value); });
    QObject::connect(box, &QGroupBox::toggled, link, [value](bool checked) { *value = checked; });
}

void bind(QLineEdit *edit, QString *value)
{
    QObject *link = newLink(edit);
    if (!value)
        return;
    showMuted(edit, [&] { edit->setText(*value); });
    QObject::connect(edit, &QLineEdit::textChanged, link, [value](const QString &text) { *value = text; });
}

void bind(QLineEdit *edit, double *value)
{
    QObject *link = newLink(edit);
    if (!value)
        return;
    showMuted(edit, [&] { edit->setText(QLocale().toString(*value)); });
    QObject::connect(edit, &QLineEdit::textChanged, link, [value](const QString &text) {
        bool ok = false;
        const double number = QLocale().toDouble(text, &ok);
        if (ok)
            *value = number;
    });
}

void bind(QSpinBox *box, int *value)
{
    QObject *link = newLink(box);
    if (!value)
        return;
    showMuted(box, [&] { box->setValue(*value); });
    QObject::connect(box, QOverload<int>::of(&QSpinBox::valueChanged), link, [value](int v) { *value = v; });
}

void bind(QComboBox *box, int *value)
{
    QObject *link = newLink(box);
    if (!value)
        return;
    showMuted(box, [&] { box->setCurrentIndex(comboIndexOf(box, *value)); });
    QObject::connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), link, [box, value](int index) {
        if (index >= 0)
            *value = comboValue(box, index);
    });
}

} // namespace ControlBinder
