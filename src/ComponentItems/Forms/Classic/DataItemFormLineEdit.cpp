/*
 * Produces the one-line field's markup, its size CSS and its two stored settings, the character
 * limit and the kind of text. Both settings end up as attributes of the same input tag.
 */
#include "DataItemFormLineEdit.h"

#include "DatasMultiPart/ComponentDescriptor.h"
#include "HTMLUtils.h"
#include "SContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

#include <QCoreApplication>

ComponentDescriptor DataItemFormLineEdit::descriptor() const
{
    return inputDescriptor(QStringLiteral(":/components/form_text_input.png"),
                           QCoreApplication::translate("DataItemFormLineEdit", "FormLineEdit zone"),
                           QStringLiteral("SheetFormLineEditMainWidget"));
}

void DataItemFormLineEdit::sync()
{
    ClassicFormInput::sync();
    SContext &c = context();
    c.sync(QStringLiteral("max_chars"), mMaxChars, MAX_CHARS_RANGE);
    c.sync(QStringLiteral("type_input_text"), mTypeInputText);
}

void DataItemFormLineEdit::writeScreenCss(CssBlock &block, const DataResponsiveComp &record)
{
    // The size rule targets the input tag, so it must change along with the tag in elementHtml().
    writeFieldSizeCss(block, QStringLiteral("input"), record);
}

QString DataItemFormLineEdit::elementHtml(const QString &text) const
{
    // The email type makes the browser check the address form before sending. Name and hint are
    // escaped because they stand in quoted attributes, and the single arg() call leaves percent
    // sequences in them alone.
    return QStringLiteral(
               "<input type='%1' value=\"\" class='trvo-form-input trvo-form-lineedit' name=\"%2\" "
               "maxlength=\"%3\" placeholder=\"%4\" %5/>")
        .arg(isEmailInput() ? QStringLiteral("email") : QStringLiteral("text"),
             HTMLUtils::encodeToHtmlAttribute(htmlName()), QString::number(mMaxChars),
             HTMLUtils::encodeToHtmlAttribute(text), requiredAttribute());
}
