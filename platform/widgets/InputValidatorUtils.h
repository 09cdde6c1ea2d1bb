#pragma once

#include <QString>
#include <QStringList>

class QLineEdit;
class QObject;
class QValidator;
class QWidget;

// Checks of a field's text before a dialog accepts it. A failing check warns
// the user with its message (the given one, else its own), gives the field
// the focus with its text selected, and returns false. The text checked is
// the field's text with white space simplified, as callers store it.
namespace InputValidatorUtils {

bool validateNoEmpty(QLineEdit *edit, const QString &message = QString());
// Between minimum and maximum characters, both included.
bool validateRangeLength(QLineEdit *edit, int minimum, int maximum, const QString &message = QString());
// Not one of the existing texts.
bool validateNoExists(QLineEdit *edit, const QStringList &existing,
                      Qt::CaseSensitivity sensitivity = Qt::CaseSensitive,
                      const QString &message = QString());
// One file or folder name (FileUtils::checkFileName), the text trimmed at
// both ends; the check's reason is the message.
bool validateFileName(QLineEdit *edit);
// A validator for password fields: no blanks nor control characters.
// Owned by the parent.
QValidator *classicPasswordValidator(QObject *parent);
// Asks whether to delete an element (Yes/No, No by default); an empty
// question asks the usual one. True when the user confirms.
bool confirmDeleteElement(QWidget *parent, const QString &question = QString(),
                          const QString &details = QString());

} // namespace InputValidatorUtils
