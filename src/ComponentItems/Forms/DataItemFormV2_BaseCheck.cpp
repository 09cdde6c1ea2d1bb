/*
 * Generates the check box, switch and radio button of a second-generation form, with checkKind()
 * choosing between them. The form found on the page supplies the style, the tab position and the
 * identifier; without one the element is still written, unstyled. The label text serves as
 * caption, as a radio button's posted value and as the list of values accepted for it, so these
 * must stay derived from the same function. Labels of older files are moved into the item's own
 * text while reading.
 */
#include "DataItemFormV2_BaseCheck.h"

#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/FormInputId.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/LangKey.h"
#include "HTMLUtils.h"
#include "Project/Screens/GenerationScreenList.h"
#include "Registry/EditorFactories.h"
#include "SContext.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

namespace {

const int DEFAULT_FONT_SIZE = 13;
const QString LABEL_GAP = QStringLiteral("0.4em");

} // namespace

QSize DataItemFormV2_BaseCheck::boxSize() const
{
    // The width also sets the label's offset in elementHtml when the box itself is left out of the
    // markup.
    return checkKind() == CheckKind::Switch ? QSize(38, 20) : QSize(20, 20);
}

ItemRenderer *DataItemFormV2_BaseCheck::renderer()
{
    // Created on the first call and then kept by the item; callers get a pointer they do not own.
    if (!mRenderer)
        mRenderer = EditorFactories::createRenderer(QStringLiteral("RendererBaseCheck"));
    return mRenderer.get();
}

void DataItemFormV2_BaseCheck::generateHtml(ItemGenerationContext *context)
{
    DataItemForm *form = findAssociatedForm(context->componentContext()->page());
    const CommonForm_Check_StyleDatas *style = form ? &form->inputStyles().checkStyle() : nullptr;
    for (const GenerationScreenPair &pair : context->screenList()) {
        // Called for its side effect: a source screen without a record gets one before the base
        // writes the component's CSS.
        responsiveData(ScreenKey(pair.source(), true));
        // The size is set on the component's block, not on the label, whose inline
        // "font-size:inherit" picks it up.
        if (style)
            blockForScreen(context->screenCss(), pair, 0)
                ->setProperty(QStringLiteral("font-size"), CssBlock::pixels(style->fontSize().computedValue(
                                                               pair.source().key(), DEFAULT_FONT_SIZE)));
    }
    CssBlock *block = context->globalBlocks().block(0);
    block->setProperty(QStringLiteral("display"), QStringLiteral("flex"));
    block->setProperty(QStringLiteral("align-items"), QStringLiteral("center"));
    DataItemBase::generateHtml(context);
    if (style) {
        style->textStyle().writeFontCss(*block, false);
        block->setProperty(QStringLiteral("color"), style->textColor().toCss());
    }
    if (context->isEditorView())
        block->setProperty(QStringLiteral("overflow"), QStringLiteral("hidden"));
    // Custom colours replace the real input in the editor view only; a generated page keeps its
    // input element, without which nothing would be posted.
    const bool paintedBox = style && style->hasCustomColors() && context->isEditorView();
    setInputHtml(context, elementHtml(context, form, paintedBox));
}

QString DataItemFormV2_BaseCheck::labelText(const QString &lang) const
{
    return HTMLUtils::textWithoutHtmlTags(mTxtInputLabel.toPlainText(lang), false, true);
}

QStringList DataItemFormV2_BaseCheck::choiceValues(const QStringList &languages) const
{
    // A ticked box without a value attribute is posted by browsers as "on"; the empty string
    // stands for an unticked one.
    if (checkKind() != CheckKind::Radio)
        return {QString(), QStringLiteral("on")};
    // A radio button posts its label, which differs by language: "Oui" and "Yes" give "", "Oui",
    // "Yes". A label shared by two languages is listed once, and the empty value stays first.
    QStringList values{QString()};
    for (const QString &lang : languages)
        values.append(labelText(lang));
    values.removeDuplicates();
    return values;
}

