/*
 * Ties a second-generation input to its form and writes the CSS and attributes that depend on that
 * form. The input stores just an identifier and searches the page whenever the form is needed.
 * Since the search can fall back to another form, the style, tab order, animation and
 * data-uuid-form follow the form found, not the stored identifier. The helpers that take a form or
 * a style accept null for a page without a form.
 */
#include "DataItemFormV2Input.h"

#include "ComponentItems/Forms/CommonForm_LineEdit_StyleDatas.h"
#include "ComponentItems/Forms/DataItemForm.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "HTMLUtils.h"
#include "Project/BasePage.h"
#include "Project/Screens/GenerationScreenList.h"
#include "Registry/EditorFactories.h"
#include "SContext.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

DataItemForm *DataItemFormV2Input::findAssociatedForm(const BasePage *page) const
{
    if (!page)
        return nullptr;
    // Kept as the fallback while the search goes on for an exact match. With forms A and B on the
    // page, an input naming B gets B, and one naming a deleted form C gets A.
    DataItemForm *first = nullptr;
    for (DataItemBase *item : page->itemsOfClasses({DataItemForm::staticClassName()})) {
        auto *form = dynamic_cast<DataItemForm *>(item);
        if (!form)
            continue;
        if (form->uuidSendButton() == mAssociatedFormUid)
            return form;
        if (!first)
            first = form;
    }
    return first;
}

QString DataItemFormV2Input::requiredAttribute() const
{
    return mMandatory ? QStringLiteral(" required") : QString();
}

QString DataItemFormV2Input::phpFieldName(const DataItemForm *form) const
{
    // The name rests on the CSS id alone, so changing the mail label does not change what is
    // posted. An override may use the form.
    Q_UNUSED(form)
    return QStringLiteral("field_") + cssId();
}

QString DataItemFormV2Input::fieldLabel(const BasePage *page) const
{
    Q_UNUSED(page)
    return mLabelName;
}

void DataItemFormV2Input::writeInputCss(ItemGenerationContext *context, const QString &element,
                                        const CommonForm_LineEdit_StyleDatas *style, int defaultFontSize,
                                        const QVector<BoxSizeRule> &sizeRules)
{
    for (const GenerationScreenPair &pair : context->screenList()) {
        // The record is used without a null check, so the key must keep its true flag, which has a
        // missing record created.
        const QSize size = mResp.get(ScreenKey(pair.source(), true))->geometry().size();
        CssBlock box;
        if (style)
            box.setProperty(QStringLiteral("font-size"),
                            QStringLiteral("%1px").arg(
                                style->fontSize().computedValue(pair.source().key(), defaultFontSize)));
        for (const BoxSizeRule &rule : sizeRules) {
            // With a geometry of 220 by 30, the rule ("width", Qt::Horizontal) writes "220px
            // !important" for that screen.
            const int pixels = rule.second == Qt::Horizontal ? size.width() : size.height();
            box.setProperty(rule.first, QStringLiteral("%1px !important").arg(pixels));
        }
        blockForScreen(context->screenCss(), pair, 0)->setNestedBlock(element, box);
    }
    DataItemBase::generateHtml(context);
    // Without a form the component still has its box sizes and base CSS; just the font and colour
    // are left out.
    if (!style)
        return;
    CssBlock font;
    style->textStyle().writeFontCss(font, false);
    font.setColorProperty(QStringLiteral("color"), style->textColor());
    context->globalBlocks().block(0)->setNestedBlock(element, font);
}

QString DataItemFormV2Input::formTabIndex(ItemGenerationContext *context, DataItemForm *form) const
{
    return form ? DataItemForm::tabIndexAttribute(form->inputIndex(context, this)) : QString();
}

QString DataItemFormV2Input::formIdentifierValue(const DataItemForm *form)
{
    // This is the identifier of the form found, so an input that fell back to another form carries
    // that form's identifier in the page while its stored one stays unchanged.
    return form ? HTMLUtils::encodeToHtmlAttribute(form->uuidSendButton()) : QString();
}

void DataItemFormV2Input::setInputHtml(ItemGenerationContext *context, const QString &element)
{
    context->html() = wrapHtmlWithScreenVisibility(
        context, QStringLiteral("<div class='%1'>%2</div>").arg(cssClasses(context), element));
}

void DataItemFormV2Input::removeScreen(const ScreenResponsive &screen)
{
    if (!mResp.isEmpty())
        mResp.remove(screen);
}

bool DataItemFormV2Input::supportsFeature(int flag) const
{
    // Floating mode is refused whatever the base answers; other features are left to the base.
    return flag == FEATURE_FLOATING_MODE ? false : DataItemBase::supportsFeature(flag);
}

QMap<ScreenResponsive, QSize> DataItemFormV2Input::defaultSizes() const
{
    return {{ScreenResponsive(QStringLiteral("960")), QSize(220, 30)}};
}

const AnimationProperty &DataItemFormV2Input::entranceAnimation(ItemGenerationContext *context) const
{
    // The input's own animation counts only when the page has no form.
    const DataItemForm *form = findAssociatedForm(context->componentContext()->page());
    return form ? form->animation() : animation();
}

void DataItemFormV2Input::sync()
{
    DataItemBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("resp"), mResp);
    c.sync(QStringLiteral("label_name"), mLabelName);
    c.sync(QStringLiteral("mandatory"), mMandatory);
    c.sync(QStringLiteral("associatedFormUid"), mAssociatedFormUid);
}

bool DataItemFormV2Input::upgradesLegacyTexts()
{
    SContext &c = context();
    // A version 1 input with "mlng" is raised to 2 and answers true; without "mlng" it keeps its
    // version and answers false. As the version is raised at once, a second call answers false, so
    // the caller must convert the texts right after a true.
    if (!c.isReading() || componentVersion() >= VERSION_TEXTS_IN_ITEM || !c.hasMember(QStringLiteral("mlng")))
        return false;
    setComponentVersion(VERSION_TEXTS_IN_ITEM);
    return true;
}

ComponentDescriptor DataItemFormV2Input::inputDescriptor(const QString &icon, const QString &name,
                                                         const QString &mainSheet, const QString &styleSheet)
{
    ComponentDescriptor descriptor;
    descriptor.icon = icon;
    descriptor.name = name;
    SheetDescriptor mainTab;
    mainTab.icon = icon;
    mainTab.factory = EditorFactories::sheetFactory(mainSheet);
    descriptor.sheets.append(mainTab);
    SheetDescriptor styleTab;
    styleTab.icon = QStringLiteral(":/components/sheets/form/design_input.png");
    styleTab.factory = EditorFactories::sheetFactory(styleSheet);
    descriptor.sheets.append(styleTab);
    descriptor.sheets.append(SharedSheetDescriptors::geometry());
    return descriptor;
}
