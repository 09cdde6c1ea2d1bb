/*
 * Saves, renders and describes a multi-line text field whose placeholder is kept per language.
 * Reading fills the multilingual placeholder, taking it from the per-language records when the
 * file is an older one. Rendering looks up the form on the page first, because the style, the tab
 * index, the form identifier and the field name depend on it, then writes the CSS and the element.
 */
#include "DataItemFormV2_InputLargeText.h"

#include "ComponentItems/Forms/DataItemForm.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "HTMLUtils.h"
#include "SContext.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QCoreApplication>

namespace {

const QString TEXTAREA_ELEMENT = QStringLiteral("textarea");

} // namespace

void DataItemFormV2_InputLargeText::sync()
{
    DataItemFormV2Input::sync();
    SContext &c = context();
    c.sync(QStringLiteral("mlng"), mMlng);
    c.sync(QStringLiteral("max_chars"), maxChars(), MAX_CHARS_RANGE);
    c.sync(QStringLiteral("placeholder"), mPlaceholder);
    // Runs after both members are read: the move takes the texts from the records and writes them
    // into the placeholder, so an earlier call would work on unread data.
    if (upgradesLegacyTexts())
        DataMultiLingualFormV2_LineEdit::movePlaceholders(mMlng, mPlaceholder);
}

void DataItemFormV2_InputLargeText::generateHtml(ItemGenerationContext *context)
{
    DataItemForm *form = findAssociatedForm(context->componentContext()->page());
    // Without a form on the page there is no shared style to point to, so null is passed along
    // with the default font size.
    writeInputCss(context, TEXTAREA_ELEMENT, form ? &form->inputStyles().lineEditStyle() : nullptr,
                  CommonForm_LineEdit_StyleDatas::DEFAULT_FONT_SIZE,
                  {{QStringLiteral("width"), Qt::Horizontal}, {QStringLiteral("height"), Qt::Vertical}});
    // The placeholder is the user's text: escaped, it cannot end its
    // attribute, and the browser still shows it as typed.
    const QString placeholder = mPlaceholder.toPlainText(context->langKey().code());
    // The placeholder goes in last, together with the required attribute in one two-argument call.
    // That call replaces its markers in a single pass, so a user who types "%4" in the placeholder
    // still sees "%4".
    const QString element = QStringLiteral("<textarea ") + formTabIndex(context, form) +
                            QStringLiteral(" data-uuid-form=\"%1\"").arg(formIdentifierValue(form)) +
                            QStringLiteral(" class='") +
                            QStringLiteral(" trvo-form-input trvo-form-textarea") +
                            QStringLiteral("' name=\"%1\" maxlength=\"%2\" placeholder=\"%3\" %4></textarea>")
                                .arg(phpFieldName(form))
                                .arg(maxChars())
                                .arg(HTMLUtils::encodeToHtmlAttribute(placeholder), requiredAttribute());
    setInputHtml(context, element);
}

ComponentDescriptor DataItemFormV2_InputLargeText::descriptor() const
{
    return inputDescriptor(
        QStringLiteral(":/components/form_text_input.png"),
        QCoreApplication::translate("DataItemFormV2_InputLargeText", "FormV2 Large text zone"),
        QStringLiteral("SheetFormV2_InputLargeTextMainWidget"),
        QStringLiteral("SheetFormCommonLineEditAspectWidget"));
}

QByteArray DataItemFormV2_InputLargeText::defaultContent(const LangKey &key) const
{
    DataItemFormV2_InputLargeText input;
    // The form's uid is the one value copied from this component; the rest are defaults.
    input.setAssociatedFormUid(associatedFormUid());
    input.setMailLabel(
        QCoreApplication::translate("DataItemFormV2_InputLargeText", "Label of my input field"));
    // Just the key's language gets the sample placeholder.
    input.mPlaceholder.setPlainText(
        key.code(), QCoreApplication::translate("DataItemFormV2_InputLargeText", "My value placeholder"));
    return input.toString().toUtf8();
}

QMap<ScreenResponsive, QSize> DataItemFormV2_InputLargeText::defaultSizes() const
{
    return {{ScreenResponsive(QStringLiteral("960")), QSize(150, 100)}};
}
