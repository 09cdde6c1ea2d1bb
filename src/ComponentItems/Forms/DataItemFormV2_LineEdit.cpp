/*
 * Stores a one-line form input and turns it into HTML. The placeholder that reaches the page comes
 * from mTxtPlaceHolder; the per-language records in mMlng feed it when sync() upgrades legacy
 * texts. generateHtml() finds the associated form first, because the style, tab index, form
 * identifier and field name are all worked out from it, then passes the finished element to
 * setInputHtml(). defaultContent() serializes a temporary input as the starting content.
 */
#include "DataItemFormV2_LineEdit.h"

#include "ComponentItems/Forms/DataItemForm.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "HTMLUtils.h"
#include "SContext.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QCoreApplication>

namespace {

const QString LINE_EDIT_ELEMENT = QStringLiteral("input");

} // namespace

void DataItemFormV2_LineEdit::sync()
{
    DataItemFormV2Input::sync();
    SContext &c = context();
    // The keys belong to the stored format, so renaming one would lose the value in existing
    // files. The placeholder move has to come last: it copies from mMlng into mTxtPlaceHolder, and
    // reading the latter afterwards could overwrite the result.
    c.sync(QStringLiteral("mlng"), mMlng);
    c.sync(QStringLiteral("max_chars"), maxChars(), MAX_CHARS_RANGE);
    c.sync(QStringLiteral("type_input_text"), mTypeInputText);
    c.sync(QStringLiteral("UseEmailFieldInReplyTo"), mUseEmailFieldInReplyTo);
    c.sync(QStringLiteral("txt_PlaceHolder"), mTxtPlaceHolder);
    if (upgradesLegacyTexts())
        DataMultiLingualFormV2_LineEdit::movePlaceholders(mMlng, mTxtPlaceHolder);
}

void DataItemFormV2_LineEdit::generateHtml(ItemGenerationContext *context)
{
    // The form may be null; the CSS is then written without a form style.
    DataItemForm *form = findAssociatedForm(context->componentContext()->page());
    writeInputCss(context, LINE_EDIT_ELEMENT, form ? &form->inputStyles().lineEditStyle() : nullptr,
                  CommonForm_LineEdit_StyleDatas::DEFAULT_FONT_SIZE,
                  {{QStringLiteral("max-height"), Qt::Vertical},
                   {QStringLiteral("width"), Qt::Horizontal},
                   {QStringLiteral("height"), Qt::Vertical}});
    // The placeholder is the user's text: escaped, it cannot end its
    // attribute, and the browser still shows it as typed.
    const QString placeholder = mTxtPlaceHolder.toPlainText(context->langKey().code());
    // A stored type other than Email, even an unknown number, gives a plain text field.
    const QString type = textType() == TextType::Email ? QStringLiteral("email") : QStringLiteral("text");
    // Each arg() fills its own literal before the pieces are joined, so a "%1" typed in the
    // placeholder is not taken for a marker here.
    const QString element =
        QStringLiteral("<input type='%1' ").arg(type) + formTabIndex(context, form) +
        QStringLiteral(" data-uuid-form=\"%1\" ").arg(formIdentifierValue(form)) +
        QStringLiteral("value=\"\" class='") + QStringLiteral(" trvo-form-input trvo-form-lineedit") +
        QStringLiteral("' name=\"%1\" maxlength=\"%2\" ").arg(phpFieldName(form)).arg(maxChars()) +
        QStringLiteral("placeholder=\"%1\"").arg(HTMLUtils::encodeToHtmlAttribute(placeholder)) +
        requiredAttribute() + QStringLiteral("/>");
    setInputHtml(context, element);
}

ComponentDescriptor DataItemFormV2_LineEdit::descriptor() const
{
    return inputDescriptor(QStringLiteral(":/components/form_text_input.png"),
                           QCoreApplication::translate("DataItemFormV2_LineEdit", "FormV2_LineEdit zone"),
                           QStringLiteral("SheetFormV2_LineEditMainWidget"),
                           QStringLiteral("SheetFormCommonLineEditAspectWidget"));
}

QByteArray DataItemFormV2_LineEdit::defaultContent(const LangKey &key) const
{
    // The new input keeps this one's form, and its placeholder is set for the given language
    // alone.
    DataItemFormV2_LineEdit input;
    input.setAssociatedFormUid(associatedFormUid());
    input.setMailLabel(QCoreApplication::translate("DataItemFormV2_LineEdit", "Label of my input field"));
    input.mTxtPlaceHolder.setPlainText(
        key.code(), QCoreApplication::translate("DataItemFormV2_LineEdit", "My value placeholder"));
    return input.toString().toUtf8();
}
