#pragma once

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class QString;

// Binds a control to a value it does not own: the control shows the value at
// once, without emitting, and every later change of the control is written
// into the value. Binding a control again replaces its former binding;
// binding to null unbinds it. The value must outlive the binding.
namespace ControlBinder {

// A checkable button (check box, switch): its checked state.
void bind(QAbstractButton *button, bool *value);
// A checkable group box: its checked state.
void bind(QGroupBox *box, bool *value);
void bind(QLineEdit *edit, QString *value);
// A number shown and read in the form of InputValidator::numberLocale, the
// locale of the field's validator; a text that is not a number, or that the
// field's validator does not accept, is not written, and puts back the
// number held before the typing, which the end of the edit shows again
// (NumberTyping).
void bind(QLineEdit *edit, double *value);
void bind(QSpinBox *box, int *value);
// The entry whose item data is the value (the entry's index when the entries
// carry no data); a value without entry shows no entry.
void bind(QComboBox *box, int *value);

} // namespace ControlBinder