QString DataItemFormV2_BaseCheck::elementHtml(ItemGenerationContext *context, DataItemForm *form,
                                              bool paintedBox)
{
    const QString id = formInputId(*this);
    // The label is the user's text: without its tags, and escaped wherever
    // it goes, so that it can neither close an attribute nor add markup. The
    // pieces are joined, never put through a template, so that a label
    // holding "%1" stays as typed.
    const QString label = HTMLUtils::encodeToHtmlAttribute(labelText(context->langKey().code()));
    QString element;
    if (!paintedBox) {
        const CheckKind kind = checkKind();
        QString classes = QStringLiteral("trvo-form-input trvo-form-checkbox");
        if (kind == CheckKind::Switch)
            classes += QStringLiteral(" switch");
        const QString type = kind == CheckKind::Radio ? QStringLiteral("radio") : QStringLiteral("checkbox");
        // The value is the escaped label; the browser decodes it before posting, so it matches the
        // unescaped text from choiceValues. Check boxes and switches get no value and so post
        // "on".
        const QString value =
            kind == CheckKind::Radio ? QStringLiteral(" value=\"") + label + QStringLiteral("\"") : QString();
        element = QStringLiteral("<input ") + formTabIndex(context, form) +
                  QStringLiteral(" data-uuid-form=\"") + formIdentifierValue(form) +
                  QStringLiteral("\" class='") + classes + QStringLiteral("' type=\"") + type +
                  QStringLiteral("\" id=\"") + id + QStringLiteral("\"  name=\"") +
                  HTMLUtils::encodeToHtmlAttribute(phpFieldName(form)) + QStringLiteral("\" ") + value +
                  QStringLiteral(" ") + requiredAttribute() + QStringLiteral("/>");
    }
    // Without the input, the padding keeps the box's place free: "CALC(38px + 0.4em)" for a
    // switch, 20px for the other kinds. With the input in the row, the gap alone is enough.
    const QString padding = paintedBox ? QStringLiteral("padding-left:CALC(%1px + %2);")
                                             .arg(QString::number(boxSize().width()), LABEL_GAP)
                                       : QStringLiteral("padding-left: %1;").arg(LABEL_GAP);
    element += QStringLiteral("<label style='font-size:inherit;") + padding + QStringLiteral("' for=\"") +
               id + QStringLiteral("\">") + label + QStringLiteral("</label>");
    return element;
}

ComponentDescriptor DataItemFormV2_BaseCheck::checkDescriptor(const QString &icon, const QString &name,
                                                              const QString &mainSheetClass)
{
    return inputDescriptor(icon, name, mainSheetClass, QStringLiteral("SheetFormCommonCheckBoxAspectWidget"));
}

QByteArray DataItemFormV2_BaseCheck::defaultContentOf(DataItemFormV2_BaseCheck &fresh, const LangKey &key,
                                                      const QString &mailLabel, const QString &label) const
{
    // The new input joins the same form as this one. Its label is filled for the requested
    // language only, and this item is not changed.
    fresh.setAssociatedFormUid(associatedFormUid());
    fresh.setMailLabel(mailLabel);
    fresh.mTxtInputLabel.setPlainText(key.code(), label);
    return fresh.toString().toUtf8();
}

void DataItemFormV2_BaseCheck::sync()
{
    DataItemFormV2Input::sync();
    SContext &c = context();
    c.sync(QStringLiteral("mlng"), mMlng);
    c.sync(QStringLiteral("txt_InputLabel"), mTxtInputLabel);
    // Must follow both sync calls: the records have to be read before their labels are copied, and
    // reading the item's text afterwards could overwrite the copies. The "mlng" records are still
    // synced, so it is the version, not their absence, that marks an input as upgraded.
    if (upgradesLegacyTexts())
        convertLegacyLabels();
}

void DataItemFormV2_BaseCheck::convertLegacyLabels()
{
    // The per-language records keep their labels as read; they are no longer used.
    for (const QString &code : mMlng.languages()) {
        // The false flag avoids creating a record; a language without one is skipped and keeps the
        // text it has.
        if (const DataMultiLingualFormV2_BaseCheck *record = mMlng.get(code, false))
            mTxtInputLabel.setPlainText(code, record->label());
    }
}
