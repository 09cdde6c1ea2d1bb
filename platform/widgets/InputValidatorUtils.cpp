/*
 * Checks field text when a dialog is about to be accepted, and asks for confirmation of deletions.
 * Each check returns true silently or ends in refuse(), which warns, returns the user to the field
 * and yields false. Callers that join checks with && show one warning, as the first failure stops
 * the rest.
 */
#include "InputValidatorUtils.h"

#include "FileUtils.h"
#include "MessageBoxKalve.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

QString validatorTr(const char *text)
{
    return QCoreApplication::translate("InputValidatorUtils", text);
}

bool refuse(QLineEdit *edit, const QString &message)
{
    MessageBoxKalve::warning(edit->window(), QString(), message);
    edit->setFocus();
    edit->selectAll();
    return false;
}

} // namespace

namespace InputValidatorUtils {

bool validateNoEmpty(QLineEdit *edit, const QString &message)
{
    // Text made only of white space counts as empty.
    if (!edit->text().simplified().isEmpty())
        return true;
    return refuse(edit, message.isEmpty() ? validatorTr("This field cannot be empty.") : message);
}

bool validateRangeLength(QLineEdit *edit, int minimum, int maximum, const QString &message)
{
    // "  a   b " counts as "a b", three characters.
    const int length = edit->text().simplified().length();
    if (length >= minimum && length <= maximum)
        return true;
    return refuse(
        edit,
        message.isEmpty()
            ? validatorTr("This field must hold between %1 and %2 characters.").arg(minimum).arg(maximum)
            : message);
}

bool validateNoExists(QLineEdit *edit, const QStringList &existing, Qt::CaseSensitivity sensitivity,
                      const QString &message)
{
    if (!existing.contains(edit->text().simplified(), sensitivity))
        return true;
    return refuse(edit, message.isEmpty()
                            ? validatorTr("\"%1\" already exists.").arg(edit->text().simplified())
                            : message);
}

bool validateFileName(QLineEdit *edit)
{
    QString reason;
    // Only the ends are trimmed, since spaces inside a file name are part of it.
    if (FileUtils::checkFileName(edit->text().trimmed(), &reason))
        return true;
    return refuse(edit, reason);
}

QValidator *classicPasswordValidator(QObject *parent)
{
    // The validator matches the whole text, so one blank makes it invalid, while the star lets an
    // empty field pass.
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\s\\p{Cc}]*")), parent);
}

bool confirmDeleteElement(QWidget *parent, const QString &question, const QString &details)
{
    QString text =
        question.isEmpty() ? validatorTr("Are you sure you want to delete this element?") : question;
    if (!details.isEmpty())
        text += QStringLiteral("\n\n") + details;
    // Any answer but Yes, such as closing the box, counts as a refusal.
    return MessageBoxKalve::question(parent, QString(), text) == QMessageBox::Yes;
}

} // namespace InputValidatorUtils
