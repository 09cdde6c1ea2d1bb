/*
 * Produces the check box's markup from the text of one language, and the content of a new
 * component with a translated default label. The input tag is built here and then joined with its
 * label by the shared base.
 */
#include "DataItemFormCheckbox.h"

#include "ComponentItems/Forms/FormInputId.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "HTMLUtils.h"

#include <QCoreApplication>

ComponentDescriptor DataItemFormCheckbox::descriptor() const
{
    return inputDescriptor(QStringLiteral(":/components/form_checkbox_input.png"),
                           QCoreApplication::translate("DataItemFormCheckbox", "FormCheckbox zone"),
                           QStringLiteral("SheetFormCheckboxMainWidget"));
}

QByteArray DataItemFormCheckbox::defaultContent(const LangKey &key) const
{
    return defaultContentWithText(key,
                                  QCoreApplication::translate("DataItemFormCheckbox", "My default checkbox"));
}

QString DataItemFormCheckbox::elementHtml(const QString &text) const
{
    // The name is what the form posts, so it is escaped for its quoted attribute, while the
    // required marker is inserted as a whole attribute outside any quotes. An unticked box posts
    // nothing.
    const QString input =
        QStringLiteral("<input class='trvo-form-input trvo-form-checkbox' type=\"checkbox\" "
                       "id=\"%1\"  name=\"%2\" value=\"on\" %3>")
            .arg(formInputId(*this), HTMLUtils::encodeToHtmlAttribute(htmlName()), requiredAttribute());
    return labelledElement(input, text);
}

QString DataItemFormCheckbox::innerWrapper() const
{
    // This is a template: the caller fills %1 with the classes and %2 with the content, so both
    // markers must stay.
    return QStringLiteral("<div style='display:flex;border-radius: 3px;' class='%1'>%2</div>");
}
