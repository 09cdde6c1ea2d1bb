/*
 * Produces the radio button's markup, and the content of a new component with a translated default
 * label. The label text also serves as the posted value, so what a form receives depends on the
 * page's language.
 */
#include "DataItemFormRadioBox.h"

#include "ComponentItems/Forms/FormInputId.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "HTMLUtils.h"

#include <QCoreApplication>

ComponentDescriptor DataItemFormRadioBox::descriptor() const
{
    return inputDescriptor(QStringLiteral(":/components/form_radio_input.png"),
                           QCoreApplication::translate("DataItemFormRadioBox", "FormRadioBox zone"),
                           QStringLiteral("SheetFormRadioBoxMainWidget"));
}

QByteArray DataItemFormRadioBox::defaultContent(const LangKey &key) const
{
    return defaultContentWithText(
        key, QCoreApplication::translate("DataItemFormRadioBox", "My default radio button"));
}

QString DataItemFormRadioBox::elementHtml(const QString &text) const
{
    // Markers are filled by number, not by place: the required attribute is %3 although it stands
    // after the value, %4. Keep the argument order when editing the tag.
    const QString input =
        QStringLiteral("<input  class='trvo-form-input trvo-form-radio' type=\"radio\" id=\"%1\"  "
                       "name=\"%2\" value=\"%4\" %3>")
            .arg(formInputId(*this), HTMLUtils::encodeToHtmlAttribute(htmlName()), requiredAttribute(),
                 HTMLUtils::encodeToHtmlAttribute(text));
    return labelledElement(input, text);
}
