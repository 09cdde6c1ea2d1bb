/*
 * Produces the multi-line field's markup, its size CSS and its stored character limit. The
 * per-screen and per-language records come from the shared base, and this class adds only the
 * limit, which the markup then gives to the browser.
 */
#include "DataItemFormLargeTextEdit.h"

#include "DatasMultiPart/ComponentDescriptor.h"
#include "HTMLUtils.h"
#include "SContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

#include <QCoreApplication>

ComponentDescriptor DataItemFormLargeTextEdit::descriptor() const
{
    return inputDescriptor(QStringLiteral(":/components/form_text_input.png"),
                           QCoreApplication::translate("DataItemFormLargeTextEdit", "FormLargeTextEdit zone"),
                           QStringLiteral("SheetFormLargeTextEditMainWidget"));
}

QMap<ScreenResponsive, QSize> DataItemFormLargeTextEdit::defaultSizes() const
{
    return {{ScreenResponsive(QStringLiteral("960")), QSize(180, 60)}};
}

void DataItemFormLargeTextEdit::sync()
{
    // The base stores the records shared by the classic inputs; without this call the sizes and
    // texts would be lost.
    ClassicFormInput::sync();
    context().sync(QStringLiteral("max_chars"), mMaxChars, MAX_CHARS_RANGE);
}

void DataItemFormLargeTextEdit::writeScreenCss(CssBlock &block, const DataResponsiveComp &record)
{
    // The selector has to name the tag that elementHtml() writes, or the size would miss the
    // field.
    writeFieldSizeCss(block, QStringLiteral("textarea"), record);
}

QString DataItemFormLargeTextEdit::elementHtml(const QString &text) const
{
    // The text is a hint, not content, so nothing may stand between the two tags: even a blank
    // there would count as typed text and hide the placeholder.
    return QStringLiteral("<textarea class='trvo-form-input trvo-form-textarea' name=\"%1\" maxlength=\"%2\" "
                          "placeholder=\"%3\" %4></textarea>")
        .arg(HTMLUtils::encodeToHtmlAttribute(htmlName()), QString::number(mMaxChars),
             HTMLUtils::encodeToHtmlAttribute(text), requiredAttribute());
}
